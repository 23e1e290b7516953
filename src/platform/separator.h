#pragma once
#include <QFrame>

namespace platform {

// A separator control: a sunken horizontal line across `geometry`.
class Separator : public QFrame {
 public:
  Separator(const QRect& geometry, QWidget* parent);
};

}  // namespace platform
