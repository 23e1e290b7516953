#include "course_editor/course_editor_services.h"

#include "course_editor/course_editor_window.h"
#include "course_editor/record_deletion.h"
#include "shell/main_window.h"

namespace course_editor {

namespace {
wCourseEdit& openEditor(shell::mainwin& w) {
  return wCourseEdit::open(w.records(), &w, [&w] { w.mSortCourseListAlphabetically(); });
}
}  // namespace

void LoadCurrentlySelectedCourse(shell::mainwin& w) {
  const int row = w.records().pCurrentlySelectedCourse;
  if (!w.records().courses.isValidRow(row)) return;
  openEditor(w).loadCourse(w.records().courses, row);
}

void openNewCourseEditor(shell::mainwin& w) { openEditor(w); }

void registerCourseEditor() {
  shell::mainwin::Services& s = shell::mainwin::services();
  s.openCourseEditor = LoadCurrentlySelectedCourse;
  s.openNewCourseEditor = openNewCourseEditor;
  s.deleteRound = deleteRoundCommand;
  s.deleteCourse = deleteCourseCommand;
}

}  // namespace course_editor
