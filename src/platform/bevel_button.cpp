#include "platform/bevel_button.h"

#include <QAction>
#include <QMenu>
#include <QPixmap>

namespace platform {

BevelButton::BevelButton(QWidget* parent) : QToolButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAutoRaise(false);
  updateStyle();
}

void BevelButton::setMenuRows(const QStringList& rows) {
  if (!rows_) {
    rows_ = new QMenu(this);
    setMenu(rows_);
    setPopupMode(QToolButton::InstantPopup);
    connect(rows_, &QMenu::triggered, this, [this](QAction* action) { choose(action->data().toInt()); });
  }
  rows_->clear();
  for (int position = 0; position < rows.size(); ++position) {
    QAction* row = rows[position].isEmpty() ? rows_->addSeparator() : rows_->addAction(rows[position]);
    row->setData(position);
  }
}

int BevelButton::menuRowCount() const { return rows_ ? int(rows_->actions().size()) : 0; }

QString BevelButton::menuRowText(int position) const {
  if (position < 0 || position >= menuRowCount()) return QString();
  const QAction* row = rows_->actions().at(position);
  return row->isSeparator() ? QString() : row->text();
}

bool BevelButton::choose(int position) {
  if (menuRowText(position).isEmpty()) return false;
  menuValue_ = position;
  if (onAction) onAction();
  return true;
}

void BevelButton::setCaption(const QString& caption) {
  setText(caption);
  updateStyle();
}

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
  setToolButtonStyle(picture_ && text().isEmpty() ? Qt::ToolButtonIconOnly
                     : picture_                   ? Qt::ToolButtonTextBesideIcon
                                                  : Qt::ToolButtonTextOnly);
}

}  // namespace platform
