#include "platform/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace platform {

QRect fitWindowOnScreen(const QRect& window, const QMargins& frame, const QRect& available, const QSize& minimum) {
  const int roomWidth = available.width() - frame.left() - frame.right();
  const int roomHeight = available.height() - frame.top() - frame.bottom();
  const QSize size(std::max(std::min(window.width(), roomWidth), minimum.width()),
                   std::max(std::min(window.height(), roomHeight), minimum.height()));
  QRect outer(window.topLeft() - QPoint(frame.left(), frame.top()), size.grownBy(frame));
  if (outer.right() > available.right()) outer.moveRight(available.right());
  if (outer.bottom() > available.bottom()) outer.moveBottom(available.bottom());
  if (outer.left() < available.left()) outer.moveLeft(available.left());
  if (outer.top() < available.top()) outer.moveTop(available.top());
  return QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), size);
}

QRect centredOver(const QSize& size, const QMargins& frame, const QRect& ownerFrame) {
  QRect outer(QPoint(), size.grownBy(frame));
  outer.moveCenter(ownerFrame.center());
  return QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), size);
}

QMargins frameMarginsOf(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                  frame.bottom() - inner.bottom());
}

QWidget* ownerOf(const QWidget& window) {
  QWidget* parent = window.parentWidget();
  return parent ? parent->window() : nullptr;
}

namespace {

QPointer<QWidget>& homeWindow() {
  static QPointer<QWidget> window;
  return window;
}

bool isPlacedKind(const QWidget& widget) {
  if (!widget.isWindow()) return false;
  const Qt::WindowType type = widget.windowType();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet;
}

class WindowKeeper final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::Resize && type != QEvent::Move &&
        type != QEvent::WindowActivate)
      return false;
    if (!object->isWidgetType()) return false;
    QWidget& window = *static_cast<QWidget*>(object);
    if (!isPlacedKind(window)) return false;
    QWidget* owner = ownerOf(window);
    // A window shown without an owner gives the keyboard back to the home
    // window when it goes; it is placed by the window system.
    if (!owner && type == QEvent::Hide && !event->spontaneous() && homeWindow() && homeWindow() != &window)
      hidden(window, *homeWindow());
    if (!owner) return false;
    // The window system's own hides (minimising) and resizes (the user
    // dragging an edge) are left alone; the program's are followed.
    switch (type) {
      case QEvent::Show: shown(window, *owner); break;
      case QEvent::Hide:
        if (!event->spontaneous()) hidden(window, *owner);
        break;
      case QEvent::Resize:
        if (window.isVisible() && !fitting_ && !event->spontaneous()) resized(window, *owner);
        break;
      default: learnFrame(window, *owner); break;
    }
    return false;
  }

 private:
  struct State {
    QMargins frame;   // the one the window was last fitted with
    QPoint placedAt;  // where it was put last; elsewhere once the user moved it
    bool frameKnown = false;
  };

  // The window system tells the frame once the window is up; until then the
  // owner's frame stands for it.
  static QMargins frameFor(const QWidget& window, const QWidget& owner) {
    const QMargins own = frameMarginsOf(window);
    return own.isNull() ? frameMarginsOf(owner) : own;
  }

  static QRect availableFor(const QWidget& window, const QWidget& owner) {
    const QScreen* screen = QGuiApplication::screenAt(owner.frameGeometry().center());
    if (!screen) screen = owner.screen() ? owner.screen() : window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
  }

  void track(QWidget& window) {
    if (states_.contains(&window)) return;
    states_.insert(&window, State{});
    connect(&window, &QObject::destroyed, this, [this, key = &window] { states_.remove(key); });
  }

  void shown(QWidget& window, QWidget& owner) {
    const bool first = !states_.contains(&window);
    track(window);
    if (first) centre(window, owner);
    fit(window, owner);
  }

  void centre(QWidget& window, const QWidget& owner) {
    setGeometry(window, centredOver(window.size(), frameFor(window, owner), owner.frameGeometry()));
  }

  // A window that changes its own size before the user moved it stays
  // centred over its owner.
  void resized(QWidget& window, QWidget& owner) {
    auto it = states_.find(&window);
    if (it != states_.end() && window.pos() == it->placedAt) centre(window, owner);
    fit(window, owner);
  }

  void fit(QWidget& window, QWidget& owner) {
    const QRect available = availableFor(window, owner);
    if (available.isEmpty()) return;
    const QMargins frame = frameFor(window, owner);
    const QSize minimum = window.minimumSize().expandedTo(window.minimumSizeHint());
    setGeometry(window, fitWindowOnScreen(window.geometry(), frame, available, minimum));
    if (auto it = states_.find(&window); it != states_.end()) {
      it->frame = frame;
      it->placedAt = window.pos();
    }
  }

  void learnFrame(QWidget& window, QWidget& owner) {
    auto it = states_.find(&window);
    if (it == states_.end() || it->frameKnown || !window.isVisible()) return;
    const QMargins frame = frameMarginsOf(window);
    if (frame.isNull()) return;
    it->frameKnown = true;
    if (frame != it->frame) fit(window, owner);
  }

  void setGeometry(QWidget& window, const QRect& geometry) {
    if (geometry == window.geometry()) return;
    fitting_ = true;
    window.setGeometry(geometry);
    fitting_ = false;
  }

  // Once the window is gone the window underneath takes the keyboard again,
  // unless another window of the program has it by then; a modal window
  // still open keeps it.
  static void hidden(QWidget& window, QWidget& owner) {
    QTimer::singleShot(0, &owner, [owner = QPointer<QWidget>(&owner), gone = QPointer<QWidget>(&window)] {
      QWidget* active = QApplication::activeWindow();
      if (active && active != gone && active->isVisible()) return;
      QWidget* next = QApplication::activeModalWidget();
      if (!next || !next->isVisible()) next = owner;
      if (next && next->isVisible() && !next->isMinimized()) next->activateWindow();
    });
  }

  QHash<const QWidget*, State> states_;
  bool fitting_ = false;
};

}  // namespace

void keepWindowsPlaced() {
  static WindowKeeper* keeper = nullptr;
  if (keeper || !qApp) return;
  keeper = new WindowKeeper(qApp);
  qApp->installEventFilter(keeper);
}

void setHomeWindow(QWidget* window) { homeWindow() = window; }

QWidget* messageOwner() {
  for (QWidget* candidate : {QApplication::activeModalWidget(), QApplication::activeWindow(), homeWindow().data()})
    if (candidate && candidate->isVisible() && isPlacedKind(*candidate)) return candidate;
  // No home window (a program part run alone): the visible main window, as just after a chooser closed.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && qobject_cast<QMainWindow*>(window)) return window;
  return nullptr;
}

}  // namespace platform
