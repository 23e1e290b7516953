#include "statistics/page_layout.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "rules/number_text.h"

namespace statistics::page {

// Ten pixels is the small system font's size on a 96 dpi screen; the texts of
// every panel fit their bands at this size.
platform::TextStyle pageTextStyle(bool bold) { return platform::TextStyle{QString(), 10, bold}; }

int pageLineSpacing() { return QFontMetrics(platform::fontOf(pageTextStyle())).lineSpacing(); }

int wholePixel(double position) { return rules::wholeNumber(position); }

namespace {
double roundedTo(double value, double scale) { return std::round(value * scale) / scale; }
}  // namespace

int roundedPercent(int count, int total) {
  if (total <= 0) return 0;
  return rules::wholeNumber(roundedTo(double(count) / double(total) * 100.0, 1.0));
}

QString averageText(double average) {
  QString text = QString::number(roundedTo(average, 100.0), 'f', 2);
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  return text;
}

QString numberText(double value) { return rules::realNumberText(value); }

int barTop(int count, int peak) {
  if (peak <= 0) return kBarBase;
  return wholePixel(kBarBase - double(kFullBarHeight) * count / peak);
}

int countLabelBaseline(int count, int peak) {
  if (peak <= 0) return kBarBase - 2;
  return wholePixel(kBarBase - 2 - double(kFullBarHeight) * count / peak);
}

int barStep(int span, int bars) { return bars > 0 ? std::max(1, span / bars) : span; }

HistogramBar histogramBar(int left, int right, int top, const QColor& colour) {
  HistogramBar bar;
  bar.rect = QRect(left, top, std::max(right - left, 1), kBarBase - top);
  bar.colour = colour;
  return bar;
}

PanelLayout emptyPanel(const BarLabel& title, QPoint messageAt) {
  PanelLayout layout;
  layout.title = title;
  layout.texts.push_back(TextBlock{messageAt, {kNoStatistics}});
  return layout;
}

platform::DrawSteps panelSteps(const PanelLayout& layout) {
  platform::DrawSteps steps;
  const platform::TextStyle bold = pageTextStyle(true);
  const platform::TextStyle plain = pageTextStyle();
  steps.push_back(platform::DrawText{layout.title.baseline, layout.title.text, bold, kTextColour});
  const int spacing = pageLineSpacing();
  for (const TextBlock& block : layout.texts)
    for (int i = 0; i < block.lines.size(); ++i)
      steps.push_back(platform::DrawText{block.baseline + QPoint(0, i * spacing), block.lines[i], plain, kTextColour});
  for (const HistogramBar& bar : layout.bars) {
    steps.push_back(platform::FillRect{bar.rect, bar.colour});
    steps.push_back(platform::DrawText{bar.value.baseline, bar.value.text, plain, kLabelColour});
    steps.push_back(platform::DrawText{bar.count.baseline, bar.count.text, plain, kLabelColour});
  }
  return steps;
}

}  // namespace statistics::page
