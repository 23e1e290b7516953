#pragma once
// "Strokes Versus Par": best, worst and average of strokes minus par per
// hole, bars standing up from or hanging down from a baseline at y 96.
#include "statistics/graph_frame.h"

namespace rules {
class CourseFactsTable;
}

namespace statistics::graph {

inline constexpr int kVersusParBaseline = 96;
inline constexpr int kVersusParReach = 55;  // a value of the full scale

struct ParTally {
  int count = 0;
  double best = 999;    // smallest strokes - par
  double worst = -999;  // largest strokes - par
  double sum = 0;       // of the differences
  double average = 0;   // sum / count when count > 0
};

struct VersusParFigures {
  std::array<ParTally, kHoles> holes{};
  // The largest magnitude of the best and worst values of the holes with
  // samples, to the next whole number up; at least 1.
  double fullScale = 1;
};

// A round counts on a hole when its strokes there count and the par of its
// course for the hole is known (countedDifferenceFromPar).
VersusParFigures versusParFigures(const platform::CellTable& workingList, const rules::CourseFactsTable& courses);

// Where a bar of the value ends: whole part of 156 - v / S x 55 - 60.
int versusParBarEnd(double value, double fullScale);

platform::DrawSteps versusParGraphSteps(const VersusParFigures& figures, int canvasWidth);

}  // namespace statistics::graph
