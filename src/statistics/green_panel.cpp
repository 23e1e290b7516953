#include "statistics/green_panel.h"

#include <algorithm>

#include "platform/cell_table.h"
#include "statistics/working_list.h"

namespace statistics::page {

namespace {

struct GreenResult {
  const char* line;
  const char* label;
  QColor colour;
};
const GreenResult kResults[] = {
    {"In Regulation : ", "Yes", QColor(0, 100, 200)},
    {"Not In Regulation : ", "No", QColor(100, 200, 255)},
    {"Not Known : ", "?", QColor(0, 100, 200)},
};

}  // namespace

GreenFigures greenPanelFigures(const StatisticsInput& input, const PageRounds& rounds) {
  GreenFigures f;
  const int rows = std::min(input.workingList.rowCount(), int(rounds.size()));
  for (int hole : holesOf(input.holes)) {
    for (int row = 0; row < rows; ++row) {
      const PageRound& round = rounds[size_t(row)];
      if (!round.counts(hole) || !(round.strokesOf(hole) > 0)) continue;
      const QString cell = input.workingList.cell(row, wl::gir(hole));
      if (cell.isEmpty())
        ++f.counts[GreenFigures::NotKnown];
      else if (cell.compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0)
        ++f.counts[GreenFigures::InRegulation];
      else if (cell.compare(QLatin1String("N"), Qt::CaseInsensitive) == 0)
        ++f.counts[GreenFigures::NotInRegulation];
    }
  }
  return f;
}

PanelLayout greenPanelLayout(const GreenFigures& f) {
  const BarLabel title{{540, kTitleBaseline}, QStringLiteral("Green In Regulation")};
  const int holes = f.holesCounted();
  if (holes <= 0) return emptyPanel(title, {540, kFiguresBaseline});

  PanelLayout layout;
  layout.title = title;
  TextBlock figures{{540, kFiguresBaseline}, {QStringLiteral("Holes Counted : ") + numberText(holes)}};
  for (int k = 0; k < 3; ++k)
    figures.lines.push_back(QLatin1String(kResults[k].line) + numberText(roundedPercent(f.counts[size_t(k)], holes)) +
                            QLatin1Char('%'));
  layout.texts.push_back(figures);

  const int peak = *std::max_element(f.counts.begin(), f.counts.end());
  for (int k = 0; k < 3; ++k) {
    const int count = f.counts[size_t(k)];
    const int left = 530 + 43 * k;
    HistogramBar bar = histogramBar(left, 571 + 43 * k, barTop(count, peak), kResults[k].colour);
    const QString label = QLatin1String(kResults[k].label);
    const QString countText = numberText(count);
    bar.value = BarLabel{{wholePixel(left + 21.5 - 4.0 * label.size()), kValueLabelBaseline}, label};
    bar.count = BarLabel{{wholePixel(left + 21.5 - 4.0 * countText.size()), countLabelBaseline(count, peak)},
                         countText};
    layout.bars.push_back(bar);
  }
  return layout;
}

platform::DrawSteps greenPanelSteps(const StatisticsInput& input) {
  return panelSteps(greenPanelLayout(greenPanelFigures(input, pageRounds(input))));
}

}  // namespace statistics::page
