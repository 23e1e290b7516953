#pragma once
// The strokes versus par panel, second from the left on the hole-by-hole page
// (x 180-350) for rounds of stroke play: strokes minus par per hole, as
// figures and as a histogram of the differences.
#include <array>

#include "platform/draw_steps.h"
#include "statistics/page_layout.h"
#include "statistics/page_rounds.h"

namespace statistics::page {

struct StrokesVersusParFigures {
  int holesCounted = 0;
  int best = 999;
  int worst = -999;
  long long total = 0;
  std::array<int, kHistogramValues> over{};   // entry d: holes d over par (d >= 0)
  std::array<int, kHistogramValues> under{};  // entry d: holes d under par (d >= 1)
  double average() const { return holesCounted > 0 ? double(total) / holesCounted : 0; }
};

// Every played hole of the set with a par above 0, whose strokes are a whole
// number below 100 and whose difference to par is at most 99 either way;
// holes 10-18 of rounds on nine-hole courses are passed over.
StrokesVersusParFigures strokesVersusParPanelFigures(const StatisticsInput& input, const PageRounds& rounds);
PanelLayout strokesVersusParPanelLayout(const StrokesVersusParFigures& figures);
platform::DrawSteps strokesVersusParPanelSteps(const StatisticsInput& input);

}  // namespace statistics::page
