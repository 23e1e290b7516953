#pragma once
// Small controls of the main window: the course summary box, its switch and
// the splitter grip.
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace shell {

// A multi-line label that shows its lines 14 pixels apart from its top edge
// and reports pointer moves and presses in its own coordinates.
class CourseSummaryBox : public QWidget {
 public:
  explicit CourseSummaryBox(QWidget* parent = nullptr);
  void setText(const QString& text);
  QString text() const { return text_; }
  std::function<void(int x, int y)> onMouseMove;
  std::function<void(int x, int y)> onMouseDown;

  static constexpr int kLineHeight = 14;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QString text_;
};

// A canvas with a backdrop picture.
class SummarySwitch : public QWidget {
 public:
  explicit SummarySwitch(QWidget* parent = nullptr);
  void setBackdrop(const QPixmap* picture);
  const QPixmap* backdrop() const { return backdrop_; }
  std::function<void()> onMouseDown;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const QPixmap* backdrop_ = nullptr;
};

// The splitter grip: takes a press and reports drags by the pointer's
// position in its window's content.
class SplitterGrip : public QWidget {
 public:
  explicit SplitterGrip(QWidget* parent = nullptr);
  std::function<void(int contentX)> onDrag;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace shell
