#pragma once
// A round finds its course by name.
#include <QString>

namespace platform {
class CellTable;
}

namespace rules {

// The first course from the top of the list whose name equals `name` ignoring
// case; -1 when none does. An empty name finds no course, even one whose own
// name is empty: a round without a course text has no course.
int courseRowNamed(const platform::CellTable& courses, const QString& name);

}  // namespace rules
