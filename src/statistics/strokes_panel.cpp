/*
 * Tallies stroke counts from the selected holes of each round, then turns the tally into a text
 * block and a histogram at fixed pixel positions. The layout depends on the figures alone, and the
 * steps function chains both stages and passes the result to the shared panel drawing. Nothing is
 * kept between calls.
 */
#include "statistics/strokes_panel.h"

#include <algorithm>

namespace statistics::page {

StrokesFigures strokesPanelFigures(const StatisticsInput& input, const PageRounds& rounds) {
  StrokesFigures f;
  const std::vector<int> holes = holesOf(input.holes);
  for (const PageRound& round : rounds.rounds) {
    for (int hole : holes) {
      if (!round.counts(hole)) continue;
      const double value = round.strokesOf(hole);
      // The cast to int and the histogram index below both rely on this check having passed only
      // whole numbers that fit the array.
      if (!isCountedStrokes(value)) continue;
      const int strokes = int(value);
      ++f.holesCounted;
      f.best = std::min(f.best, strokes);
      f.worst = std::max(f.worst, strokes);
      f.total += strokes;
      ++f.histogram[size_t(strokes)];
    }
  }
  return f;
}

PanelLayout strokesPanelLayout(const StrokesFigures& f) {
  const BarLabel title{{30, kTitleBaseline}, QStringLiteral("Strokes Per Hole")};
  // With nothing counted, best would still hold its starting 999, so the figures must not be
  // printed.
  if (f.holesCounted <= 0) return emptyPanel(title, {10, kFiguresBaseline}, kStrokesBand);

  PanelLayout layout;
  layout.title = title;
  layout.band = kStrokesBand;
  layout.texts.push_back(TextBlock{
      {10, kFiguresBaseline},
      {QStringLiteral("Holes Counted : ") + numberText(f.holesCounted),
       QStringLiteral("Best Score : ") + numberText(f.best), QStringLiteral("Worst Score : ") + numberText(f.worst),
       QStringLiteral("Total Score : ") + numberText(double(f.total)),
       QStringLiteral("Average Score : ") + averageText(f.average())}});

  int highest = 0;
  // Scans downwards and stops at the first value that occurred, so the bars end at the worst
  // score.
  for (int v = kHistogramValues - 1; v > 0 && highest == 0; --v)
    if (f.histogram[size_t(v)] > 0) highest = v;
  int peak = 0;
  for (int v = 1; v < kHistogramValues; ++v) peak = std::max(peak, f.histogram[size_t(v)]);
  const int step = barStep(170, highest);
  for (int v = 1; v <= highest; ++v) {
    const int n = v - 1;
    const int count = f.histogram[size_t(v)];
    const int left = step * n;
    // The right edge stops two pixels short of the next bar: with a step of 20, value 3 spans 40
    // to 58.
    HistogramBar bar = histogramBar(left, step * (n + 1) - 2, barTop(count, peak),
                                    v % 2 == 1 ? QColor(100, 255, 100) : QColor(50, 200, 50));
    const QString value = numberText(v);
    const QString countText = numberText(count);
    // Half a character is taken as 4 pixels, so with a step of 20 the label "3" starts at 46;
    // longer values start at the bar's left edge to gain room.
    const int valueX = value.size() == 1 ? wholePixel(left + step / 2.0 - 4) : left;
    bar.value = BarLabel{{valueX, kValueLabelBaseline}, value};
    bar.count =
        BarLabel{{wholePixel(left + step / 2.0 - 4.0 * countText.size()), countLabelBaseline(count, peak)}, countText};
    layout.bars.push_back(bar);
  }
  return layout;
}

platform::DrawSteps strokesPanelSteps(const StatisticsInput& input) {
  return panelSteps(strokesPanelLayout(strokesPanelFigures(input, pageRounds(input))));
}

}  // namespace statistics::page
