// A new scorecard from the main window's button to the saved file and back.
#include <QToolButton>

#include "editor_fixture.h"
#include "platform/list_box.h"
#include "shell/computed_columns.h"

namespace editor_test {
namespace {

using NewScorecardRoadTest = EditorTest;

// Input goes through real mouse and key events, so the wiring between list, editor and store is
// covered as well as the results.
TEST_F(NewScorecardRoadTest, TypedRoundIsListedSummarisedAndStillThereAfterARestart) {
  MainWindow& w = start();
  addCourse(w, eighteenHoles(QStringLiteral("Brook")));
  w.records().prefs.defaultPlayerName = QStringLiteral("Ann");
  // The selection is set both in the records and in the list box, then the filter is rerun, so
  // that the visible list asserted next belongs to this course.
  w.records().selectedCourse = 0;
  w.courseList()->setListIndex(0);
  w.filterRounds();
  ASSERT_EQ(w.visibleRounds().rowCount(), 0);

  // The button adds the record at once, before an editor is open. No row is clicked before the
  // edit button below, so the new round must already be the one that editing acts on.
  QTest::mouseClick(w.newScorecardButton(), Qt::LeftButton);
  ASSERT_EQ(w.records().scorecards.rowCount(), 1);
  ASSERT_EQ(w.visibleRounds().rowCount(), 1);
  QTest::mouseClick(w.editScorecardButton(), Qt::LeftButton);
  ScorecardEditor* e = ScorecardEditor::openEditor();
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->isModal());
  EXPECT_EQ(e->courseMenu()->currentText(), QStringLiteral("Brook"));
  EXPECT_EQ(e->nameText()->text(), QStringLiteral("Ann"));
  EXPECT_EQ(e->girButton(1)->text(), QStringLiteral("Y"));
  // Position 0 is the tee shot menu's first entry, which is stored as "F"; a new round therefore
  // starts with that and "Y" filled in, not blank.
  EXPECT_EQ(e->fairwayButton(1)->menuValue(), 0);

  for (int h = 1; h <= 18; ++h) {
    e->score(h)->setFocus();
    QTest::keyClicks(e->score(h), h <= 9 ? QStringLiteral("4") : QStringLiteral("5"));
  }
  // Nine 4s and nine 5s: 36 + 45 = 81, which is 9 over the course par of 72.
  EXPECT_EQ(e->scoreTotal()->text(), QStringLiteral("81"));
  EXPECT_EQ(e->overUnderTotal()->text(), QStringLiteral("+9"));
  QTest::mouseClick(e->okayButton(), Qt::LeftButton);
  EXPECT_FALSE(ScorecardEditor::exists());

  ASSERT_EQ(w.visibleRounds().rowCount(), 1);
  EXPECT_EQ(w.visibleRounds().cell(0, shell::list_cell::Player), QStringLiteral("Ann"));
  EXPECT_EQ(w.visibleRounds().cell(0, shell::list_cell::Course), QStringLiteral("Brook"));
  EXPECT_EQ(w.visibleRounds().cell(0, shell::list_cell::Total), QStringLiteral("81"));
  // Column 10 of the summary carries the front nine, back nine and total in rows 0, 1 and 2.
  EXPECT_EQ(w.roundSummaryBox()->table().cell(0, 10), QStringLiteral("36"));
  EXPECT_EQ(w.roundSummaryBox()->table().cell(1, 10), QStringLiteral("45"));
  EXPECT_EQ(w.roundSummaryBox()->table().cell(2, 10), QStringLiteral("81"));
  // Copied before the window ends, so that the comparison after the restart doesn't depend on the
  // old window. From there on the checks go through the new one.
  const QStringList stored = storedCells(w, 0);

  testsupport::endMainWindow();
  MainWindow& again = testsupport::startMainWindow();
  ASSERT_EQ(again.records().scorecards.rowCount(), 1);
  EXPECT_EQ(storedCells(again, 0), stored);
  EXPECT_EQ(again.records().scorecards.cell(0, sc::score(18)), QStringLiteral("5"));
  ASSERT_GE(again.visibleRounds().rowCount(), 1);
  EXPECT_EQ(again.visibleRounds().cell(0, shell::list_cell::Total), QStringLiteral("81"));

  // The stored round opens again with what was typed.
  testsupport::clickRow(again.scorecardList(), 0);
  // Return on the selected row opens the editor too, a second way in beside the edit button.
  QTest::keyClick(again.scorecardList(), Qt::Key_Return);
  e = ScorecardEditor::openEditor();
  ASSERT_TRUE(e);
  // Hole 10 is the first with a 5, so a shift by one hole between writing and reading would show
  // here.
  EXPECT_EQ(e->score(10)->text(), QStringLiteral("5"));
  EXPECT_EQ(e->scoreTotal()->text(), QStringLiteral("81"));
}

}  // namespace
}  // namespace editor_test
