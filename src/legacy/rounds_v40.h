#pragma once
#include "legacy/older_files.h"

namespace legacy {
// One scorecard for every round file of the folder whose fork opens, in the
// folder's order.
void openRoundsV40(Store& store);
}  // namespace legacy
