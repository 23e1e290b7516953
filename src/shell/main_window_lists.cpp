// The main window's lists: the course filter, the visible scorecard list and
// the two summaries.
#include <QLabel>
#include <QPainter>
#include <QToolButton>

#include "platform/interaction.h"
#include "shell/computed_columns.h"
#include "shell/course_order.h"
#include "shell/course_summary.h"
#include "shell/course_summary_links.h"
#include "shell/main_window.h"
#include "shell/main_window_controls.h"
#include "shell/pictures.h"
#include "shell/round_summary.h"
#include "shell/round_summary_colouring.h"
#include "shell/row_order.h"
#include "shell/scorecard_list.h"

namespace shell {

int MainWindow::storeRowOfVisibleRow(int visibleRow) const {
  return storeRowOf(visibleRounds_, visibleRow, scorecards);
}

void MainWindow::filterRounds() {
  if (opening_) return;
  // The rebuild fills the computed columns and the course summary is worked
  // out once here; the selection's change handler then only follows the row.
  const bool outer = !filtering_;
  filtering_ = true;
  ScorecardListRebuild rebuild;
  {
    platform::ListBox::BulkUpdate bulk(*scorecardList_);
    rebuild = rebuildScorecardList(visibleRounds_, scorecards, courses, prefs, selectedCourse, selectedRow);
  }
  if (selectedCourse == -1)
    courseList_->setListIndex(-1);
  else
    allRoundsList_->setListIndex(-1);
  editCourseButton_->setEnabled(rebuild.courseChosen);
  deleteCourseButton_->setEnabled(rebuild.courseChosen);
  editScorecardButton_->setEnabled(rebuild.hasRows);
  deleteScorecardButton_->setEnabled(rebuild.hasRows);
  printScorecardButton_->setEnabled(rebuild.hasRows);
  setComputedHeadings();
  calculateCourseSummary();
  selectedRow = rebuild.selection.currentlySelectedRow;
  const int changes = selectionChanges_;
  if (rebuild.selection.selectRow >= 0) scorecardList_->setListIndex(rebuild.selection.selectRow);
  if (changes == selectionChanges_) updateRoundSummary();
  if (outer) filtering_ = false;
  Menu::instance().updateEnabling();
}

void MainWindow::setComputedHeadings() {
  const QStringList fixed = initialScorecardListHeadings();
  for (int c = 0; c < 4 && c < fixed.size(); ++c) scorecardList_->setHeading(c, fixed[c]);
  for (const ColumnPlacement& placement : shownComputedColumns(prefs))
    scorecardList_->setHeading(placement.column, placement.heading);
}

void MainWindow::calculateAbbreviatedScorecardDetails() {
  {
    platform::ListBox::BulkUpdate bulk(*scorecardList_);
    fillComputedColumns(visibleRounds_, scorecards, prefs);
  }
  setComputedHeadings();
}

void MainWindow::sortCourseListAlphabetically() {
  const bool chosen = courses.isValidRow(selectedCourse);
  const QString name = chosen ? courses.cell(selectedCourse, 0) : QString();
  if (!chosen) selectedCourse = -1;
  sortCoursesByName(courses);
  // The chosen course stays chosen at its new row, found by name.
  for (int row = 0; chosen && row < courses.rowCount(); ++row) {
    if (courses.cell(row, 0).compare(name, Qt::CaseInsensitive) == 0) {
      selectedCourse = row;
      courseList_->setListIndex(row);
      break;
    }
  }
  filterRounds();
}

void MainWindow::calculateCourseSummary() {
  const CourseSummary summary =
      courseSummary(prefs, selectedCourse, courseList_->listIndex() >= 0, courses, visibleRounds_, scorecards);
  summarySwitch_->setBackdrop(summary.picture == SummarySwitchPicture::Numbers ? app::numbers() : app::telephone());
  courseSummaryText_->setTitle(summary.title, summary.titleParLength);
  courseSummaryBox_->setText(summary.text);
}

void MainWindow::updateRoundSummary() {
  platform::ListBox::BulkUpdate bulk(*roundSummaryBox_);
  fillRoundSummary(roundSummaryCells_, visibleRounds_, selectedRow, scorecards);
  for (int row = 0; row < roundSummaryCells_.rowCount(); ++row)
    for (int column = 0; column < kRoundSummaryColumns; ++column)
      roundSummaryBox_->model().setCellBold(row, column, isRoundSummaryBoldCell(row, column));
}

void MainWindow::paintRoundSummaryCell(QPainter& p, const QSize& size, int row, int column) {
  const RoundSummaryCellPaint paint =
      roundSummaryCellPaint(roundSummaryCells_, row, column, visibleRounds_, selectedRow, courses, scorecards);
  p.fillRect(QRect(QPoint(0, 0), size), paint.colour);
  // Emptied once; the cell then has no text, so no further repaint follows.
  if (paint.emptyInLabel) roundSummaryCells_.setCell(1, 0, QString());
}

// ---- course list -------------------------------------------------------------

bool MainWindow::courseListCellClicked(int row) {
  if (!courses.isValidRow(row)) return false;
  selectedCourse = row;
  filterRounds();
  return false;
}

void MainWindow::courseListFocusIn() {
  courseListGotFocus_ = true;
  if (courses.rowCount() > 0 && (courseList_->listIndex() == -1 || selectedCourse == -1)) {
    selectedCourse = 0;
    courseList_->setListIndex(0);
  }
  filterRounds();
}

void MainWindow::courseListFocusOut() {
  courseListGotFocus_ = false;
  Menu::instance().updateEnabling();
}

bool MainWindow::courseListKeyPressed(const QString& key) {
  const QChar c = key.isEmpty() ? QChar() : key.at(0);
  if (c == QChar(platform::keys::Down)) {
    if (selectedCourse < courses.rowCount() - 1)
      ++selectedCourse;
    else
      platform::beep();
  } else if (c == QChar(platform::keys::Up)) {
    if (selectedCourse > 0)
      --selectedCourse;
    else {
      allRoundsList_->setFocus(Qt::OtherFocusReason);
      return true;  // the focus has moved: the list must not move its selection
    }
  }
  filterRounds();
  if (c == QChar(platform::keys::Down) || c == QChar(platform::keys::Up)) {
    courseList_->setListIndex(selectedCourse);
    return true;  // selection already moved with the choice
  }
  return false;
}

void MainWindow::courseListDoubleClicked() {
  if (selectedCourse != -1) loadSelectedCourse();
}

void MainWindow::courseListChanged() {
  // Choices made in code and by clicks and arrows refresh themselves; a move
  // by the list's own keys (Home, End, a typed letter) is followed here.
  const int index = courseList_->listIndex();
  if (index < 0 || index == selectedCourse || !courseList_->hasFocus()) return;
  selectedCourse = index;
  filterRounds();
}

// ---- "All Rounds" list ---------------------------------------------------------

void MainWindow::chooseAllRounds() {
  courseList_->setListIndex(-1);
  selectedCourse = -1;
  allRoundsList_->setListIndex(0);
  filterRounds();
}

void MainWindow::allRoundsListFocusIn() { chooseAllRounds(); }

void MainWindow::focusAllRoundsList() {
  if (allRoundsList_->hasFocus()) return;
  allRoundsList_->setFocus(Qt::OtherFocusReason);
  // In an inactive window the focus arrives with the activation, and the
  // list leaves that focus to its owner.
  if (!allRoundsList_->hasFocus()) allRoundsListFocusIn();
}

bool MainWindow::allRoundsListCellClicked() {
  courseListGotFocus_ = true;
  chooseAllRounds();
  return false;
}

bool MainWindow::allRoundsListKeyPressed(const QString& key) {
  const QChar c = key.isEmpty() ? QChar() : key.at(0);
  if (c == QChar(platform::keys::Down)) {
    courseList_->setFocus(Qt::OtherFocusReason);
    filterRounds();
    return true;
  }
  if (c != QChar(platform::keys::Tab)) platform::beep();
  return false;
}

// ---- visible scorecard list ------------------------------------------------------

bool MainWindow::scorecardListCellClicked(int row) {
  if (visibleRounds_.isValidRow(row)) selectedRow = row;
  return false;
}

bool MainWindow::scorecardListKeyPressed(const QString& key) {
  const QChar c = key.isEmpty() ? QChar() : key.at(0);
  const int n = visibleRounds_.rowCount();
  if (c == QChar(platform::keys::Down)) {
    if (selectedRow < n - 1) {
      ++selectedRow;
      scorecardList_->setListIndex(selectedRow);
    } else {
      platform::beep();
    }
    return true;
  }
  if (c == QChar(platform::keys::Up)) {
    if (selectedRow > 0) {
      --selectedRow;
      scorecardList_->setListIndex(selectedRow);
    } else {
      platform::beep();
    }
    return true;
  }
  if (c == QChar(platform::keys::Return)) {
    loadSelectedRound();
    return true;
  }
  return false;
}

void MainWindow::scorecardListChanged() {
  ++selectionChanges_;
  const int index = scorecardList_->listIndex();
  if (index >= 0) selectedRow = index;
  if (!filtering_) {
    calculateAbbreviatedScorecardDetails();
    calculateCourseSummary();
  }
  updateRoundSummary();
  Menu::instance().updateEnabling();
}

void MainWindow::scorecardListDoubleClicked() { loadSelectedRound(); }

bool MainWindow::scorecardListHeaderPressed(int column) {
  // The highlighted scorecard stays highlighted, and stays the one acted on.
  const int storeRow = storeRowOfVisibleRow(scorecardList_->listIndex());
  visibleRounds_.setSortedColumn(column);
  {
    platform::ListBox::BulkUpdate bulk(*scorecardList_);
    sortScorecardList(visibleRounds_);
  }
  for (int row = 0; storeRow >= 0 && row < visibleRounds_.rowCount(); ++row) {
    if (storeRowOfVisibleRow(row) == storeRow) {
      selectedRow = row;
      scorecardList_->setListIndex(row);
      break;
    }
  }
  return true;
}

// ---- course summary ----------------------------------------------------------------

void MainWindow::summarySwitchPressed() {
  prefs.courseSummaryContent = toggledCourseSummaryContent(prefs.courseSummaryContent);
  calculateCourseSummary();
}

namespace {
SummaryLinkArea linkAreaOf(const MainWindow& w) {
  const QPoint offset = w.summarySwitch()->pos();  // the switch lies inside the box
  return summaryLinkArea(w.courseSummaryBox()->text(), w.records().prefs, w.records().selectedCourse,
                         w.courseList()->listIndex() >= 0, w.records().courses, offset);
}
}  // namespace

void MainWindow::courseSummaryBoxMouseMoved(int x, int y) {
  const SummaryLink link = courseSummaryLinkAt(linkAreaOf(*this), x, y);
  courseSummaryBox_->setCursor(link.kind == SummaryLinkKind::None ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void MainWindow::courseSummaryBoxPressed(int x, int y) {
  const SummaryLink link = courseSummaryLinkAt(linkAreaOf(*this), x, y);
  if (link.kind != SummaryLinkKind::None) platform::openUrl(link.url);
}

}  // namespace shell
