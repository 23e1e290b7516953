/*
 * Draws and drives a tool button with a caption, a picture and an optional menu. The action
 * handler is reached by two paths: a click when there is no menu, and choose() when there is one.
 * setCaption and setPicture store their value and let updateStyle pick the layout, while
 * paintEvent fits the caption to the present width and leaves the stored text whole.
 */
#include "platform/bevel_button.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPixmap>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace platform {
namespace {
// Menu and button texts take "&" for a mnemonic; a caption shows it.
QString shownAsGiven(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }
}  // namespace

// Shrinks in half-point steps before cutting: a 10 point font may go down to 8. A font sized in
// pixels reports a point size of -1, so the loop does not run and the text is only cut.
FittedCaption fittedCaption(const QString& caption, const QFont& font, int room) {
  const qreal smallest = font.pointSizeF() * 0.8;
  QFont fitted = font;
  while (QFontMetrics(fitted).horizontalAdvance(caption) > room && fitted.pointSizeF() - 0.5 >= smallest)
    fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
  return {fitted, QFontMetrics(fitted).elidedText(caption, Qt::ElideRight, std::max(room, 0))};
}

BevelButton::BevelButton(QWidget* parent) : QToolButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAutoRaise(false);
  updateStyle();
  connect(this, &QToolButton::clicked, this, [this] {
    if (!rows_ && actionHandler_) actionHandler_();
  });
}

void BevelButton::setMenuRows(const QStringList& rows) {
  // The menu is made and connected once and later only refilled; connecting again would run the
  // action several times per choice.
  if (!rows_) {
    rows_ = new QMenu(this);
    setMenu(rows_);
    setPopupMode(QToolButton::InstantPopup);
    connect(rows_, &QMenu::triggered, this, [this](QAction* action) { choose(action->data().toInt()); });
  }
  rows_->clear();
  rowTexts_ = rows;
  for (int position = 0; position < rows.size(); ++position) {
    QAction* row = rows[position].isEmpty() ? rows_->addSeparator() : rows_->addAction(shownAsGiven(rows[position]));
    // Separators take a position too, so the number stored here matches the row's index in the
    // menu and in rowTexts_.
    row->setData(position);
  }
}

int BevelButton::menuRowCount() const { return rows_ ? int(rows_->actions().size()) : 0; }

QString BevelButton::menuRowText(int position) const {
  if (position < 0 || position >= menuRowCount()) return QString();
  return rows_->actions().at(position)->isSeparator() ? QString() : rowTexts_.value(position);
}

void BevelButton::setCaption(const QString& caption) {
  caption_ = caption;
  setText(shownAsGiven(caption));
  updateStyle();
}

bool BevelButton::choose(int position) {
  if (!rows_ || position < 0 || position >= menuRowCount()) return false;
  if (rows_->actions().at(position)->isSeparator()) return false;
  // Set before the handler runs, so that the handler can read the chosen row from menuValue().
  menuValue_ = position;
  if (actionHandler_) actionHandler_();
  return true;
}

// The icon holds its own copy of the pixmap; picture_ is a bare pointer, not owned, that picture()
// hands back.
void BevelButton::setPicture(const QPixmap* picture) {
  picture_ = picture;
  if (picture) {
    setIcon(QIcon(*picture));
    setIconSize(picture->size());
  } else {
    setIcon(QIcon());
  }
  updateStyle();
}

void BevelButton::updateStyle() {
  setToolButtonStyle(picture_ && caption_.isEmpty() ? Qt::ToolButtonIconOnly
                     : picture_                     ? Qt::ToolButtonTextBesideIcon
                                                    : Qt::ToolButtonTextOnly);
}

void BevelButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionToolButton option;
  initStyleOption(&option);
  if (!caption_.isEmpty()) {
    const int indicator = menu() ? style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, this) : 0;
    // Keeps 8 pixels free, plus the width of the menu indicator when there is a menu.
    const FittedCaption fitted = fittedCaption(caption_, font(), width() - 8 - indicator);
    option.font = fitted.font;
    option.text = shownAsGiven(fitted.text);
  }
  // The style's own focus mark shows only after a focus change by the keyboard.
  option.state &= ~QStyle::State_HasFocus;
  painter.drawComplexControl(QStyle::CC_ToolButton, option);
  if (hasFocus()) {
    const QColor frame = palette().color(QPalette::Highlight);
    const int f = kFocusFrameWidth;
    // Drawn after the control so that the frame lies on top. The side strips leave out the corners
    // that the top and bottom strips cover.
    painter.fillRect(0, 0, width(), f, frame);
    painter.fillRect(0, height() - f, width(), f, frame);
    painter.fillRect(0, f, f, height() - 2 * f, frame);
    painter.fillRect(width() - f, f, f, height() - 2 * f, frame);
  }
}

void BevelButton::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (rows_ && (key == Qt::Key_Space || key == Qt::Key_Down)) {
    showMenu();
    return;
  }
  if (!rows_ && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
    // A held key presses the button once; its repeats are swallowed by the return below.
    if (!event->isAutoRepeat()) click();
    return;
  }
  QToolButton::keyPressEvent(event);
}

void BevelButton::enterEvent(QEnterEvent* event) {
  if (mouseEnterHandler_) mouseEnterHandler_();
  QToolButton::enterEvent(event);
}

}  // namespace platform
