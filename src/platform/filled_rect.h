#pragma once
#include <QColor>
#include <QWidget>

namespace platform {

// A rectangle control: a fill and a border of a given width.
class FilledRect : public QWidget {
 public:
  FilledRect(QColor fill, int borderWidth, QColor border, QWidget* parent = nullptr)
      : QWidget(parent), fill_(fill), border_(border), borderWidth_(borderWidth) {}
  QColor fill() const { return fill_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor fill_;
  QColor border_;
  int borderWidth_;
};

}  // namespace platform
