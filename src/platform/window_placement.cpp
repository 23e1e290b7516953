#include "platform/window_placement.h"

#include <QWidget>
#include <algorithm>

namespace platform {

QRect fitWindowOnScreen(const QRect& window, const QMargins& frame, const QRect& available, const QSize& minimum) {
  const int roomWidth = available.width() - frame.left() - frame.right();
  const int roomHeight = available.height() - frame.top() - frame.bottom();
  const QSize size(std::max(std::min(window.width(), roomWidth), minimum.width()),
                   std::max(std::min(window.height(), roomHeight), minimum.height()));
  QRect outer(window.topLeft() - QPoint(frame.left(), frame.top()), size.grownBy(frame));
  if (outer.right() > available.right()) outer.moveRight(available.right());
  if (outer.bottom() > available.bottom()) outer.moveBottom(available.bottom());
  if (outer.left() < available.left()) outer.moveLeft(available.left());
  if (outer.top() < available.top()) outer.moveTop(available.top());
  return QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), size);
}

QMargins frameMarginsOf(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                  frame.bottom() - inner.bottom());
}

}  // namespace platform
