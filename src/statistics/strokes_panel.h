#pragma once
// The strokes panel, left-most on the hole-by-hole page (x 0-170): holes
// counted, best, worst, total and average strokes, and how often each stroke
// value occurred.
#include <array>

#include "platform/draw_steps.h"
#include "statistics/page_layout.h"
#include "statistics/page_rounds.h"

namespace statistics::page {

struct StrokesFigures {
  int holesCounted = 0;
  int best = 999;
  int worst = 0;
  long long total = 0;
  std::array<int, kHistogramValues> histogram{};  // holes per stroke value
  double average() const { return holesCounted > 0 ? double(total) / holesCounted : 0; }
};

// Every played hole of the set whose strokes are a whole number below 100;
// holes 10-18 of rounds on nine-hole courses are passed over.
StrokesFigures strokesPanelFigures(const StatisticsInput& input, const PageRounds& rounds);
PanelLayout strokesPanelLayout(const StrokesFigures& figures);
platform::DrawSteps strokesPanelSteps(const StatisticsInput& input);

}  // namespace statistics::page
