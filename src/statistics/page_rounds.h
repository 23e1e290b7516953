#pragma once
// The rounds of the working list as the panels of the hole-by-hole page read
// them: the holes of the chosen set, and per round its cells read once, in
// row order, with the facts of its course.
#include <array>
#include <cstdint>
#include <vector>

#include "rules/course_lookup.h"
#include "statistics/counted_values.h"
#include "statistics/statistics_inputs.h"

namespace statistics::page {

// The holes of a set in ascending order; none for a single hole outside 1-18.
std::vector<int> holesOf(const HoleSet& holes);

struct PageRound {
  const rules::CourseFacts* course = nullptr;
  int handicap = 0;                  // the whole number that is dealt
  std::array<double, 18> strokes{};  // value of each hole's strokes cell
  // Of a played hole only (kPuttsEmpty and 0 for any other):
  std::array<std::int8_t, 18> putts{};    // puttsOf the cell
  std::array<std::int8_t, 18> green{};    // greenResultOf the cell
  std::array<std::int8_t, 18> teeShot{};  // teeShotResultOf the cell

  bool nineHole() const { return course->nineHole; }
  // Holes 10-18 of a round on a nine-hole course never count.
  bool counts(int hole) const { return hole <= 9 || !course->nineHole; }
  double strokesOf(int hole) const { return strokes[size_t(hole - 1)]; }
  // The hole was played: its strokes read more than 0.
  bool played(int hole) const { return strokes[size_t(hole - 1)] > 0; }
};

struct PageRounds {
  std::vector<PageRound> rounds;  // one per working-list row
};

PageRounds pageRounds(const StatisticsInput& input);

}  // namespace statistics::page
