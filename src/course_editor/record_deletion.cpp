/*
 * Deletes the selected scorecard or course, either directly or through a command that first beeps
 * or asks. The two selections differ: selectedRow counts visible scorecards and must be mapped to
 * a store row, while selectedCourse indexes the course table itself.
 */
#include "course_editor/record_deletion.h"

#include "course_editor/delete_confirmations.h"
#include "platform/interaction.h"
#include "shell/main_window.h"

namespace course_editor {

void deleteRound(shell::MainWindow& w) {
  const int storeRow = w.storeRowOfVisibleRow(w.records().selectedRow);
  if (storeRow < 0) return;
  w.records().scorecards.removeRow(storeRow);
  w.filterRounds();
}

void deleteCourse(shell::MainWindow& w) {
  const int r = w.records().selectedCourse;
  if (!w.records().courses.isValidRow(r)) return;
  // The selection moves before the row goes. Removing row r shifts only later rows, so r - 1 still
  // names the same course: deleting row 3 selects 2, and deleting row 0 gives -1, which leads to
  // "All Rounds".
  w.records().selectedCourse = r - 1;
  if (r - 1 >= 0) {
    w.courseList()->setListIndex(r - 1);
  } else {
    // What the focus handler of "All Rounds" does, also while another window
    // holds the focus.
    w.courseList()->setListIndex(-1);
    w.allRoundsList()->setFocus(Qt::OtherFocusReason);
    w.allRoundsList()->setListIndex(0);
  }
  w.records().courses.removeRow(r);
  w.sortCourseListAlphabetically();
}

void deleteRoundCommand(shell::MainWindow& w) {
  if (w.storeRowOfVisibleRow(w.records().selectedRow) < 0) {
    platform::beep();
    return;
  }
  // exec() waits for the answer, so the captured reference to w outlasts the dialog. deleteRound()
  // looks up the selection again when "Yes" is clicked.
  if (w.records().prefs.showConfirms)
    DeleteRoundWindow::open([&w] { deleteRound(w); }, &w).exec();
  else
    deleteRound(w);
}

void deleteCourseCommand(shell::MainWindow& w) {
  if (!w.records().courses.isValidRow(w.records().selectedCourse)) {
    platform::beep();
    return;
  }
  if (w.records().prefs.showConfirms)
    DeleteCourseWindow::open([&w] { deleteCourse(w); }, &w).exec();
  else
    deleteCourse(w);
}

}  // namespace course_editor
