#pragma once
#include <QApplication>
#include <QFont>

namespace platform {
// The platform's small system font: the user-interface font a size smaller.
inline QFont smallSystemFont(bool bold = false) {
  QFont font = QApplication::font();
  font.setPointSizeF(font.pointSizeF() * 0.85);
  font.setBold(bold);
  return font;
}
}  // namespace platform
