#include "statistics/graph_green.h"

#include "platform/cell_table.h"
#include "statistics/working_list.h"

namespace statistics::graph {

GreenFigures greenFigures(const platform::CellTable& workingList) {
  GreenFigures f;
  for (int row = 0; row < workingList.rowCount(); ++row) {
    for (int hole = 1; hole <= kHoles; ++hole) {
      if (!(holeStrokes(workingList, row, hole) > 0)) continue;
      const int i = hole - 1;
      const QString cell = workingList.cell(row, wl::gir(hole));
      if (cell.isEmpty())
        ++f.notKnown[i];
      else if (cell.compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0)
        ++f.yes[i];
      else if (cell.compare(QLatin1String("N"), Qt::CaseInsensitive) == 0)
        ++f.no[i];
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
    if (f.samples[i] <= 0) continue;
    const double n = f.samples[i];
    bars[i] = {true, {f.yes[i] / n, f.no[i] / n, f.notKnown[i] / n}};
  }
  return threeBarGraphSteps(look, bars, 1.0, canvasWidth);
}

}  // namespace statistics::graph
