#pragma once
// The Stableford points panel, in place of the strokes versus par panel for
// Stableford rounds (x 180-346): the points scored per hole, with the
// handicap dealt by the shared scoring rules, as figures and seven bars.
#include <array>

#include "platform/draw_steps.h"
#include "statistics/page_layout.h"
#include "statistics/page_rounds.h"

namespace statistics::page {

inline constexpr int kMostPoints = 6;

struct StablefordFigures {
  int holesCounted = 0;
  std::array<int, kMostPoints + 1> histogram{};  // holes per points 0-6
  int totalPoints() const;
  int bestPoints() const;   // the most points scored on a hole
  int worstPoints() const;  // the fewest
  double average() const { return holesCounted > 0 ? double(totalPoints()) / holesCounted : 0; }
};

// Every hole of the set, also one without strokes (0 points), except holes
// whose strokes are negative, fractional or 100 or more; holes 10-18 of
// rounds on nine-hole courses are passed over.
StablefordFigures stablefordPanelFigures(const StatisticsInput& input, const PageRounds& rounds);
PanelLayout stablefordPanelLayout(const StablefordFigures& figures);
platform::DrawSteps stablefordPanelSteps(const StatisticsInput& input);

}  // namespace statistics::page
