#pragma once
// What the hole-by-hole page and the comparison graphs are drawn from.
#include <QSize>

namespace platform {
class CellTable;
}
namespace rules {
class CourseFactsTable;
}

namespace statistics {

// The pictures of the page and of each graph, and the canvas they go on.
inline constexpr QSize kGraphPictureSize{810, 245};

// The holes the page counts: every hole, holes 1-9, holes 10-18, or one hole.
struct HoleSet {
  enum class Kind { Total, Out, In, Hole };
  Kind kind = Kind::Total;
  int hole = 0;  // 1-18 for Kind::Hole
  bool operator==(const HoleSet&) const = default;
};

struct StatisticsInput {
  const platform::CellTable& workingList;  // the rounds that passed the filters
  const rules::CourseFactsTable& courses;  // of the main window's course list
  HoleSet holes;
  bool stablefordRounds = false;  // the round-type menu shows "Stableford Rounds"
  bool include0Putts = true;      // the "Include 0 putts" box
  int canvasWidth = kGraphPictureSize.width();
};

}  // namespace statistics
