// The statistics window's print command: the hole-by-hole page for "Total"
// and every graph on one page, under a caption naming the filters.
#include <QCheckBox>
#include <QRadioButton>

#include "platform/bevel_button.h"
#include "shell/main_window.h"
#include "statistics/statistics_printout.h"
#include "statistics/statistics_window.h"

namespace statistics {

PrintoutFilters wStatistics::printoutFilters() const {
  PrintoutFilters f;
  f.player = bPlayerMenu->caption();
  f.course = bCoursesMenuBevel->caption();
  f.date = bDateMenu->caption();
  f.tournament = bTournamentMenu->caption();
  f.roundType = bRoundType->caption();
  f.nineHoleRounds = cIncludeNineHoleRounds->isChecked();
  f.partRounds = cIncludePartRounds->isChecked();
  const auto boxes = weatherBoxes();
  for (size_t i = 0; i < boxes.size(); ++i) f.weather[i] = boxes[i]->isChecked();
  return f;
}

void wStatistics::mPrintStatistics() {
  if (printStatisticsHook()) {
    printStatisticsHook()(*this);
    return;
  }
  // Built only once the print dialog was accepted: a cancelled print leaves
  // the window's view as it was.
  printStatistics(main_->records().prefs.pPageS, this, [this] {
    // From the comparison view, the printout is of the hole-by-hole page for
    // "Total"; the radio button's handler switches and regenerates.
    if (rHoleComparison->isChecked()) rAnalysisStatistics->setChecked(true);
    return statisticsPrintout(statisticsInput(), printoutFilters());
  });
}

}  // namespace statistics
