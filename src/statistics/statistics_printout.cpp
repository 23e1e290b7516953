/*
 * Composes the printed statistics as one tall picture: caption lines and heading on top, then the
 * page or notice, then the comparison graphs. statisticsPrintout collects drawing steps with their
 * origins, statisticsPrintoutPicture paints them into a QPicture, and printStatistics passes both
 * to the printing code as a callback. The size is worked out apart from the stacking, so the two
 * must agree on the number of pictures.
 */
#include "statistics/statistics_printout.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/cell_table.h"
#include "platform/printing.h"
#include "rules/hole_label.h"
#include "statistics/comparison_graphs.h"
#include "statistics/graph_frame.h"
#include "statistics/hole_page.h"
#include "statistics/statistics_generation.h"
#include "store/records.h"

namespace statistics {
namespace {

using platform::DrawText;

constexpr int kCaptionBaseline = 20;
constexpr QPoint kHeadingAt{320, 85};
constexpr int kPageTop = 90;

// The graphs in the order they stand below the page.
constexpr ComparisonGraph kPrintedGraphs[] = {ComparisonGraph::Strokes, ComparisonGraph::StrokesVersusPar,
                                              ComparisonGraph::TeeShot, ComparisonGraph::Green,
                                              ComparisonGraph::Putts,   ComparisonGraph::Stableford};

QString holeSetName(const HoleSet& holes) {
  switch (holes.kind) {
    case HoleSet::Kind::Total: return rules::kTotalLabel;
    case HoleSet::Kind::Out: return rules::kOutLabel;
    case HoleSet::Kind::In: return rules::kInLabel;
    case HoleSet::Kind::Hole: return rules::holeLabel(holes.hole);
  }
  return QString();
}

}  // namespace

QSize statisticsPrintoutSize(bool stablefordRounds) {
  // The page and five graphs, plus the Stableford graph when it is printed; a change to
  // kPrintedGraphs has to be matched here. The height is 90 + 6 * 245 = 1560, or 1805 with seven
  // pictures.
  const int pictures = stablefordRounds ? 7 : 6;
  return {kGraphPictureSize.width(), kPageTop + pictures * kGraphPictureSize.height()};
}

QStringList printoutCaptionLines(const PrintoutFilters& f, bool include0Putts) {
  // join() does not skip empty texts, so an empty menu caption still leaves its comma.
  const QString menus = QStringList{f.player, f.course, f.date, f.tournament, f.roundType}.join(QStringLiteral(", "));
  const QString included =
      QString(f.nineHoleRounds ? QStringLiteral("Nine Hole Rounds Included")
                               : QStringLiteral("Nine Hole Rounds Excluded")) +
      (f.partRounds ? QStringLiteral(", Part Rounds Included") : QStringLiteral(", Part Rounds Excluded")) +
      (include0Putts ? QStringLiteral(", '0' Putts Included") : QStringLiteral(", '0' Putts Excluded"));
  QStringList chosen;
  for (int i = 0; i < records::scorecard::WeatherCount; ++i)
    if (f.weather[size_t(i)]) chosen.append(records::scorecard::weatherName(i));
  // With no weather box on the weather filter removes nothing, which the line states instead of
  // ending in an empty list.
  const QString weather = chosen.isEmpty() ? QStringLiteral("Weather: All Rounds Included")
                                           : QStringLiteral("Weather: ") + chosen.join(QStringLiteral(", "));
  return {menus, included, weather};
}

QString printoutHeading(const HoleSet& holes) {
  return QStringLiteral("This graph shows statistics for : ") + holeSetName(holes);
}

StatisticsPrintout statisticsPrintout(const StatisticsInput& input, const PrintoutFilters& filters) {
  StatisticsPrintout printout;
  printout.size = statisticsPrintoutSize(input.stablefordRounds);

  // Caption and heading in the text settings of a new picture.
  const platform::TextStyle plain{QString(), 12, false};
  platform::TextStyle bold = plain;
  bold.bold = true;
  // The spacing is measured from the font, while heading and pictures stand at fixed heights. A
  // spacing of 16 puts the three baselines at 20, 36 and 52, clear of the heading at 85.
  const int lineHeight = QFontMetrics(platform::fontOf(plain)).lineSpacing();
  const QStringList lines = printoutCaptionLines(filters, input.include0Putts);
  for (int i = 0; i < lines.size(); ++i)
    graph::addStep(printout.captionAndHeading,
                   DrawText{{0, kCaptionBaseline + i * lineHeight}, lines[i], plain, Qt::black});
  graph::addStep(printout.captionAndHeading, DrawText{kHeadingAt, printoutHeading(input.holes), bold, Qt::black});

  printout.pictures.push_back({{0, kPageTop}, pageOrNoticeSteps(input)});
  int y = kPageTop + kGraphPictureSize.height();
  for (ComparisonGraph g : kPrintedGraphs) {
    // Skipped before y moves on, so a graph left out leaves no gap. The first graph stands at 90 +
    // 245 = 335, the next at 580.
    if (g == ComparisonGraph::Stableford && !input.stablefordRounds) continue;
    printout.pictures.push_back({{0, y}, comparisonGraphSteps(g, input)});
    y += kGraphPictureSize.height();
  }
  return printout;
}

QPicture statisticsPrintoutPicture(const StatisticsPrintout& printout) {
  QPicture picture;
  QPainter painter(&picture);
  platform::paintSteps(painter, printout.captionAndHeading);
  for (const PrintoutPicture& p : printout.pictures) {
    // Saving and restoring confines the shift and the clip to one picture; otherwise the origins
    // would add up from picture to picture.
    painter.save();
    painter.translate(p.origin);
    // Set after the shift, so the clip is in the picture's own coordinates and keeps its steps
    // from drawing over its neighbours.
    painter.setClipRect(QRect(QPoint(0, 0), kGraphPictureSize));
    platform::paintSteps(painter, p.steps);
    painter.restore();
  }
  // The painter is ended before the picture is returned, since it still records into this local
  // object.
  painter.end();
  // Set explicitly so that the bounds are the whole printout, not just the area the steps happened
  // to cover.
  picture.setBoundingRect(QRect(QPoint(0, 0), printout.size));
  return picture;
}

bool printStatistics(const QString& pageSetupText, QWidget* parent, const std::function<StatisticsPrintout()>& build) {
  // The printout is built inside the callback, so the work is done only when the printing code
  // asks for the picture. The callback holds build by reference and must not be kept beyond this
  // call.
  return platform::printPictureOnOnePage(pageSetupText, parent, [&] { return statisticsPrintoutPicture(build()); });
}

}  // namespace statistics
