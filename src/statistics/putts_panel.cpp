/*
 * Tallies the putts of the chosen holes over the rounds and lays the tally out as a text block and
 * a row of bars. puttsPanelSteps runs the stages in order: page rounds, figures, layout. The
 * figures carry the state of the putts box along, because the layout picks its first bar by it.
 */
#include "statistics/putts_panel.h"

#include <algorithm>

namespace statistics::page {

PuttsFigures puttsPanelFigures(const StatisticsInput& input, const PageRounds& rounds) {
  PuttsFigures f;
  f.include0Putts = input.include0Putts;
  const std::vector<int> holes = holesOf(input.holes);
  for (const PageRound& round : rounds.rounds) {
    for (int hole : holes) {
      if (!round.counts(hole) || !round.played(hole)) continue;
      const int putts = round.putts[size_t(hole - 1)];
      // This test has to stay ahead of the tally, as putts indexes the histogram below without
      // another check.
      if (!isCountedPutts(putts, input.include0Putts)) continue;
      ++f.holesCounted;
      // The start value of 999 gives way to the first counted hole; with no hole counted it
      // remains, and the layout returns before printing it.
      f.best = std::min(f.best, putts);
      f.worst = std::max(f.worst, putts);
      f.total += putts;
      ++f.histogram[size_t(putts)];
    }
  }
  return f;
}

PanelLayout puttsPanelLayout(const PuttsFigures& f) {
  const BarLabel title{{695, kTitleBaseline}, QStringLiteral("Putts Per Hole")};
  if (f.holesCounted <= 0) return emptyPanel(title, {680, kFiguresBaseline}, kPuttsBand);

  PanelLayout layout;
  layout.title = title;
  layout.band = kPuttsBand;
  layout.texts.push_back(TextBlock{
      {680, kFiguresBaseline},
      {QStringLiteral("Holes Counted : ") + numberText(f.holesCounted),
       QStringLiteral("Best Putts : ") + numberText(f.best), QStringLiteral("Worst Putts : ") + numberText(f.worst),
       QStringLiteral("Total Putts : ") + numberText(double(f.total)),
       QStringLiteral("Average Putts : ") + averageText(f.average())}});

  const int peak = *std::max_element(f.histogram.begin(), f.histogram.end());
  // The highest number of putts that occurred ends the row of bars; lower numbers get a bar even
  // when their count is 0.
  int highest = 0;
  for (int v = kHistogramValues - 1; v >= 0; --v)
    if (f.histogram[size_t(v)] > 0) {
      highest = v;
      break;
    }
  const int first = f.include0Putts ? 0 : 1;
  // Both ends are included: a highest of 4 gives 5 bars from 0, or 4 bars from 1.
  const int bars = highest - first + 1;
  const int step = barStep(140, bars);
  for (int k = 0; k < bars; ++k) {
    const int v = first + k;
    const int count = f.histogram[size_t(v)];
    const int left = 670 + step * k;
    // The right edge stops 2 short of the next bar: with a step of 28 the first bar spans 670 to
    // 696 and the second starts at 698.
    HistogramBar bar = histogramBar(left, 668 + step * (k + 1), barTop(count, peak),
                                    k % 2 == 0 ? QColor(255, 150, 0) : QColor(200, 100, 0));
    const QString countText = numberText(count);
    bar.value = BarLabel{{wholePixel(left + step / 2.0 - 4), kValueLabelBaseline}, numberText(v)};
    bar.count =
        BarLabel{{wholePixel(left + step / 2.0 - 4.0 * countText.size()), countLabelBaseline(count, peak)}, countText};
    layout.bars.push_back(bar);
  }
  return layout;
}

platform::DrawSteps puttsPanelSteps(const StatisticsInput& input) {
  return panelSteps(puttsPanelLayout(puttsPanelFigures(input, pageRounds(input))));
}

}  // namespace statistics::page
