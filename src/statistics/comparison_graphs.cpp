/*
 * Picks the hole comparison graph asked for, tallies its figures from the working list and passes
 * them with the canvas width to that graph's step builder. Nothing is kept between calls, so each
 * one tallies afresh.
 */
#include "statistics/comparison_graphs.h"

#include "statistics/graph_green.h"
#include "statistics/graph_putts.h"
#include "statistics/graph_stableford.h"
#include "statistics/graph_strokes.h"
#include "statistics/graph_tee_shot.h"
#include "statistics/graph_versus_par.h"

namespace statistics {

// The using-directive finds the namespace although the parameter is also called graph, because its
// lookup considers namespace names only.
platform::DrawSteps comparisonGraphSteps(ComparisonGraph graph, const StatisticsInput& input) {
  using namespace graph;
  const int width = input.canvasWidth;
  switch (graph) {
    case ComparisonGraph::Strokes: return strokesGraphSteps(strokesFigures(input.workingList), width);
    case ComparisonGraph::StrokesVersusPar:
      return versusParGraphSteps(versusParFigures(input.workingList, input.courses), width);
    case ComparisonGraph::TeeShot: return teeShotGraphSteps(teeShotFigures(input.workingList), width);
    case ComparisonGraph::Green: return greenGraphSteps(greenFigures(input.workingList), width);
    case ComparisonGraph::Putts: return puttsGraphSteps(puttsFigures(input.workingList, input.include0Putts), width);
    case ComparisonGraph::Stableford:
      return stablefordGraphSteps(stablefordFigures(input.workingList, input.courses), width);
  }
  // Reached only by a value outside the enumerators.
  return {};
}

}  // namespace statistics
