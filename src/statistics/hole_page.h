#pragma once
// The hole-by-hole statistics page: five panels over the chosen hole set.
#include "platform/draw_steps.h"
#include "statistics/statistics_inputs.h"

namespace statistics {

// The page's drawing steps in a picture of kGraphPictureSize.
platform::DrawSteps holeByHolePageSteps(const StatisticsInput& input);

}  // namespace statistics
