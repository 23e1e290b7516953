#pragma once
// A small bevel button with a caption or a picture and a drop-down menu.
// Its menu value is whatever it was last given or the position of the row
// last chosen, separators counted.
#include <QToolButton>
#include <functional>

class QMenu;
class QPixmap;

namespace platform {

class BevelButton : public QToolButton {
 public:
  explicit BevelButton(QWidget* parent = nullptr);

  // Builds the drop-down menu; an empty text makes a separator row.
  void setMenuRows(const QStringList& rows);
  int menuRowCount() const;
  // The text of a row; empty for separators and positions outside the menu.
  QString menuRowText(int position) const;
  int menuValue() const { return menuValue_; }
  // Taken as given, without a range check.
  void setMenuValue(int value) { menuValue_ = value; }
  // Chooses a row as the user does: sets the menu value, then runs onAction.
  // Separators and positions outside the menu are not chosen.
  bool choose(int position);

  void setCaption(const QString& caption);
  QString caption() const { return text(); }
  // The picture shown (compared by identity); nullptr shows none.
  void setPicture(const QPixmap* picture);
  const QPixmap* picture() const { return picture_; }

  // After the choice of a row.
  std::function<void()> onAction;

 private:
  void updateStyle();

  QMenu* rows_ = nullptr;
  int menuValue_ = 0;
  const QPixmap* picture_ = nullptr;
};

}  // namespace platform
