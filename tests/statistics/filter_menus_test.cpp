// The rows of the filter menus and of the view menu, and what a view caption selects.
#include "statistics/filter_menus.h"

#include <gtest/gtest.h>

#include "platform/dates.h"
#include "statistics/hole_selection.h"
#include "statistics_tables.h"

namespace statistics_test {
namespace {

using statistics::HoleSet;

// Makes one round per text, in the order given, and fills only the chosen cell. The same list of
// names can so be tried as players and as tournaments.
platform::CellTable roundsOf(int cell, const QStringList& texts) {
  platform::CellTable store = scorecardStore();
  for (const QString& text : texts) addRound(store, {{cell, text}});
  return store;
}

// The first spelling of a name is the one kept: "Ace" stands for "ace" and "ACE" as well. An empty
// name adds no row. A name equal to the menu's own first row, in whatever case, is left out too,
// so "all players" is missing from the player menu but is an ordinary name in the tournament menu,
// and the other way round for "all tournaments". Eight texts thus give three rows after the four
// fixed ones.
TEST(FilterMenus, PlayersAndTournamentsOnceEachIgnoringCaseInFirstSeenOrder) {
  const QStringList names{QStringLiteral("Ace"),
                          QStringLiteral("ace"),
                          QString(),
                          QStringLiteral("Birdie"),
                          QStringLiteral("all players"),
                          QStringLiteral("ACE"),
                          QStringLiteral("all tournaments"),
                          QStringLiteral("birdie")};
  EXPECT_EQ(statistics::playerMenuRows(roundsOf(sc::Player, names)),
            (QStringList{"All Players", "", "No player specified", "", "Ace", "Birdie", "all tournaments"}));
  EXPECT_EQ(statistics::tournamentMenuRows(roundsOf(sc::Tournament, names)),
            (QStringList{"All Tournaments", "", "No Tournament Specified", "", "Ace", "Birdie", "all players"}));
  // An empty store still gives the four fixed rows: two choices, each followed by a separator.
  EXPECT_EQ(statistics::playerMenuRows(scorecardStore()).size(), 4);
}

// Unlike player names, courses are not merged by case: "Heath" and "heath" are two entries of the
// course list and each keeps its row.
TEST(FilterMenus, CoursesInListOrderTwinsTwice) {
  platform::CellTable courses = courseList();
  for (const char* name : {"Brook Park", "Heath", "heath"}) addCourse(courses, {QString::fromLatin1(name), {}, {}, {}});
  EXPECT_EQ(statistics::courseMenuRows(courses),
            (QStringList{"All Courses", "", "No Course Specified", "", "Brook Park", "Heath", "heath"}));
  EXPECT_EQ(statistics::courseMenuRows(courseList()).size(), 4);
}

TEST(FilterMenus, DateMenuYearsRunFromTheEarliestRoundToThisYear) {
  // Held until the test ends, since both the reading of "Jun 1, 2003" and the month names expected
  // below depend on the locale.
  const platform::ScopedDateLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
  const QStringList fixed{"All Dates",
                          "",
                          "No Date Specified",
                          "",
                          "Today",
                          "",
                          "Within the past 7 days",
                          "Within the past 30 days",
                          "Within the past 90 days",
                          "Within the past 365 days",
                          ""};
  // Gives no rows when from is later than to.
  auto years = [](int from, int to) {
    QStringList rows;
    for (int year = from; year <= to; ++year) rows.append(QString::number(year));
    return rows;
  };
  // The years start at 2007 unless a round is older, and end at the year of today. A round from
  // 1998 moves the start back to 1998, while one from 2030 does not extend the end beyond 2010.
  // With today in 2005 the range is empty, so the separator before the years is directly followed
  // by the one after them.
  const struct {
    const char* name;
    QStringList dates;
    QDate today;
    QStringList years;
  } cases[] = {
      {"no rounds", {}, QDate(2010, 3, 1), years(2007, 2010)},
      {"an older SQL date", {"2009-05-05", "1998-06-01", ""}, QDate(2010, 3, 1), years(1998, 2010)},
      {"an older date of the locale", {"Jun 1, 2003"}, QDate(2010, 3, 1), years(2003, 2010)},
      {"unreadable and later dates add none", {"31.02.x", "2030-01-01"}, QDate(2010, 3, 1), years(2007, 2010)},
      {"before the first year", {}, QDate(2005, 1, 1), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(statistics::dateMenuRows(roundsOf(sc::Date, c.dates), c.today),
              fixed + c.years + QStringList{QString()} + statistics::monthNames());
  }
  // Two years: the separator after them is row 13, January 14, December 25.
  const QStringList two = statistics::dateMenuRows(scorecardStore(), QDate(2008, 1, 1));
  // 11 fixed rows, 2 years, 1 separator and 12 months make 26.
  ASSERT_EQ(two.size(), 26);
  EXPECT_EQ(two[11], QStringLiteral("2007"));
  EXPECT_EQ(two[13], QString());
  EXPECT_EQ(two[14], QStringLiteral("January"));
  EXPECT_EQ(two[25], QStringLiteral("December"));
}

TEST(FilterMenus, RoundTypes) {
  EXPECT_EQ(statistics::roundTypeMenuRows(),
            (QStringList{"All Round Types", "", "Strokeplay Rounds", "Stableford Rounds"}));
  // The comparison ignores case, as the menus do for names.
  EXPECT_TRUE(statistics::isStablefordRoundType(QStringLiteral("STABLEFORD rounds")));
  EXPECT_FALSE(statistics::isStablefordRoundType(QStringLiteral("Strokeplay Rounds")));
}

// Separators take up row numbers, so a row is not simply a hole number less one. Holes 1 to 9 are
// on rows 0 to 8, but holes 10 to 18 are on rows 12 to 20, which is the hole number plus 2.
TEST(ViewMenu, HoleRowsAndGraphRows) {
  const QStringList holes = statistics::holeMenuRows();
  ASSERT_EQ(holes.size(), 25);
  const struct {
    int row;
    const char* text;
  } rows[] = {{0, "1st"}, {1, "2nd"},   {2, "3rd"},   {3, "4th"}, {8, "9th"}, {9, ""},  {10, "Out"},
              {11, ""},   {12, "10th"}, {20, "18th"}, {21, ""},   {22, "In"}, {23, ""}, {24, "Total"}};
  for (const auto& r : rows) EXPECT_EQ(holes[r.row], QLatin1String(r.text)) << r.row;
  EXPECT_EQ(holes[statistics::kTotalHoleRow], QStringLiteral("Total"));
  EXPECT_EQ(statistics::comparisonMenuRows(false),
            (QStringList{"Strokes", "Strokes Versus Par", "Tee Shot", "Green In Regulation", "Putts"}));
  // The Stableford row goes in at index 2 and moves the rows after it down by one: Tee Shot is row
  // 2 without it and row 3 with it. A bare row number therefore does not tell which graph is
  // meant.
  EXPECT_EQ(statistics::comparisonMenuRows(true), (QStringList{"Strokes", "Strokes Versus Par", "Stableford Points",
                                                               "Tee Shot", "Green In Regulation", "Putts"}));
}

// Both lookups are run on every caption, because a caption of one sort must also give the
// "nothing" answer of the other: no graph for a hole caption, and hole 0 for a graph caption.
// "19th" and the empty text name neither. Out, In and Total carry the number 0 as well, so the
// kind has to be looked at before the number.
TEST(ViewMenu, ACaptionNamesAGraphOrAHoleSet) {
  using statistics::ComparisonGraph;
  const struct {
    const char* caption;
    std::optional<ComparisonGraph> graph;
    HoleSet holes;
  } cases[] = {
      {"1st", std::nullopt, {HoleSet::Kind::Hole, 1}},
      {"10th", std::nullopt, {HoleSet::Kind::Hole, 10}},
      {"18th", std::nullopt, {HoleSet::Kind::Hole, 18}},
      {"Out", std::nullopt, {HoleSet::Kind::Out, 0}},
      {"IN", std::nullopt, {HoleSet::Kind::In, 0}},
      {"total", std::nullopt, {HoleSet::Kind::Total, 0}},
      {"19th", std::nullopt, {HoleSet::Kind::Hole, 0}},
      {"", std::nullopt, {HoleSet::Kind::Hole, 0}},
      {"Strokes", ComparisonGraph::Strokes, {HoleSet::Kind::Hole, 0}},
      {"strokes versus par", ComparisonGraph::StrokesVersusPar, {HoleSet::Kind::Hole, 0}},
      {"Tee Shot", ComparisonGraph::TeeShot, {HoleSet::Kind::Hole, 0}},
      {"Green In Regulation", ComparisonGraph::Green, {HoleSet::Kind::Hole, 0}},
      {"PUTTS", ComparisonGraph::Putts, {HoleSet::Kind::Hole, 0}},
      {"Stableford Points", ComparisonGraph::Stableford, {HoleSet::Kind::Hole, 0}},
  };
  for (const auto& c : cases) {
    const QString caption = QString::fromLatin1(c.caption);
    EXPECT_EQ(statistics::comparisonGraphOfCaption(caption), c.graph) << c.caption;
    EXPECT_EQ(statistics::holeSetOfCaption(caption), c.holes) << c.caption;
    if (c.graph) {
      // Compared in lower case because some captions above are deliberately in another case than
      // the menu's.
      EXPECT_EQ(statistics::captionOfGraph(*c.graph).toLower(), caption.toLower());
    }
  }
}

}  // namespace
}  // namespace statistics_test
