#pragma once
// "Putts Per Hole": fewest, most and average putts of each hole.
#include "statistics/graph_best_worst.h"

namespace statistics::graph {

// A round counts its putts on a hole when it has strokes there, the putts
// cell is not empty, and the putts are above 0, or 0 with `include0Putts`.
BestWorstFigures puttsFigures(const platform::CellTable& workingList, bool include0Putts);
platform::DrawSteps puttsGraphSteps(const BestWorstFigures& figures, int canvasWidth);

}  // namespace statistics::graph
