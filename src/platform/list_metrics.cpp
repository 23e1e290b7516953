#include "platform/list_metrics.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
int rowHeightForOneFont(const QFont& font) {
  const QFontMetrics metrics(font);
  // Marks above capitals rise beyond the font's ascent in many fonts; a
  // centred line needs that room at both ends, and a pixel more each side.
  const QRect ink = metrics.boundingRect(QString::fromUtf8("ÁÉÎÖÜÇÅŻjgpqy|"));
  const int over = std::max({0, -ink.top() - metrics.ascent(), ink.top() + ink.height() - metrics.descent()});
  return metrics.height() + 2 * (over + 1);
}
}  // namespace

int rowHeightForFont(const QFont& font) {
  QFont bold = font;
  bold.setBold(true);
  return std::max(rowHeightForOneFont(font), rowHeightForOneFont(bold));
}

TextWidths::TextWidths(const QFont& font) : metrics_(font) {
  for (char16_t c = 32; c < 128; ++c) ascii_[c] = metrics_.horizontalAdvance(QChar(c));
}

int TextWidths::width(QStringView text) const {
  qreal sum = 0;
  for (const QChar c : text) {
    // Other scripts are shaped, not summed.
    if (c.unicode() >= 128 || c.unicode() < 32) return int(std::ceil(metrics_.horizontalAdvance(text.toString())));
    sum += ascii_[c.unicode()];
  }
  return int(std::ceil(sum));
}

}  // namespace platform
