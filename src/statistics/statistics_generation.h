#pragma once
// One generation of the statistics window without its widgets: the working
// list rebuilt from the store and filtered, then what the canvas shows.
#include <QPoint>

#include "platform/draw_steps.h"
#include "statistics/comparison_graphs.h"
#include "statistics/round_filters.h"
#include "statistics/statistics_inputs.h"

namespace platform {
class CellTable;
}

namespace statistics {

// The working list of every scorecard with the rounds that the filters
// exclude removed; only the scorecards kept are copied.
void buildWorkingList(const platform::CellTable& scorecards, const FilterContext& context,
                      platform::CellTable& workingList);

inline constexpr QPoint kNoticeBaseline{350, 170};
// The hole-by-hole page, or the notice "No statistics to display." when no
// round passed the filters.
platform::DrawSteps pageOrNoticeSteps(const StatisticsInput& input);

// What the canvas shows for a caption of the view menu.
struct StatisticsView {
  enum class Kind {
    Page,    // the hole-by-hole page, in a new page picture
    Notice,  // no round passed: the notice, drawn on the canvas itself
    Graph,   // a comparison graph, in a new picture of its own
  };
  Kind kind = Kind::Notice;
  ComparisonGraph graph = ComparisonGraph::Strokes;  // of a Graph
  platform::DrawSteps steps;                         // of the picture, or the notice on the canvas
};

// A caption naming a graph gives that graph whatever the number of rounds;
// any other caption gives the page over its hole set, or the notice when the
// working list is empty.
StatisticsView statisticsView(const QString& holeCaption, const StatisticsInput& input);

}  // namespace statistics
