#pragma once
#include "legacy/older_files.h"

namespace legacy {
// The courses of "TeeBrook Courses", 55 resources a course from 1000 on;
// hands over to the round files when the file or its fork is missing.
void openCoursesV50(Store& store);
}  // namespace legacy
