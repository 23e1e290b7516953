/*
 * Counts tee-shot results per hole and category, then draws each count as a share of the hole's
 * samples. The category number ties the parts together: it is the column in the counts, the
 * position of the bar in its group and the index into the colour and legend table. Bars go into
 * the steps first, then hole labels, title and legend, and the texts are fitted once all of them
 * are there.
 */
#include "statistics/graph_tee_shot.h"

#include "platform/cell_table.h"
#include "rules/hole_label.h"
#include "statistics/tee_shot_panel.h"
#include "statistics/working_list.h"

namespace statistics::graph {
namespace {

struct Category {
  const char* legend;
  QColor colour;
  int legendOffset;  // of the square from the left margin
};

// Each colour is 20 darker in every component than the one before.
const std::array<Category, kTeeShotCategories>& categories() {
  // The position of an entry is its category number, so reordering the entries would give bars the
  // colour and legend of another result.
  static const std::array<Category, kTeeShotCategories> table{{
      {"Fairway", QColor(255, 220, 220), 0},
      {"Fringe", QColor(235, 200, 200), 68},
      {"Green", QColor(215, 180, 180), 136},
      {"Rough (Left)", QColor(195, 160, 160), 194},
      {"Rough (Right)", QColor(175, 140, 140), 292},
      {"Rough (Other)", QColor(155, 120, 120), 395},
      {"Bunker", QColor(135, 100, 100), 503},
      {"Water", QColor(115, 80, 80), 566},
      {"Penalty", QColor(95, 60, 60), 624},
      {"Unknown", QColor(75, 40, 40), 687},
  }};
  return table;
}

constexpr int kLegendTextGap = 13;

}  // namespace

// The panel's results, in the same order.
int teeShotCategory(QStringView code) { return page::teeShotResultOf(code); }
// The category indexes the counts array without a range check, so both sizes must change together.
static_assert(kTeeShotCategories == page::kTeeShotResults);

TeeShotFigures teeShotFigures(const platform::CellTable& workingList) {
  TeeShotFigures f;
  for (int row = 0; row < workingList.rowCount(); ++row) {
    for (int hole = 1; hole <= kHoles; ++hole) {
      // Written as a negated comparison so that a value that is not a number is skipped as well as
      // 0 and below.
      if (!(holeStrokes(workingList, row, hole) > 0)) continue;
      ++f.counts[hole - 1][teeShotCategory(workingList.cellView(row, wl::teeShot(hole)))];
      ++f.samples[hole - 1];
    }
  }
  return f;
}

platform::DrawSteps teeShotGraphSteps(const TeeShotFigures& f, int canvasWidth) {
  const Metrics m = metrics(canvasWidth, kTeeShotCategories);
  const int w = m.barWidth;
  platform::DrawSteps steps;
  for (int hole = 1; hole <= kHoles; ++hole) {
    const int samples = f.samples[hole - 1];
    if (samples <= 0) continue;
    const int g = groupLeft(m, hole);
    for (int k = 0; k < kTeeShotCategories; ++k) {
      // The first bar starts 2 pixels in and the last ends 1 pixel early, which sets the groups
      // apart. With g = 0 and w = 4 the edges are 2-6, 4-8 and so on up to 36-39; the second bar
      // is drawn later and so covers the overlap.
      const int left = k == 0 ? g + 2 : g + k * w;
      const int right = k == kTeeShotCategories - 1 ? left + w - 1 : left + w;
      // Samples are above 0 here, so the division holds. 3 of 12 rounds give 0.25, a quarter of
      // the full height.
      const int top = barTop(double(f.counts[hole - 1][k]) / samples, 1.0);
      addStep(steps, barPolygon({left, right}, kBaseline, top, categories()[k].colour));
    }
  }
  for (int hole = 1; hole <= kHoles; ++hole) {
    // Two-digit labels are wider and start 1 pixel further left.
    const int x = groupLeft(m, hole) + w + (hole < 10 ? 3 : 2);
    addStep(steps, platform::DrawText{{x, kHoleLabelY}, rules::holeLabel(hole), initialPictureStyle(), kGrey});
  }
  addTitle(steps, QStringLiteral("Tee Shot"));
  for (const Category& c : categories())
    addStep(steps,
            platform::FillRect{
                QRect(m.leftMargin + c.legendOffset, kLegendSquareY, kLegendSquareSize, kLegendSquareSize), c.colour});
  for (const Category& c : categories())
    addStep(steps, platform::DrawText{{m.leftMargin + c.legendOffset + kLegendTextGap, kLegendTextY},
                                      QString::fromLatin1(c.legend),
                                      smallSystemStyle(),
                                      kGrey});
  // The label list is empty because the bars of this graph carry no values.
  fitGraphTexts(steps, {});
  return steps;
}

}  // namespace statistics::graph
