#pragma once
// Positioned drawing steps and their one renderer. Pages, graphs and
// printouts are computed as steps, tested as data, and painted by paintSteps
// onto a QImage, a QPicture or a printer page alike.
#include <QColor>
#include <QPicture>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <variant>
#include <vector>

class QFont;
class QFontMetricsF;
class QPainter;

namespace platform {

struct TextStyle {
  QString family;  // empty: the application font's family
  int pixelSize = 12;
  bool bold = false;
  bool operator==(const TextStyle&) const = default;
};

// One line of text whose baseline starts at `baseline`. With a width, a
// longer text ends in an ellipsis within it. A turned text is given a
// quarter turn and reads upwards from `baseline`, its line centred on the
// column of that point.
struct DrawText {
  QPoint baseline;
  QString text;
  TextStyle style;
  QColor colour = Qt::black;
  int width = 0;
  bool turned = false;
  bool operator==(const DrawText&) const = default;
};

struct FillRect {
  QRect rect;
  QColor colour;
  bool operator==(const FillRect&) const = default;
};

// A one-pixel outline just inside `rect`.
struct FrameRect {
  QRect rect;
  QColor colour;
  bool operator==(const FrameRect&) const = default;
};

struct FillPolygon {
  QPolygon points;
  QColor colour;
  bool operator==(const FillPolygon&) const = default;
};

struct DrawLine {
  QPoint from;
  QPoint to;
  QColor colour;
  bool operator==(const DrawLine&) const = default;
};

using DrawStep = std::variant<DrawText, FillRect, FrameRect, FillPolygon, DrawLine>;
using DrawSteps = std::vector<DrawStep>;

// The font of a style (pixel sized, so pictures and pages measure alike).
QFont fontOf(const TextStyle& style);

// The rectangle a text takes: its advance wide, from the font's ascent above
// the baseline down to its descent below; for a turned text, its advance
// high above `baseline` and the font's height wide, centred on it.
QRectF textRect(const DrawText& text);
QRectF textRect(const DrawText& text, const QFontMetricsF& metrics);

// Gives every level text the width up to the next text on its baseline, or
// up to `rightEdge`, less `gap`.
void fitTextsToTheirLines(DrawSteps& steps, int rightEdge, int gap);

// Paints the steps in order, without antialiasing of rectangles and lines.
void paintSteps(QPainter& painter, const DrawSteps& steps);

// The steps recorded as a vector picture whose bounding rectangle is the
// page of `size` (for printing, see platform/printing.h).
QPicture recordSteps(const DrawSteps& steps, QSize size);

}  // namespace platform
