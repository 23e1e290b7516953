#pragma once
#include "legacy/older_files.h"

namespace legacy {
// The scorecards of "TeeBrook Rounds", 62 resources a round at steps of 100;
// hands over to the round files when the file is missing or holds fewer
// than two texts. Ends with the refresh, whatever it found.
void openRoundsV45(Store& store);
}  // namespace legacy
