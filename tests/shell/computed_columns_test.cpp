/*
 * Checks the columns of the scorecard list that are worked out from a round and not just copied.
 * Rounds go into the scorecards table, list() filters them into the visible table, and
 * fillComputedColumns then writes the total to column 3 and the other values to the positions set
 * in the preferences. It finds each round through the store row number kept in a hidden cell of
 * the visible row. shownComputedColumns gives the headings in the same order of placement.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/computed_columns.h"
#include "shell/scorecard_list.h"
#include "shell_tables.h"

using namespace shell;
using namespace shell_test;

namespace {
// Gives the seven movable columns distinct positions from 4 to 10, so that with the total at 3
// they form the unbroken run the first test reads.
preferences_file::PreferenceSet allColumns() {
  preferences_file::PreferenceSet s;
  s.columnNetScore = 4;
  s.columnHandicap = 5;
  s.columnOut = 6;
  s.columnIn = 7;
  s.columnPartRound = 8;
  s.columnStableford = 9;
  s.columnTournament = 10;
  return s;
}

struct ColumnsFixture : ::testing::Test {
  platform::CellTable scorecards = scorecardTable();
  platform::CellTable visible = visibleTable();
  // Has to run after the rounds are added and before the computed columns are filled, since
  // filling works on rows already in the visible table.
  void list() { fillScorecardList(visible, scorecards, filteredScorecardRows(scorecards, courseTable(), kAllRounds)); }
  QString at(int row, int column) const { return visible.cell(row, column); }
};
}  // namespace

TEST_F(ColumnsFixture, EveryColumnAtItsConfiguredPosition) {
  Round full{QStringLiteral("C"), {}, QStringLiteral("P"), QStringLiteral("12"), 4};
  full.partRound = QStringLiteral("partround");
  full.roundType = QStringLiteral("Stableford");
  full.tournament = QStringLiteral("Club Cup");
  addRound(scorecards, full);
  Round nine{QStringLiteral("C"), {}, QStringLiteral("P"), QStringLiteral("12.5"), 5, 9};
  addRound(scorecards, nine);
  addRound(scorecards, {QStringLiteral("C"), {}, QStringLiteral("P"), QStringLiteral("abc")});
  list();
  fillComputedColumns(visible, scorecards, allColumns());

  // Row 0 has 18 holes of 4: 72 in total, less 12 is 60 net, 36 out and 36 in. Row 1 has nine
  // holes of 5, so 45 falls on the out side, in is 0, and the half stroke of handicap stays: 32.5.
  // Row 2 has no strokes, and its handicap "abc" counts as 0.
  const QStringList expected[] = {
      {"72", "60", "12", "36", "36", "P", "S", "Club Cup"},
      {"45", "32.5", "12.5", "45", "0", "", "", ""},
      {"0", "0", "0", "0", "0", "", "", ""},
  };
  for (int row = 0; row < 3; ++row)
    for (int k = 0; k < 8; ++k) EXPECT_EQ(at(row, 3 + k), expected[row][k]) << "row " << row << " column " << 3 + k;
}

TEST_F(ColumnsFixture, HeadingsFollowThePositionsAndZeroShowsNothing) {
  preferences_file::PreferenceSet s;
  // Net is switched off by hand because a fresh PreferenceSet places it at column 4. The other
  // positions start out hidden, so the two set next are the only ones expected.
  s.columnNetScore = 0;
  s.columnOut = 4;
  s.columnTournament = 5;
  const auto shown = shownComputedColumns(s);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].column, 4);
  EXPECT_EQ(shown[0].heading, QStringLiteral("Out"));
  EXPECT_EQ(shown[1].column, 5);
  EXPECT_EQ(shown[1].heading, QStringLiteral("Tournament"));

  s.columnOut = 0;
  s.columnTournament = 0;
  EXPECT_TRUE(shownComputedColumns(s).empty());
}

TEST_F(ColumnsFixture, AllPositionsZeroWritesOnlyTheTotal) {
  addRound(scorecards, {QStringLiteral("C"), {}, QStringLiteral("P"), QStringLiteral("10"), 4});
  list();
  // Column 4 gets a marker value that must survive: with no column placed there, filling may not
  // write or clear the cell.
  visible.setCell(0, 4, QStringLiteral("old"));
  preferences_file::PreferenceSet s;
  s.columnNetScore = 0;
  fillComputedColumns(visible, scorecards, s);
  EXPECT_EQ(at(0, 3), QStringLiteral("72"));
  EXPECT_EQ(at(0, 4), QStringLiteral("old"));
}

TEST_F(ColumnsFixture, TheLaterColumnWinsASharedPosition) {
  Round part{QStringLiteral("C"), {}, QStringLiteral("P"), QStringLiteral("10"), 4};
  part.partRound = QStringLiteral("partround");
  addRound(scorecards, part);
  list();
  preferences_file::PreferenceSet s;
  // Both columns claim position 4. Net would write 72 - 10 = 62, and the part-round marker, which
  // comes later in the order, replaces it.
  s.columnNetScore = 4;
  s.columnPartRound = 4;
  fillComputedColumns(visible, scorecards, s);
  EXPECT_EQ(at(0, 4), QStringLiteral("P"));
  // The headings are set in this order: the last one placed at 4 shows.
  const auto shown = shownComputedColumns(s);
  // Searching from the back finds the last placement at 4, the one whose heading stays visible. It
  // has to be the same column that won the cell.
  const auto last = std::find_if(shown.rbegin(), shown.rend(), [](const ColumnPlacement& p) { return p.column == 4; });
  ASSERT_NE(last, shown.rend());
  EXPECT_EQ(last->heading, QStringLiteral("Part Rd"));
}

TEST_F(ColumnsFixture, AnEmptyMarkerClearsAValueLeftFromEarlierPositions) {
  addRound(scorecards, {QStringLiteral("C"), {}, QStringLiteral("P"), QStringLiteral("10"), 4});
  list();
  fillComputedColumns(visible, scorecards, preferences_file::PreferenceSet{});  // Net at 4: "62"
  preferences_file::PreferenceSet s;
  s.columnNetScore = 0;
  s.columnStableford = 4;
  // The round is not Stableford, so its marker is empty. The blank must still be written, or the
  // 62 from the first filling would stay under the new heading.
  fillComputedColumns(visible, scorecards, s);
  EXPECT_EQ(at(0, 4), QString());
}

TEST_F(ColumnsFixture, PositionsOnTheHiddenCellsAreIgnored) {
  addRound(scorecards, {QStringLiteral("C"), {}, QStringLiteral("P"), QStringLiteral("10"), 4});
  // The second round is needed for the last check: its store row is 1, a value that would be lost
  // if a position outside the shown columns were written to.
  addRound(scorecards, {QStringLiteral("C"), {}, QStringLiteral("P"), QStringLiteral("10"), 4});
  list();
  preferences_file::PreferenceSet s;
  s.columnOut = 99;
  s.columnTournament = 100;
  s.columnIn = -3;
  EXPECT_EQ(shownComputedColumns(s).size(), 1u);  // Net only
  fillComputedColumns(visible, scorecards, s);
  EXPECT_EQ(at(1, list_cell::StoreRow), QStringLiteral("1"));
}

TEST_F(ColumnsFixture, ARowNamingNoStoreRowIsLeftAlone) {
  addRound(scorecards, {QStringLiteral("C"), {}, QStringLiteral("P"), QString(), 4});
  list();
  visible.addRow(QStringLiteral("orphan"));
  // The store holds one round, so row 7 does not exist. Such a row is skipped without even a
  // total, while the row before it is filled as usual.
  visible.setCell(1, list_cell::StoreRow, QStringLiteral("7"));
  fillComputedColumns(visible, scorecards, preferences_file::PreferenceSet{});
  EXPECT_EQ(at(0, 3), QStringLiteral("72"));
  EXPECT_EQ(at(1, 3), QString());
}

TEST_F(ColumnsFixture, NonNumericStrokesCountZero) {
  const int r = addRound(scorecards, {QStringLiteral("C"), {}, QStringLiteral("P"), QString(), 4});
  // One bad cell on each nine: 16 holes of 4 remain, giving 64 in total and 8 times 4 = 32 for
  // both out and in.
  scorecards.setCell(r, records::scorecard::score(3), QStringLiteral("x"));
  scorecards.setCell(r, records::scorecard::score(12), QString());
  list();
  preferences_file::PreferenceSet s = allColumns();
  fillComputedColumns(visible, scorecards, s);
  EXPECT_EQ(at(0, 3), QStringLiteral("64"));
  EXPECT_EQ(at(0, 6), QStringLiteral("32"));
  EXPECT_EQ(at(0, 7), QStringLiteral("32"));
}
