/*
 * Turns the tallies into bars, leaving holes without a count undrawn so that their starting best
 * of 999 never shows.
 */
#include "statistics/graph_best_worst.h"

namespace statistics::graph {

GraphBars bestWorstBars(const BestWorstFigures& figures) {
  GraphBars bars{};
  for (int i = 0; i < kHoles; ++i) {
    const HoleTally& t = figures.holes[i];
    bars[i] = {t.count > 0, {t.best, t.worst, t.average}};
  }
  return bars;
}

}  // namespace statistics::graph
