/*
 * Builds the row texts of the statistics window's filter menus from fixed captions and the store's
 * tables. The player and tournament menus share one builder that drops repeated texts, while the
 * course menu keeps every row. Empty texts hold the separators' places, so adding or removing a
 * fixed row shifts the number of each row after it.
 */
#include "statistics/filter_menus.h"

#include "platform/cell_table.h"
#include "platform/dates.h"
#include "store/records.h"

namespace statistics {

const std::array<PastDaysRow, 4>& pastDaysRows() {
  // Built on the first call and shared afterwards, so the returned reference stays valid.
  static const std::array<PastDaysRow, 4> rows{{{QStringLiteral("Within the past 7 days"), 7},
                                                {QStringLiteral("Within the past 30 days"), 30},
                                                {QStringLiteral("Within the past 90 days"), 90},
                                                {QStringLiteral("Within the past 365 days"), 365}}};
  return rows;
}

const QStringList& monthNames() {
  static const QStringList names{QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                                 QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
                                 QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
                                 QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
  return names;
}

namespace {

// The fixed rows, then each store text not yet in the menu (rows compared
// ignoring case; a separator reads as the empty text, so an empty field adds
// no row: "not specified" stands for it).
QStringList namesMenuRows(const QString& all, const QString& none, const platform::CellTable& scorecards, int cell) {
  QStringList rows{all, QString(), none, QString()};
  for (int row = 0; row < scorecards.rowCount(); ++row) {
    const QString text = scorecards.cell(row, cell);
    // The search covers the fixed rows too, so a player stored as "all players" adds no row.
    if (!rows.contains(text, Qt::CaseInsensitive)) rows.append(text);
  }
  return rows;
}

}  // namespace

QStringList playerMenuRows(const platform::CellTable& scorecards) {
  return namesMenuRows(menu_text::AllPlayers, menu_text::NoPlayer, scorecards, records::scorecard::Player);
}

QStringList tournamentMenuRows(const platform::CellTable& scorecards) {
  return namesMenuRows(menu_text::AllTournaments, menu_text::NoTournament, scorecards, records::scorecard::Tournament);
}

QStringList courseMenuRows(const platform::CellTable& courses) {
  QStringList rows{menu_text::AllCourses, QString(), menu_text::NoCourse, QString()};
  // Repeated names stay in, which keeps course row n of the table at menu row n + 4.
  for (int row = 0; row < courses.rowCount(); ++row) rows.append(courses.cell(row, records::course::Name));
  return rows;
}

QStringList dateMenuRows(const platform::CellTable& scorecards, const QDate& today) {
  QStringList rows{menu_text::AllDates, QString(), menu_text::NoDate, QString(), menu_text::Today, QString()};
  for (const PastDaysRow& span : pastDaysRows()) rows.append(span.text);
  rows.append(QString());
  // Rounds can only move the first year back: with rounds of 2004 and 2010 the years start at
  // 2004, with 2010 alone at 2007.
  int earliest = kEarliestYear;
  for (int row = 0; row < scorecards.rowCount(); ++row) {
    const auto date = platform::parseDate(scorecards.cell(row, records::scorecard::Date));
    // Cells that do not parse as a date, and years of 0 or below, are passed over.
    if (date && date->year() > 0 && date->year() < earliest) earliest = date->year();
  }
  // The years start at row 11, and their number decides where the months fall: 2007 to 2024 fill
  // rows 11 to 28, the separator is 29 and January 30. A clock set before the earliest year gives
  // no year rows.
  for (int year = earliest; year <= today.year(); ++year) rows.append(QString::number(year));
  rows.append(QString());
  rows.append(monthNames());
  return rows;
}

QStringList roundTypeMenuRows() {
  return {menu_text::AllRoundTypes, QString(), menu_text::StrokeplayRounds, menu_text::StablefordRounds};
}

bool isStablefordRoundType(const QString& caption) {
  return caption.compare(menu_text::StablefordRounds, Qt::CaseInsensitive) == 0;
}

}  // namespace statistics
