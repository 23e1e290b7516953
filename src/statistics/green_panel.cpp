/*
 * Counts the green results of the played holes in the chosen set and lays them out as percentages
 * and three bars. Cell texts are reduced to a result number, which indexes the counts, the text
 * and colour table and the bar positions alike. The layout is plain data that the shared panel
 * renderer turns into steps.
 */
#include "statistics/green_panel.h"

#include <algorithm>

namespace statistics::page {

namespace {

struct GreenResult {
  const char* line;
  const char* label;
  QColor colour;
};
// In the order of GreenFigures::Result, because the layout uses one index for both this table and
// the counts.
const GreenResult kResults[] = {
    {"In Regulation : ", "Yes", QColor(0, 100, 200)},
    {"Not In Regulation : ", "No", QColor(100, 200, 255)},
    {"Not Known : ", "?", QColor(0, 100, 200)},
};

}  // namespace

GreenFigures greenPanelFigures(const StatisticsInput& input, const PageRounds& rounds) {
  GreenFigures f;
  const std::vector<int> holes = holesOf(input.holes);
  for (const PageRound& round : rounds.rounds) {
    for (int hole : holes) {
      if (!round.counts(hole) || !round.played(hole)) continue;
      const int result = round.green[size_t(hole - 1)];
      // A cell with other text gives -1 and is left out here, which also keeps it out of the total
      // behind the percentages.
      if (result >= 0) ++f.counts[size_t(result)];
    }
  }
  return f;
}

int greenResultOf(QStringView cell) {
  // Has to precede the length test, which would otherwise report an empty cell as unusable text.
  if (cell.isEmpty()) return GreenFigures::NotKnown;
  if (cell.size() != 1) return -1;
  const char16_t c = cell[0].unicode();
  if (c == u'Y' || c == u'y') return GreenFigures::InRegulation;
  if (c == u'N' || c == u'n') return GreenFigures::NotInRegulation;
  return -1;
}

PanelLayout greenPanelLayout(const GreenFigures& f) {
  const BarLabel title{{540, kTitleBaseline}, QStringLiteral("Green In Regulation")};
  const int holes = f.holesCounted();
  if (holes <= 0) return emptyPanel(title, {540, kFiguresBaseline}, kGreenBand);

  PanelLayout layout;
  layout.title = title;
  layout.band = kGreenBand;
  TextBlock figures{{540, kFiguresBaseline}, {QStringLiteral("Holes Counted : ") + numberText(holes)}};
  // Each share is rounded by itself, so the three need not add up to 100: counts of 1, 1 and 1
  // show 33% three times.
  for (int k = 0; k < 3; ++k)
    figures.lines.push_back(QLatin1String(kResults[k].line) + numberText(roundedPercent(f.counts[size_t(k)], holes)) +
                            QLatin1Char('%'));
  layout.texts.push_back(figures);

  // Above 0 at this point, since at least one hole was counted.
  const int peak = *std::max_element(f.counts.begin(), f.counts.end());
  for (int k = 0; k < 3; ++k) {
    const int count = f.counts[size_t(k)];
    // Bars are 41 pixels wide at a pitch of 43, which leaves a gap of 2: 530-571, 573-614 and
    // 616-657.
    const int left = 530 + 43 * k;
    HistogramBar bar = histogramBar(left, 571 + 43 * k, barTop(count, peak), kResults[k].colour);
    const QString label = QLatin1String(kResults[k].label);
    const QString countText = numberText(count);
    // Centres the label at 8 pixels a character, so 4 per character go left of the middle: "Yes"
    // in the first bar gives 530 + 21.5 - 12 = 539.5, cut to 539.
    bar.value = BarLabel{{wholePixel(left + 21.5 - 4.0 * label.size()), kValueLabelBaseline}, label};
    bar.count =
        BarLabel{{wholePixel(left + 21.5 - 4.0 * countText.size()), countLabelBaseline(count, peak)}, countText};
    layout.bars.push_back(bar);
  }
  return layout;
}

platform::DrawSteps greenPanelSteps(const StatisticsInput& input) {
  return panelSteps(greenPanelLayout(greenPanelFigures(input, pageRounds(input))));
}

}  // namespace statistics::page
