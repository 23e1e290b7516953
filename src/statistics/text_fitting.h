#pragma once
// Texts of the hole-by-hole page and the comparison graphs placed by their
// measured width: where a label fits its room clear of the texts placed
// before it, it keeps the place it was given; otherwise it is centred on its
// bar by its width, drawn smaller down to 7 pixels, then with its numbers
// shortened ("12.4k"), and last moved up or down where it may.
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

class TextPlacer {
 public:
  explicit TextPlacer(const QRect& area) : area_(area) {}

  // A text that keeps its place (a title or a line of figures), drawn
  // smaller and then shortened until it ends by `right`.
  platform::DrawText placeFixed(platform::DrawText text, int right);
  // A label whose given place centres it on `centre`: kept when it lies
  // within left..right and clear of every text placed so far, else placed
  // again as the header says; with `mayMove` also higher or lower. Nothing
  // when no place is clear.
  std::optional<platform::DrawText> placeLabel(const platform::DrawText& given, double centre, int left, int right,
                                               bool mayMove);

  const std::vector<QRectF>& taken() const { return taken_; }

 private:
  const QFontMetricsF& metricsOf(const platform::TextStyle& style);
  int widthOf(const platform::TextStyle& style, const QString& text);
  QRectF rectOf(const platform::DrawText& text);
  bool isClear(const QRectF& rect, int left, int right) const;

  QRect area_;
  std::vector<QRectF> taken_;
  std::map<std::pair<int, bool>, QFontMetricsF> metrics_;
};

}  // namespace statistics
