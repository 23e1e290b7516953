/*
 * Builds the separator line from a plain QFrame, without painting code.
 */
#include "platform/separator.h"

namespace platform {

Separator::Separator(const QRect& geometry, QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::HLine);
  setFrameShadow(QFrame::Sunken);
  setGeometry(geometry);
}

}  // namespace platform
