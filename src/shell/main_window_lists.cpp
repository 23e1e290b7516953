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

// Translates a row of the filtered, sorted list into a row of scorecards. A negative result means
// there is no such scorecard, and callers must test for it before using the row.
int MainWindow::storeRowOfVisibleRow(int visibleRow) const {
  return storeRowOf(visibleRounds_, visibleRow, scorecards);
}

// Rebuilds the visible scorecards for the chosen course and brings buttons, headings, summaries
// and menu into line. Code that changes selectedCourse or the stored tables calls this afterwards.
void MainWindow::filterRounds() {
  // While windowOpened is still reading files, requests for a rebuild are dropped; it asks for one
  // itself at the end.
  if (opening_) return;
  // The rebuild fills the computed columns and the course summary is worked
  // out once here; the selection's change handler then only follows the row.
  const bool outer = !filtering_;
  // A nested call finds the flag already set and leaves it set, so only the outermost call clears
  // it.
  filtering_ = true;
  ScorecardListRebuild rebuild;
  {
    // The inner block ends the bulk update before the selection is set further down.
    platform::ListBox::BulkUpdate bulk(*ui_.scorecardList);
    rebuild = rebuildScorecardList(visibleRounds_, scorecards, courses, prefs, selectedCourse, selectedRow);
  }
  // Just one of the two left-hand lists keeps a highlight: a selectedCourse of -1 means All
  // Rounds, other values a row of the course list.
  if (selectedCourse == -1)
    ui_.courseList->setListIndex(-1);
  else
    ui_.allRoundsList->setListIndex(-1);
  ui_.editCourseButton->setEnabled(rebuild.courseChosen);
  ui_.deleteCourseButton->setEnabled(rebuild.courseChosen);
  ui_.editScorecardButton->setEnabled(rebuild.hasRows);
  ui_.deleteScorecardButton->setEnabled(rebuild.hasRows);
  ui_.printScorecardButton->setEnabled(rebuild.hasRows);
  setComputedHeadings();
  calculateCourseSummary();
  // Set before the round summary is filled, which reads selectedRow.
  selectedRow = rebuild.selection.currentlySelectedRow;
  // scorecardListChanged raises this counter and refreshes the round summary itself. If the
  // counter was 7 and is 8 after setListIndex, the summary is done; if it is still 7, because no
  // row was selected or the index did not change, it is refreshed here.
  const int changes = selectionChanges_;
  if (rebuild.selection.selectRow >= 0) ui_.scorecardList->setListIndex(rebuild.selection.selectRow);
  if (changes == selectionChanges_) updateRoundSummary();
  if (outer) filtering_ = false;
  Menu::instance().updateEnabling();
}

// The first four headings are fixed; the others are placed at the columns the preferences give
// them.
void MainWindow::setComputedHeadings() {
  const QStringList fixed = initialScorecardListHeadings();
  for (int c = 0; c < 4 && c < fixed.size(); ++c) ui_.scorecardList->setHeading(c, fixed[c]);
  for (const ColumnPlacement& placement : shownComputedColumns(prefs))
    ui_.scorecardList->setHeading(placement.column, placement.heading);
}

// Refills the computed columns of the rows already shown, without filtering or sorting them again.
void MainWindow::calculateAbbreviatedScorecardDetails() {
  {
    platform::ListBox::BulkUpdate bulk(*ui_.scorecardList);
    fillComputedColumns(visibleRounds_, scorecards, prefs);
  }
  setComputedHeadings();
}

// Sorting changes row numbers, so the chosen course is remembered by name. A course at row 3 that
// sorts to row 1 leaves selectedCourse at 1.
void MainWindow::sortCourseListAlphabetically() {
  const bool chosen = courses.isValidRow(selectedCourse);
  const QString name = chosen ? courses.cell(selectedCourse, 0) : QString();
  // An index that no longer fits the table becomes -1, which shows all rounds.
  if (!chosen) selectedCourse = -1;
  sortCoursesByName(courses);
  // The chosen course stays chosen at its new row, found by name.
  for (int row = 0; chosen && row < courses.rowCount(); ++row) {
    // Case is ignored, and with equal names the first match is taken.
    if (courses.cell(row, 0).compare(name, Qt::CaseInsensitive) == 0) {
      selectedCourse = row;
      ui_.courseList->setListIndex(row);
      break;
    }
  }
  // Comes last, because the filter uses the row number just settled.
  filterRounds();
}

