/*
 * Scores each round of the working list hole by hole in Stableford points and tallies the results
 * per hole, then draws the tallies as three bars. A whole round is scored as one card, since the
 * handicap belongs to the round and not to a hole. The averages exist only after the last round
 * has been added.
 */
#include "statistics/graph_stableford.h"

#include "platform/cell_table.h"
#include "rules/course_lookup.h"
#include "rules/scoring_rules.h"
#include "statistics/working_list.h"

namespace statistics::graph {

StablefordFigures stablefordFigures(const platform::CellTable& workingList, const rules::CourseFactsTable& courses) {
  StablefordFigures f{};
  for (int row = 0; row < workingList.rowCount(); ++row) {
    const rules::CourseFacts& course = courses.of(workingList.cell(row, wl::Course));
    // On a nine-hole course the loops stop at 9, so such a round adds no zero samples to holes
    // 10-18.
    const int holes = course.nineHole ? 9 : kHoles;
    scoring::HoleValues pars{};
    scoring::HoleValues indexes{};
    scoring::HoleValues strokes{};
    for (int hole = 1; hole <= holes; ++hole) {
      pars[hole - 1] = course.par[size_t(hole - 1)];
      indexes[hole - 1] = course.strokeIndex[size_t(hole - 1)];
      strokes[hole - 1] = holeStrokes(workingList, row, hole);
    }
    const int handicap = scoring::handicapValue(workingList.cell(row, wl::Handicap));
    const scoring::StablefordCard card = scoring::stablefordCard(pars, indexes, strokes, handicap, holes);
    for (int i = 0; i < holes; ++i) {
      // A fractional strokes cell scores no points: it counts as 0.
      const double points = card.points[i].value_or(0);
      PointsTally& t = f[i];
      // The first sample sets both extremes. Without the count test, worst would keep its initial
      // 0: samples of 2 and 3 points must give worst 2, not 0.
      if (t.count == 0 || points > t.best) t.best = points;
      if (t.count == 0 || points < t.worst) t.worst = points;
      ++t.count;
      t.sum += points;
    }
  }
  for (PointsTally& t : f)
    if (t.count > 0) t.average = t.sum / t.count;
  return f;
}

platform::DrawSteps stablefordGraphSteps(const StablefordFigures& f, int canvasWidth) {
  static const ThreeBarLook look{QStringLiteral("Stableford Points"),
                                 {{{QStringLiteral("Best Points"), QColor(200, 100, 255)},
                                   {QStringLiteral("Worst Points"), QColor(150, 50, 200)},
                                   {QStringLiteral("Average Points"), QColor(225, 125, 255)}}},
                                 true};
  GraphBars bars{};
  // The flag separates a hole that scored 0 points in its rounds from a hole without samples, as
  // both have zeros in all three values.
  for (int i = 0; i < kHoles; ++i) bars[i] = {f[i].count > 0, {f[i].best, f[i].worst, f[i].average}};
  return threeBarGraphSteps(look, bars, kStablefordFullScale, canvasWidth);
}

}  // namespace statistics::graph
