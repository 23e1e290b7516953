#include "statistics/statistics_generation.h"

#include "platform/cell_table.h"
#include "statistics/hole_page.h"
#include "statistics/hole_selection.h"
#include "statistics/working_list_build.h"

namespace statistics {

void buildWorkingList(const platform::CellTable& scorecards, const FilterContext& context,
                      platform::CellTable& workingList) {
  mGenerateScorecardSummary(scorecards, workingList);
  applyRoundFilters(workingList, context);
}

platform::TextStyle smallSystemStyle() { return platform::TextStyle{QString(), 11, false}; }

StatisticsView statisticsView(const QString& holeCaption, const StatisticsInput& input) {
  if (const auto graph = comparisonGraphOfCaption(holeCaption))
    return {StatisticsView::Kind::Graph, *graph, comparisonGraphSteps(*graph, input)};
  if (input.workingList.rowCount() == 0)
    return {StatisticsView::Kind::Notice,
            ComparisonGraph::Strokes,
            {platform::DrawText{kNoticeBaseline, kNoStatisticsNotice, smallSystemStyle(), Qt::black}}};
  return {StatisticsView::Kind::Page, ComparisonGraph::Strokes, holeByHolePageSteps(input)};
}

}  // namespace statistics
