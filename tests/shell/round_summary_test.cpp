/*
 * Checks the three-row summary of one round: the cell texts, the bold cells and the colour of each
 * cell against par. Data runs from the course and scorecard tables into the visible list, where
 * the computed columns add the Total, and from there into the grid. Colouring then reads the grid
 * together with all three tables, so the list and the grid have to be filled first.
 */
#include <gtest/gtest.h>

#include "shell/computed_columns.h"
#include "shell/round_summary.h"
#include "shell/round_summary_colouring.h"
#include "shell/scorecard_list.h"
#include "shell_tables.h"

using namespace shell;
using namespace shell_test;

namespace {
// Each test starts with empty tables. The list and the grid hold copies, so show() has to run
// again after a change to the scorecards.
struct GridFixture : ::testing::Test {
  platform::CellTable courses = courseTable();
  platform::CellTable scorecards = scorecardTable();
  platform::CellTable visible = visibleTable();
  // Column 0 is the label, 1 to 9 are the holes, 10 is the sum, and 11 holds the handicap in row 1
  // and the net in row 2.
  platform::CellTable grid{kRoundSummaryColumns};

  // Lists every round, computes the Total and fills the grid for row 0.
  void show(int selectedRow = 0) {
    fillScorecardList(visible, scorecards, filteredScorecardRows(scorecards, courses, kAllRounds));
    fillComputedColumns(visible, scorecards, preferences_file::PreferenceSet{});
    fillRoundSummary(grid, visible, selectedRow, scorecards);
  }
  QColor colour(int row, int column) {
    // Passes list row 0 whatever the grid was filled from, so it fits only show() with its default
    // row.
    return roundSummaryCellPaint(grid, row, column, visible, 0, courses, scorecards).colour;
  }
  QStringList row(int r) {
    QStringList cells;
    for (int c = 0; c < kRoundSummaryColumns; ++c) cells << grid.cell(r, c);
    return cells;
  }
};
}  // namespace

TEST_F(GridFixture, FullRoundWithHandicap) {
  addRound(scorecards, {QStringLiteral("A"), {}, QStringLiteral("P"), QStringLiteral("12"), 4});
  show();
  ASSERT_EQ(grid.rowCount(), 3);
  EXPECT_EQ(row(0), (QStringList{"Out", "4", "4", "4", "4", "4", "4", "4", "4", "4", "36", ""}));
  EXPECT_EQ(row(1), (QStringList{"In", "4", "4", "4", "4", "4", "4", "4", "4", "4", "36", "(12)"}));
  // The label is a single space, not empty. 36 + 36 = 72, and 72 - 12 = 60 is the net.
  EXPECT_EQ(row(2), (QStringList{" ", "", "", "", "", "", "", "", "", "", "72", "60"}));
}

TEST_F(GridFixture, SumsAndNetOnlyWhenAboveZero) {
  // The four rounds are shown in turn as list rows 0 to 3: no strokes, all zeros, nine holes of 4,
  // and eighteen holes of 4 without a handicap.
  addRound(scorecards, {QStringLiteral("A"), {}, QStringLiteral("P"), QStringLiteral("abc")});
  Round zeros{QStringLiteral("A"), {}, QStringLiteral("P"), QString()};
  const int z = addRound(scorecards, zeros);
  for (int h = 1; h <= 18; ++h) scorecards.setCell(z, records::scorecard::score(h), QStringLiteral("0"));
  addRound(scorecards, {QStringLiteral("A"), {}, QStringLiteral("P"), QStringLiteral("12.5"), 4, 9});
  addRound(scorecards, {QStringLiteral("A"), {}, QStringLiteral("P"), QString(), 4});

  // The computed columns are left out on purpose of this test: the sums still appear below, so the
  // grid adds up the strokes itself and does not need the list's Total.
  fillScorecardList(visible, scorecards, filteredScorecardRows(scorecards, courses, kAllRounds));
  fillRoundSummary(grid, visible, 0, scorecards);
  EXPECT_EQ(row(0).mid(10), (QStringList{"", ""}));
  // The handicap is shown as it was written, even when it is not a number.
  EXPECT_EQ(row(1).mid(10), (QStringList{"", "(abc)"}));
  EXPECT_EQ(row(2).mid(10), (QStringList{"", ""}));

  fillRoundSummary(grid, visible, 1, scorecards);
  // A stroke of 0 is shown, unlike an empty one, but a sum of 0 leaves the total and net empty.
  EXPECT_EQ(row(0)[1], QStringLiteral("0"));
  EXPECT_EQ(row(2).mid(10), (QStringList{"", ""}));

  fillRoundSummary(grid, visible, 2, scorecards);  // nine holes, handicap 12.5
  EXPECT_EQ(row(1).mid(1), (QStringList{"", "", "", "", "", "", "", "", "", "", "(12.5)"}));
  // 9 x 4 = 36 and 36 - 12.5 = 23.5: the handicap is neither halved for nine holes nor rounded.
  EXPECT_EQ(row(2).mid(10), (QStringList{"36", "23.5"}));

  fillRoundSummary(grid, visible, 3, scorecards);
  EXPECT_EQ(row(1)[11], QString());
  // An empty handicap counts as 0 here, so the net repeats the total of 72, while the handicap
  // cell stays empty without brackets.
  EXPECT_EQ(row(2).mid(10), (QStringList{"72", "72"}));
}

