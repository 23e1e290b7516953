#pragma once
// The preferences window's toolbar: "About", "Settings" and "Defaults"
// centred between two flexible spaces.
#include <QToolBar>

class QAction;

namespace preferences {

class TopToolBar : public QToolBar {
  Q_OBJECT
 public:
  explicit TopToolBar(QWidget* parent = nullptr);

  // Items in order from left to right; each is named as its property.
  QAction* leftSpace = nullptr;  // flexible space
  QAction* About = nullptr;
  QAction* Settings = nullptr;
  QAction* Defaults = nullptr;
  QAction* rightSpace = nullptr;  // flexible space
};

}  // namespace preferences
