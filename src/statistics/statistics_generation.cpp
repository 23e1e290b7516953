/*
 * Fills the working list with the scorecards that pass the filters, and picks the drawing steps
 * for a caption of the view menu. The view functions read the working list through their input, so
 * it has to be built before they are called.
 */
#include "statistics/statistics_generation.h"

#include "platform/cell_table.h"
#include "statistics/graph_frame.h"
#include "statistics/hole_page.h"
#include "statistics/hole_selection.h"
#include "statistics/page_layout.h"
#include "statistics/working_list_build.h"

namespace statistics {

void buildWorkingList(const platform::CellTable& scorecards, const FilterContext& context,
                      platform::CellTable& workingList) {
  fillWorkingList(scorecards, scorecardsKept(scorecards, context), workingList);
}

platform::DrawSteps pageOrNoticeSteps(const StatisticsInput& input) {
  if (input.workingList.rowCount() > 0) return holeByHolePageSteps(input);
  return {platform::DrawText{kNoticeBaseline, page::kNoStatistics, graph::smallSystemStyle(), graph::kBlack}};
}

StatisticsView statisticsView(const QString& holeCaption, const StatisticsInput& input) {
  if (const auto graph = comparisonGraphOfCaption(holeCaption))
    return {StatisticsView::Kind::Graph, *graph, comparisonGraphSteps(*graph, input)};
  // The kind rests on the same row count that pageOrNoticeSteps tests, so that kind and steps
  // agree.
  const auto kind = input.workingList.rowCount() == 0 ? StatisticsView::Kind::Notice : StatisticsView::Kind::Page;
  // Strokes only fills the field here, as graph has a meaning for Kind::Graph alone.
  return {kind, ComparisonGraph::Strokes, pageOrNoticeSteps(input)};
}

}  // namespace statistics
