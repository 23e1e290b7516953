/*
 * Counts the tee shots of played holes by result and lays them out as percentages in two columns
 * of text above one bar per result. The position of an entry in the result table ties everything
 * together: it indexes the counts, picks the bar's colour and label, and decides the text column.
 * Codes are matched to results through their menu position.
 */
#include "statistics/tee_shot_panel.h"

#include <algorithm>
#include <numeric>

#include "rules/tee_shot_codes.h"

namespace statistics::page {

namespace {

struct TeeShotResult {
  int menuPosition;  // of the code in the tee-shot menus
  const char* line;
  const char* label;
  int labelOffset;
};
// The order fixes the result numbers, and the catch-all entry must stay last. Menu positions have
// gaps, so the two differ: position 4 is result 3.
const TeeShotResult kResults[kTeeShotResults] = {
    {0, "Fairway: ", "F", 4},    {1, "Fringe: ", "Fr", 1},
    {2, "Green: ", "Gr", 1},     {4, "Rough (L): ", "RL", 0},
    {5, "Rough (R): ", "RR", 0}, {6, "Rough (Other): ", "RO", 0},
    {8, "Bunker: ", "B", 4},     {9, "Water: ", "W", 3},
    {11, "Penalty: ", "P", 4},   {rules::kTeeShotNotKnown, "Unknown: ", "?", 4},
};

// Each result is 20 darker than the one before. The last, 9, gives 75, 40, 40; a thirteenth result
// would push two channels below 0.
QColor barColour(int result) { return QColor(255 - 20 * result, 220 - 20 * result, 220 - 20 * result); }

}  // namespace

int TeeShotFigures::holesCounted() const { return std::accumulate(counts.begin(), counts.end(), 0); }

int teeShotResultOf(QStringView code) {
  const int position = rules::getTeeShotMenuValue(code);
  // The last entry is left out of the search because every position without a match falls through
  // to it.
  for (int i = 0; i < kTeeShotResults - 1; ++i)
    if (kResults[i].menuPosition == position) return i;
  return kTeeShotResults - 1;
}

TeeShotFigures teeShotPanelFigures(const StatisticsInput& input, const PageRounds& rounds) {
  TeeShotFigures f;
  const std::vector<int> holes = holesOf(input.holes);
  for (const PageRound& round : rounds.rounds) {
    for (int hole : holes) {
      if (!round.counts(hole) || !round.played(hole)) continue;
      // The stored tee shot is used directly as an index, so it must already be a result number
      // from 0 to 9, not a menu position.
      ++f.counts[size_t(round.teeShot[size_t(hole - 1)])];
    }
  }
  return f;
}

PanelLayout teeShotPanelLayout(const TeeShotFigures& f) {
  const BarLabel title{{430, kTitleBaseline}, QStringLiteral("Tee Shot")};
  const int holes = f.holesCounted();
  if (holes <= 0) return emptyPanel(title, {370, kFiguresBaseline}, kTeeShotBand);

  PanelLayout layout;
  layout.title = title;
  layout.band = kTeeShotBand;
  layout.texts.push_back(TextBlock{{370, kFiguresBaseline}, {QStringLiteral("Holes Counted : ") + numberText(holes)}});
  TextBlock left{{340, 182}, {}};
  TextBlock right{{425, 182}, {}};
  // The first five results go left and the rest right. Each share is rounded on its own, so they
  // need not add up to exactly 100.
  for (int i = 0; i < kTeeShotResults; ++i)
    (i < 5 ? left : right)
        .lines.push_back(QLatin1String(kResults[i].line) + numberText(roundedPercent(f.counts[size_t(i)], holes)) +
                         QStringLiteral("% "));
  layout.texts.push_back(left);
  layout.texts.push_back(right);

  const int peak = *std::max_element(f.counts.begin(), f.counts.end());
  for (int i = 0; i < kTeeShotResults; ++i) {
    const int count = f.counts[size_t(i)];
    // Bars are 14 wide with a gap of 2, so the tenth spans 504 to 518 and stays within the panel.
    const int x = 360 + 16 * i;
    HistogramBar bar = histogramBar(x, x + 14, barTop(count, peak), barColour(i));
    const QString countText = numberText(count);
    bar.value = BarLabel{{x + kResults[i].labelOffset, kValueLabelBaseline}, QLatin1String(kResults[i].label)};
    // Shifts the count left by 4 pixels per digit to centre it: over the first bar, "7" starts at
    // 364 and "12" at 360.
    bar.count = BarLabel{{x + 8 - 4 * int(countText.size()), countLabelBaseline(count, peak)}, countText};
    layout.bars.push_back(bar);
  }
  return layout;
}

platform::DrawSteps teeShotPanelSteps(const StatisticsInput& input) {
  return panelSteps(teeShotPanelLayout(teeShotPanelFigures(input, pageRounds(input))));
}

}  // namespace statistics::page
