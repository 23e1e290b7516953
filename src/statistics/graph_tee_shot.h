#pragma once
// "Tee Shot": per hole ten bars, the shares of its rounds' tee shots in each
// category.
#include "statistics/graph_frame.h"

namespace statistics::graph {

inline constexpr int kTeeShotCategories = 10;

// The category of a tee-shot code: "F", "Fr", "Gr", "RL", "RR", "RO", "B",
// "W", "P" (whole text, any letter case) are 0-8; anything else, the empty
// code included, is 9 ("Unknown").
int teeShotCategory(QStringView code);

struct TeeShotFigures {
  std::array<std::array<int, kTeeShotCategories>, kHoles> counts{};
  std::array<int, kHoles> samples{};  // rounds with strokes on the hole
};

TeeShotFigures teeShotFigures(const platform::CellTable& workingList);

// Ten bars per hole (bar width W / 180); hole labels in grey in the initial
// picture font, drawn before the title; a ten-entry legend.
platform::DrawSteps teeShotGraphSteps(const TeeShotFigures& figures, int canvasWidth);

}  // namespace statistics::graph
