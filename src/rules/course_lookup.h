#pragma once
// A round finds its course by name.
#include <QHash>
#include <QString>
#include <array>
#include <vector>

namespace platform {
class CellTable;
}

namespace rules {

// The first course from the top of the list whose name equals `name` ignoring
// case; -1 when none does. An empty name finds no course, even one whose own
// name is empty: a round without a course text has no course.
int courseRowNamed(const platform::CellTable& courses, const QString& name);

// What the statistics read of a round's course.
struct CourseFacts {
  bool nineHole = false;              // some course of the name has the nine-hole flag "9"
  std::array<int, 18> par{};          // whole numbers, 0 when unknown
  std::array<int, 18> strokeIndex{};  // whole numbers, 0 when unknown
};

// The facts of every course name, read once from the course list: par and
// stroke index of the course courseRowNamed finds, the nine-hole flag of
// every course of that name ignoring case.
class CourseFactsTable {
 public:
  explicit CourseFactsTable(const platform::CellTable& courses);

  // The facts of the course a round names; those of no course (not nine-hole,
  // every number 0) for an empty name or one that no course bears.
  const CourseFacts& of(const QString& name) const;

 private:
  std::vector<CourseFacts> facts_;    // [0] is no course
  QHash<QString, int> byName_;        // every course's own name text
  QHash<QString, int> byFoldedName_;  // the first course of each folded name
};

}  // namespace rules
