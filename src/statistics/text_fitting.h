#pragma once
// Texts of the hole-by-hole page and the comparison graphs placed by their
// measured width. A title or a line of figures keeps its place, drawn smaller
// and then cut short where it runs out of room. Every label is written in
// full. The bar labels of a page take one size: the page's own where every
// label fits its bar's slot, else the largest down to 7 pixels at which they
// all do. A histogram whose counts are too wide for their slots has all of
// them turned a quarter, reading upwards. A count stands just above its bar,
// or inside the top of the bar where that would reach its panel's title. The
// value labels of a graph likewise take one size, and its hole labels with
// them; each keeps the place its drawing gives it within its slot, raised
// just clear of every bar and of the texts placed before it.
#include <QColor>
#include <QFontMetricsF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/draw_steps.h"

namespace statistics {

// The one text size of the page and the graphs, and the smallest a text is
// drawn at.
inline constexpr int kStatisticsTextSize = 10;
inline constexpr int kSmallestTextSize = 7;
platform::TextStyle statisticsTextStyle(bool bold = false);

// The columns a bar's labels may take.
struct LabelSlot {
  double left = 0;
  double right = 0;
  bool operator==(const LabelSlot&) const = default;
};
// The slots of a row of bars given from left to right: each bar and half the
// gap to its neighbours, the outer bars the same half gap outwards. Where two
// bars overlap, each slot ends where the other bar begins.
std::vector<LabelSlot> barSlots(const std::vector<QRectF>& bars);

// The text colour that reads best on a bar of `colour`: white on a dark bar,
// black on a light one, by its luminance.
QColor labelColourOn(const QColor& colour);

// A label at the place its drawing's rules give it, and its bar's slot.
struct HistogramLabel {
  platform::DrawText text;
  LabelSlot slot;
};

// One histogram of the page as its drawing gives it: its bars from left to
// right, and for each bar the label under it and its count above it.
struct BarHistogram {
  std::vector<QRectF> bars;
  std::vector<QColor> colours;
  std::vector<platform::DrawText> values;
  std::vector<platform::DrawText> counts;
  int left = 0;  // the columns of its panel
  int right = 0;
  double ceiling = 0;  // no count rises above this line: its title's foot
};
struct PlacedHistogram {
  std::vector<platform::DrawText> values;
  std::vector<platform::DrawText> counts;
};

class TextPlacer {
 public:
  explicit TextPlacer(const QRect& area) : area_(area) {}

  // A text that keeps its place (a title or a line of figures), drawn
  // smaller and then cut short until it ends by `right`.
  platform::DrawText placeFixed(platform::DrawText text, int right);
  // A bar or other shape that labels stay clear of.
  void addShape(const QRectF& shape) { shapes_.push_back(shape); }

  // The labels of every histogram of a page in one size, as the header
  // says. None is left out: where even 7 pixels leave no clear place, a
  // label stands where the rules put it at 7 pixels.
  std::vector<PlacedHistogram> placeHistograms(const std::vector<BarHistogram>& histograms);

  // The largest size, from the labels' own down to 7 pixels, at which every
  // label fits its slot; 7 when none does.
  int fittingSize(const std::vector<HistogramLabel>& labels, int left, int right);
  // The labels of a graph at `size`, each in its slot within the columns
  // left..right and raised clear of the shapes and texts. A label wider than
  // its slot is centred on it; one with no clear place left above it is
  // left out (nothing).
  std::vector<std::optional<platform::DrawText>> placeHistogram(const std::vector<HistogramLabel>& labels, int left,
                                                                int right, int size);

  const std::vector<QRectF>& taken() const { return taken_; }

 private:
  struct Trial;
  const QFontMetricsF& metricsOf(const platform::TextStyle& style);
  int widthOf(const platform::TextStyle& style, const QString& text);
  QRectF rectOf(const platform::DrawText& text);
  bool placeAt(const BarHistogram& histogram, int size, bool strict, Trial& trial);
  std::optional<int> raisedBaseline(int x, int baseline, qreal width, const QFontMetricsF& metrics) const;

  QRect area_;
  std::vector<QRectF> taken_;
  std::vector<QRectF> shapes_;
  std::map<std::pair<int, bool>, QFontMetricsF> metrics_;
};

}  // namespace statistics
