#include "shell/main_window_controls.h"

#include "platform/fonts.h"

#include <QMouseEvent>
#include <QPainter>

namespace shell {

CourseSummaryBox::CourseSummaryBox(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFont(platform::smallSystemFont());
}

void CourseSummaryBox::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  update();
}

void CourseSummaryBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(Qt::black);
  const QStringList lines = text_.split(QChar(13));
  for (int i = 0; i < lines.size(); ++i) {
    const QRect line(0, i * kLineHeight, width(), kLineHeight);
    p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               p.fontMetrics().elidedText(lines[i], Qt::ElideRight, width()));
  }
}

void CourseSummaryBox::mouseMoveEvent(QMouseEvent* event) {
  if (onMouseMove) onMouseMove(event->position().toPoint().x(), event->position().toPoint().y());
}

void CourseSummaryBox::mousePressEvent(QMouseEvent* event) {
  if (onMouseDown) onMouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

SummarySwitch::SummarySwitch(QWidget* parent) : QWidget(parent) {
  setToolTip(QStringLiteral("Show alternative course summary information."));
  setCursor(Qt::ArrowCursor);
}

void SummarySwitch::setBackdrop(const QPixmap* picture) {
  backdrop_ = picture;
  update();
}

void SummarySwitch::paintEvent(QPaintEvent*) {
  if (!backdrop_) return;
  QPainter p(this);
  p.drawPixmap(rect(), *backdrop_);
}

void SummarySwitch::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (onMouseDown) onMouseDown();
}

SplitterGrip::SplitterGrip(QWidget* parent) : QWidget(parent) { setCursor(Qt::SizeHorCursor); }

void SplitterGrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(100, 100, 100));
}

void SplitterGrip::mousePressEvent(QMouseEvent* event) { event->accept(); }

void SplitterGrip::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton) || !onDrag || !parentWidget()) return;
  onDrag(mapTo(parentWidget(), event->position().toPoint()).x());
}

}  // namespace shell
