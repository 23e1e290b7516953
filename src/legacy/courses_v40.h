#pragma once
#include "legacy/older_files.h"

namespace legacy {
// One course for each course name among the round files (ignoring case),
// taken from the first round file in the folder's order that names it.
void openCoursesV40(Store& store);
}  // namespace legacy
