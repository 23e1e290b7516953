#pragma once
// A small push button with an optional caption, picture and drop-down menu.
// The menu value is the position of the row last chosen, separators counted.
// It takes no keyboard focus unless its window gives it a focus policy; with
// the focus it draws a focus frame, Space or Down opens its menu, and Return
// or Space presses a button without one.
#include <QFont>
#include <QToolButton>
#include <functional>

class QMenu;
class QPixmap;

namespace platform {

// A caption as a button draws it within `room` pixels: its font up to a
// fifth smaller, and when it is still too wide the text cut at its end with
// "…".
struct FittedCaption {
  QFont font;
  QString text;
};
FittedCaption fittedCaption(const QString& caption, const QFont& font, int room);

class BevelButton : public QToolButton {
 public:
  // The frame drawn along the button's edges while it has the focus, in the
  // palette's highlight colour.
  static constexpr int kFocusFrameWidth = 2;

  explicit BevelButton(QWidget* parent = nullptr);

  // Builds the drop-down menu; an empty text makes a separator row.
  void setMenuRows(const QStringList& rows);
  int menuRowCount() const;
  // The text of a row as given; empty for a separator or a position outside
  // the menu.
  QString menuRowText(int position) const;
  // The text shown on the button, as given ("&" is shown, not a mnemonic);
  // a caption too wide for the button is drawn as fittedCaption fits it.
  void setCaption(const QString& caption);
  const QString& caption() const { return caption_; }
  int menuValue() const { return menuValue_; }
  void setMenuValue(int value) { menuValue_ = value; }
  // Chooses a row as the user does: sets the menu value, then runs the action.
  // Separators and positions outside the menu are not chosen.
  bool choose(int position);

  // The picture shown (compared by identity); nullptr shows none.
  void setPicture(const QPixmap* picture);
  const QPixmap* picture() const { return picture_; }

  // Runs after a click on a button without a menu, or the choice of a row.
  void setActionHandler(std::function<void()> handler) { actionHandler_ = std::move(handler); }
  void setMouseEnterHandler(std::function<void()> handler) { mouseEnterHandler_ = std::move(handler); }

 protected:
  void enterEvent(QEnterEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<void()> actionHandler_;
  std::function<void()> mouseEnterHandler_;
  void updateStyle();

  QMenu* rows_ = nullptr;
  QStringList rowTexts_;
  QString caption_;
  int menuValue_ = 0;
  const QPixmap* picture_ = nullptr;
};

}  // namespace platform
