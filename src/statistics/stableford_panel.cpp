/*
 * Scores the chosen holes of each round by the shared Stableford rules, collects the points in a
 * histogram and lays that out as text and bars. The histogram is the only record of the points:
 * total, best, worst and average are worked out from it on demand. stablefordPanelSteps runs page
 * rounds, figures and layout in that order.
 */
#include "statistics/stableford_panel.h"

#include <algorithm>

#include "rules/scoring_rules.h"

namespace statistics::page {

int StablefordFigures::totalPoints() const {
  int total = 0;
  // Each points value is weighted by its holes: 3 holes of 2 points and 1 hole of 4 give 10, an
  // average of 2.5.
  for (int p = 0; p <= kMostPoints; ++p) total += p * histogram[size_t(p)];
  return total;
}

int StablefordFigures::bestPoints() const {
  for (int p = kMostPoints; p >= 0; --p)
    if (histogram[size_t(p)] > 0) return p;
  // An empty histogram also gives 0, the same as holes that all scored 0; holesCounted tells the
  // two apart.
  return 0;
}

int StablefordFigures::worstPoints() const {
  for (int p = 0; p <= kMostPoints; ++p)
    if (histogram[size_t(p)] > 0) return p;
  return 0;
}

namespace {

scoring::HoleValues asValues(const std::array<int, 18>& whole) {
  scoring::HoleValues values{};
  std::copy(whole.begin(), whole.end(), values.begin());
  return values;
}

}  // namespace

StablefordFigures stablefordPanelFigures(const StatisticsInput& input, const PageRounds& rounds) {
  StablefordFigures f;
  const std::vector<int> holes = holesOf(input.holes);
  for (const PageRound& round : rounds.rounds) {
    // Skips the card when none of the chosen holes counts, as for holes 10-18 on a nine-hole
    // course. An empty hole list is skipped here too.
    if (std::none_of(holes.begin(), holes.end(), [&](int h) { return round.counts(h); })) continue;
    // The handicap is dealt over every hole of the course, whatever the set.
    const scoring::StablefordCard card =
        scoring::stablefordCard(asValues(round.course->par), asValues(round.course->strokeIndex), round.strokes,
                                round.handicap, round.nineHole() ? 9 : 18);
    for (int hole : holes) {
      if (!round.counts(hole)) continue;
      if (!isHistogramValue(round.strokesOf(hole))) continue;
      const std::optional<int> points = card.points[size_t(hole - 1)];
      // Points outside 0-6 are dropped, not clamped, because they index the seven histogram
      // entries; such a hole is missing from holesCounted as well.
      if (!points || *points < 0 || *points > kMostPoints) continue;
      ++f.holesCounted;
      ++f.histogram[size_t(*points)];
    }
  }
  return f;
}

PanelLayout stablefordPanelLayout(const StablefordFigures& f) {
  const BarLabel title{{210, kTitleBaseline}, QStringLiteral("Stableford Points")};
  if (f.holesCounted <= 0) return emptyPanel(title, {180, kFiguresBaseline}, kSecondBand);

  PanelLayout layout;
  layout.title = title;
  layout.band = kSecondBand;
  layout.texts.push_back(TextBlock{{190, kFiguresBaseline},
                                   {QStringLiteral("Holes Counted : ") + numberText(f.holesCounted),
                                    QStringLiteral("Best Points : ") + numberText(f.bestPoints()),
                                    QStringLiteral("Worst Points : ") + numberText(f.worstPoints()),
                                    QStringLiteral("Total Points : ") + numberText(f.totalPoints()),
                                    QStringLiteral("Average Points : ") + averageText(f.average())}});

  const int peak = *std::max_element(f.histogram.begin(), f.histogram.end());
  for (int p = 0; p <= kMostPoints; ++p) {
    const int count = f.histogram[size_t(p)];
    // Bars are 22 wide at intervals of 24: the first spans 180 to 202, the last 324 to 346.
    HistogramBar bar = histogramBar(180 + 24 * p, 202 + 24 * p, barTop(count, peak),
                                    p % 2 == 0 ? QColor(150, 50, 200) : QColor(200, 100, 255));
    const QString countText = numberText(count);
    bar.value = BarLabel{{188 + 24 * p, kValueLabelBaseline}, numberText(p)};
    // The start moves left by 4 per character: a count of 15 over the 2-point bar starts at 192 +
    // 48 - 8 = 232.
    bar.count = BarLabel{{192 + 24 * p - 4 * int(countText.size()), countLabelBaseline(count, peak)}, countText};
    layout.bars.push_back(bar);
  }
  return layout;
}

platform::DrawSteps stablefordPanelSteps(const StatisticsInput& input) {
  return panelSteps(stablefordPanelLayout(stablefordPanelFigures(input, pageRounds(input))));
}

}  // namespace statistics::page
