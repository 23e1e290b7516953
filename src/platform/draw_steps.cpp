#include "platform/draw_steps.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

namespace platform {

QFont fontOf(const TextStyle& style) {
  QFont font = QGuiApplication::font();
  if (!style.family.isEmpty()) font.setFamily(style.family);
  font.setPixelSize(style.pixelSize > 0 ? style.pixelSize : 1);
  font.setBold(style.bold);
  return font;
}

int textWidth(const QString& text, const TextStyle& style) {
  return QFontMetrics(fontOf(style)).horizontalAdvance(text);
}

namespace {

struct Painting {
  QPainter& p;
  void operator()(const DrawText& s) const {
    p.setFont(fontOf(s.style));
    p.setPen(s.colour);
    p.drawText(s.baseline, s.text);
  }
  void operator()(const FillRect& s) const { p.fillRect(s.rect, s.colour); }
  void operator()(const FrameRect& s) const {
    if (s.rect.width() <= 0 || s.rect.height() <= 0) return;
    p.setPen(Qt::NoPen);
    const QRect r = s.rect;
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), s.colour);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), s.colour);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), s.colour);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), s.colour);
  }
  void operator()(const FillPolygon& s) const {
    p.setPen(Qt::NoPen);
    p.setBrush(s.colour);
    p.drawPolygon(s.points);
    p.setBrush(Qt::NoBrush);
  }
  void operator()(const DrawLine& s) const {
    p.setPen(s.colour);
    p.drawLine(s.from, s.to);
  }
};

}  // namespace

void paintSteps(QPainter& painter, const DrawSteps& steps) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  const Painting paint{painter};
  for (const DrawStep& step : steps) std::visit(paint, step);
  painter.restore();
}

}  // namespace platform
