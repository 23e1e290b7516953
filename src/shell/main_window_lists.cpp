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

int mainwin::storeRowOfVisibleRow(int visibleRow) const { return storeRowOf(visibleRounds, visibleRow, scorecards); }

void mainwin::mFilterRounds() {
  if (opening_) return;
  // The rebuild fills the computed columns and the course summary is worked
  // out once here; the selection's change handler then only follows the row.
  const bool outer = !filtering_;
  filtering_ = true;
  ScorecardListRebuild rebuild;
  {
    platform::ListBox::BulkUpdate bulk(*AbbScorecardListbox);
    rebuild = rebuildScorecardList(visibleRounds, scorecards, courses, prefs, pCurrentlySelectedCourse,
                                   pCurrentlySelectedRow);
  }
  if (pCurrentlySelectedCourse == -1)
    CourseListbox->setListIndex(-1);
  else
    AllRoundListbox->setListIndex(-1);
  bEditCourse->setEnabled(rebuild.courseChosen);
  bDeleteCourse->setEnabled(rebuild.courseChosen);
  bEditScorecard->setEnabled(rebuild.hasRows);
  bDeleteScorecard->setEnabled(rebuild.hasRows);
  bPrintScorecard->setEnabled(rebuild.hasRows);
  setComputedHeadings();
  mCalculateCourseSummary();
  pCurrentlySelectedRow = rebuild.selection.currentlySelectedRow;
  const int changes = selectionChanges_;
  if (rebuild.selection.selectRow >= 0) AbbScorecardListbox->setListIndex(rebuild.selection.selectRow);
  if (changes == selectionChanges_) mUpdateRoundSummary();
  if (outer) filtering_ = false;
  Menu::instance().updateEnabling();
}

void mainwin::setComputedHeadings() {
  const QStringList fixed = initialScorecardListHeadings();
  for (int c = 0; c < 4 && c < fixed.size(); ++c) AbbScorecardListbox->setHeading(c, fixed[c]);
  for (const ColumnPlacement& placement : shownComputedColumns(prefs))
    AbbScorecardListbox->setHeading(placement.column, placement.heading);
}

void mainwin::mCalculateAbbScorecardDetails() {
  {
    platform::ListBox::BulkUpdate bulk(*AbbScorecardListbox);
    fillComputedColumns(visibleRounds, scorecards, prefs);
  }
  setComputedHeadings();
}

void mainwin::mSortCourseListAlphabetically() {
  const bool chosen = courses.isValidRow(pCurrentlySelectedCourse);
  const QString name = chosen ? courses.cell(pCurrentlySelectedCourse, 0) : QString();
  if (!chosen) pCurrentlySelectedCourse = -1;
  sortCoursesByName(courses);
  // The chosen course stays chosen at its new row, found by name.
  for (int row = 0; chosen && row < courses.rowCount(); ++row) {
    if (courses.cell(row, 0).compare(name, Qt::CaseInsensitive) == 0) {
      pCurrentlySelectedCourse = row;
      CourseListbox->setListIndex(row);
      break;
    }
  }
  mFilterRounds();
}

void mainwin::mCalculateCourseSummary() {
  const CourseSummary summary = courseSummary(prefs, pCurrentlySelectedCourse, CourseListbox->listIndex() >= 0, courses,
                                              visibleRounds, scorecards);
  cSummaryChange->setBackdrop(summary.picture == SummarySwitchPicture::Numbers ? app::numbers() : app::telephone());
  coursesummarytext->setTitle(summary.title, summary.titleParLength);
  eCourseSummaryBox->setText(summary.text);
}

void mainwin::mUpdateRoundSummary() {
  platform::ListBox::BulkUpdate bulk(*eRoundSummaryBox);
  fillRoundSummary(roundSummaryCells, visibleRounds, pCurrentlySelectedRow, scorecards);
  for (int row = 0; row < roundSummaryCells.rowCount(); ++row)
    for (int column = 0; column < kRoundSummaryColumns; ++column)
      eRoundSummaryBox->model().setCellBold(row, column, isRoundSummaryBoldCell(row, column));
}