TEST_F(GridFixture, NoRowsWithoutAShownRound) {
  addRound(scorecards, {QStringLiteral("A"), {}, QStringLiteral("P"), QString(), 4});
  show();
  // The list has one row, so all three lie outside it. The grid still holds rows from show() at
  // first, and the call must clear them as well as return false.
  for (int selected : {1, -1, 9}) {
    EXPECT_FALSE(fillRoundSummary(grid, visible, selected, scorecards));
    EXPECT_EQ(grid.rowCount(), 0);
  }
  // The list row exists, but it now points at store row 5 while the store holds one round, so that
  // index has to be checked too.
  visible.setCell(0, list_cell::StoreRow, QStringLiteral("5"));
  EXPECT_FALSE(fillRoundSummary(grid, visible, 0, scorecards));
}

TEST(RoundSummaryBold, LabelsSumsHandicapAndNet) {
  const std::pair<int, int> bold[] = {{0, 0}, {1, 0}, {0, 10}, {1, 10}, {1, 11}, {2, 10}, {2, 11}};
  int count = 0;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < kRoundSummaryColumns; ++c) count += isRoundSummaryBoldCell(r, c);
  // Seven bold cells in the whole grid, together with the seven listed ones, prove that no other
  // cell is bold.
  EXPECT_EQ(count, 7);
  for (auto [r, c] : bold) EXPECT_TRUE(isRoundSummaryBoldCell(r, c)) << r << "," << c;
}

TEST_F(GridFixture, StrokesAgainstParGiveWhiteRedGreen) {
  addCourse(courses, QStringLiteral("Brookside"));  // par 4 everywhere
  // The name differs from the course's only in case, and the pars are found all the same.
  const int r = addRound(scorecards, {QStringLiteral("BROOKSIDE"), {}, QStringLiteral("P"), QStringLiteral("13"), 4});
  scorecards.setCell(r, records::scorecard::score(2), QStringLiteral("5"));
  scorecards.setCell(r, records::scorecard::score(3), QStringLiteral("3"));
  // Holes 10 to 18 stand in row 1 at column h - 9, so hole 11 is cell (1, 2) and hole 12 is cell
  // (1, 3).
  scorecards.setCell(r, records::scorecard::score(11), QStringLiteral("x"));
  scorecards.setCell(r, records::scorecard::score(12), QString());
  show();
  EXPECT_EQ(colour(0, 1), kAtPar);
  EXPECT_EQ(colour(0, 2), kOverPar);
  EXPECT_EQ(colour(0, 3), kUnderPar);
  EXPECT_EQ(colour(1, 2), kUnderPar);          // "x" reads 0
  EXPECT_EQ(colour(1, 3), kRoundSummaryBase);  // empty
  // Out is 4 + 5 + 3 and six 4s, 36. In has seven 4s left, 28, so the total is 64.
  EXPECT_EQ(colour(0, 10), kAtPar);            // Out 36 on par 36
  EXPECT_EQ(colour(1, 10), kUnderPar);         // In 28
  EXPECT_EQ(colour(2, 10), kUnderPar);         // 64 on 72
  EXPECT_EQ(colour(2, 11), kUnderPar);         // 64 - 13 = 51
  // Labels, the handicap and empty cells keep the base colour, and so does row 3, which lies
  // outside the grid.
  for (auto [row, column] : {std::pair{0, 0}, {1, 0}, {1, 11}, {0, 11}, {2, 0}, {2, 5}, {3, 1}})
    EXPECT_EQ(colour(row, column), kRoundSummaryBase) << row << "," << column;
}

