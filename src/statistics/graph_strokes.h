#pragma once
// "Strokes Per Hole": best, worst and average strokes of each hole.
#include "statistics/graph_best_worst.h"

namespace statistics::graph {

// Every round whose strokes on a hole count (isCountedStrokes) counts for it.
BestWorstFigures strokesFigures(const platform::CellTable& workingList);
platform::DrawSteps strokesGraphSteps(const BestWorstFigures& figures, int canvasWidth);

}  // namespace statistics::graph
