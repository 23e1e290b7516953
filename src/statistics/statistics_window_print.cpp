// The statistics window's print command: the hole-by-hole page for "Total"
// and every graph on one page, under a caption naming the filters.
#include <QCheckBox>
#include <QRadioButton>

#include "platform/bevel_button.h"
#include "shell/main_window.h"
#include "statistics/statistics_printout.h"
#include "statistics/statistics_window.h"

namespace statistics {

PrintoutFilters StatisticsWindow::printoutFilters() const {
  PrintoutFilters f;
  f.player = ui_.playerMenu->caption();
  f.course = ui_.coursesMenu->caption();
  f.date = ui_.dateMenu->caption();
  f.tournament = ui_.tournamentMenu->caption();
  f.roundType = ui_.roundTypeButton->caption();
  f.nineHoleRounds = ui_.includeNineHoleRoundsCheck->isChecked();
  f.partRounds = ui_.includePartRoundsCheck->isChecked();
  const auto boxes = weatherBoxes();
  for (size_t i = 0; i < boxes.size(); ++i) f.weather[i] = boxes[i]->isChecked();
  return f;
}

void StatisticsWindow::printShownStatistics() {
  if (printStatisticsHook()) {
    printStatisticsHook()(*this);
    return;
  }
  // Built only once the print dialog was accepted: a cancelled print leaves
  // the window's view as it was.
  printStatistics(main_->records().prefs.pageSetup, this, [this] {
    // From the comparison view, the printout is of the hole-by-hole page for
    // "Total"; the radio button's handler switches and regenerates.
    if (ui_.holeComparisonRadio->isChecked()) ui_.analysisStatisticsRadio->setChecked(true);
    return statisticsPrintout(statisticsInput(), printoutFilters());
  });
}

}  // namespace statistics
