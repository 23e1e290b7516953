#include "statistics/working_list.h"

#include "platform/cell_table.h"
#include "rules/course_lookup.h"
#include "rules/number_text.h"
#include "store/records.h"

namespace statistics {

static_assert(wl::strokes(9) == 13 && wl::strokes(10) == 15 && wl::strokes(18) == 23);
static_assert(wl::comment(1) == 26 && wl::RoundType == 102 && wl::weather(7) == 110);

int courseRowOfRound(const platform::CellTable& workingList, int row, const platform::CellTable& courses) {
  if (!workingList.isValidRow(row)) return -1;
  // The look-ups come in runs for one round (its nine-hole flag, then a par
  // and a stroke index per hole): the last answer holds while the course
  // list is unchanged.
  struct Answer {
    const platform::CellTable* courses = nullptr;
    quint64 revision = 0;
    QString name;
    int row = -1;
  };
  thread_local Answer last;
  const QString name = workingList.cell(row, wl::Course);
  if (last.courses == &courses && last.revision == courses.revision() && last.name == name) return last.row;
  last = {&courses, courses.revision(), name, rules::courseRowNamed(courses, name)};
  return last.row;
}

bool IsANineHoleRound(const platform::CellTable& workingList, int row, const platform::CellTable& courses) {
  const int course = courseRowOfRound(workingList, row, courses);
  return course >= 0 && courses.cell(course, records::course::NineHole) == QLatin1String("9");
}

namespace {
int courseNumber(const platform::CellTable& workingList, int row, int cell, const platform::CellTable& courses) {
  const int course = courseRowOfRound(workingList, row, courses);
  return course < 0 ? 0 : rules::cellWholeNumber(courses.cell(course, cell));
}
}  // namespace

int theholepar(const platform::CellTable& workingList, int row, int hole, const platform::CellTable& courses) {
  if (hole < 1 || hole > 18) return 0;
  return courseNumber(workingList, row, records::course::par(hole), courses);
}

int theholerating(const platform::CellTable& workingList, int row, int hole, const platform::CellTable& courses) {
  if (hole < 1 || hole > 18) return 0;
  return courseNumber(workingList, row, records::course::strokeIndex(hole), courses);
}

}  // namespace statistics
