#pragma once
// "Okay" of the course editor over the store lists: the name checks, the
// storing of the course row and the rename of its scorecards.
#include <QString>

#include "course_editor/course_form.h"
#include "platform/cell_table.h"

namespace course_editor {

inline const QString kEmptyNameMessage = QStringLiteral("You must choose a name for this course.");
inline const QString kNameTakenMessage = QStringLiteral("This course name is already taken, please choose a new name.");

// The course an editor works on: a new course, or the row it was filled
// from together with the name that row held then.
struct CourseTarget {
  bool editing = false;
  int row = -1;
  QString courseEditing;
};

struct NameCheck {
  bool empty = false;  // the typed name is empty
  int takenBy = 0;     // other rows holding the name
};

// Compares the clean typed name with the clean name of every row except
// `editedRow`, ignoring letter case.
NameCheck checkCourseName(const platform::CellTable& courses, const QString& typedName, int editedRow);

// The row an editing target writes: its own row while that row still holds
// the name it was filled with; -1 otherwise.
int targetRow(const platform::CellTable& courses, const CourseTarget& target);

// Scorecards whose course is `oldName` (ignoring case) take `newName`. An
// empty old name names no course, so scorecards without one stay as they are.
void renameScorecards(platform::CellTable& scorecards, const QString& oldName, const QString& newName);

struct OkayResult {
  enum Outcome { Stored, Refused, CourseGone } outcome = Refused;
  int row = -1;             // the row written
  bool nameTaken = false;   // the editor gives its name field the focus
  int strokeIndexHole = 0;  // else the index field of this hole gets it
};

// Checks the name (beep and a message for an empty name, and for each other
// row that holds it), then the stroke indexes of the course's holes (beep and
// a message for the first that the scorecard editor would refuse), then
// stores the form: into the target's row, or into a new row at the end.
// Nothing changes unless it returns Stored; an edited course whose row is
// gone gives the beep alone.
OkayResult storeCourse(platform::CellTable& courses, platform::CellTable& scorecards, const CourseTarget& target,
                       const CourseForm& form);

}  // namespace course_editor
