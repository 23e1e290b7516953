/*
 * Slides a panel open or shut below a list, one step per timer tick, with the list giving up or
 * taking back the height the panel gains or loses. attach must run first, since the other methods
 * use the stored widgets and timers.
 */
#include "shell/sliding_panel.h"

#include "store/preferences_file.h"

namespace shell {

void SlidingPanel::attach(Parts parts, QObject* context) {
  parts_ = std::move(parts);
  for (QTimer* timer : {parts_.hideTimer, parts_.showTimer}) {
    timer->setInterval(1);
    timer->stop();
  }
  // The lambdas hold this object, so it must outlive the context or the timers' ticks.
  QObject::connect(parts_.hideTimer, &QTimer::timeout, context, [this] { hideStep(); });
  QObject::connect(parts_.showTimer, &QTimer::timeout, context, [this] { showStep(); });
}

void SlidingPanel::startHiding() {
  // Stopping the opposite timer lets a slide reverse midway without both pulling at once.
  parts_.hideTimer->start();
  parts_.showTimer->stop();
}

void SlidingPanel::startShowing() {
  parts_.showTimer->start();
  parts_.hideTimer->stop();
}

void SlidingPanel::stop() {
  parts_.hideTimer->stop();
  parts_.showTimer->stop();
}

void SlidingPanel::collapse() {
  QWidget* list = parts_.list;
  // The list grows first because the panel's new top is read from its bottom edge. The full open
  // height is added, so the panel must be open beforehand.
  list->resize(list->width(), list->height() + preferences_file::kPanelOpenHeight);
  parts_.panel->setGeometry(parts_.panel->x(), list->geometry().bottom(), parts_.panel->width(), 0);
  for (QWidget* content : parts_.contents) content->hide();
}

void SlidingPanel::hideStep() {
  const QRect panel = parts_.panel->geometry();
  if (panel.height() > 0) {
    parts_.panel->setGeometry(panel.x(), panel.y() + parts_.step, panel.width(), panel.height() - parts_.step);
    parts_.list->resize(parts_.list->width(), parts_.list->height() + parts_.step);
    for (QWidget* content : parts_.contents) content->hide();
  } else {
    parts_.hideTimer->stop();
  }
}

void SlidingPanel::showStep() {
  const QRect panel = parts_.panel->geometry();
  if (panel.height() < preferences_file::kPanelOpenHeight) {
    parts_.panel->setGeometry(panel.x(), panel.y() - parts_.step, panel.width(), panel.height() + parts_.step);
    parts_.list->resize(parts_.list->width(), parts_.list->height() - parts_.step);
  } else {
    parts_.showTimer->stop();
    // The contents appear only on the tick after full height is reached.
    for (QWidget* content : parts_.contents) content->show();
  }
}

}  // namespace shell