void mainwin::paintRoundSummaryCell(QPainter& p, const QSize& size, int row, int column) {
  const RoundSummaryCellPaint paint =
      roundSummaryCellPaint(roundSummaryCells, row, column, visibleRounds, pCurrentlySelectedRow, courses, scorecards);
  p.fillRect(QRect(QPoint(0, 0), size), paint.colour);
  // Emptied once; the cell then has no text, so no further repaint follows.
  if (paint.emptyInLabel) roundSummaryCells.setCell(1, 0, QString());
}

// ---- course list -------------------------------------------------------------

bool mainwin::CourseListbox_CellClick(int row) {
  if (!courses.isValidRow(row)) return false;
  pCurrentlySelectedCourse = row;
  mFilterRounds();
  return false;
}

void mainwin::CourseListbox_GotFocus() {
  pCourseListboxGotFocus = true;
  if (courses.rowCount() > 0 && (CourseListbox->listIndex() == -1 || pCurrentlySelectedCourse == -1)) {
    pCurrentlySelectedCourse = 0;
    CourseListbox->setListIndex(0);
  }
  mFilterRounds();
}

void mainwin::CourseListbox_LostFocus() {
  pCourseListboxGotFocus = false;
  Menu::instance().updateEnabling();
}

bool mainwin::CourseListbox_KeyDown(const QString& key) {
  const QChar c = key.isEmpty() ? QChar() : key.at(0);
  if (c == QChar(platform::keys::Down)) {
    if (pCurrentlySelectedCourse < courses.rowCount() - 1)
      ++pCurrentlySelectedCourse;
    else
      platform::beep();
  } else if (c == QChar(platform::keys::Up)) {
    if (pCurrentlySelectedCourse > 0)
      --pCurrentlySelectedCourse;
    else {
      AllRoundListbox->setFocus(Qt::OtherFocusReason);
      return true;  // the focus has moved: the list must not move its selection
    }
  }
  mFilterRounds();
  if (c == QChar(platform::keys::Down) || c == QChar(platform::keys::Up)) {
    CourseListbox->setListIndex(pCurrentlySelectedCourse);
    return true;  // selection already moved with the choice
  }
  return false;
}

void mainwin::CourseListbox_DoubleClick() {
  if (pCurrentlySelectedCourse != -1) LoadCurrentlySelectedCourse();
}

void mainwin::CourseListbox_Change() {
  // Choices made in code and by clicks and arrows refresh themselves; a move
  // by the list's own keys (Home, End, a typed letter) is followed here.
  const int index = CourseListbox->listIndex();
  if (index < 0 || index == pCurrentlySelectedCourse || !CourseListbox->hasFocus()) return;
  pCurrentlySelectedCourse = index;
  mFilterRounds();
}

// ---- "All Rounds" list ---------------------------------------------------------

void mainwin::chooseAllRounds() {
  CourseListbox->setListIndex(-1);
  pCurrentlySelectedCourse = -1;
  AllRoundListbox->setListIndex(0);
  mFilterRounds();
}

void mainwin::AllRoundListbox_GotFocus() { chooseAllRounds(); }

void mainwin::focusAllRoundsList() {
  if (AllRoundListbox->hasFocus()) return;
  AllRoundListbox->setFocus(Qt::OtherFocusReason);
  // In an inactive window the focus arrives with the activation, and the
  // list leaves that focus to its owner.
  if (!AllRoundListbox->hasFocus()) AllRoundListbox_GotFocus();
}

bool mainwin::AllRoundListbox_CellClick() {
  pCourseListboxGotFocus = true;
  chooseAllRounds();
  return false;
}

