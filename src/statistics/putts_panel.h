#pragma once
// The putts panel, right-most on the hole-by-hole page (x 670-810): holes
// counted, best, worst, total and average putts, and how often each number
// of putts occurred. Only this panel applies the "Include '0' putts" box.
#include <array>

#include "platform/draw_steps.h"
#include "statistics/page_layout.h"
#include "statistics/page_rounds.h"

namespace statistics::page {

struct PuttsFigures {
  bool include0Putts = true;
  int holesCounted = 0;
  int best = 999;
  int worst = 0;
  long long total = 0;
  std::array<int, kHistogramValues> histogram{};  // holes per number of putts
  double average() const { return holesCounted > 0 ? double(total) / holesCounted : 0; }
};

// Every played hole of the set with its putts recorded as a whole number
// below 100 (0 only with the box on); holes 10-18 of rounds on nine-hole
// courses are passed over.
PuttsFigures puttsPanelFigures(const StatisticsInput& input, const PageRounds& rounds);
PanelLayout puttsPanelLayout(const PuttsFigures& figures);
platform::DrawSteps puttsPanelSteps(const StatisticsInput& input);

}  // namespace statistics::page
