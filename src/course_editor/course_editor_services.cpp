#include "course_editor/course_editor_services.h"

#include "course_editor/course_editor_window.h"
#include "course_editor/record_deletion.h"
#include "shell/main_window.h"

namespace course_editor {

void LoadCurrentlySelectedCourse(shell::mainwin& w) {
  const int row = w.pCurrentlySelectedCourse;
  if (!w.courses.isValidRow(row)) return;
  wCourseEdit::instance().loadCourse(w.courses, row);
}

void openNewCourseEditor(shell::mainwin&) { wCourseEdit::instance(); }

void registerCourseEditor() {
  shell::mainwin::Services& s = shell::mainwin::services();
  s.openCourseEditor = LoadCurrentlySelectedCourse;
  s.openNewCourseEditor = openNewCourseEditor;
  s.deleteRound = deleteRoundCommand;
  s.deleteCourse = deleteCourseCommand;
}

}  // namespace course_editor