void MainWindow::calculateCourseSummary() {
  // The course list's highlight is passed separately from selectedCourse, as the two can differ
  // while a change is under way.
  const CourseSummary summary =
      courseSummary(prefs, selectedCourse, ui_.courseList->listIndex() >= 0, courses, visibleRounds_, scorecards);
  ui_.summarySwitch->setBackdrop(summary.picture == SummarySwitchPicture::Numbers ? app::numbers() : app::telephone());
  ui_.courseSummaryText->setTitle(summary.title, summary.titleParLength);
  ui_.courseSummaryBox->setText(summary.text);
}

void MainWindow::updateRoundSummary() {
  platform::ListBox::BulkUpdate bulk(*ui_.roundSummaryBox);
  // The cells are filled first, then boldness is set for each cell of the rows that resulted.
  fillRoundSummary(roundSummaryCells_, visibleRounds_, selectedRow, scorecards);
  for (int row = 0; row < roundSummaryCells_.rowCount(); ++row)
    for (int column = 0; column < kRoundSummaryColumns; ++column)
      ui_.roundSummaryBox->model().setCellBold(row, column, isRoundSummaryBoldCell(row, column));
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
  // A click outside the rows leaves the choice alone. Returning false lets the list go on with its
  // own handling of the click.
  if (!courses.isValidRow(row)) return false;
  selectedCourse = row;
  filterRounds();
  return false;
}

void MainWindow::courseListFocusIn() {
  courseListGotFocus_ = true;
  // Arriving with nothing chosen selects the first course; an existing choice is kept. With no
  // courses there is nothing to select.
  if (courses.rowCount() > 0 && (ui_.courseList->listIndex() == -1 || selectedCourse == -1)) {
    // selectedCourse is set before the list's index, so courseListChanged finds them equal and
    // does not rebuild a second time.
    selectedCourse = 0;
    ui_.courseList->setListIndex(0);
  }
  filterRounds();
}

void MainWindow::courseListFocusOut() {
  courseListGotFocus_ = false;
  Menu::instance().updateEnabling();
}

