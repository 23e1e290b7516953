/*
 * Checks how the visible scorecard list is built from the stored rounds. A course index is turned
 * into store rows, these are copied into the list together with their store row number, and the
 * selection is then fitted to the new row count. The last test runs the whole chain through
 * rebuildScorecardList, including sorting and computed columns. The fixture's courses and rounds
 * are shared by the tests that need tables, so the expected row numbers depend on the order in
 * which SetUp adds them.
 */
#include <gtest/gtest.h>

#include "shell/computed_columns.h"
#include "shell/scorecard_list.h"
#include "shell_tables.h"

using namespace shell;
using namespace shell_test;

namespace {
// The rounds cover the matching rules: row 0 differs from its course in case, row 2 names no
// course, row 4 has a trailing space and row 5 names a course that is not in the list. "Empty
// Links" has no round.
struct FilterFixture : ::testing::Test {
  platform::CellTable courses = courseTable();
  platform::CellTable scorecards = scorecardTable();
  void SetUp() override {
    addCourse(courses, QStringLiteral("Brookside"));
    addCourse(courses, QStringLiteral("Hill Top"));
    addCourse(courses, QStringLiteral("Empty Links"));
    addRound(scorecards, {QStringLiteral("brookSIDE"), QStringLiteral("2008-05-01"), QStringLiteral("Ann")});
    addRound(scorecards, {QStringLiteral("Hill Top"), QStringLiteral("2008-05-02"), QStringLiteral("Bob")});
    addRound(scorecards, {QString(), QStringLiteral("2008-05-03"), QStringLiteral("Cy")});
    addRound(scorecards, {QStringLiteral("Brookside"), QStringLiteral("2008-05-04"), QStringLiteral("Di")});
    addRound(scorecards, {QStringLiteral("Brookside "), QStringLiteral("2008-05-05"), QStringLiteral("Ed")});
    addRound(scorecards, {QStringLiteral("Gone Course"), QString(), QStringLiteral("Flo")});
  }
};
}  // namespace

// The course at a list index takes the rounds of its name, ignoring case but
// not spaces; "All Rounds" takes every round, an index outside the list none.
TEST_F(FilterFixture, TheCourseIndexChoosesTheRows) {
  struct Case {
    int course;
    std::vector<int> rows;
  };
  // Brookside takes rows 0 and 3 but not row 4 with its space. Rows 2, 4 and 5 appear only under
  // kAllRounds. Index 3 is one past the last course, and -2 is negative without being kAllRounds.
  for (const Case& c :
       {Case{0, {0, 3}}, Case{1, {1}}, Case{2, {}}, Case{kAllRounds, {0, 1, 2, 3, 4, 5}}, Case{3, {}}, Case{-2, {}}})
    EXPECT_EQ(filteredScorecardRows(scorecards, courses, c.course), c.rows) << c.course;
}

TEST_F(FilterFixture, FillCopiesPlayerDateCourseAndStoreRowAndReplacesOldRows) {
  platform::CellTable visible = visibleTable();
  visible.addRow(QStringLiteral("stale"));
  // The store has six rounds, so 99 is skipped and two rows remain; the stale row must go as well.
  fillScorecardList(visible, scorecards, {3, 5, 99});
  ASSERT_EQ(visible.rowCount(), 2);
  EXPECT_EQ(visible.cell(0, list_cell::Player), QStringLiteral("Di"));
  EXPECT_EQ(visible.cell(0, list_cell::Date), QStringLiteral("2008-05-04"));
  EXPECT_EQ(visible.cell(0, list_cell::Course), QStringLiteral("Brookside"));
  EXPECT_EQ(visible.cell(0, list_cell::StoreRow), QStringLiteral("3"));
  EXPECT_EQ(visible.cell(1, list_cell::Date), QString());
  EXPECT_EQ(visible.cell(1, list_cell::StoreRow), QStringLiteral("5"));
}

// With no rows there is nothing to select, so selectRow is -1 and the remembered selection stays
// as it was, even 2. With rows, an index outside them, such as 3 of 3, becomes 0.
TEST(SelectionAfterRebuild, KeepsAnExistingRowElseFallsBackToRowZero) {
  const struct {
    int selected, rows, selectRow, newSelected;
  } cases[] = {
      {1, 3, 1, 1}, {3, 3, 0, 0}, {-4, 2, 0, 0}, {0, 1, 0, 0}, {2, 0, -1, 2}, {-1, 0, -1, -1},
  };
  for (const auto& c : cases) {
    const RowSelection s = selectionAfterRebuild(c.selected, c.rows);
    EXPECT_EQ(s.selectRow, c.selectRow) << c.selected << " of " << c.rows;
    EXPECT_EQ(s.currentlySelectedRow, c.newSelected) << c.selected << " of " << c.rows;
  }
}

TEST_F(FilterFixture, StoreRowOfChecksBothRows) {
  platform::CellTable visible = visibleTable();
  fillScorecardList(visible, scorecards, {4});
  EXPECT_EQ(storeRowOf(visible, 0, scorecards), 4);
  EXPECT_EQ(storeRowOf(visible, 1, scorecards), -1);
  EXPECT_EQ(storeRowOf(visible, -1, scorecards), -1);
  // The visible row exists here, but its number is one past the last of the six rounds, so the
  // result must still be -1.
  visible.setCell(0, list_cell::StoreRow, QStringLiteral("6"));
  EXPECT_EQ(storeRowOf(visible, 0, scorecards), -1);
}

TEST_F(FilterFixture, RebuildSetsButtonsSelectionAndTotals) {
  preferences_file::PreferenceSet settings;
  platform::CellTable visible = visibleTable();

  // Course 2 has no rounds. The remembered row 5 survives this empty list, which lets the next
  // rebuild, with six rows, select it again.
  ScorecardListRebuild empty = rebuildScorecardList(visible, scorecards, courses, settings, 2, 5);
  EXPECT_TRUE(empty.courseChosen);
  EXPECT_FALSE(empty.hasRows);
  EXPECT_EQ(empty.selection.selectRow, -1);
  EXPECT_EQ(empty.selection.currentlySelectedRow, 5);

  ScorecardListRebuild all = rebuildScorecardList(visible, scorecards, courses, settings, kAllRounds, 5);
  EXPECT_FALSE(all.courseChosen);
  EXPECT_TRUE(all.hasRows);
  EXPECT_EQ(all.selection.selectRow, 5);
  ASSERT_EQ(visible.rowCount(), 6);
  // Sorted on column 0 ascending by default: Ann ... Flo.
  EXPECT_EQ(visible.cell(0, list_cell::Player), QStringLiteral("Ann"));
  EXPECT_EQ(visible.cell(5, list_cell::Player), QStringLiteral("Flo"));
  // The rounds carry no strokes and no handicap, so both computed columns show 0 rather than an
  // empty cell.
  EXPECT_EQ(visible.cell(0, list_cell::Total), QStringLiteral("0"));
  EXPECT_EQ(visible.cell(0, 4), QStringLiteral("0"));  // Net at its default position
}
