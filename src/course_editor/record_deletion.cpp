#include "course_editor/record_deletion.h"

#include "course_editor/delete_confirmations.h"
#include "platform/interaction.h"
#include "shell/main_window.h"

namespace course_editor {

void mDeleteRound(shell::mainwin& w) {
  const int storeRow = w.storeRowOfVisibleRow(w.pCurrentlySelectedRow);
  if (storeRow < 0) return;
  w.scorecards.removeRow(storeRow);
  w.mFilterRounds();
}

void mDeleteCourse(shell::mainwin& w) {
  const int r = w.pCurrentlySelectedCourse;
  if (!w.courses.isValidRow(r)) return;
  w.pCurrentlySelectedCourse = r - 1;
  if (r - 1 >= 0) {
    w.CourseListbox->setListIndex(r - 1);
  } else {
    // What the focus handler of "All Rounds" does, also while another window
    // holds the focus.
    w.CourseListbox->setListIndex(-1);
    w.AllRoundListbox->setFocus(Qt::OtherFocusReason);
    w.AllRoundListbox->setListIndex(0);
  }
  w.courses.removeRow(r);
  w.mSortCourseListAlphabetically();
}

void deleteRoundCommand(shell::mainwin& w) {
  if (w.storeRowOfVisibleRow(w.pCurrentlySelectedRow) < 0) {
    platform::beep();
    return;
  }
  if (w.prefs.pShowConfirms)
    deleteroundwin::instance().exec();
  else
    mDeleteRound(w);
}

void deleteCourseCommand(shell::mainwin& w) {
  if (!w.courses.isValidRow(w.pCurrentlySelectedCourse)) {
    platform::beep();
    return;
  }
  if (w.prefs.pShowConfirms)
    deletecoursewin::instance().exec();
  else
    mDeleteCourse(w);
}

}  // namespace course_editor