bool MainWindow::courseListKeyPressed(const QString& key) {
  // An empty key gives a null character, which matches none of the keys below.
  const QChar c = key.isEmpty() ? QChar() : key.at(0);
  if (c == QChar(platform::keys::Down)) {
    // From -1 this moves to row 0; at the last row it beeps and the choice stays.
    if (selectedCourse < courses.rowCount() - 1)
      ++selectedCourse;
    else
      platform::beep();
  } else if (c == QChar(platform::keys::Up)) {
    // At the top row, or with no course chosen, Up leaves this list for All Rounds.
    if (selectedCourse > 0)
      --selectedCourse;
    else {
      ui_.allRoundsList->setFocus(Qt::OtherFocusReason);
      return true;  // the focus has moved: the list must not move its selection
    }
  }
  filterRounds();
  if (c == QChar(platform::keys::Down) || c == QChar(platform::keys::Up)) {
    ui_.courseList->setListIndex(selectedCourse);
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
  const int index = ui_.courseList->listIndex();
  // Ignores a cleared highlight, a row that is already the choice, and changes made while the list
  // lacks the focus. The second test is what stops changes made by the code above from causing
  // another rebuild.
  if (index < 0 || index == selectedCourse || !ui_.courseList->hasFocus()) return;
  selectedCourse = index;
  filterRounds();
}

// ---- "All Rounds" list ---------------------------------------------------------

void MainWindow::chooseAllRounds() {
  // Clearing the highlight gives index -1, which courseListChanged ignores, so the one rebuild is
  // the call at the end, after selectedCourse is -1.
  ui_.courseList->setListIndex(-1);
  selectedCourse = -1;
  ui_.allRoundsList->setListIndex(0);
  filterRounds();
}

void MainWindow::allRoundsListFocusIn() { chooseAllRounds(); }

void MainWindow::focusAllRoundsList() {
  // When the list already has the focus, nothing is chosen anew and no rebuild takes place.
  if (ui_.allRoundsList->hasFocus()) return;
  ui_.allRoundsList->setFocus(Qt::OtherFocusReason);
  // In an inactive window the focus arrives with the activation, and the
  // list leaves that focus to its owner.
  if (!ui_.allRoundsList->hasFocus()) allRoundsListFocusIn();
}

bool MainWindow::allRoundsListCellClicked() {
  courseListGotFocus_ = true;
  chooseAllRounds();
  return false;
}

bool MainWindow::allRoundsListKeyPressed(const QString& key) {
  const QChar c = key.isEmpty() ? QChar() : key.at(0);
  // Down continues into the course list, as if the two lists were one. Other keys except Tab beep.
  if (c == QChar(platform::keys::Down)) {
    ui_.courseList->setFocus(Qt::OtherFocusReason);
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

// Up, Down and Return are reported as handled, so the list does not move the selection a second
// time. In an empty list n is 0, and both arrows beep.
bool MainWindow::scorecardListKeyPressed(const QString& key) {
  const QChar c = key.isEmpty() ? QChar() : key.at(0);
  const int n = visibleRounds_.rowCount();
  if (c == QChar(platform::keys::Down)) {
    if (selectedRow < n - 1) {
      ++selectedRow;
      ui_.scorecardList->setListIndex(selectedRow);
    } else {
      platform::beep();
    }
    return true;
  }
  if (c == QChar(platform::keys::Up)) {
    if (selectedRow > 0) {
      --selectedRow;
      ui_.scorecardList->setListIndex(selectedRow);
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
  const int index = ui_.scorecardList->listIndex();
  // A cleared highlight keeps the previous selectedRow.
  if (index >= 0) selectedRow = index;
  // During a rebuild filterRounds has already filled the columns and the course summary, so only
  // the round summary and menu are refreshed.
  if (!filtering_) {
    calculateAbbreviatedScorecardDetails();
    calculateCourseSummary();
  }
  updateRoundSummary();
  Menu::instance().updateEnabling();
}

void MainWindow::scorecardListDoubleClicked() { loadSelectedRound(); }

// Visible row numbers change with the sort, so the highlighted scorecard is identified by its
// store row. If store row 5 moves from visible row 2 to 0, selectedRow becomes 0. Without a
// highlight the search is skipped.
bool MainWindow::scorecardListHeaderPressed(int column) {
  // The highlighted scorecard stays highlighted, and stays the one acted on.
  const int storeRow = storeRowOfVisibleRow(ui_.scorecardList->listIndex());
  // The column must be set before the sort, which is given nothing but the table and takes the
  // order from it.
  visibleRounds_.setSortedColumn(column);
  {
    platform::ListBox::BulkUpdate bulk(*ui_.scorecardList);
    sortScorecardList(visibleRounds_);
  }
  for (int row = 0; storeRow >= 0 && row < visibleRounds_.rowCount(); ++row) {
    if (storeRowOfVisibleRow(row) == storeRow) {
      selectedRow = row;
      ui_.scorecardList->setListIndex(row);
      break;
    }
  }
  return true;
}

// ---- course summary ----------------------------------------------------------------

void MainWindow::summarySwitchPressed() {
  // Changes the preference itself, so the chosen kind of summary is saved with the other settings.
  prefs.courseSummaryContent = toggledCourseSummaryContent(prefs.courseSummaryContent);
  calculateCourseSummary();
}

// Worked out afresh for each pointer event, so it follows the current text, course and preferences
// without being stored.
SummaryLinkArea MainWindow::courseSummaryLinkArea() const {
  const QPoint offset = ui_.summarySwitch->pos();  // the switch lies inside the box
  return summaryLinkArea(ui_.courseSummaryBox->text(), prefs, selectedCourse, ui_.courseList->listIndex() >= 0, courses,
                         offset);
}

void MainWindow::courseSummaryBoxMouseMoved(int x, int y) {
  // Moves and presses use the same lookup, so the hand cursor appears exactly where a press opens
  // a link.
  const SummaryLink link = courseSummaryLinkAt(courseSummaryLinkArea(), x, y);
  ui_.courseSummaryBox->setCursor(link.kind == SummaryLinkKind::None ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void MainWindow::courseSummaryBoxPressed(int x, int y) {
  const SummaryLink link = courseSummaryLinkAt(courseSummaryLinkArea(), x, y);
  if (link.kind != SummaryLinkKind::None) platform::openUrl(link.url);
}

}  // namespace shell
