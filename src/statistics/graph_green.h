#pragma once
// "Green In Regulation": per hole the shares of its rounds with "Y", "N" and
// no entry.
#include "statistics/graph_frame.h"

namespace statistics::graph {

// Per hole, over the rounds with strokes on it (the samples).
struct GreenFigures {
  std::array<int, kHoles> yes{};
  std::array<int, kHoles> no{};
  std::array<int, kHoles> notKnown{};  // empty cell
  std::array<int, kHoles> samples{};   // also those with any other text
};

GreenFigures greenFigures(const platform::CellTable& workingList);
// Holes with samples get three bars of their shares (a share of 1 is the
// full height); no value labels.
platform::DrawSteps greenGraphSteps(const GreenFigures& figures, int canvasWidth);

}  // namespace statistics::graph
