#pragma once
// "Putts Per Hole": fewest, most and average putts of each hole.
#include "statistics/graph_best_worst.h"

namespace statistics::graph {

// A round counts its putts on a hole it played when they count
// (isCountedPutts), as on the hole-by-hole page.
BestWorstFigures puttsFigures(const platform::CellTable& workingList, bool include0Putts);
platform::DrawSteps puttsGraphSteps(const BestWorstFigures& figures, int canvasWidth);

}  // namespace statistics::graph
