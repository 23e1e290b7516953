/*
 * Turns putt counts from the working list into best, worst and average bars per hole. The figures
 * come first, because the drawing function takes both the bar values and the full scale from them.
 */
#include "statistics/graph_putts.h"

#include "platform/cell_table.h"
#include "statistics/counted_values.h"
#include "statistics/working_list.h"

namespace statistics::graph {

BestWorstFigures puttsFigures(const platform::CellTable& workingList, bool include0Putts) {
  return tallyBestWorst(workingList.rowCount(), [&](int row, int hole) -> std::optional<double> {
    // The strokes decide first: putts entered on an unplayed hole give no sample, so they can't
    // lower the best or shift the average.
    if (!isPlayed(holeStrokes(workingList, row, hole))) return std::nullopt;
    const std::int8_t putts = puttsOf(workingList.cellView(row, wl::putts(hole)));
    if (isCountedPutts(putts, include0Putts)) return double(putts);
    return std::nullopt;
  });
}

platform::DrawSteps puttsGraphSteps(const BestWorstFigures& figures, int canvasWidth) {
  static const ThreeBarLook look{QStringLiteral("Putts Per Hole"),
                                 {{{QStringLiteral("Best Score"), QColor(255, 150, 0)},
                                   {QStringLiteral("Worst Score"), QColor(200, 100, 0)},
                                   {QStringLiteral("Average Score"), QColor(255, 200, 50)}}},
                                 true};
  return threeBarGraphSteps(look, bestWorstBars(figures), figures.fullScale, canvasWidth);
}

}  // namespace statistics::graph
