/*
 * Paints positioned steps and works out the room their texts take. fontOf supplies the font for
 * both jobs, which keeps textRect in agreement with what Painting draws. When texts have to share
 * a line, fitTextsToTheirLines comes first, since it stores the widths that textRect and the
 * painter then read. paintSteps hands the steps one by one to Painting, and recordSteps runs the
 * same path onto a QPicture.
 */
#include "platform/draw_steps.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>

namespace platform {

QFont fontOf(const TextStyle& style) {
  QFont font = QGuiApplication::font();
  if (!style.family.isEmpty()) font.setFamily(style.family);
  // QFont refuses a pixel size of zero or less, so such a style is drawn one pixel high.
  font.setPixelSize(style.pixelSize > 0 ? style.pixelSize : 1);
  font.setBold(style.bold);
  return font;
}

QRectF textRect(const DrawText& text) { return textRect(text, QFontMetricsF(fontOf(text.style))); }

QRectF textRect(const DrawText& text, const QFontMetricsF& metrics) {
  qreal length = metrics.horizontalAdvance(text.text);
  if (text.width > 0) length = std::min(length, qreal(text.width));
  const qreal height = metrics.ascent() + metrics.descent();
  const QPointF at(text.baseline);
  // With baseline (50, 100), ascent 10, descent 2 and advance 40 this gives left 44, top 60, width
  // 12 and height 40.
  if (text.turned) return QRectF(at.x() - height / 2, at.y() - length, height, length);
  return QRectF(at.x(), at.y() - metrics.ascent(), length, height);
}

namespace {

// std::visit picks the overload by the type a step holds, so a new type in DrawStep needs one here
// to compile. Pens carry over between steps, so an overload that strokes must set its own.
struct Painting {
  QPainter& p;
  void operator()(const DrawText& s) const {
    const QFont font = fontOf(s.style);
    p.setFont(font);
    p.setPen(s.colour);
    const QString text =
        s.width > 0 ? QFontMetrics(font, p.device()).elidedText(s.text, Qt::ElideRight, s.width) : s.text;
    if (!s.turned) {
      p.drawText(s.baseline, text);
      return;
    }
    const QFontMetricsF metrics(font);  // as textRect measures it
    p.save();
    // After the turn the ascent lies left of the baseline and the descent right of it. With ascent
    // 10 and descent 2 the shift is 4, so the line spans 6 pixels to either side of the point.
    p.translate(QPointF(s.baseline) + QPointF((metrics.ascent() - metrics.descent()) / 2, 0));
    p.rotate(-90);
    p.drawText(QPoint(0, 0), text);
    p.restore();
  }
  void operator()(const FillRect& s) const { p.fillRect(s.rect, s.colour); }
  void operator()(const FrameRect& s) const {
    if (s.rect.width() <= 0 || s.rect.height() <= 0) return;
    p.setPen(Qt::NoPen);
    const QRect r = s.rect;
    // QRect's right and bottom are the last pixels inside it, so these four strips stay within the
    // rectangle.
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

void fitTextsToTheirLines(DrawSteps& steps, int rightEdge, int gap) {
  // All lefts are gathered before a width is set, so the order of the steps doesn't matter.
  std::map<int, std::vector<int>> lefts;  // baseline -> the lefts of its texts
  for (const DrawStep& step : steps)
    if (const auto* t = std::get_if<DrawText>(&step); t && !t->turned)
      lefts[t->baseline.y()].push_back(t->baseline.x());
  for (auto& [y, xs] : lefts) std::sort(xs.begin(), xs.end());
  for (DrawStep& step : steps) {
    auto* t = std::get_if<DrawText>(&step);
    if (!t || t->turned) continue;
    const std::vector<int>& xs = lefts[t->baseline.y()];
    // upper_bound passes over texts with the same left, this one included.
    const auto next = std::upper_bound(xs.begin(), xs.end(), t->baseline.x());
    // With lefts 10 and 100, rightEdge 200 and gap 5 the widths are 85 and 95. The floor of 1
    // matters because a width of 0 means no limit.
    t->width = std::max(1, (next == xs.end() ? rightEdge : *next) - t->baseline.x() - gap);
  }
}

void paintSteps(QPainter& painter, const DrawSteps& steps) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  const Painting paint{painter};
  for (const DrawStep& step : steps) std::visit(paint, step);
  painter.restore();
}

QPicture recordSteps(const DrawSteps& steps, QSize size) {
  QPicture picture;
  QPainter painter(&picture);
  paintSteps(painter, steps);
  painter.end();
  // Set explicitly, so the empty margins of the page count and not just the area drawn on.
  picture.setBoundingRect(QRect(QPoint(0, 0), size));
  return picture;
}

}  // namespace platform
