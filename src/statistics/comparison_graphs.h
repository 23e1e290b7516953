#pragma once
// The hole comparison graphs, which compare the 18 holes over the rounds.
#include "platform/draw_steps.h"
#include "statistics/statistics_inputs.h"

namespace statistics {

enum class ComparisonGraph { Strokes, StrokesVersusPar, TeeShot, Green, Putts, Stableford };

// A graph's drawing steps in a picture of kGraphPictureSize.
platform::DrawSteps comparisonGraphSteps(ComparisonGraph graph, const StatisticsInput& input);

}  // namespace statistics
