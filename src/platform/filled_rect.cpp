/*
 * Fills the widget, then strokes its border on top when the width is positive.
 */
#include "platform/filled_rect.h"

#include <QPainter>

namespace platform {

void FilledRect::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), fill_);
  if (borderWidth_ > 0) {
    p.setPen(QPen(border_, borderWidth_));
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen draws one pixel beyond the rectangle's size, hence the -1.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace platform
