#pragma once
// The rows of the statistics window's five filter menus, built when the
// window opens. An empty text is a separator; separators take row numbers
// of their own, which the filters count on.
#include <QDate>
#include <QStringList>
#include <array>

namespace platform {
class CellTable;
}

namespace statistics {

namespace menu_text {
inline const QString AllPlayers = QStringLiteral("All Players");
inline const QString NoPlayer = QStringLiteral("No player specified");
inline const QString AllCourses = QStringLiteral("All Courses");
inline const QString NoCourse = QStringLiteral("No Course Specified");
inline const QString AllDates = QStringLiteral("All Dates");
inline const QString NoDate = QStringLiteral("No Date Specified");
inline const QString Today = QStringLiteral("Today");
inline const QString AllTournaments = QStringLiteral("All Tournaments");
inline const QString NoTournament = QStringLiteral("No Tournament Specified");
inline const QString AllRoundTypes = QStringLiteral("All Round Types");
inline const QString StrokeplayRounds = QStringLiteral("Strokeplay Rounds");
inline const QString StablefordRounds = QStringLiteral("Stableford Rounds");
}  // namespace menu_text

// "Within the past 7 days" to "Within the past 365 days", with their spans.
struct PastDaysRow {
  QString text;
  int days;
};
const std::array<PastDaysRow, 4>& pastDaysRows();
// "January" to "December".
const QStringList& monthNames();
// The year menu's first year when no round is older.
inline constexpr int kEarliestYear = 2007;

// "All Players", -, "No player specified", -, then each player of the store
// once, ignoring case, in the order and spelling of their first round.
QStringList playerMenuRows(const platform::CellTable& scorecards);
// The same for tournaments.
QStringList tournamentMenuRows(const platform::CellTable& scorecards);
// "All Courses", -, "No Course Specified", -, then every course in list order.
QStringList courseMenuRows(const platform::CellTable& courses);
// "All Dates", -, "No Date Specified", -, "Today", -, the four spans, -, the
// years from the earliest round's (2007 at the latest) to today's, -, the months.
QStringList dateMenuRows(const platform::CellTable& scorecards, const QDate& today);
// "All Round Types", -, "Strokeplay Rounds", "Stableford Rounds".
QStringList roundTypeMenuRows();

// The round-type caption that keeps only Stableford rounds, ignoring case.
bool isStablefordRoundType(const QString& caption);

}  // namespace statistics
