#pragma once
// The statistics window's canvas: drawn on directly, outside any paint
// event, and shown from the backing picture it keeps of what was drawn. The
// backing picture and the pictures drawn on it have the screen's pixel ratio,
// so the figures are as sharp as the rest of the window.
#include <QImage>
#include <QWidget>

#include "platform/draw_steps.h"

namespace statistics {

class StatisticsCanvas : public QWidget {
 public:
  explicit StatisticsCanvas(QWidget* parent = nullptr);

  // Clears the whole canvas to the window's background.
  void clear();
  // Draws a picture with its top left corner at (0, 0), at its own size.
  void drawPicture(const QImage& picture);
  void drawSteps(const platform::DrawSteps& steps);
  // What the canvas shows.
  const QImage& backing() const { return backing_; }
  // The pixel ratio its pictures are drawn at.
  qreal pixelRatio() const { return devicePixelRatioF(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage backing_;
};

// A new picture of the page or a graph: white, of kGraphPictureSize at the
// given pixel ratio, with the steps drawn in it.
QImage pictureOfSteps(const platform::DrawSteps& steps, qreal pixelRatio = 1);

}  // namespace statistics
