#pragma once
// The rounds of the working list as the panels of the hole-by-hole page read
// them: the holes of the chosen set, and per round its strokes, handicap and
// what its course gives (nine-hole flag, par and stroke index per hole).
#include <array>
#include <vector>

#include "statistics/statistics_inputs.h"

namespace statistics::page {

// The holes of a set in ascending order; none for a single hole outside 1-18.
std::vector<int> holesOf(const HoleSet& holes);

struct PageRound {
  bool nineHole = false;              // IsANineHoleRound
  int handicap = 0;                   // the whole number that is dealt
  std::array<double, 18> strokes{};   // value of each hole's strokes cell
  std::array<int, 18> par{};          // theholepar, 0 when unknown
  std::array<int, 18> strokeIndex{};  // theholerating, 0 when unknown

  // Holes 10-18 of a round on a nine-hole course never count.
  bool counts(int hole) const { return hole <= 9 || !nineHole; }
  double strokesOf(int hole) const { return strokes[hole - 1]; }
};
using PageRounds = std::vector<PageRound>;

// One entry per row of the working list, in row order. The course look-ups
// are made once for each course name the rounds bear.
PageRounds pageRounds(const StatisticsInput& input);

}  // namespace statistics::page
