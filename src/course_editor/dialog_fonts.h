#pragma once
// Fonts of the course editor and the delete confirmations.
#include <QApplication>
#include <QFont>

namespace course_editor {

inline QFont systemFont() { return QApplication::font(); }

inline QFont smallSystemFont() {
  QFont font = QApplication::font();
  font.setPointSizeF(font.pointSizeF() * 0.85);
  return font;
}

}  // namespace course_editor
