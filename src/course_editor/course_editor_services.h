#pragma once
// Plugs the course editor and the delete confirmations into the main window.
namespace shell {
class MainWindow;
}

namespace course_editor {

// Opens the editor on the selected course, filled from its row; nothing
// when no course is selected.
void loadSelectedCourse(shell::MainWindow& w);
// Opens the editor as built, for a new course.
void openNewCourseEditor(shell::MainWindow& w);

// Sets the main window's course editor and delete services; call before
// the main window is created.
void registerCourseEditor();

}  // namespace course_editor
