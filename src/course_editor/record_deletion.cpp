#include "course_editor/record_deletion.h"

#include "course_editor/delete_confirmations.h"
#include "platform/interaction.h"
#include "shell/main_window.h"

namespace course_editor {

void mDeleteRound(shell::mainwin& w) {
  const int storeRow = w.storeRowOfVisibleRow(w.records().pCurrentlySelectedRow);
  if (storeRow < 0) return;
  w.records().scorecards.removeRow(storeRow);
  w.mFilterRounds();
}

void mDeleteCourse(shell::mainwin& w) {
  const int r = w.records().pCurrentlySelectedCourse;
  if (!w.records().courses.isValidRow(r)) return;
  w.records().pCurrentlySelectedCourse = r - 1;
  if (r - 1 >= 0) {
    w.CourseListbox->setListIndex(r - 1);
  } else {
    // What the focus handler of "All Rounds" does, also while another window
    // holds the focus.
    w.CourseListbox->setListIndex(-1);
    w.AllRoundListbox->setFocus(Qt::OtherFocusReason);
    w.AllRoundListbox->setListIndex(0);
  }
  w.records().courses.removeRow(r);
  w.mSortCourseListAlphabetically();
}

void deleteRoundCommand(shell::mainwin& w) {
  if (w.storeRowOfVisibleRow(w.records().pCurrentlySelectedRow) < 0) {
    platform::beep();
    return;
  }
  if (w.records().prefs.pShowConfirms)
    deleteroundwin::open([&w] { mDeleteRound(w); }, &w).exec();
  else
    mDeleteRound(w);
}

void deleteCourseCommand(shell::mainwin& w) {
  if (!w.records().courses.isValidRow(w.records().pCurrentlySelectedCourse)) {
    platform::beep();
    return;
  }
  if (w.records().prefs.pShowConfirms)
    deletecoursewin::open([&w] { mDeleteCourse(w); }, &w).exec();
  else
    mDeleteCourse(w);
}

}  // namespace course_editor
