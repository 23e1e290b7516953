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
  f.player = playerMenu_->caption();
  f.course = coursesMenu_->caption();
  f.date = dateMenu_->caption();
  f.tournament = tournamentMenu_->caption();
  f.roundType = roundTypeButton_->caption();
  f.nineHoleRounds = includeNineHoleRoundsCheck_->isChecked();
  f.partRounds = includePartRoundsCheck_->isChecked();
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
    if (holeComparisonRadio_->isChecked()) analysisStatisticsRadio_->setChecked(true);
    return statisticsPrintout(statisticsInput(), printoutFilters());
  });
}

}  // namespace statistics
