#pragma once
// The statistics printout: one page holding a caption naming the filters, a
// heading naming the hole set, the hole-by-hole page and every comparison
// graph, recorded as one vector picture.
#include <QPicture>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "platform/draw_steps.h"
#include "statistics/filter_menus.h"
#include "statistics/statistics_inputs.h"
#include "store/records.h"

class QWidget;

namespace statistics {

// The captions of the statistics window's filters, as the window shows them.
struct PrintoutFilters {
  QString player = menu_text::AllPlayers;
  QString course = menu_text::AllCourses;
  QString date = menu_text::AllDates;
  QString tournament = menu_text::AllTournaments;
  QString roundType = menu_text::AllRoundTypes;
  bool nineHoleRounds = true;
  bool partRounds = false;
  // The weather boxes in cell order.
  std::array<bool, records::scorecard::WeatherCount> weather{};
};

// 810 x 1560, or 810 x 1805 with the Stableford graph at the foot.
QSize statisticsPrintoutSize(bool stablefordRounds);

// The caption's three lines: the five menu captions; the include boxes
// (zero putts as StatisticsInput::include0Putts); the weather boxes.
QStringList printoutCaptionLines(const PrintoutFilters& filters, bool include0Putts);
// "This graph shows statistics for : " and the hole set's name.
QString printoutHeading(const HoleSet& holes);

// One 810 x 245 picture of the printout at its place.
struct PrintoutPicture {
  QPoint origin;
  platform::DrawSteps steps;  // in the picture's own coordinates
};

struct StatisticsPrintout {
  QSize size;
  platform::DrawSteps captionAndHeading;
  // The hole-by-hole page, then the strokes, strokes versus par, tee shot,
  // green in regulation and putts graphs, and the Stableford graph for
  // Stableford rounds.
  std::vector<PrintoutPicture> pictures;
};

// Everything drawn afresh from the input. With no rounds the page shows
// "No statistics to display.".
StatisticsPrintout statisticsPrintout(const StatisticsInput& input, const PrintoutFilters& filters);

// The printout recorded as a vector picture of its size, each picture
// clipped to its 810 x 245.
QPicture statisticsPrintoutPicture(const StatisticsPrintout& printout);

// The print dialog with the page setup (when not empty) over `parent`,
// through the interaction layer; unless cancelled, the printout that `build`
// makes after the dialog is drawn on one page, scaled down in proportion to
// fit the printable area. True when a page was printed.
bool printStatistics(const QString& pageSetupText, QWidget* parent, const std::function<StatisticsPrintout()>& build);

}  // namespace statistics
