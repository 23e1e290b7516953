#pragma once
// The course editor's fields as plain texts, and their cells in a course row.
#include <QString>
#include <array>

#include "platform/cell_table.h"
#include "rules/scoring_rules.h"

namespace course_editor {

// What the editor's fields hold; hole h is element h - 1 of each array.
struct CourseForm {
  QString name;
  QString address;
  QString phone;
  QString webAddress;
  QString emailAddress;
  QString rating;
  QString slope;
  bool nineHole = false;
  scoring::HoleTexts par;
  scoring::HoleTexts length;
  scoring::HoleTexts strokeIndex;
  scoring::HoleTexts holeName;

  int holes() const { return nineHole ? 9 : scoring::kMaxHoles; }
};

// The fields as the editor shows a stored course: every cell unchanged.
CourseForm courseFormOfRow(const platform::CellTable& courses, int row);

// Writes the form into an existing row: the name and the free texts clean,
// par, length and stroke index as typed. A nine-hole course gets its
// back-nine par, length and stroke index emptied and keeps its back-nine
// hole names as the row held them.
void writeCourseForm(platform::CellTable& courses, int row, const CourseForm& form);

}  // namespace course_editor
