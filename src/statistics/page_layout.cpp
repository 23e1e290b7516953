/*
 * Provides the pixel and rounding arithmetic of the panels and renders their layouts. Rendering
 * first places titles and figures, then registers the bars as obstacles, and only then places the
 * bar labels, so that these can avoid what is already there. Steps are emitted at the end from the
 * placed texts, panel by panel. The results of each stage are matched to their panel by position.
 */
#include "statistics/page_layout.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "statistics/statistics_inputs.h"

#include "rules/number_text.h"

namespace statistics::page {

platform::TextStyle pageTextStyle(bool bold) { return statisticsTextStyle(bold); }

// The font's whole height, so the boxes of two lines never overlap.
int pageLineSpacing() {
  const QFontMetricsF metrics(platform::fontOf(pageTextStyle()));
  // Rounded up so that the lines can't creep into each other; a font with negative leading would
  // otherwise pull them together.
  return int(std::ceil(metrics.ascent() + metrics.descent() + std::max(metrics.leading(), 0.0)));
}

int wholePixel(double position) { return rules::wholeNumber(position); }

namespace {
double roundedTo(double value, double scale) { return std::round(value * scale) / scale; }
}  // namespace

int roundedPercent(int count, int total) {
  if (total <= 0) return 0;
  // 2 of 3 gives 66.67 and so 67, and 1 of 8 gives 12.5 and so 13. The value is already whole when
  // it is converted, so dropping the fraction loses nothing.
  return rules::wholeNumber(roundedTo(double(count) / double(total) * 100.0, 1.0));
}

QString averageText(double average) {
  // The two fixed decimals guarantee a point, which stops the removal of zeros: "10.00" becomes
  // "10." and then "10", not "1". An average of 5/3 gives "1.67".
  QString text = QString::number(roundedTo(average, 100.0), 'f', 2);
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  return text;
}

QString numberText(double value) { return rules::realNumberText(value); }

int barTop(int count, int peak) {
  if (peak <= 0) return kBarBase;
  // A count of 3 with a peak of 4 gives 136 - 75 = 61. The peak itself reaches 36, and a count of
  // 0 stays on the base.
  return wholePixel(kBarBase - double(kFullBarHeight) * count / peak);
}

int countLabelBaseline(int count, int peak) {
  if (peak <= 0) return kBarBase - 2;
  return wholePixel(kBarBase - 2 - double(kFullBarHeight) * count / peak);
}

// The division drops the remainder, so 170 pixels for 12 bars give a pitch of 14. With more bars
// than pixels the pitch stays 1 and the bars run past the span.
int barStep(int span, int bars) { return bars > 0 ? std::max(1, span / bars) : span; }

HistogramBar histogramBar(int left, int right, int top, const QColor& colour) {
  HistogramBar bar;
  // The width is right minus left, so the column at `right` is not part of the bar.
  bar.rect = QRect(left, top, std::max(right - left, 1), kBarBase - top);
  bar.colour = colour;
  return bar;
}

PanelLayout emptyPanel(const BarLabel& title, QPoint messageAt, PanelBand band) {
  PanelLayout layout;
  layout.title = title;
  layout.band = band;
  layout.texts.push_back(TextBlock{messageAt, {kNoStatistics}});
  return layout;
}

namespace {

struct FittedPanel {
  platform::DrawText title;
  std::vector<platform::DrawText> lines;
  PlacedHistogram labels;
};

platform::DrawText textOf(const BarLabel& label, bool bold, const QColor& colour) {
  return platform::DrawText{label.baseline, label.text, pageTextStyle(bold), colour};
}

}  // namespace

platform::DrawSteps panelSteps(const std::vector<const PanelLayout*>& layouts) {
  // One placer serves all panels, so a text of one panel is also known when its neighbour's labels
  // are placed.
  TextPlacer placer(QRect(QPoint(0, 0), kGraphPictureSize));
  std::vector<FittedPanel> fitted(layouts.size());
  const int spacing = pageLineSpacing();
  for (size_t p = 0; p < layouts.size(); ++p) {
    const PanelLayout& layout = *layouts[p];
    fitted[p].title = placer.placeFixed(textOf(layout.title, true, kTextColour), layout.band.right);
    for (const TextBlock& block : layout.texts)
      for (int i = 0; i < block.lines.size(); ++i)
        fitted[p].lines.push_back(placer.placeFixed(
            textOf(BarLabel{block.baseline + QPoint(0, i * spacing), block.lines[i]}, false, kTextColour),
            layout.band.right));
  }
  // Bars of all panels are registered before any label is placed, as a label may come close to the
  // bars of the next panel.
  for (const PanelLayout* layout : layouts)
    for (const HistogramBar& bar : layout->bars) placer.addShape(QRectF(bar.rect));
  // The bar labels of every panel in one size.
  std::vector<BarHistogram> histograms(layouts.size());
  for (size_t p = 0; p < layouts.size(); ++p) {
    const PanelLayout& layout = *layouts[p];
    BarHistogram& h = histograms[p];
    h.left = layout.band.left;
    h.right = layout.band.right;
    // Uses the title as placed, not as laid out, since placing may change it.
    h.ceiling = platform::textRect(fitted[p].title).bottom();
    for (const HistogramBar& bar : layout.bars) {
      h.bars.push_back(QRectF(bar.rect));
      h.colours.push_back(bar.colour);
      h.values.push_back(textOf(bar.value, false, kLabelColour));
      h.counts.push_back(textOf(bar.count, false, kLabelColour));
    }
  }
  // A separate call per panel would let each settle on its own label size.
  std::vector<PlacedHistogram> placed = placer.placeHistograms(histograms);
  for (size_t p = 0; p < layouts.size(); ++p) fitted[p].labels = std::move(placed[p]);

  platform::DrawSteps steps;
  for (size_t p = 0; p < layouts.size(); ++p) {
    const FittedPanel& f = fitted[p];
    steps.push_back(f.title);
    for (const platform::DrawText& line : f.lines) steps.push_back(line);
    for (const HistogramBar& bar : layouts[p]->bars) steps.push_back(platform::FillRect{bar.rect, bar.colour});
    // Values and counts were added in bar order above, so index i belongs to the same bar in both
    // lists.
    for (size_t i = 0; i < layouts[p]->bars.size(); ++i) {
      steps.push_back(f.labels.values[i]);
      steps.push_back(f.labels.counts[i]);
    }
  }
  return steps;
}

platform::DrawSteps panelSteps(const PanelLayout& layout) { return panelSteps(std::vector{&layout}); }

}  // namespace statistics::page
