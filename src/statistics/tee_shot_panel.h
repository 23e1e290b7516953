#pragma once
// The tee-shot panel of the hole-by-hole page (x 340-520): where the tee
// shots of the played holes ended, as shares of ten results with one bar
// each.
#include <array>

#include "platform/draw_steps.h"
#include "statistics/page_layout.h"
#include "statistics/page_rounds.h"

namespace statistics::page {

// Fairway, Fringe, Green, Rough (L), Rough (R), Rough (Other), Bunker, Water,
// Penalty, then every other code, the empty one included.
inline constexpr int kTeeShotResults = 10;

struct TeeShotFigures {
  std::array<int, kTeeShotResults> counts{};
  int holesCounted() const;
};

// The result of a tee-shot code, compared whole and ignoring case.
int teeShotResultOf(QStringView code);

// Every played hole of the set; holes 10-18 of rounds on nine-hole courses
// are passed over.
TeeShotFigures teeShotPanelFigures(const StatisticsInput& input, const PageRounds& rounds);
PanelLayout teeShotPanelLayout(const TeeShotFigures& figures);
platform::DrawSteps teeShotPanelSteps(const StatisticsInput& input);

}  // namespace statistics::page
