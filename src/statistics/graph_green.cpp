/*
 * Counts per hole how often the green was recorded as reached in regulation, missed or not known,
 * and draws the three counts as shares of the rounds played on that hole.
 */
#include "statistics/graph_green.h"

#include "platform/cell_table.h"
#include "statistics/green_panel.h"
#include "statistics/working_list.h"

namespace statistics::graph {

GreenFigures greenFigures(const platform::CellTable& workingList) {
  GreenFigures f;
  for (int row = 0; row < workingList.rowCount(); ++row) {
    for (int hole = 1; hole <= kHoles; ++hole) {
      // Written as a negation so that a NaN is skipped too.
      if (!(holeStrokes(workingList, row, hole) > 0)) continue;
      const int i = hole - 1;
      switch (page::greenResultOf(workingList.cellView(row, wl::gir(hole)))) {
        case page::GreenFigures::InRegulation: ++f.yes[i]; break;
        case page::GreenFigures::NotInRegulation: ++f.no[i]; break;
        case page::GreenFigures::NotKnown: ++f.notKnown[i]; break;
        default: break;  // any other text counts in no bar
      }
      // Texts that fit no bar still count here, so the shares may add up to less than 1: 6 yes, 3
      // no and 1 other give 0.6, 0.3 and 0.
      ++f.samples[i];
    }
  }
  return f;
}

platform::DrawSteps greenGraphSteps(const GreenFigures& f, int canvasWidth) {
  static const ThreeBarLook look{QStringLiteral("Green In Regulation"),
                                 {{{QStringLiteral("Yes"), QColor(100, 200, 255)},
                                   {QStringLiteral("No"), QColor(0, 100, 200)},
                                   {QStringLiteral("Not Known"), QColor(50, 150, 225)}}},
                                 false};
  GraphBars bars{};
  for (int i = 0; i < kHoles; ++i) {
    // Skipping unplayed holes also avoids dividing by 0.
    if (f.samples[i] <= 0) continue;
    const double n = f.samples[i];
    bars[i] = {true, {f.yes[i] / n, f.no[i] / n, f.notKnown[i] / n}};
  }
  // No share exceeds 1, so 1.0 is the full scale and a share of 0.6 stands 72 pixels high.
  return threeBarGraphSteps(look, bars, 1.0, canvasWidth);
}

}  // namespace statistics::graph
