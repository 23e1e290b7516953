#include "statistics/graph_stableford.h"

#include "platform/cell_table.h"
#include "rules/scoring_rules.h"
#include "statistics/graph_course_lookup.h"
#include "statistics/working_list.h"

namespace statistics::graph {

StablefordFigures stablefordFigures(const platform::CellTable& workingList, const platform::CellTable& courses) {
  StablefordFigures f{};
  RoundCourses roundCourses(workingList, courses);
  for (int row = 0; row < workingList.rowCount(); ++row) {
    const int holes = roundCourses.nineHole(row) ? 9 : kHoles;
    const RoundCourses::HoleNumbers coursePars = roundCourses.pars(row);
    const RoundCourses::HoleNumbers courseIndexes = roundCourses.strokeIndexes(row);
    scoring::HoleValues pars{};
    scoring::HoleValues indexes{};
    scoring::HoleValues strokes{};
    for (int hole = 1; hole <= holes; ++hole) {
      pars[hole - 1] = coursePars[hole - 1];
      indexes[hole - 1] = courseIndexes[hole - 1];
      strokes[hole - 1] = holeStrokes(workingList, row, hole);
    }
    const int handicap = scoring::handicapValue(workingList.cell(row, wl::Handicap));
    const scoring::StablefordCard card = scoring::stablefordCard(pars, indexes, strokes, handicap, holes);
    for (int i = 0; i < holes; ++i) {
      // A fractional strokes cell scores no points: it counts as 0.
      const double points = card.points[i].value_or(0);
      PointsTally& t = f[i];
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
  for (int i = 0; i < kHoles; ++i) bars[i] = {f[i].count > 0, {f[i].best, f[i].worst, f[i].average}};
  return threeBarGraphSteps(look, bars, kStablefordFullScale, canvasWidth);
}

}  // namespace statistics::graph
