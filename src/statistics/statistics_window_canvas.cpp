/*
 * Keeps an off-screen image that drawing calls change at once and paint events merely copy to the
 * widget. Drawing adds to what is there, so a caller starts with clear(), which also fits the
 * image to the widget's size and pixel ratio.
 */
#include "statistics/statistics_window_canvas.h"

#include <QPainter>

#include "statistics/statistics_inputs.h"

namespace statistics {

StatisticsCanvas::StatisticsCanvas(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(kGraphPictureSize);
  clear();
}

void StatisticsCanvas::clear() {
  const qreal ratio = pixelRatio();
  if (backing_.deviceIndependentSize() != QSizeF(size()) || backing_.devicePixelRatio() != ratio) {
    backing_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    backing_.setDevicePixelRatio(ratio);
  }
  backing_.fill(palette().color(QPalette::Window));
  update();
}

void StatisticsCanvas::drawPicture(const QImage& picture) {
  QPainter p(&backing_);
  p.drawImage(QPoint(0, 0), picture);
  update();
}

void StatisticsCanvas::drawSteps(const platform::DrawSteps& steps) {
  QPainter p(&backing_);
  platform::paintSteps(p, steps);
  update();
}

void StatisticsCanvas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(QPoint(0, 0), backing_);
}

void StatisticsCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A hidden widget gets its resize event on being shown. If clear() has already fitted the image
  // by then, the sizes match and the drawing survives.
  if (backing_.deviceIndependentSize() != QSizeF(size())) clear();
}

QImage pictureOfSteps(const platform::DrawSteps& steps, qreal pixelRatio) {
  QImage picture(kGraphPictureSize * pixelRatio, QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(pixelRatio);
  picture.fill(Qt::white);
  QPainter p(&picture);
  platform::paintSteps(p, steps);
  return picture;
}

}  // namespace statistics
