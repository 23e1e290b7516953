#pragma once
// The rounds of the working list as the panels of the hole-by-hole page read
// them: the holes of the chosen set, and per round its cells read once, in
// row order, with what its course gives (nine-hole flag, par and stroke
// index per hole).
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "statistics/statistics_inputs.h"

namespace statistics::page {

// The holes of a set in ascending order; none for a single hole outside 1-18.
std::vector<int> holesOf(const HoleSet& holes);

// What the look-ups give for the course a round names.
struct RoundCourse {
  bool nineHole = false;              // IsANineHoleRound
  std::array<int, 18> par{};          // theholepar, 0 when unknown
  std::array<int, 18> strokeIndex{};  // theholerating, 0 when unknown
};

// A putts cell: its whole number 0-99, or one of these.
inline constexpr std::int8_t kPuttsEmpty = -1;  // nothing recorded
inline constexpr std::int8_t kPuttsOdd = -2;    // negative, fractional or 100 or more

struct PageRound {
  const RoundCourse* course = nullptr;
  int handicap = 0;                  // the whole number that is dealt
  std::array<double, 18> strokes{};  // value of each hole's strokes cell
  std::array<std::int8_t, 18> putts{};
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
  std::vector<std::unique_ptr<RoundCourse>> courses;  // one per course name
  std::vector<PageRound> rounds;                      // one per working-list row
};

// The course look-ups are made once for each course name the rounds bear.
PageRounds pageRounds(const StatisticsInput& input);

}  // namespace statistics::page