TEST_F(GridFixture, NetColourUsesTheTotalAndTheWholeHandicap) {
  addCourse(courses, QStringLiteral("A"));
  const int r = addRound(scorecards, {QStringLiteral("A"), {}, QStringLiteral("P"), QStringLiteral("13"), 4});
  // 13 x 5 + 5 x 4 = 85.
  for (int h = 1; h <= 13; ++h) scorecards.setCell(r, records::scorecard::score(h), QStringLiteral("5"));  // 85
  show();
  ASSERT_EQ(grid.cell(2, 10), QStringLiteral("85"));
  EXPECT_EQ(colour(2, 10), kOverPar);
  EXPECT_EQ(colour(2, 11), kAtPar);  // 85 - 13 = 72

  // The text and the colour part here: the cell shows 85 - 13.9 = 71.1, below par 72, but the
  // colour drops the fraction and compares 85 - 13 = 72.
  scorecards.setCell(r, records::scorecard::Handicap, QStringLiteral("13.9"));
  show();
  EXPECT_EQ(grid.cell(2, 11), QStringLiteral("71.1"));
  EXPECT_EQ(colour(2, 11), kAtPar);  // still 85 - 13
  scorecards.setCell(r, records::scorecard::Handicap, QString());
  show();
  EXPECT_EQ(colour(2, 11), kOverPar);
}

TEST_F(GridFixture, NineHoleCourseEmptiesTheInLabelOnce) {
  addCourse(courses, QStringLiteral("Nine"), 4, true);
  addRound(scorecards, {QStringLiteral("Nine"), {}, QStringLiteral("P"), QStringLiteral("2"), 5, 9});
  show();
  // Gathers the pars and the nine-hole state once for many cells; the grid is still read anew for
  // each cell.
  const RoundSummaryColouring c = roundSummaryColouring(grid, visible, 0, courses, scorecards);
  ASSERT_TRUE(c.active);
  // Index 20 holds the par that the total is measured against, here 9 x 4 = 36.
  EXPECT_EQ(c.par[20], 36);
  RoundSummaryCellPaint total = roundSummaryCellPaint(c, grid, 2, 10);
  EXPECT_TRUE(total.emptyInLabel);
  EXPECT_EQ(total.colour, kOverPar);                                           // 45 against the Out par alone
  EXPECT_EQ(roundSummaryCellPaint(c, grid, 1, 10).colour, kRoundSummaryBase);  // no In sum
  // Painting only asks for the label to be emptied, and the caller does it. Once the label is
  // empty the request stops, even with the colouring gathered earlier.
  grid.setCell(1, 0, QString());
  EXPECT_FALSE(roundSummaryCellPaint(c, grid, 0, 1).emptyInLabel);
}

TEST_F(GridFixture, NothingIsColouredWithoutARoundOrItsCourse) {
  addCourse(courses, QStringLiteral("Other"), 4, true);
  addRound(scorecards, {QStringLiteral("Gone"), {}, QStringLiteral("P"), QString(), 4});
  show();
  RoundSummaryCellPaint paint = roundSummaryCellPaint(grid, 0, 1, visible, 0, courses, scorecards);
  EXPECT_EQ(paint.colour, kRoundSummaryBase);
  EXPECT_FALSE(paint.emptyInLabel);

  // The course is looked up by name on each call, so renaming it is enough and nothing needs to be
  // filled again.
  courses.setCell(0, records::course::Name, QStringLiteral("gone"));
  EXPECT_EQ(colour(0, 1), kAtPar);
  EXPECT_EQ(roundSummaryCellPaint(grid, 0, 1, visible, 1, courses, scorecards).colour, kRoundSummaryBase);
  EXPECT_EQ(roundSummaryCellPaint(grid, 0, 1, visible, -1, courses, scorecards).colour, kRoundSummaryBase);
  // An empty Total in the list turns off the colours of the hole cells too, though the grid still
  // holds the strokes.
  visible.setCell(0, list_cell::Total, QString());
  EXPECT_EQ(colour(0, 1), kRoundSummaryBase);
  const platform::CellTable noCourses = courseTable();
  // Puts the Total back, so that the empty course table is the only reason left for the base
  // colour.
  visible.setCell(0, list_cell::Total, QStringLiteral("72"));
  EXPECT_EQ(roundSummaryCellPaint(grid, 0, 1, visible, 0, noCourses, scorecards).colour, kRoundSummaryBase);
}

TEST_F(GridFixture, TheFirstOfTwoSameNamedCoursesGivesThePars) {
  addCourse(courses, QStringLiteral("Twin"), 5);
  addCourse(courses, QStringLiteral("twin"), 3);
  addRound(scorecards, {QStringLiteral("TWIN"), {}, QStringLiteral("P"), QString(), 4});
  show();
  // 4 strokes are under the first course's par 5 but over the second's par 3, so this colour shows
  // which one was used.
  EXPECT_EQ(colour(0, 1), kUnderPar);
}
