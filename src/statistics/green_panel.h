#pragma once
// The green-in-regulation panel of the hole-by-hole page (x 530-657): the
// share of played holes on which the green was reached in regulation, missed
// or not known, with one bar each.
#include <array>

#include "platform/draw_steps.h"
#include "statistics/page_layout.h"
#include "statistics/page_rounds.h"

namespace statistics::page {

struct GreenFigures {
  enum Result { InRegulation, NotInRegulation, NotKnown };
  std::array<int, 3> counts{};  // by Result
  int holesCounted() const { return counts[0] + counts[1] + counts[2]; }
};

// The result of a cell: "Y", "N" (ignoring case) or empty; -1 for any other
// text.
int greenResultOf(QStringView cell);

// Every played hole of the set whose cell is "Y", "N" (ignoring case) or
// empty; any other text is left out. Holes 10-18 of rounds on nine-hole
// courses are passed over.
GreenFigures greenPanelFigures(const StatisticsInput& input, const PageRounds& rounds);
PanelLayout greenPanelLayout(const GreenFigures& figures);
platform::DrawSteps greenPanelSteps(const StatisticsInput& input);

}  // namespace statistics::page
