#include "platform/eliding_combo_box.h"

#include <QEvent>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace platform {

ElidingComboBox::ElidingComboBox(QWidget* parent) : QComboBox(parent) {
  connect(this, &QComboBox::currentTextChanged, this, [this] { updateHelpTag(); });
}

QString ElidingComboBox::shownText() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  return option.currentText;
}

void ElidingComboBox::initStyleOption(QStyleOptionComboBox* option) const {
  QComboBox::initStyleOption(option);
  if (isEditable() || option->currentText.isEmpty()) return;
  QRect room = style()->subControlRect(QStyle::CC_ComboBox, option, QStyle::SC_ComboBoxEditField, this);
  // The label is drawn a pixel inside the field at either side, after its icon.
  room.adjust(1, 0, -1, 0);
  if (!option->currentIcon.isNull()) room.setLeft(room.left() + option->iconSize.width() + 4);
  option->currentText = fontMetrics().elidedText(option->currentText, Qt::ElideRight, std::max(0, room.width()));
}

// A choice made with signals blocked announces no change: the help tag is
// brought up to date when it is asked for.
bool ElidingComboBox::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) updateHelpTag();
  return QComboBox::event(event);
}

void ElidingComboBox::resizeEvent(QResizeEvent* event) {
  QComboBox::resizeEvent(event);
  updateHelpTag();
}

void ElidingComboBox::changeEvent(QEvent* event) {
  QComboBox::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) updateHelpTag();
}

void ElidingComboBox::updateHelpTag() {
  const QString whole = currentText();
  setToolTip(shownText() == whole ? QString() : whole);
}

}  // namespace platform
