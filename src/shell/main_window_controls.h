#pragma once
// Small controls of the main window: the course summary box, its switch and
// the splitter grip.
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace shell {

// A one-line label whose text, when too wide, is shortened with an ellipsis
// before an ending that stays whole (a course name before its par).
class ElidedTitle : public QLabel {
 public:
  using QLabel::QLabel;
  void setTitle(const QString& text, int keptEnding);
  // The text as it is painted at the label's width.
  QString shownText() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int keptEnding_ = 0;
};
QString elidedTitle(const QString& text, int keptEnding, const QFontMetrics& metrics, int width);

// A multi-line label that shows its lines kSummaryLineHeight apart from its
// top edge and reports pointer moves and presses in its own coordinates.
class CourseSummaryBox : public QWidget {
 public:
  explicit CourseSummaryBox(QWidget* parent = nullptr);
  void setText(const QString& text);
  QString text() const { return text_; }
  void setMouseMoveHandler(std::function<void(int x, int y)> handler) { mouseMoveHandler_ = std::move(handler); }
  void setMouseDownHandler(std::function<void(int x, int y)> handler) { mouseDownHandler_ = std::move(handler); }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QString text_;
  std::function<void(int x, int y)> mouseMoveHandler_;
  std::function<void(int x, int y)> mouseDownHandler_;
};

// A canvas with a backdrop picture.
class SummarySwitch : public QWidget {
 public:
  explicit SummarySwitch(QWidget* parent = nullptr);
  void setBackdrop(const QPixmap* picture);
  const QPixmap* backdrop() const { return backdrop_; }
  void setMouseDownHandler(std::function<void()> handler) { mouseDownHandler_ = std::move(handler); }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const QPixmap* backdrop_ = nullptr;
  std::function<void()> mouseDownHandler_;
};

// The splitter grip: takes a press and reports drags by the pointer's
// position in its window's content.
class SplitterGrip : public QWidget {
 public:
  explicit SplitterGrip(QWidget* parent = nullptr);
  void setDragHandler(std::function<void(int contentX)> handler) { dragHandler_ = std::move(handler); }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  std::function<void(int contentX)> dragHandler_;
};

}  // namespace shell
