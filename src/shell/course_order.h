#pragma once
// The course list's alphabetical order.
namespace platform {
class CellTable;
}

namespace shell {

// Sorts the courses ascending by name in the order of the user's language,
// ignoring case, as the list's own text sort does; each name's collation key
// is made once, not at every comparison.
void sortCoursesByName(platform::CellTable& courses);

}  // namespace shell
