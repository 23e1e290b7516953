#include "platform/list_metrics.h"

#include <algorithm>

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

int TextWidths::width(const QString& text) {
  auto found = widths_.constFind(text);
  if (found == widths_.constEnd()) found = widths_.insert(text, metrics_.horizontalAdvance(text));
  return *found;
}

}  // namespace platform
