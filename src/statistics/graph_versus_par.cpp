#include "statistics/graph_versus_par.h"

#include <algorithm>
#include <cmath>

#include "platform/cell_table.h"
#include "rules/number_text.h"
#include "statistics/graph_course_lookup.h"

namespace statistics::graph {

using platform::DrawText;

VersusParFigures versusParFigures(const platform::CellTable& workingList, const platform::CellTable& courses) {
  VersusParFigures f;
  RoundCourses roundCourses(workingList, courses);
  for (int row = 0; row < workingList.rowCount(); ++row) {
    const RoundCourses::HoleNumbers pars = roundCourses.pars(row);
    for (int hole = 1; hole <= kHoles; ++hole) {
      const double strokes = holeStrokes(workingList, row, hole);
      if (!(strokes > 0)) continue;
      const int par = pars[hole - 1];
      if (par <= 0) continue;
      const double difference = strokes - par;
      const double whole = std::trunc(difference);
      ParTally& t = f.holes[hole - 1];
      ++t.count;
      if (whole < t.best) t.best = difference;
      if (t.worst < whole) t.worst = difference;
      t.sum += whole;
    }
  }
  double largest = 0;
  for (ParTally& t : f.holes) {
    if (t.count <= 0) continue;
    largest = std::max({largest, t.worst, -t.best});
    t.average = t.sum / t.count;
  }
  f.fullScale = coveringFullScale(largest);
  return f;
}

int versusParBarEnd(double value, double fullScale) {
  return rules::wholeNumber(156 - value / fullScale * kVersusParReach - 60);
}

namespace {

// A label above the bar end, or 12 below it for a value of 0 or less (but a
// one-character best or worst stays above).
void addLabels(platform::DrawSteps& steps, const Metrics& m, int hole, const ParTally& t,
               const std::array<int, 3>& ends) {
  const platform::TextStyle style = initialPictureStyle();
  const double values[2] = {t.best, t.worst};
  for (int bar = 0; bar < 2; ++bar) {
    const QString text = valueText(values[bar]);
    const int left = barEdges(m, hole, bar).left;
    QPoint at;
    if (text.size() == 1)
      at = {left + 2 + bar, ends[bar] - 2};
    else
      at = {left, values[bar] > 0 ? ends[bar] - 2 : ends[bar] + 12};
    addStep(steps, DrawText{at, text, style, kGrey});
  }
  const int left = barEdges(m, hole, 2).left;
  const double a = t.average;
  const int y = a > 0 ? ends[2] - 2 : ends[2] + 12;
  if (isWhole(a))
    addStep(steps, DrawText{{left + 2, y}, valueText(a), style, kGrey});
  else
    addStep(steps,
            DrawText{{left - 1, y}, (a < 0 ? QStringLiteral("-") : QString()) + oneDecimalText(a), style, kGrey});
}

}  // namespace

platform::DrawSteps versusParGraphSteps(const VersusParFigures& f, int canvasWidth) {
  static const std::array<LegendEntry, 3> legend{{{QStringLiteral("Best Score"), QColor(200, 100, 255)},
                                                  {QStringLiteral("Worst Score"), QColor(150, 50, 200)},
                                                  {QStringLiteral("Average Score"), QColor(225, 125, 255)}}};
  const Metrics m = metrics(canvasWidth);
  platform::DrawSteps steps;
  for (int hole = 1; hole <= kHoles; ++hole) {
    const ParTally& t = f.holes[hole - 1];
    if (t.count <= 0) continue;
    const double values[3] = {t.best, t.worst, t.average};
    std::array<int, 3> ends{};
    for (int bar = 0; bar < 3; ++bar) {
      ends[bar] = versusParBarEnd(values[bar], f.fullScale);
      addStep(steps, barPolygon(barEdges(m, hole, bar), kVersusParBaseline, ends[bar], legend[bar].colour));
    }
    addLabels(steps, m, hole, t, ends);
  }
  addTitle(steps, QStringLiteral("Strokes Versus Par"));
  addHoleLabels(steps, m);
  addLegend(steps, m, legend);
  return steps;
}

}  // namespace statistics::graph
