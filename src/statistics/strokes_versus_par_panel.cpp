/*
 * Sorts each counted hole by its strokes minus par into two arrays, one for par and above, one for
 * below, because an array index cannot be negative. The layout joins them again into one row of
 * bars running from the best difference through par to the worst. Texts and bars are both worked
 * out from the same figures, and the steps function runs the tally, the layout and the drawing in
 * that order.
 */
#include "statistics/strokes_versus_par_panel.h"

#include <algorithm>

namespace statistics::page {

StrokesVersusParFigures strokesVersusParPanelFigures(const StatisticsInput& input, const PageRounds& rounds) {
  StrokesVersusParFigures f;
  const std::vector<int> holes = holesOf(input.holes);
  for (const PageRound& round : rounds.rounds) {
    for (int hole : holes) {
      if (!round.counts(hole)) continue;
      // Holes are numbered from 1 and pars are stored from 0. An empty result means the hole is
      // left out of every figure.
      const std::optional<int> difference =
          countedDifferenceFromPar(round.strokesOf(hole), round.course->par[size_t(hole - 1)]);
      if (!difference) continue;
      const int d = *difference;
      ++f.holesCounted;
      f.best = std::min(f.best, d);
      f.worst = std::max(f.worst, d);
      f.total += d;
      // Par itself goes into the first array, so entry 0 of the second stays unused: 3 strokes on
      // a par 4 give -1 and raise under[1].
      if (d >= 0)
        ++f.over[size_t(d)];
      else
        ++f.under[size_t(-d)];
    }
  }
  return f;
}

namespace {

// "+2", "-3" or "Par" after the line's text.
QString relativeToPar(const QString& text, double value) {
  // Only the plus has to be added, since a negative number brings its own minus sign.
  if (value > 0) return text + QStringLiteral("+") + numberText(value);
  if (value < 0) return text + numberText(value);
  return text + QStringLiteral("Par");
}

// The sign is taken from the total, which has the same sign as the average, and the average is
// passed on without its minus: -3 over 2 holes passes 1.5 after a written "-".
QString averageLine(double total, double average) {
  const QString text = QStringLiteral("Average Score : ");
  if (total > 0) return text + QStringLiteral("+") + averageText(average);
  if (total < 0) return text + QStringLiteral("-") + averageText(-average);
  return text + QStringLiteral("Par");
}

// Returns 0 when no entry above 0 is filled, which leaves that side of par without bars.
int highestEntry(const std::array<int, kHistogramValues>& counts) {
  for (int d = kHistogramValues - 1; d > 0; --d)
    if (counts[size_t(d)] > 0) return d;
  return 0;
}

}  // namespace

PanelLayout strokesVersusParPanelLayout(const StrokesVersusParFigures& f) {
  const BarLabel title{{200, kTitleBaseline}, QStringLiteral("Strokes Versus Par")};
  if (f.holesCounted <= 0) return emptyPanel(title, {180, kFiguresBaseline}, kSecondBand);

  PanelLayout layout;
  layout.title = title;
  layout.band = kSecondBand;
  const double total = double(f.total);
  layout.texts.push_back(TextBlock{
      {190, kFiguresBaseline},
      {QStringLiteral("Holes Counted : ") + numberText(f.holesCounted),
       relativeToPar(QStringLiteral("Best Score : "), f.best), relativeToPar(QStringLiteral("Worst Score : "), f.worst),
       relativeToPar(QStringLiteral("Total Score : "), total), averageLine(total, f.average())}});

  // One peak serves both arrays, so bars on either side of par share a scale.
  const int peak =
      std::max(*std::max_element(f.over.begin(), f.over.end()), *std::max_element(f.under.begin(), f.under.end()));
  const int top = highestEntry(f.over);
  const int bottom = highestEntry(f.under);
  // The extra bar is par, which keeps its place even when no hole was level: a worst of 2 and a
  // best of -1 give four bars, -1 to 2.
  const int bars = top + bottom + 1;
  const int step = barStep(170, bars);
  for (int i = 0; i < bars; ++i) {
    const int v = -bottom + i;
    const int count = v >= 0 ? f.over[size_t(v)] : f.under[size_t(-v)];
    const int left = 180 + step * i;
    HistogramBar bar = histogramBar(left, 178 + step * (i + 1), barTop(count, peak),
                                    i % 2 == 1 ? QColor(200, 100, 255) : QColor(150, 50, 200));
    // Negative labels start further left to make room for the minus sign. With a step of 40, -1 in
    // the first bar starts at 190, and 0 in the second at 236.
    const int valueX = v < 0 ? wholePixel(left + step / 4.0) : v < 10 ? wholePixel(left + step / 2.0 - 4) : left;
    const QString countText = numberText(count);
    bar.value = BarLabel{{valueX, kValueLabelBaseline}, numberText(v)};
    bar.count =
        BarLabel{{wholePixel(left + step / 2.0 - 4.0 * countText.size()), countLabelBaseline(count, peak)}, countText};
    layout.bars.push_back(bar);
  }
  return layout;
}

platform::DrawSteps strokesVersusParPanelSteps(const StatisticsInput& input) {
  return panelSteps(strokesVersusParPanelLayout(strokesVersusParPanelFigures(input, pageRounds(input))));
}

}  // namespace statistics::page