bool mainwin::AllRoundListbox_KeyDown(const QString& key) {
  const QChar c = key.isEmpty() ? QChar() : key.at(0);
  if (c == QChar(platform::keys::Down)) {
    CourseListbox->setFocus(Qt::OtherFocusReason);
    mFilterRounds();
    return true;
  }
  if (c != QChar(platform::keys::Tab)) platform::beep();
  return false;
}

// ---- visible scorecard list ------------------------------------------------------

bool mainwin::AbbScorecardListbox_CellClick(int row) {
  if (visibleRounds.isValidRow(row)) pCurrentlySelectedRow = row;
  return false;
}

bool mainwin::AbbScorecardListbox_KeyDown(const QString& key) {
  const QChar c = key.isEmpty() ? QChar() : key.at(0);
  const int n = visibleRounds.rowCount();
  if (c == QChar(platform::keys::Down)) {
    if (pCurrentlySelectedRow < n - 1) {
      ++pCurrentlySelectedRow;
      AbbScorecardListbox->setListIndex(pCurrentlySelectedRow);
    } else {
      platform::beep();
    }
    return true;
  }
  if (c == QChar(platform::keys::Up)) {
    if (pCurrentlySelectedRow > 0) {
      --pCurrentlySelectedRow;
      AbbScorecardListbox->setListIndex(pCurrentlySelectedRow);
    } else {
      platform::beep();
    }
    return true;
  }
  if (c == QChar(platform::keys::Return)) {
    LoadCurrentlySelectedRound();
    return true;
  }
  return false;
}

void mainwin::AbbScorecardListbox_Change() {
  ++selectionChanges_;
  const int index = AbbScorecardListbox->listIndex();
  if (index >= 0) pCurrentlySelectedRow = index;
  if (!filtering_) {
    mCalculateAbbScorecardDetails();
    mCalculateCourseSummary();
  }
  mUpdateRoundSummary();
  Menu::instance().updateEnabling();
}

void mainwin::AbbScorecardListbox_DoubleClick() { LoadCurrentlySelectedRound(); }

bool mainwin::AbbScorecardListbox_HeaderPressed(int column) {
  // The highlighted scorecard stays highlighted, and stays the one acted on.
  const int storeRow = storeRowOfVisibleRow(AbbScorecardListbox->listIndex());
  visibleRounds.setSortedColumn(column);
  {
    platform::ListBox::BulkUpdate bulk(*AbbScorecardListbox);
    sortScorecardList(visibleRounds);
  }
  for (int row = 0; storeRow >= 0 && row < visibleRounds.rowCount(); ++row) {
    if (storeRowOfVisibleRow(row) == storeRow) {
      pCurrentlySelectedRow = row;
      AbbScorecardListbox->setListIndex(row);
      break;
    }
  }
  return true;
}

// ---- course summary ----------------------------------------------------------------

void mainwin::cSummaryChange_MouseDown() {
  prefs.pCourseSummaryContent = toggledCourseSummaryContent(prefs.pCourseSummaryContent);
  mCalculateCourseSummary();
}

namespace {
SummaryLinkArea linkAreaOf(const mainwin& w) {
  const QPoint offset = w.cSummaryChange->pos();  // the switch lies inside the box
  return summaryLinkArea(w.eCourseSummaryBox->text(), w.records().prefs, w.records().pCurrentlySelectedCourse,
                         w.CourseListbox->listIndex() >= 0, w.records().courses, offset);
}
}  // namespace

void mainwin::eCourseSummaryBox_MouseMove(int x, int y) {
  const SummaryLink link = courseSummaryLinkAt(linkAreaOf(*this), x, y);
  eCourseSummaryBox->setCursor(link.kind == SummaryLinkKind::None ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void mainwin::eCourseSummaryBox_MouseDown(int x, int y) {
  const SummaryLink link = courseSummaryLinkAt(linkAreaOf(*this), x, y);
  if (link.kind != SummaryLinkKind::None) platform::openUrl(link.url);
}

}  // namespace shell
