#pragma once
// What the five panels of the hole-by-hole page share: their baselines and
// colours, the one rule for whole pixels, the one rule for rounding shares
// and averages, and a panel laid out as plain data (title, text blocks,
// histogram bars with their labels) that one renderer turns into steps.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/draw_steps.h"
#include "statistics/counted_values.h"
#include "statistics/text_fitting.h"

namespace statistics::page {

inline constexpr int kTitleBaseline = 16;
inline constexpr int kBarBase = 136;        // every bar stands on this line
inline constexpr int kFullBarHeight = 100;  // the bar of the peak count
inline constexpr int kValueLabelBaseline = 151;
inline constexpr int kFiguresBaseline = 170;
// Values 0-99 have a counter in the strokes and putts histograms.
inline constexpr int kHistogramValues = kCountedValues;

inline const QColor kTextColour{0, 0, 0};
inline const QColor kLabelColour{100, 100, 100};
inline const QString kNoStatistics = QStringLiteral("No statistics to display.");

// The page's text style (statisticsTextStyle), normal or bold.
platform::TextStyle pageTextStyle(bool bold = false);
// Distance between the baselines of two lines of a text block: the whole
// height of the font.
int pageLineSpacing();

// A position worked out in real arithmetic as a whole pixel: the fraction
// is dropped toward zero.
int wholePixel(double position);
// count / total x 100 to the nearest whole number, halves away from zero.
int roundedPercent(int count, int total);
// A non-negative average with at most two decimals, rounded like the shares,
// without trailing zeros: "1.67", "4.5", "2".
QString averageText(double average);
// The general number form: "12", "-3", "4.5".
QString numberText(double value);

// The top of the bar of a count; flat (the base) when the peak is not above 0.
int barTop(int count, int peak);
// The baseline of a bar's count label, 2 pixels above its top.
int countLabelBaseline(int count, int peak);
// The pitch of `bars` bars over `span` pixels in whole pixels, at least 1.
int barStep(int span, int bars);
// A value the strokes and putts histograms hold: a whole number 0-99.
inline bool isHistogramValue(double value) { return isCountedValue(value); }

// Lines drawn one under the other, the first with its baseline at `baseline`.
struct TextBlock {
  QPoint baseline;
  QStringList lines;
  bool operator==(const TextBlock&) const = default;
};

struct BarLabel {
  QPoint baseline;
  QString text;
  bool operator==(const BarLabel&) const = default;
};

// A filled bar from its top down to kBarBase, with the value it stands for
// below the base and its count above its top, both given where the page's
// rule of 8 pixels a character puts them.
struct HistogramBar {
  QRect rect;
  QColor colour;
  BarLabel value;
  BarLabel count;
  bool operator==(const HistogramBar&) const = default;
};

// The columns of the page a panel's texts stay within.
struct PanelBand {
  int left = 0;
  int right = 810;  // the first column past the band
};
inline constexpr PanelBand kStrokesBand{0, 178};
inline constexpr PanelBand kSecondBand{180, 350};  // strokes versus par or Stableford points
inline constexpr PanelBand kTeeShotBand{340, 528};
inline constexpr PanelBand kGreenBand{530, 668};
inline constexpr PanelBand kPuttsBand{670, 810};

struct PanelLayout {
  BarLabel title;                  // bold, black
  std::vector<TextBlock> texts;    // black: the figures or the empty message
  std::vector<HistogramBar> bars;  // each followed by its two grey labels
  PanelBand band;
};

// The bar from x `left` to `right` (at least one pixel wide) and from `top`
// down to the base.
HistogramBar histogramBar(int left, int right, int top, const QColor& colour);
// The title and the empty message of a panel that counted nothing.
PanelLayout emptyPanel(const BarLabel& title, QPoint messageAt, PanelBand band);

// The one renderer of the panels of a page: per panel its title, texts, its
// bars, then the labels of each bar. Every text is placed by its measured width
// (text_fitting.h): first the titles and figures, then the value and count
// labels of every panel in one size, each in its bar's slot and clear of
// every bar and text.
platform::DrawSteps panelSteps(const std::vector<const PanelLayout*>& layouts);
platform::DrawSteps panelSteps(const PanelLayout& layout);

}  // namespace statistics::page
