/*
 * Moves a course between a table row and the editor's plain texts, one function for each
 * direction. Holes count from 1 in the cell columns and from 0 in the form's arrays, hence the h -
 * 1 throughout. Neither function checks the row index or judges the values, so callers pick a
 * valid row and run their checks first.
 */
#include "course_editor/course_form.h"

#include "store/records.h"
#include "store/text_cleaner.h"

namespace course_editor {

namespace cell = records::course;

CourseForm courseFormOfRow(const platform::CellTable& courses, int row) {
  CourseForm form;
  form.name = courses.cell(row, cell::Name);
  for (int h = 1; h <= records::kHoles; ++h) {
    form.par[h - 1] = courses.cell(row, cell::par(h));
    form.length[h - 1] = courses.cell(row, cell::length(h));
    form.strokeIndex[h - 1] = courses.cell(row, cell::strokeIndex(h));
    form.holeName[h - 1] = courses.cell(row, cell::holeName(h));
  }
  form.address = courses.cell(row, cell::Address);
  form.phone = courses.cell(row, cell::Phone);
  form.webAddress = courses.cell(row, cell::WebAddress);
  form.rating = courses.cell(row, cell::Rating);
  form.slope = courses.cell(row, cell::Slope);
  // Only the text "9" marks a nine-hole course; an empty cell or any other text, such as "18",
  // reads as a full course.
  form.nineHole = courses.cell(row, cell::NineHole).compare(QStringLiteral("9"), Qt::CaseInsensitive) == 0;
  form.emailAddress = courses.cell(row, cell::Email);
  return form;
}

void writeCourseForm(platform::CellTable& courses, int row, const CourseForm& form) {
  using store::toValidXml;
  courses.setCell(row, cell::Name, toValidXml(form.name));
  // The loop stops at the last hole in play, so back-nine names in a nine-hole form are not
  // written and the row's own stay.
  const int holes = form.holes();
  for (int h = 1; h <= holes; ++h) {
    courses.setCell(row, cell::par(h), form.par[h - 1]);
    courses.setCell(row, cell::length(h), form.length[h - 1]);
    courses.setCell(row, cell::strokeIndex(h), form.strokeIndex[h - 1]);
    courses.setCell(row, cell::holeName(h), toValidXml(form.holeName[h - 1]));
  }
  courses.setCell(row, cell::Address, toValidXml(form.address));
  courses.setCell(row, cell::Phone, toValidXml(form.phone));
  courses.setCell(row, cell::WebAddress, toValidXml(form.webAddress));
  courses.setCell(row, cell::Rating, toValidXml(form.rating));
  courses.setCell(row, cell::Slope, toValidXml(form.slope));
  courses.setCell(row, cell::Email, toValidXml(form.emailAddress));
  // On a nine-hole course this starts at hole 10 and clears figures the row may hold from a time
  // when it was a full course.
  for (int h = holes + 1; h <= records::kHoles; ++h) {
    courses.setCell(row, cell::par(h), QString());
    courses.setCell(row, cell::length(h), QString());
    courses.setCell(row, cell::strokeIndex(h), QString());
  }
  // These are the two texts that courseFormOfRow() reads back as true and false.
  courses.setCell(row, cell::NineHole, form.nineHole ? QStringLiteral("9") : QString());
}

}  // namespace course_editor
