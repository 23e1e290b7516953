/*
 * Tallies strokes minus par per hole and draws the results as bars on both sides of a baseline.
 * The tally runs in two passes: the first collects extremes and sums, the second derives the
 * averages and one scale shared by all holes. Drawing depends on that scale, and the bar ends it
 * computes also position the value labels.
 */
#include "statistics/graph_versus_par.h"

#include <algorithm>
#include <cmath>

#include "platform/cell_table.h"
#include "rules/course_lookup.h"
#include "rules/number_text.h"
#include "statistics/counted_values.h"
#include "statistics/working_list.h"

namespace statistics::graph {

using platform::DrawText;

VersusParFigures versusParFigures(const platform::CellTable& workingList, const rules::CourseFactsTable& courses) {
  VersusParFigures f;
  for (int row = 0; row < workingList.rowCount(); ++row) {
    const std::array<int, kHoles>& pars = courses.of(workingList.cell(row, wl::Course)).par;
    for (int hole = 1; hole <= kHoles; ++hole) {
      // No value means the round doesn't count on this hole. A difference of 0 is a real sample
      // for a par, so the test is on presence and not on the number.
      const std::optional<int> counted = countedDifferenceFromPar(holeStrokes(workingList, row, hole), pars[hole - 1]);
      if (!counted) continue;
      const double difference = *counted;
      ParTally& t = f.holes[hole - 1];
      ++t.count;
      // The starting values 999 and -999 give way to the first sample, so no special case for it
      // is needed.
      t.best = std::min(t.best, difference);
      t.worst = std::max(t.worst, difference);
      t.sum += difference;
    }
  }
  double largest = 0;
  for (ParTally& t : f.holes) {
    if (t.count <= 0) continue;
    // The best is negated so that results under par count by their size: best -2 and worst 1 give
    // 2, best 1 and worst 3 give 3.
    largest = std::max({largest, t.worst, -t.best});
    t.average = t.sum / t.count;
  }
  f.fullScale = coveringFullScale(largest);
  return f;
}

int versusParBarEnd(double value, double fullScale) {
  // A value of 0 ends at 156 - 60 = 96, the baseline. On a scale of 4, a value of 2 gives 96 -
  // 27.5 = 68.5, cut to 68, and -4 gives 151. The scale must not be 0.
  return rules::wholeNumber(156 - value / fullScale * kVersusParReach - 60);
}

namespace {

// A label above the bar end, or 12 below it for a value of 0 or less (but a
// one-character best or worst stays above).
void addLabels(platform::DrawSteps& steps, GraphLabels& labels, const Metrics& m, int hole, const ParTally& t,
               const std::array<int, 3>& ends) {
  const platform::TextStyle style = initialPictureStyle();
  const double values[2] = {t.best, t.worst};
  for (int bar = 0; bar < 2; ++bar) {
    // The text length picks the position: a single character such as "3" is moved right by 2 or 3
    // pixels to sit over its narrow bar, while "-1" starts at the bar's edge and hangs below the
    // end.
    const QString text = valueText(values[bar]);
    const int left = barEdges(m, hole, bar).left;
    QPoint at;
    if (text.size() == 1)
      at = {left + 2 + bar, ends[bar] - 2};
    else
      at = {left, values[bar] > 0 ? ends[bar] - 2 : ends[bar] + 12};
    addLabel(steps, labels, DrawText{at, text, style, kGrey}, labelSlot(m, hole, bar));
  }
  const int left = barEdges(m, hole, 2).left;
  const double a = t.average;
  // Only the sign decides here, so an average of 0 is labelled below the bar end even where a best
  // of "0" stands above.
  const int y = a > 0 ? ends[2] - 2 : ends[2] + 12;
  if (isWhole(a))
    addLabel(steps, labels, DrawText{{left + 2, y}, valueText(a), style, kGrey}, labelSlot(m, hole, 2));
  else
    addLabel(steps, labels,
             DrawText{{left - 1, y}, (a < 0 ? QStringLiteral("-") : QString()) + oneDecimalText(a), style, kGrey},
             labelSlot(m, hole, 2));
}

}  // namespace

platform::DrawSteps versusParGraphSteps(const VersusParFigures& f, int canvasWidth) {
  static const std::array<LegendEntry, 3> legend{{{QStringLiteral("Best Score"), QColor(200, 100, 255)},
                                                  {QStringLiteral("Worst Score"), QColor(150, 50, 200)},
                                                  {QStringLiteral("Average Score"), QColor(225, 125, 255)}}};
  const Metrics m = metrics(canvasWidth);
  platform::DrawSteps steps;
  GraphLabels labels;
  for (int hole = 1; hole <= kHoles; ++hole) {
    const ParTally& t = f.holes[hole - 1];
    if (t.count <= 0) continue;
    const double values[3] = {t.best, t.worst, t.average};
    std::array<int, 3> ends{};
    for (int bar = 0; bar < 3; ++bar) {
      ends[bar] = versusParBarEnd(values[bar], f.fullScale);
      addStep(steps, barPolygon(barEdges(m, hole, bar), kVersusParBaseline, ends[bar], legend[bar].colour));
    }
    // Needs the ends of all three bars, so it runs after the bar loop.
    addLabels(steps, labels, m, hole, t, ends);
  }
  addTitle(steps, QStringLiteral("Strokes Versus Par"));
  addHoleLabels(steps, m, &labels);
  addLegend(steps, m, legend);
  // Comes last, when bar labels, title, hole labels and legend are all in the steps.
  fitGraphTexts(steps, labels);
  return steps;
}

}  // namespace statistics::graph
