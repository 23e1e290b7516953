/*
 * Answers course questions by working-list row, looking each answer up on first request and
 * keeping it under the course name.
 */
#include "statistics/graph_course_lookup.h"

#include "platform/cell_table.h"
#include "statistics/working_list.h"

namespace statistics::graph {

// A new name gets an empty entry here. The reference is for immediate use, since a later insertion
// may move the entries.
RoundCourses::Course& RoundCourses::courseOf(int row) { return byName_[workingList_.cell(row, wl::Course)]; }

RoundCourses::HoleNumbers RoundCourses::pars(int row) {
  Course& c = courseOf(row);
  if (!c.pars) {
    c.pars.emplace();
    for (int h = 1; h <= kHoles; ++h) (*c.pars)[h - 1] = theholepar(workingList_, row, h, courses_);
  }
  return *c.pars;
}

RoundCourses::HoleNumbers RoundCourses::strokeIndexes(int row) {
  Course& c = courseOf(row);
  if (!c.strokeIndexes) {
    c.strokeIndexes.emplace();
    for (int h = 1; h <= kHoles; ++h) (*c.strokeIndexes)[h - 1] = theholerating(workingList_, row, h, courses_);
  }
  return *c.strokeIndexes;
}

bool RoundCourses::nineHole(int row) {
  Course& c = courseOf(row);
  // The optional tells "not asked yet" from a stored false.
  if (!c.nineHole) c.nineHole = IsANineHoleRound(workingList_, row, courses_);
  return *c.nineHole;
}

}  // namespace statistics::graph
