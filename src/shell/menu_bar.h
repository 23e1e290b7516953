#pragma once
// The one menu bar: File, Edit, View and Help, built from the table of
// commands, with the handlers each owner binds by command.
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "shell/menu_commands.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace shell {

// The commands one owner handles, and the conditions under which the items
// it enables itself are on.
class MenuHandlers {
 public:
  // True when the command counts as handled.
  using Handler = std::function<bool()>;
  void bind(Command command, Handler handler) { handlers_[index(command)] = std::move(handler); }
  bool binds(Command command) const { return bool(handlers_[index(command)]); }
  const Handler* find(Command command) const {
    const Handler& handler = handlers_[index(command)];
    return handler ? &handler : nullptr;
  }
  // For an item with Enabling::ByWindow: on while the condition holds.
  void enableWhen(Command command, std::function<bool()> condition) {
    conditions_[index(command)] = std::move(condition);
  }
  bool enables(Command command) const {
    const auto& condition = conditions_[index(command)];
    return condition && condition();
  }

 private:
  static int index(Command command) { return static_cast<int>(command); }
  std::array<Handler, kCommandCount> handlers_;
  std::array<std::function<bool()>, kCommandCount> conditions_;
};

class Menu : public QObject {
  Q_OBJECT
 public:
  static Menu& instance();
  ~Menu() override;

  QAction* action(Command command) const { return actions_[static_cast<int>(command)]; }
  QList<QMenu*> menus() const;
  void installInto(QMenuBar* bar) const;

  MenuHandlers& application() { return application_; }
  // A window binds its handlers while it exists; the front window's come first.
  void registerWindow(QWidget* window, MenuHandlers* handlers);
  void unregisterWindow(QWidget* window);

  // Works out every item's enabled state for the window in front.
  void updateEnabling();
  // Hands the command to whoever the table says handles it: the front
  // window, the application or the focused text field.
  bool dispatch(Command command);

  // The window whose handlers come first: the active window, else the last
  // registered window that is visible.
  QWidget* frontWindow() const;

 private:
  Menu();
  void build();
  static QWidget* focusedTextField();
  MenuHandlers* handlersOf(QWidget* window) const;
  // The handlers of the front window, else of the window it belongs to.
  MenuHandlers* frontHandlers() const;
  // The front window is one without handlers that "Close Window" closes.
  bool frontWindowClosesItself() const;
  bool enabled(const MenuEntry& item, const MenuHandlers* front, bool editing) const;

  std::array<QAction*, kCommandCount> actions_{};
  std::vector<std::unique_ptr<QMenu>> menus_;
  MenuHandlers application_;
  std::vector<std::pair<QPointer<QWidget>, MenuHandlers*>> windows_;
};

}  // namespace shell
