#pragma once
// Texts of the hole-by-hole page and the comparison graphs placed by their
// measured width. A title or a line of figures keeps its place, drawn smaller
// and then shortened where it runs out of room. The labels of one histogram
// are drawn alike: in one size, the largest down to 7 pixels at which each
// fits its bar's slot, and in one form, every number of 1,000 and more
// shortened ("12.4k") when even 7 pixels is too wide. Each label keeps the
// place its drawing gives it within its slot, raised just clear of every bar
// and of the texts placed before it.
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

// The numbers of 1,000 and more in a text shortened as people write them,
// with at most `decimals` decimals: 12372 reads "12.4k" (1) or "12k" (0),
// 2500000 reads "2.5M".
QString shortenedNumbers(const QString& text, int decimals);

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

// A label at the place its drawing's rules give it, and its bar's slot.
struct HistogramLabel {
  platform::DrawText text;
  LabelSlot slot;
};

class TextPlacer {
 public:
  explicit TextPlacer(const QRect& area) : area_(area) {}

  // A text that keeps its place (a title or a line of figures), drawn
  // smaller and then shortened until it ends by `right`.
  platform::DrawText placeFixed(platform::DrawText text, int right);
  // A bar or other shape that labels stay clear of.
  void addShape(const QRectF& shape) { shapes_.push_back(shape); }
  // The labels of one histogram as one set, as the header says, within the
  // columns left..right. A label whose slot is too narrow even for the short
  // form at 7 pixels is centred on it; one with no clear place left above
  // it is left out (nothing).
  std::vector<std::optional<platform::DrawText>> placeHistogram(const std::vector<HistogramLabel>& labels, int left,
                                                                int right);

  const std::vector<QRectF>& taken() const { return taken_; }

 private:
  const QFontMetricsF& metricsOf(const platform::TextStyle& style);
  int widthOf(const platform::TextStyle& style, const QString& text);
  QRectF rectOf(const platform::DrawText& text);
  std::optional<int> raisedBaseline(int x, int baseline, qreal width, const QFontMetricsF& metrics) const;

  QRect area_;
  std::vector<QRectF> taken_;
  std::vector<QRectF> shapes_;
  std::map<std::pair<int, bool>, QFontMetricsF> metrics_;
};

}  // namespace statistics
