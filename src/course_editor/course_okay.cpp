/*
 * Carries out "Okay" for a new or an edited course. storeCourse() finds the row to write, checks
 * the name and then the stroke indexes, and only then writes the row and carries a changed name
 * over to the scorecards. Every check comes before the first write, so a refusal leaves both
 * tables as they were. Scorecards refer to their course by name, which is why a rename has to
 * reach them.
 */
#include "course_editor/course_okay.h"

#include "course_editor/course_totals.h"
#include "platform/interaction.h"
#include "store/records.h"
#include "store/text_cleaner.h"

namespace course_editor {

namespace {
bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
}  // namespace

NameCheck checkCourseName(const platform::CellTable& courses, const QString& typedName, int editedRow) {
  NameCheck check;
  check.empty = typedName.isEmpty();
  const QString name = store::toValidXml(typedName);
  for (int row = 0; row < courses.rowCount(); ++row) {
    // Without this skip a course saved under its own name would count as its own duplicate. A new
    // course passes -1, which matches no row, so every row is compared.
    if (row == editedRow) continue;
    if (sameName(store::toValidXml(courses.cell(row, records::course::Name)), name)) ++check.takenBy;
  }
  return check;
}

int targetRow(const platform::CellTable& courses, const CourseTarget& target) {
  if (!target.editing || !courses.isValidRow(target.row)) return -1;
  // Rows can move or vanish while the editor is open, so the index alone does not prove it is the
  // same course. This comparison is exact, unlike the duplicate check, which ignores case.
  return courses.cell(target.row, records::course::Name) == target.courseEditing ? target.row : -1;
}

void renameScorecards(platform::CellTable& scorecards, const QString& oldName, const QString& newName) {
  if (oldName.isEmpty()) return;
  for (int row = 0; row < scorecards.rowCount(); ++row)
    if (sameName(scorecards.cell(row, records::scorecard::Course), oldName))
      scorecards.setCell(row, records::scorecard::Course, newName);
}

OkayResult storeCourse(platform::CellTable& courses, platform::CellTable& scorecards, const CourseTarget& target,
                       const CourseForm& form) {
  OkayResult result;
  const int edited = targetRow(courses, target);
  if (target.editing && edited < 0) {
    platform::beep();
    result.outcome = OkayResult::CourseGone;
    return result;
  }

  const NameCheck check = checkCourseName(courses, form.name, edited);
  // There is no return here yet: if another row's clean name equals the clean empty text, the
  // name-taken message follows as well.
  if (check.empty) {
    platform::beep();
    platform::showMessage(kEmptyNameMessage);
  }
  // Two other rows with the name give two beeps and two messages.
  for (int i = 0; i < check.takenBy; ++i) {
    platform::beep();
    platform::showMessage(kNameTakenMessage);
  }
  result.nameTaken = check.takenBy > 0;
  if (check.empty || result.nameTaken) return result;

  if (const StrokeIndexFault fault = firstStrokeIndexFault(form.strokeIndex, form.holes()); fault.hole > 0) {
    platform::beep();
    platform::showMessage(fault.repeated ? kStrokeIndexRepeatedMessage : strokeIndexRangeMessage(form.holes()));
    result.strokeIndexHole = fault.hole;
    return result;
  }

  const QString newName = store::toValidXml(form.name);
  int row = edited;
  QString oldName;
  if (target.editing) {
    // The old name must be read before writeCourseForm() overwrites the cell, or the scorecards
    // could not be matched.
    oldName = courses.cell(row, records::course::Name);
  } else {
    courses.addRow(newName);
    row = courses.lastIndex();
  }
  writeCourseForm(courses, row, form);
  if (target.editing) renameScorecards(scorecards, oldName, newName);
  result.outcome = OkayResult::Stored;
  result.row = row;
  return result;
}

}  // namespace course_editor
