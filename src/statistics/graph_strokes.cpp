/*
 * Tallies the strokes of each hole over the rounds of the working list and draws best, worst and
 * average as bars. The tally also supplies the full scale against which the bars are drawn.
 */
#include "statistics/graph_strokes.h"

#include "platform/cell_table.h"
#include "statistics/counted_values.h"

namespace statistics::graph {

BestWorstFigures strokesFigures(const platform::CellTable& workingList) {
  return tallyBestWorst(workingList.rowCount(), [&](int row, int hole) -> std::optional<double> {
    const double strokes = holeStrokes(workingList, row, hole);
    // An empty result leaves this round out of the hole's tally altogether, so it affects neither
    // the extremes nor the divisor of the average.
    if (isCountedStrokes(strokes)) return strokes;
    return std::nullopt;
  });
}

platform::DrawSteps strokesGraphSteps(const BestWorstFigures& figures, int canvasWidth) {
  static const ThreeBarLook look{QStringLiteral("Strokes Per Hole"),
                                 {{{QStringLiteral("Best Score"), QColor(50, 200, 50)},
                                   {QStringLiteral("Worst Score"), QColor(0, 100, 50)},
                                   {QStringLiteral("Average Score"), QColor(100, 255, 100)}}},
                                 true};
  return threeBarGraphSteps(look, bestWorstBars(figures), figures.fullScale, canvasWidth);
}

}  // namespace statistics::graph
