#pragma once
// The par, stroke index and nine-hole flag of the rounds' courses for the
// graphs, found through theholepar, theholerating and IsANineHoleRound once
// for each course name text: rounds naming their course alike share them.
#include <QHash>
#include <QString>
#include <array>
#include <optional>

#include "statistics/graph_frame.h"

namespace statistics::graph {

class RoundCourses {
 public:
  using HoleNumbers = std::array<int, kHoles>;

  RoundCourses(const platform::CellTable& workingList, const platform::CellTable& courses)
      : workingList_(workingList), courses_(courses) {}

  HoleNumbers pars(int row);
  HoleNumbers strokeIndexes(int row);
  bool nineHole(int row);

 private:
  struct Course {
    std::optional<HoleNumbers> pars;
    std::optional<HoleNumbers> strokeIndexes;
    std::optional<bool> nineHole;
  };
  Course& courseOf(int row);

  const platform::CellTable& workingList_;
  const platform::CellTable& courses_;
  QHash<QString, Course> byName_;
};

}  // namespace statistics::graph
