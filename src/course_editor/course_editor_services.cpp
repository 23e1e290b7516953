/*
 * Fills the main window's service slots with the course editor and the delete commands. Both ways
 * of opening share one helper.
 */
#include "course_editor/course_editor_services.h"

#include "course_editor/course_editor_window.h"
#include "course_editor/record_deletion.h"
#include "shell/main_window.h"

namespace course_editor {

namespace {
CourseEditor& openEditor(shell::MainWindow& w) {
  // The callback refers to w, so w must outlive the editor, whose parent it is.
  return CourseEditor::open(w.records(), &w, [&w] { w.sortCourseListAlphabetically(); });
}
}  // namespace

void loadSelectedCourse(shell::MainWindow& w) {
  const int row = w.records().selectedCourse;
  // With no valid row selected, not even an empty editor opens.
  if (!w.records().courses.isValidRow(row)) return;
  openEditor(w).loadCourse(w.records().courses, row);
}

void openNewCourseEditor(shell::MainWindow& w) { openEditor(w); }

void registerCourseEditor() {
  shell::MainWindow::Services& s = shell::MainWindow::services();
  s.openCourseEditor = loadSelectedCourse;
  s.openNewCourseEditor = openNewCourseEditor;
  s.deleteRound = deleteRoundCommand;
  s.deleteCourse = deleteCourseCommand;
}

}  // namespace course_editor
