/*
 * Runs the real main window against a temporary preferences folder, drives it with mouse and key
 * events, and compares the widgets, the records and the recorded messages with what is expected. A
 * test starts the window, changes something, and often ends that run and starts another to see
 * what was saved and restored. The window is a single shared instance, so a reference from one run
 * is dead once that run has ended. Rows added straight to the records reach the visible list only
 * after it is rebuilt, by a filter, a sort of the courses or a click on a course. Slides run on a
 * timer, so tests wait for their end before they measure.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <optional>
#include <utility>

#include "platform/dates.h"
#include "platform/resources_folder.h"
#include "shell/application.h"
#include "shell/course_summary_links.h"
#include "shell/main_window.h"
#include "shell/main_window_controls.h"
#include "shell/menu_bar.h"
#include "shell/pictures.h"
#include "store/data_files.h"
#include "store/file_replacement.h"
#include "store/preferences_file.h"
#include "store/records.h"
#include "store/xml_preferences.h"
#include "support/main_window_run.h"
#include "support/recording_interaction.h"
#include "support/temp_preferences.h"

using shell::MainWindow;

namespace {

// The folder and the recorder are members, so they exist before SetUp and outlive TearDown. That
// matters because ending the window may still write files and ask questions.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { shell::installApplicationHandlers(); }
  void TearDown() override { testsupport::endMainWindow(); }

  MainWindow& start() { return testsupport::startMainWindow(); }

  // Closes the window (saving) and starts a new run.
  MainWindow& restart() {
    // The window behind earlier references is gone after this, so callers must copy what they want
    // to compare beforehand.
    testsupport::endMainWindow();
    return start();
  }

  // Drags the splitter's grip to `contentX` in the window's content.
  static void dragSplitter(MainWindow& w, int contentX) {
    shell::SplitterGrip* grip = w.splitterGrip();
    const QPoint from = grip->rect().center();
    QTest::mousePress(grip, Qt::LeftButton, {}, from);
    // Mouse positions are relative to the grip, so its own x is taken off the target.
    QTest::mouseMove(grip, QPoint(contentX - grip->x(), from.y()));
    // The grip may have moved with the drag, so the offset is worked out again from its present x;
    // the old offset would point somewhere else.
    QTest::mouseRelease(grip, Qt::LeftButton, {}, QPoint(contentX - grip->x(), from.y()));
  }

  // Gives the 18 holes one par and changes the records alone. Call sortCourseListAlphabetically
  // afterwards if the course list on screen has to agree.
  static void addCourse(MainWindow& w, const QString& name, const QString& par = QStringLiteral("4")) {
    w.records().courses.addRow(name);
    for (int h = 1; h <= 18; ++h)
      w.records().courses.setCell(w.records().courses.lastIndex(), records::course::par(h), par);
  }

  // Stores the round without touching the visible list. The same strokes go on 18 holes, so 5
  // makes a total of 90; an empty course name makes a round that no course lists.
  static void addRound(MainWindow& w, const QString& course, const QString& player, const QString& date, int strokes,
                       const QString& handicap = QString()) {
    w.records().scorecards.addRow(course);
    const int row = w.records().scorecards.lastIndex();
    w.records().scorecards.setCell(row, records::scorecard::Date, date);
    w.records().scorecards.setCell(row, records::scorecard::Player, player);
    w.records().scorecards.setCell(row, records::scorecard::Handicap, handicap);
    for (int h = 1; h <= 18; ++h)
      w.records().scorecards.setCell(row, records::scorecard::score(h), QString::number(strokes));
  }

  testsupport::TempPreferences prefsFolder;
  testsupport::RecordingInteraction ui;
};

TEST_F(MainWindowTest, FirstRunShowsTheExampleAndTheNextRunShowsWhatWasSaved) {
  MainWindow& w = start();
  ASSERT_EQ(w.records().courses.rowCount(), 1);
  EXPECT_EQ(w.records().courses.cell(0, 0), QStringLiteral("Veldstone Golf Course"));
  ASSERT_EQ(w.visibleRounds().rowCount(), 1);
  EXPECT_EQ(w.visibleRounds().cell(0, 0), QStringLiteral("Example Player"));
  EXPECT_EQ(w.visibleRounds().cell(0, 1), platform::shortDateText(QDate::currentDate()));
  // The example's 73 strokes less its handicap of 3 give the net of 70 checked further down.
  EXPECT_EQ(w.visibleRounds().cell(0, 3), QStringLiteral("73"));
  EXPECT_EQ(w.scorecardList()->listIndex(), 0);
  EXPECT_EQ(w.allRoundsList()->listIndex(), 0);
  EXPECT_EQ(w.records().selectedCourse, -1);
  EXPECT_EQ(w.courseSummaryText()->text(), QStringLiteral("All Courses"));
  EXPECT_TRUE(w.courseSummaryBox()->text().startsWith(QStringLiteral("Rounds Played: 1")));
  ASSERT_EQ(w.roundSummaryBox()->table().rowCount(), 3);
  EXPECT_EQ(w.roundSummaryBox()->table().cell(0, 10), QStringLiteral("37"));
  EXPECT_EQ(w.roundSummaryBox()->table().cell(2, 10), QStringLiteral("73"));
  EXPECT_EQ(w.roundSummaryBox()->table().cell(2, 11), QStringLiteral("70"));
  EXPECT_TRUE(ui.messages.isEmpty());
  EXPECT_EQ(ui.beeps, 0);

  // Change what the next run must restore: sort, splitter, a closed panel.
  dragSplitter(w, 300);
  QTest::mouseClick(w.roundSummaryHideButton(), Qt::LeftButton);
  // The panel closes in timed steps, so the height is polled; a plain check here would see it half
  // open.
  QTRY_COMPARE(w.roundSummaryPanel()->height(), 0);
  testsupport::clickHeading(w.scorecardList(), 2);
  testsupport::clickHeading(w.scorecardList(), 2);  // descending
  // A handicap in column 5 needs six columns, counted from 0, and six widths, which here add up to
  // 100%.
  w.records().prefs.columnHandicap = 5;
  w.scorecardList()->setColumnCount(6);
  w.scorecardList()->setColumnWidths(QStringLiteral("20%,20%,20%,12%,13%,15%"));

  // From here on `w` must not be used; the values below are compared with literals for that
  // reason.
  MainWindow& next = restart();
  EXPECT_TRUE(prefsFolder.exists(data_files::kCoursesFile));
  EXPECT_TRUE(prefsFolder.exists(data_files::kScorecardsFile));
  EXPECT_TRUE(prefsFolder.exists(preferences_file::kPreferencesFile));
  EXPECT_EQ(next.records().courses.rowCount(), 1);
  EXPECT_EQ(next.records().scorecards.rowCount(), 1);
  EXPECT_EQ(next.splitterGrip()->x(), 300);
  EXPECT_EQ(next.roundSummaryPanel()->height(), 0);
  EXPECT_EQ(next.roundHideIcon(), app::arrowUp());
  EXPECT_EQ(next.visibleRounds().sortedColumn(), 2);
  EXPECT_EQ(next.visibleRounds().columnSortDirection(2), platform::CellTable::Descending);
  EXPECT_EQ(next.scorecardList()->columnCount(), 6);
  EXPECT_EQ(next.records().prefs.columnHandicap, 5);
  // The handicap column was chosen without refilling the list, so this cell shows that the new run
  // filled it from the restored preference.
  EXPECT_EQ(next.visibleRounds().cell(0, 5), QStringLiteral("3"));
  EXPECT_EQ(next.scorecardList()->columnWidths(), QStringLiteral("20%,20%,20%,12%,13%,15%"));
  // The recorder spans both runs, so this covers the close and the second start as well.
  EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(MainWindowTest, PanelsSlidShutComeBackShutWhereTheSlideLeftThem) {
  MainWindow& w = start();
  QTest::mouseClick(w.courseSummaryHideButton(), Qt::LeftButton);
  QTest::mouseClick(w.roundSummaryHideButton(), Qt::LeftButton);
  QTRY_COMPARE(w.courseSummaryPanel()->height(), 0);
  QTRY_COMPARE(w.roundSummaryPanel()->height(), 0);
  // The rectangles are copies, which keeps them valid after the restart destroys these widgets.
  const QRect coursePanel = w.courseSummaryPanel()->geometry();
  const QRect courseList = w.courseList()->geometry();
  const QRect roundPanel = w.roundSummaryPanel()->geometry();
  const QRect roundList = w.scorecardList()->geometry();
  ASSERT_EQ(coursePanel.height(), 0);
  ASSERT_EQ(roundPanel.height(), 0);

  MainWindow& next = restart();
  EXPECT_EQ(next.courseSummaryPanel()->geometry(), coursePanel);
  EXPECT_EQ(next.courseList()->geometry(), courseList);
  EXPECT_EQ(next.roundSummaryPanel()->geometry(), roundPanel);
  EXPECT_EQ(next.scorecardList()->geometry(), roundList);
  // The casts give the list one element type; the four widgets are of different classes.
  for (QWidget* content :
       {static_cast<QWidget*>(next.courseSummaryBox()), static_cast<QWidget*>(next.courseSummaryText()),
        static_cast<QWidget*>(next.roundSummaryBox()), static_cast<QWidget*>(next.roundSummaryText())})
    EXPECT_TRUE(content->isHidden());
  EXPECT_EQ(next.courseHideIcon(), app::arrowUp());

  // Opening again slides back to the laid-out heights and shows the contents.
  QTest::mouseClick(next.courseSummaryHideButton(), Qt::LeftButton);
  // The contents reappear when the slide has finished, so once the box is shown the heights can be
  // checked without further waiting.
  QTRY_VERIFY(!next.courseSummaryBox()->isHidden());
  EXPECT_EQ(next.courseSummaryPanel()->height(), preferences_file::kPanelOpenHeight);
  // The panel takes its open height from the list above it, and the two together keep the same
  // extent.
  EXPECT_EQ(next.courseList()->height(), courseList.height() - preferences_file::kPanelOpenHeight);
  EXPECT_FALSE(next.courseSummaryBox()->isHidden());
}

TEST_F(MainWindowTest, CourseListChoosesTheFilterAndArrowKeysBeepAtTheEnds) {
  MainWindow& w = start();
  // Clears the first run's example so that the row numbers below depend on this test's rows alone.
  w.records().courses.removeAllRows();
  w.records().scorecards.removeAllRows();
  addRound(w, QString(), QStringLiteral("Cy"), QString(), 6);  // no course: only under "All Rounds"
  addCourse(w, QStringLiteral("Birch Links"));
  addCourse(w, QStringLiteral("Alder Park"));
  addRound(w, QStringLiteral("alder park"), QStringLiteral("Ann"), QStringLiteral("2026-05-01"), 4);
  addRound(w, QStringLiteral("Birch Links"), QStringLiteral("Bob"), QStringLiteral("2026-05-02"), 5);
  // Besides putting Alder Park at 0 and Birch Links at 1, this refreshes the rounds, which is why
  // three are visible at once.
  w.sortCourseListAlphabetically();
  ASSERT_EQ(w.records().courses.cell(0, 0), QStringLiteral("Alder Park"));
  EXPECT_EQ(w.visibleRounds().rowCount(), 3);

  testsupport::clickRow(w.courseList(), 1);  // Birch Links
  EXPECT_EQ(w.records().selectedCourse, 1);
  EXPECT_EQ(w.courseList()->listIndex(), 1);
  EXPECT_EQ(w.allRoundsList()->listIndex(), -1);
  ASSERT_EQ(w.visibleRounds().rowCount(), 1);
  EXPECT_EQ(w.visibleRounds().cell(0, 0), QStringLiteral("Bob"));
  EXPECT_TRUE(w.editCourseButton()->isEnabled());

  QTest::keyClick(w.courseList(), Qt::Key_Up);
  EXPECT_EQ(w.records().selectedCourse, 0);
  EXPECT_EQ(w.courseList()->listIndex(), 0);
  ASSERT_EQ(w.visibleRounds().rowCount(), 1);
  EXPECT_EQ(w.visibleRounds().cell(0, 0), QStringLiteral("Ann"));  // course names compare ignoring case

  QTest::keyClick(w.courseList(), Qt::Key_Down);
  // The first key goes from row 0 to row 1; the second finds no further course, beeps and leaves
  // the selection where it was.
  QTest::keyClick(w.courseList(), Qt::Key_Down);  // past the last course
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_EQ(w.records().selectedCourse, 1);

  QTest::keyClick(w.courseList(), Qt::Key_Up);
  // The two lists act as one column: going up from course 0 selects the "All Rounds" row, clears
  // the course list's own selection and lifts the filter.
  QTest::keyClick(w.courseList(), Qt::Key_Up);  // leaves for "All Rounds"
  EXPECT_EQ(w.records().selectedCourse, -1);
  EXPECT_EQ(w.allRoundsList()->listIndex(), 0);
  EXPECT_EQ(w.courseList()->listIndex(), -1);
  EXPECT_EQ(w.visibleRounds().rowCount(), 3);
  EXPECT_FALSE(w.editCourseButton()->isEnabled());

  testsupport::clickRow(w.courseList(), 0);
  testsupport::clickRow(w.allRoundsList(), 0);
  EXPECT_EQ(w.records().selectedCourse, -1);
  EXPECT_EQ(w.visibleRounds().rowCount(), 3);
  {
    // A click on "All Rounds" leaves the delete key to the courses.
    int courseDeletions = 0;
    // Puts a counter in place of the shared delete service and keeps the old one. It has to be put
    // back before the block ends, as the lambda refers to a local variable.
    const auto deleteCourse =
        std::exchange(MainWindow::services().deleteCourse, [&courseDeletions](MainWindow&) { ++courseDeletions; });
    testsupport::typeDeleteKey(w.allRoundsList());
    MainWindow::services().deleteCourse = deleteCourse;
    EXPECT_EQ(courseDeletions, 1);
  }

  // The visible list: arrows move one row and beep past either end.
  w.scorecardList()->setFocus();
  testsupport::clickRow(w.scorecardList(), 0);
  // Beeps have been counted since the start of the test, so the checks below are relative to this
  // number.
  const int beeps = ui.beeps;
  QTest::keyClick(w.scorecardList(), Qt::Key_Up);
  EXPECT_EQ(ui.beeps, beeps + 1);
  QTest::keyClick(w.scorecardList(), Qt::Key_Down);
  EXPECT_EQ(w.records().selectedRow, 1);
  EXPECT_EQ(w.scorecardList()->listIndex(), 1);
  QTest::keyClick(w.scorecardList(), Qt::Key_Down);
  // With three rows the key before this reaches row 2, and this one beeps there; with the earlier
  // Up at row 0 that makes two.
  QTest::keyClick(w.scorecardList(), Qt::Key_Down);
  EXPECT_EQ(w.records().selectedRow, 2);
  EXPECT_EQ(ui.beeps, beeps + 2);
}

TEST_F(MainWindowTest, SummariesFollowTheSelectedRoundAndCourse) {
  MainWindow& w = start();
  addRound(w, QStringLiteral("Veldstone Golf Course"), QStringLiteral("Zed"), QStringLiteral("2026-01-01"), 5,
           QStringLiteral("13"));
  w.sortCourseListAlphabetically();
  testsupport::clickRow(w.courseList(), 0);
  EXPECT_EQ(w.courseSummaryText()->text(), QStringLiteral("Veldstone Golf Course (Par 71)"));
  EXPECT_TRUE(w.courseSummaryBox()->text().startsWith(QStringLiteral("Rounds Played: 2")));

  // Looks the row up, so the test doesn't depend on how the list is sorted.
  const int zed = w.visibleRounds().cell(0, 0) == QStringLiteral("Zed") ? 0 : 1;
  testsupport::clickRow(w.scorecardList(), zed);
  EXPECT_EQ(w.records().selectedRow, zed);
  // 18 holes of 5 make 90, and taking off the handicap of 13, shown in brackets, leaves 77.
  EXPECT_EQ(w.roundSummaryBox()->table().cell(2, 10), QStringLiteral("90"));
  EXPECT_EQ(w.roundSummaryBox()->table().cell(1, 11), QStringLiteral("(13)"));
  EXPECT_EQ(w.roundSummaryBox()->table().cell(2, 11), QStringLiteral("77"));

  // The switch shows the address lines of the chosen course.
  QTest::mouseClick(w.summarySwitch(), Qt::LeftButton);
  EXPECT_EQ(w.records().prefs.courseSummaryContent, QStringLiteral("Address"));
  EXPECT_TRUE(w.courseSummaryBox()->text().startsWith(QStringLiteral("1 Long Drive, Sea View")));
  // The switch shows the picture of the other view: numbers while the address is on show, the
  // telephone once the figures are back.
  EXPECT_EQ(w.summarySwitch()->backdrop(), app::numbers());
  QTest::mouseClick(w.summarySwitch(), Qt::LeftButton);
  EXPECT_EQ(w.summarySwitch()->backdrop(), app::telephone());
}

TEST_F(MainWindowTest, CourseSummaryKeepsTheParOfALongNameAndItsMargins) {
  MainWindow& w = start();
  const QString name = QStringLiteral("Veldstone Royal Heath and Northern Counties Golf and Country Club");
  // Written straight to the records, so the title changes only when the click on the row builds
  // the summary again.
  w.records().courses.setCell(0, records::course::Name, name);
  testsupport::clickRow(w.courseList(), 0);
  ASSERT_EQ(w.courseSummaryText()->text(), name + QStringLiteral(" (Par 71)"));
  // text() keeps the full title, while shownText() is what fits the label. The name has to give
  // way so that the par stays readable.
  const QString shown = w.courseSummaryText()->shownText();
  EXPECT_TRUE(shown.startsWith(QStringLiteral("Veldstone Royal"))) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(QChar(0x2026) + QStringLiteral(" (Par 71)"))) << shown.toStdString();
  EXPECT_LE(w.courseSummaryText()->fontMetrics().horizontalAdvance(shown), w.courseSummaryText()->width());

  // The five lines and the title stay inside the panel's border, with room.
  const int border = w.courseSummaryPanel()->height() - 1;
  const int lastLineBottom = w.courseSummaryBox()->y() + 5 * shell::kSummaryLineHeight;
  EXPECT_LE(lastLineBottom, border - 3);
  EXPECT_LE(w.courseSummaryText()->geometry().bottom(), w.courseSummaryBox()->y());
  EXPECT_GE(w.courseSummaryText()->y(), 1);
  // The switch lies inside the summary box, so its corner is translated to the panel's coordinates
  // before it is compared with the border.
  EXPECT_LE(w.courseSummaryBox()->mapTo(w.courseSummaryPanel(), w.summarySwitch()->geometry().bottomLeft()).y(),
            border - 3);
  EXPECT_EQ(shell::summaryLineCount(w.courseSummaryBox()->text()), 5);
}

TEST_F(MainWindowTest, TheScorecardListHeaderShowsTheSortedColumnAndDirection) {
  MainWindow& w = start();
  QHeaderView* header = w.scorecardList()->horizontalHeader();
  const auto clickHeading = [&w](int column) { testsupport::clickHeading(w.scorecardList(), column); };
  ASSERT_TRUE(header->isSortIndicatorShown());
  EXPECT_EQ(header->sortIndicatorSection(), 0);
  EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);

  // A click on a new column sorts it ascending, and a second click on the same one turns it round.
  // The indicator must agree with the table's own sort state after both.
  clickHeading(1);
  EXPECT_EQ(w.visibleRounds().sortedColumn(), 1);
  EXPECT_EQ(header->sortIndicatorSection(), 1);
  EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
  clickHeading(1);
  EXPECT_EQ(w.visibleRounds().columnSortDirection(1), platform::CellTable::Descending);
  EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);

  // A rebuild of the list and the next start keep it.
  w.filterRounds();
  EXPECT_EQ(header->sortIndicatorSection(), 1);
  EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
  // The old header went with the old window, so the pointer is fetched again from the new one.
  header = restart().scorecardList()->horizontalHeader();
  EXPECT_EQ(header->sortIndicatorSection(), 1);
  EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
}

TEST_F(MainWindowTest, ADraggedScorecardRowStaysWhereDroppedUntilTheListIsRebuilt) {
  MainWindow& w = start();
  addRound(w, QStringLiteral("Veldstone Golf Course"), QStringLiteral("Ann"), QStringLiteral("2026-01-01"), 5);
  addRound(w, QStringLiteral("Veldstone Golf Course"), QStringLiteral("Bob"), QStringLiteral("2026-01-02"), 4);
  w.filterRounds();  // by Player: Ann, Bob, Example Player
  auto players = [&w] {
    QStringList names;
    for (int r = 0; r < w.visibleRounds().rowCount(); ++r) names << w.visibleRounds().cell(r, 0);
    return names;
  };
  ASSERT_EQ(players(), QStringList({"Ann", "Bob", "Example Player"}));
  // Remembers which stored round Ann's row stands for. The visible order changes below, and the
  // link to the store has to move along with the row.
  const int annStore = w.storeRowOfVisibleRow(0);

  platform::ListBox* list = w.scorecardList();
  const QRect first = list->visualRect(list->model().index(0, 0));
  const QRect last = list->visualRect(list->model().index(2, 0));
  // An item view gets its mouse events on the viewport, and visualRect is in viewport coordinates
  // too, so the positions need no conversion.
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, first.center());
  QTest::mouseMove(list->viewport(), QPoint(first.center().x(), last.top()));
  QTest::mouseMove(list->viewport(), QPoint(first.center().x(), last.bottom() - 1));
  // Releasing near the lower edge of the last row drops Ann after it, which makes her row 2.
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, QPoint(first.center().x(), last.bottom() - 1));

  EXPECT_EQ(players(), QStringList({"Bob", "Example Player", "Ann"}));
  // The selection goes with the dragged row instead of staying at index 0, so the summary below
  // still matches the highlighted round.
  EXPECT_EQ(w.records().selectedRow, 2);
  EXPECT_EQ(list->listIndex(), 2);
  EXPECT_EQ(w.storeRowOfVisibleRow(2), annStore);
  EXPECT_EQ(w.roundSummaryBox()->table().cell(2, 10), QStringLiteral("90"));  // Ann's round is the one summarised

  // The drop changes the visible order alone; a rebuild sorts by player again and the manual order
  // is lost.
  w.filterRounds();
  EXPECT_EQ(players(), QStringList({"Ann", "Bob", "Example Player"}));
}

// The colour a list paints behind the start of its selected row, inside the
// focused list's focus frame and before the text.
QRgb selectionColour(platform::ListBox* list) {
  // Needs a selected row: with a list index of -1 there is no row rectangle to take a pixel from.
  const QImage image = list->viewport()->grab().toImage();
  const QRect row = list->visualRect(list->model().index(list->listIndex(), 0));
  // The rectangle is in logical pixels but the grabbed image is in device pixels. At a ratio of 2,
  // the point (2, 10) has to be read at (4, 20).
  return image.pixel(QPoint(row.left() + 2, row.center().y()) * image.devicePixelRatio());
}

TEST_F(MainWindowTest, OnlyTheListWithTheFocusShowsItsSelectionInTheHighlight) {
  MainWindow& w = start();
  // Focus and the active palette need an active window; without one the colours below would mean
  // nothing.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  const QRgb highlight = w.palette().color(QPalette::Active, QPalette::Highlight).rgb();
  const QRgb unfocused = platform::unfocusedSelectionColours(w.palette()).background.rgb();
  // If the theme gave both states the same colour, the comparisons below could not tell them
  // apart.
  ASSERT_NE(highlight, unfocused);

  testsupport::clickRow(w.courseList(), 0);
  ASSERT_TRUE(w.courseList()->hasFocus());
  ASSERT_EQ(w.scorecardList()->listIndex(), 0);
  EXPECT_EQ(selectionColour(w.courseList()), highlight);
  EXPECT_EQ(selectionColour(w.scorecardList()), unfocused);

  testsupport::clickRow(w.scorecardList(), 0);
  ASSERT_TRUE(w.scorecardList()->hasFocus());
  EXPECT_EQ(selectionColour(w.courseList()), unfocused);
  EXPECT_EQ(selectionColour(w.scorecardList()), highlight);

  testsupport::clickRow(w.allRoundsList(), 0);
  // The course list is left out here, since choosing "All Rounds" takes away its selected row and
  // so leaves no colour to sample.
  EXPECT_EQ(selectionColour(w.allRoundsList()), highlight);
  EXPECT_EQ(selectionColour(w.scorecardList()), unfocused);
}

TEST_F(MainWindowTest, RestoringTheDefaultViewKeepsTheOrderAndTheHighlightedScorecard) {
  MainWindow& w = start();
  addRound(w, QStringLiteral("Veldstone Golf Course"), QStringLiteral("Ann"), QStringLiteral("2026-01-01"), 5,
           QStringLiteral("10"));
  addRound(w, QStringLiteral("Veldstone Golf Course"), QStringLiteral("Bob"), QStringLiteral("2026-01-02"), 4,
           QStringLiteral("8"));
  // The preference, the column count and then the refill: the list gets its sixth column before
  // the rows are filled again.
  w.records().prefs.columnHandicap = 5;
  w.scorecardList()->setColumnCount(6);
  w.filterRounds();
  // Totals are Bob 72, Example Player 73 and Ann 90, so this order differs from the one by player
  // and a lost sort would show.
  testsupport::clickHeading(w.scorecardList(), 3);  // by Total
  testsupport::clickRow(w.scorecardList(), 1);
  // The row number alone could stay 1 while another round moved into it; the store row shows that
  // the same scorecard is still highlighted.
  const int storeRow = w.storeRowOfVisibleRow(1);
  QStringList order;
  for (int r = 0; r < w.visibleRounds().rowCount(); ++r) order << w.visibleRounds().cell(r, 0);

  EXPECT_TRUE(shell::Menu::instance().dispatch(shell::Command::RestoreDefaultScorecardView));
  // Back to five columns without the handicap, while the sort by Total in column 3 has to survive.
  EXPECT_EQ(w.scorecardList()->columnCount(), 5);
  EXPECT_EQ(w.visibleRounds().sortedColumn(), 3);
  QStringList after;
  for (int r = 0; r < w.visibleRounds().rowCount(); ++r) after << w.visibleRounds().cell(r, 0);
  EXPECT_EQ(after, order);
  EXPECT_EQ(w.records().selectedRow, 1);
  EXPECT_EQ(w.scorecardList()->listIndex(), 1);
  EXPECT_EQ(w.storeRowOfVisibleRow(w.scorecardList()->listIndex()), storeRow);
}

TEST_F(MainWindowTest, SplitterStaysInItsRangeAndPanelsSlide) {
  MainWindow& w = start();
  const int width = w.centralWidget()->width();
  dragSplitter(w, 10);
  // The grip stops 120 from the left. The course list ends one pixel before it, and the scorecard
  // list starts three after it, at 123.
  EXPECT_EQ(w.splitterGrip()->x(), 120);
  EXPECT_EQ(w.courseList()->width(), 119);
  EXPECT_EQ(w.scorecardList()->x(), 123);
  dragSplitter(w, 5000);
  // The right limit depends on the content's width: 275 are kept free from the grip on, and less
  // the same three pixels the list gets 272.
  EXPECT_EQ(w.splitterGrip()->x(), width - 275);
  EXPECT_EQ(w.scorecardList()->width(), 272);
  dragSplitter(w, 225);
  // What lies to the right moves with the grip: 225 + 3 = 228, and 225 + 123 = 348.
  EXPECT_EQ(w.newScorecardButton()->x(), 228);
  EXPECT_EQ(w.roundSummaryHideButton()->x(), 348);

  // The panels slide one step a tick; the steps are SlidingPanel's.
  const int listHeight = w.courseList()->height();
  const int panelTop = w.courseSummaryPanel()->y();
  QTest::mouseClick(w.courseSummaryHideButton(), Qt::LeftButton);
  // The arrow turns with the click, before the slide is over, so it needs no waiting.
  EXPECT_EQ(w.courseHideIcon(), app::arrowUp());
  QTRY_COMPARE(w.courseSummaryPanel()->height(), 0);
  // The panel closes downwards: its top drops by the 85 it loses, and the list above grows by the
  // same 85.
  EXPECT_EQ(w.courseSummaryPanel()->y(), panelTop + 85);
  EXPECT_EQ(w.courseList()->height(), listHeight + 85);
  EXPECT_TRUE(w.courseSummaryBox()->isHidden());

  QTest::mouseClick(w.courseSummaryHideButton(), Qt::LeftButton);
  EXPECT_EQ(w.courseHideIcon(), app::arrowDown());
  QTRY_VERIFY(!w.courseSummaryBox()->isHidden());
  EXPECT_EQ(w.courseSummaryPanel()->height(), 85);
  EXPECT_EQ(w.courseList()->height(), listHeight);

  QTest::mouseClick(w.roundSummaryHideButton(), Qt::LeftButton);
  EXPECT_EQ(w.roundHideIcon(), app::arrowUp());
  QTRY_COMPARE(w.roundSummaryPanel()->height(), 0);
  EXPECT_TRUE(w.roundSummaryBox()->isHidden());
  QTest::mouseClick(w.roundSummaryHideButton(), Qt::LeftButton);
  QTRY_VERIFY(!w.roundSummaryBox()->isHidden());
  EXPECT_EQ(w.roundSummaryPanel()->height(), 85);
}

// The readers show nothing themselves: the window tells their messages in
// the order the files are read, then beeps and gives the one report.
TEST_F(MainWindowTest, TheStartTellsTheStoresMessagesInTheOrderOfTheFiles) {
  // Wraps entries in a complete plist, so the files parse as XML and it is a value inside them
  // that has the wrong type.
  const auto plist = [](const QByteArray& entries) {
    return "<plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
  };
  prefsFolder.write(preferences_file::kPreferencesFile, plist("<key>ShowConfirms</key><string>yes</string>"));
  // The par is an integer where another type is expected. That marks the file as damaged, but the
  // course itself is still read.
  prefsFolder.write(data_files::kCoursesFile, plist("<key>NumberOfCourses</key><integer>1</integer>"
                                                    "<key>CourseName-1</key><string>Links</string>"
                                                    "<key>HolePar1-1</key><integer>4</integer>"));
  prefsFolder.write(data_files::kScorecardsFile, plist("<key>NumberOfScorecards</key><integer>1</integer>"
                                                       "<key>CourseText-1</key><string>Links</string>"
                                                       "<key>Scores1-1</key><integer>5</integer>"));
  MainWindow& w = start();
  // The names of the kept files are known only after the start, so they are looked up and put into
  // the expected text.
  const QStringList kept =
      data_files::keptAsideFiles(data_files::kCoursesFile) + data_files::keptAsideFiles(data_files::kScorecardsFile);
  ASSERT_EQ(kept.size(), 2);
  const QString message = QStringLiteral("message: ");
  // Compares the whole sequence of events: three messages in reading order of preferences, courses
  // and scorecards, then one beep, then a single report on both damaged files.
  EXPECT_EQ(ui.events,
            (QStringList{message + xml_preferences::wrongTypeText(QStringLiteral("ShowConfirms")),
                         message + xml_preferences::wrongTypeText(QStringLiteral("HolePar1-1")),
                         message + xml_preferences::wrongTypeText(QStringLiteral("Scores1-1")), QStringLiteral("beep"),
                         message +
                             QStringLiteral("The TeeBrook courses file was damaged. 1 course was read from it. "
                                            "The damaged file was kept as \u201C") +
                             kept[0] +
                             QStringLiteral("\u201D.\n\nThe TeeBrook scorecards file was damaged. 1 scorecard was "
                                            "read from it. The damaged file was kept as \u201C") +
                             kept[1] + QStringLiteral("\u201D.")}));
  EXPECT_TRUE(w.records().prefs.showConfirms);
  EXPECT_EQ(w.records().courses.rowCount(), 1);
  EXPECT_EQ(w.records().scorecards.rowCount(), 1);
}

TEST_F(MainWindowTest, AnUnreadablePreferencesFileIsToldAtTheStart) {
  // The text breaks off inside an element, so the file as a whole can't be parsed, unlike a single
  // entry of the wrong type.
  prefsFolder.write(preferences_file::kPreferencesFile, "<plist><dict><key>DefaultGIR</key><integer>1");
  start();
  // value(0) gives an empty string when nothing was recorded, so a silent start fails the check
  // instead of reading past the list.
  EXPECT_EQ(ui.events.value(0), QStringLiteral("message: ") + xml_preferences::kMsgUnreadable);
  EXPECT_EQ(ui.messages, QStringList{xml_preferences::kMsgUnreadable});
}

TEST_F(MainWindowTest, AutomaticBackupsStandInForMissingOrUnreadableFiles) {
  {
    MainWindow& w = start();
    // The extra course marks these records: two courses later on can come only from a file of this
    // run, as the first-run example has one.
    addCourse(w, QStringLiteral("Second Course"));
    w.close();
    MainWindow::destroyInstance();
  }
  // A second close turns the first files into the automatic backups.
  start().close();
  MainWindow::destroyInstance();
  ASSERT_TRUE(prefsFolder.exists(data_files::kCoursesBackupFile));
  // One file is missing and the other is cut short, so both reasons for turning to a backup occur
  // in the same start.
  QFile::remove(prefsFolder.path(data_files::kScorecardsFile));
  prefsFolder.write(data_files::kCoursesFile, "<plist version=\"1.0\"><dict><key>Numb");

  MainWindow& w = start();
  const QStringList kept = data_files::keptAsideFiles(data_files::kCoursesFile);
  ASSERT_EQ(kept.size(), 1);
  // Two files had trouble, yet there is one beep and one message, with a paragraph for each file.
  EXPECT_EQ(ui.beeps, 1);
  ASSERT_EQ(ui.messages.size(), 1);
  EXPECT_EQ(ui.messages[0],
            QStringLiteral("The TeeBrook courses file could not be read. The most recent automatic backup file was "
                           "used instead. The damaged file was kept as \u201C") +
                kept[0] +
                QStringLiteral("\u201D.\n\nThe TeeBrook scorecards file could not be located. The most recent "
                               "automatic backup file was used instead."));
  EXPECT_EQ(w.records().courses.rowCount(), 2);
  EXPECT_EQ(w.records().scorecards.rowCount(), 1);

  // The close keeps the backup's records and the damaged file.
  w.close();
  MainWindow::destroyInstance();
  // Saving must not remove or add to the damaged copies; the list is the same as before the close.
  EXPECT_EQ(data_files::keptAsideFiles(data_files::kCoursesFile), kept);
  EXPECT_EQ(start().records().courses.rowCount(), 2);
}

TEST_F(MainWindowTest, BothBackupsStandingInForMissingFilesGiveOneMessage) {
  start().close();
  MainWindow::destroyInstance();
  // The first close leaves no backups; the second one makes them out of the files already there.
  start().close();
  MainWindow::destroyInstance();
  QFile::remove(prefsFolder.path(data_files::kCoursesFile));
  QFile::remove(prefsFolder.path(data_files::kScorecardsFile));
  start();
  EXPECT_EQ(ui.beeps, 1);
  // When both files fail in the same way, the text names them together in the plural and isn't
  // made of two paragraphs.
  EXPECT_EQ(ui.messages, QStringList{QStringLiteral("The TeeBrook courses and rounds files could not be located. The "
                                                    "most recent automatic backup files were used instead.")});
}

TEST_F(MainWindowTest, FailedSaveAtCloseOffersToTryAgainOrStay) {
  MainWindow& w = start();
  // The Preferences folder cannot be created: a file stands in its place.
  const QString blocked = prefsFolder.path(QStringLiteral("blocked"));
  {
    QFile f(blocked);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // The preferences folder is looked up under this variable, so pointing it at a plain file makes
  // the writes fail.
  qputenv("XDG_CONFIG_HOME", blocked.toUtf8());
  // The answers are used up in order: 0 repeats the save, which fails again, and 1 keeps the
  // window open, so close() returns false.
  ui.answers = {0, 1};  // try again, then stay
  EXPECT_FALSE(w.close());
  EXPECT_EQ(ui.questions.size(), 2);
  EXPECT_TRUE(w.isVisible());
  // Each attempt: one message naming the files, then the question.
  const QString failed =
      xml_preferences::saveFailuresText({blocked + QStringLiteral("/com.veldstone.teebrook-preferences.plist"),
                                         blocked + QLatin1Char('/') + data_files::kScorecardsFile,
                                         blocked + QLatin1Char('/') + data_files::kCoursesFile});
  ASSERT_EQ(ui.events.size(), 4);
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(ui.events[2 * attempt], QStringLiteral("message: ") + failed);
    EXPECT_TRUE(ui.events[2 * attempt + 1].startsWith(QStringLiteral("ask: ")));
  }

  // Restores a usable folder, so this close can save and TearDown doesn't meet the failure again.
  qputenv("XDG_CONFIG_HOME", prefsFolder.folder().toUtf8());
  EXPECT_TRUE(w.close());
  EXPECT_TRUE(prefsFolder.exists(data_files::kScorecardsFile));
}

// A save or a close asked for while a save is under way is no save: the
// close then asks, rather than quits with nothing saved, and names no file.
TEST_F(MainWindowTest, ASaveAskedForWhileOneIsUnderWayIsNoSave) {
  MainWindow& w = start();
  struct DuringTheSave {
    bool asked = false;
    // An optional tells "was refused" (false) from "the hook never got there" (empty); the checks
    // below would fail for the latter.
    std::optional<bool> saved;
    std::optional<bool> closed;
  };
  // Static, so that a lambda without captures can reach it. It is reset on the next line because
  // it would otherwise keep its values if the test ran twice in one process.
  static DuringTheSave during;
  during = {};
  files::setStepHook([](const char*) {
    // Marks the attempt before making it, so that the first step alone acts and further steps of
    // the save return at once.
    if (std::exchange(during.asked, true)) return;
    during.saved = MainWindow::instance().saveEverything().saved();
    during.closed = MainWindow::instance().close();
  });
  ui.answers = {1};  // don't quit
  const bool saved = w.saveEverything().saved();
  // The hook has to go before TearDown, whose close saves again and would run through it.
  files::setStepHook(nullptr);
  EXPECT_TRUE(saved);
  EXPECT_EQ(during.saved, std::optional<bool>(false));
  EXPECT_EQ(during.closed, std::optional<bool>(false));
  // The nested close asks the question; the nested save just reports that it saved nothing.
  EXPECT_EQ(ui.questions.size(), 1);
  EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(w.isVisible());
}

TEST_F(MainWindowTest, AWindowStoredMaximisedOrInACornerStartsWhollyOnTheScreen) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  const struct {
    const char* what;
    QRect content;
  } cases[] = {
      {"maximised", QRect(available.left(), available.top() + 20, available.width(), available.height() - 20)},
      {"bottom right", QRect(available.right() - 616, available.bottom() - 344, 616, 344)},
      {"past the bottom right", QRect(available.right() - 300, available.bottom() - 100, 616, 344)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    {
      // This run is there to write a preferences file, which is then edited below.
      MainWindow& w = start();
      w.close();
      MainWindow::destroyInstance();
    }
    xml_preferences::PrefFile stored;
    stored.initPrefFile(preferences_file::kPreferencesFile);
    stored.setPrefInteger(QStringLiteral("self-left"), c.content.left());
    stored.setPrefInteger(QStringLiteral("self-top"), c.content.top());
    stored.setPrefInteger(QStringLiteral("self-width"), c.content.width());
    stored.setPrefInteger(QStringLiteral("self-height"), c.content.height());
    stored.writePrefFile();

    MainWindow& w = start();
    // Lets pending window events arrive first, so that the frame is measured as finally placed.
    QCoreApplication::processEvents();
    // The frame is what counts here, title bar included, although the content's position is what
    // was stored.
    EXPECT_TRUE(available.contains(w.frameGeometry()))
        << w.frameGeometry().x() << "," << w.frameGeometry().y() << " " << w.frameGeometry().width() << "x"
        << w.frameGeometry().height();
    // The button row is on the screen.
    EXPECT_LE(w.prefsButton()->mapToGlobal(QPoint(0, w.prefsButton()->height())).y(), available.bottom() + 1);
    // The next case needs a run of its own, so the window is ended inside the loop and not left to
    // TearDown.
    testsupport::endMainWindow();
  }
}

TEST_F(MainWindowTest, StoredViewStateIsHeldToWhatTheWindowCanShow) {
  {
    MainWindow& w = start();
    w.close();
    MainWindow::destroyInstance();
  }
  // Damage the stored geometry and column positions by hand.
  xml_preferences::PrefFile stored;
  stored.initPrefFile(preferences_file::kPreferencesFile);
  stored.setPrefInteger(QStringLiteral("self-left"), -5000);
  stored.setPrefInteger(QStringLiteral("self-top"), 20);
  // Far beyond the right limit, so the grip has to come back at the content's width less 275.
  stored.setPrefInteger(QStringLiteral("SliderLeft"), 5000);
  // Fewer than the four fixed columns, so the count is raised to 4.
  stored.setPrefInteger(QStringLiteral("ColumnCount"), 2);
  // Column 1 belongs to the fixed ones. The position is refused and becomes 0, and column 0 must
  // still show the player and not a net score.
  stored.setPrefInteger(QStringLiteral("ColumnNetScore"), 1);
  stored.writePrefFile();

  MainWindow& w = start();
  EXPECT_GE(w.geometry().top(), 42);
  EXPECT_GE(w.frameGeometry().left(), 0);
  EXPECT_EQ(w.splitterGrip()->x(), w.centralWidget()->width() - 275);
  EXPECT_EQ(w.scorecardList()->columnCount(), 4);
  EXPECT_EQ(w.records().prefs.columnNetScore, 0);
  EXPECT_EQ(w.visibleRounds().cell(0, 0), QStringLiteral("Example Player"));  // fixed columns intact
}

}  // namespace
