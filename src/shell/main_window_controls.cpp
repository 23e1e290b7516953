/*
 * Paints the main window's small custom widgets and passes their mouse events to handlers set by
 * the owner. A handler may be unset, in which case the event has no further effect. Text is
 * shortened at paint time from the current width, so the stored strings stay whole and a resize
 * needs no recalculation. The summary box reports positions in its own coordinates, while the
 * splitter grip converts them to its parent's.
 */
#include "shell/main_window_controls.h"

#include "platform/fonts.h"
#include "shell/course_summary_links.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace shell {

QString elidedTitle(const QString& text, int keptEnding, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(text) <= width) return text;
  // Clamping keeps the ending within the text, so the left part below never gets a negative
  // length.
  keptEnding = std::clamp(keptEnding, 0, int(text.size()));
  const QString ending = text.right(keptEnding);
  // With a width of 100 and an ending 30 wide, 70 remain for the shortened start. When the ending
  // alone fills the width, the whole text is shortened instead and the ending is not kept.
  const int room = width - metrics.horizontalAdvance(ending);
  if (room <= 0) return metrics.elidedText(text, Qt::ElideRight, width);
  return metrics.elidedText(text.left(text.size() - keptEnding), Qt::ElideRight, room) + ending;
}

void ElidedTitle::setTitle(const QString& text, int keptEnding) {
  keptEnding_ = keptEnding;
  setText(text);
  // The tooltip holds the full text, so a shortened title can still be read.
  setToolTip(text);
}

QString ElidedTitle::shownText() const {
  return elidedTitle(text(), keptEnding_, fontMetrics(), contentsRect().width());
}

void ElidedTitle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(contentsRect(), int(alignment()) | Qt::TextSingleLine, shownText());
}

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
  // Lines are separated by a carriage return (13), not a line feed.
  const QStringList lines = text_.split(QChar(13));
  for (int i = 0; i < lines.size(); ++i) {
    const QRect line(0, i * kSummaryLineHeight, width(), kSummaryLineHeight);
    p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               p.fontMetrics().elidedText(lines[i], Qt::ElideRight, width()));
  }
}

void CourseSummaryBox::mouseMoveEvent(QMouseEvent* event) {
  if (mouseMoveHandler_) mouseMoveHandler_(event->position().toPoint().x(), event->position().toPoint().y());
}

void CourseSummaryBox::mousePressEvent(QMouseEvent* event) {
  if (mouseDownHandler_) mouseDownHandler_(event->position().toPoint().x(), event->position().toPoint().y());
}

SummarySwitch::SummarySwitch(QWidget* parent) : QWidget(parent) {
  setToolTip(QStringLiteral("Show alternative course summary information."));
  setCursor(Qt::ArrowCursor);
}

void SummarySwitch::setBackdrop(const QPixmap* picture) {
  // Just the pointer is kept, so the picture must outlive this widget or be replaced first.
  backdrop_ = picture;
  update();
}

void SummarySwitch::paintEvent(QPaintEvent*) {
  if (!backdrop_) return;
  QPainter p(this);
  p.drawPixmap(rect(), *backdrop_);
}

void SummarySwitch::mousePressEvent(QMouseEvent* event) {
  // Accepting the press keeps it from travelling on to the parent widget.
  event->accept();
  if (mouseDownHandler_) mouseDownHandler_();
}

SplitterGrip::SplitterGrip(QWidget* parent) : QWidget(parent) { setCursor(Qt::SizeHorCursor); }

void SplitterGrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(100, 100, 100));
}

void SplitterGrip::mousePressEvent(QMouseEvent* event) { event->accept(); }

void SplitterGrip::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton) || !dragHandler_ || !parentWidget()) return;
  // The grip moves while it is dragged, so a position in its own coordinates would shift with it.
  // The parent's coordinates stay put.
  dragHandler_(mapTo(parentWidget(), event->position().toPoint()).x());
}

}  // namespace shell
