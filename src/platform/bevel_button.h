#pragma once
// A small push button with an optional caption, picture and drop-down menu.
// The menu value is the position of the row last chosen, separators counted.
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
  // The text of a row as given; empty for a separator or a position outside
  // the menu.
  QString menuRowText(int position) const;
  // The text shown on the button, as given ("&" is shown, not a mnemonic);
  // a caption too wide for the button is drawn up to a fifth smaller.
  void setCaption(const QString& caption);
  const QString& caption() const { return caption_; }
  int menuValue() const { return menuValue_; }
  void setMenuValue(int value) { menuValue_ = value; }
  // Chooses a row as the user does: sets the menu value, then runs onAction.
  // Separators and positions outside the menu are not chosen.
  bool choose(int position);

  // The picture shown (compared by identity); nullptr shows none.
  void setPicture(const QPixmap* picture);
  const QPixmap* picture() const { return picture_; }

  // After a click on a button without a menu, or the choice of a row.
  std::function<void()> onAction;
  std::function<void()> onMouseEnter;

 protected:
  void enterEvent(QEnterEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void updateStyle();

  QMenu* rows_ = nullptr;
  QStringList rowTexts_;
  QString caption_;
  int menuValue_ = 0;
  const QPixmap* picture_ = nullptr;
};

}  // namespace platform
