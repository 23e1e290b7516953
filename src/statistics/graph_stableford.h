#pragma once
// "Stableford Points": best, worst and average points of each hole, on a
// fixed scale of 0 to 6 points.
#include "statistics/graph_frame.h"

namespace rules {
class CourseFactsTable;
}

namespace statistics::graph {

inline constexpr double kStablefordFullScale = 6;

struct PointsTally {
  int count = 0;
  double best = 0;   // most points
  double worst = 0;  // fewest points
  double sum = 0;
  double average = 0;  // sum / count when count > 0
};

using StablefordFigures = std::array<PointsTally, kHoles>;

// Every round gives a sample on each hole of its course (1-9 on a nine-hole
// course, else 1-18), 0 points where it has no strokes. Strokes received and
// points follow the shared scoring rules, from the round's handicap and the
// par and stroke index of its course.
StablefordFigures stablefordFigures(const platform::CellTable& workingList, const rules::CourseFactsTable& courses);

platform::DrawSteps stablefordGraphSteps(const StablefordFigures& figures, int canvasWidth);

}  // namespace statistics::graph
