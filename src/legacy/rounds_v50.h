#pragma once
#include "legacy/older_files.h"

namespace legacy {
// The scorecards of "TeeBrook Scorecards", 99 resources a round at steps of
// 100; hands over to the version 4.5 file when the file is missing or holds
// fewer than two texts. Ends with the refresh, whatever it found.
void openRoundsV50(Store& store);
}  // namespace legacy
