#pragma once
// Deleting the selected scorecard or course of the main window.
namespace shell {
class MainWindow;
}

namespace course_editor {

// Removes the store row behind the selected row of the visible scorecard
// list and refreshes the views; nothing when that row names no scorecard.
void deleteRound(shell::MainWindow& w);

// Removes the selected course, selects the course before it (or "All
// Rounds") and re-sorts; its scorecards keep their course name. Nothing
// happens while no course is selected.
void deleteCourse(shell::MainWindow& w);

// The delete commands: the beep alone when there is nothing to delete,
// else the confirmation when the settings ask for it, else the deletion.
void deleteRoundCommand(shell::MainWindow& w);
void deleteCourseCommand(shell::MainWindow& w);

}  // namespace course_editor
