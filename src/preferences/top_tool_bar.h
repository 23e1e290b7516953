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

  // The buttons, from left to right.
  QAction* aboutItem() const { return ui_.aboutItem; }
  QAction* settingsItem() const { return ui_.settingsItem; }
  QAction* defaultsItem() const { return ui_.defaultsItem; }

 private:
  // Items in order from left to right.
  struct Controls {
    QAction* leftSpace = nullptr;  // flexible space
    QAction* aboutItem = nullptr;
    QAction* settingsItem = nullptr;
    QAction* defaultsItem = nullptr;
    QAction* rightSpace = nullptr;  // flexible space
  };

  Controls ui_;
};

}  // namespace preferences
