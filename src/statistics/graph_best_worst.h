#pragma once
// Best, worst and average of counted values per hole, as the strokes and the
// putts graphs tally them.
#include <array>
#include <optional>

#include "statistics/graph_frame.h"

namespace statistics::graph {

struct HoleTally {
  int count = 0;
  double best = 999;  // a counted value replaces it only when below it
  double worst = 0;
  double total = 0;
  double average = 0;  // total / count when count > 0
};

struct BestWorstFigures {
  std::array<HoleTally, kHoles> holes{};
  double fullScale = 1;  // covers the largest worst value
};

// Tallies `valueOf(row, hole)` (nothing when the row does not count for the
// hole) over rows 0..rows-1 and holes 1-18.
template <typename ValueOf>
BestWorstFigures tallyBestWorst(int rows, ValueOf&& valueOf) {
  BestWorstFigures f;
  for (int row = 0; row < rows; ++row) {
    for (int hole = 1; hole <= kHoles; ++hole) {
      const std::optional<double> v = valueOf(row, hole);
      if (!v) continue;
      HoleTally& t = f.holes[hole - 1];
      ++t.count;
      if (*v < t.best) t.best = *v;
      if (*v > t.worst) t.worst = *v;
      t.total += *v;
    }
  }
  double largest = 0;
  for (HoleTally& t : f.holes) {
    if (t.worst > largest) largest = t.worst;
    if (t.count > 0) t.average = t.total / t.count;
  }
  f.fullScale = coveringFullScale(largest);
  return f;
}

// The bars best, worst and average of each hole with a counted value.
GraphBars bestWorstBars(const BestWorstFigures& figures);

}  // namespace statistics::graph
