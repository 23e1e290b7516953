/*
 * Builds the page by reading the rounds once, deriving figures and a layout for each panel from
 * them, and rendering all layouts together. The single render call matters because it fits the bar
 * labels of all panels to one size.
 */
#include "statistics/hole_page.h"

#include "statistics/green_panel.h"
#include "statistics/page_rounds.h"
#include "statistics/putts_panel.h"
#include "statistics/stableford_panel.h"
#include "statistics/strokes_panel.h"
#include "statistics/strokes_versus_par_panel.h"
#include "statistics/tee_shot_panel.h"

namespace statistics {

platform::DrawSteps holeByHolePageSteps(const StatisticsInput& input) {
  using namespace page;
  const PageRounds rounds = pageRounds(input);
  const PanelLayout layouts[] = {
      strokesPanelLayout(strokesPanelFigures(input, rounds)),
      puttsPanelLayout(puttsPanelFigures(input, rounds)),
      greenPanelLayout(greenPanelFigures(input, rounds)),
      teeShotPanelLayout(teeShotPanelFigures(input, rounds)),
      input.stablefordRounds ? stablefordPanelLayout(stablefordPanelFigures(input, rounds))
                             : strokesVersusParPanelLayout(strokesVersusParPanelFigures(input, rounds)),
  };
  // Holds pointers into the array above, which must stay in place until panelSteps returns.
  std::vector<const PanelLayout*> panels;
  for (const PanelLayout& layout : layouts) panels.push_back(&layout);
  return panelSteps(panels);
}

}  // namespace statistics
