#pragma once
// The one menu bar: File, Edit, View and Help, with handlers bound by item name.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace shell {

// The handlers one owner binds by item name, compared ignoring case.
class MenuHandlers {
 public:
  using Handler = std::function<bool()>;
  void bind(const QString& itemName, Handler handler) { handlers_[itemName.toLower()] = std::move(handler); }
  bool binds(const QString& itemName) const { return handlers_.contains(itemName.toLower()); }
  const Handler* find(const QString& itemName) const {
    const auto it = handlers_.find(itemName.toLower());
    return it == handlers_.end() ? nullptr : &*it;
  }
  // The owner's menu-enabling handler: runs after every item was disabled.
  std::function<void()> enableMenuItems;

 private:
  QHash<QString, Handler> handlers_;
};

class Menu : public QObject {
  Q_OBJECT
 public:
  enum class Kind { MenuItem, AppleMenuItem, PrefsMenuItem, QuitMenuItem };
  struct Item {
    QString name;
    QString text;
    QString shortcut;  // as "Cmd+Shift+Option+N"
    bool autoEnable;
    Kind kind;
    QAction* action = nullptr;
  };

  static Menu& instance();
  ~Menu() override;

  QAction* item(const QString& name) const;
  const std::vector<Item>& items() const { return items_; }
  QList<QMenu*> menus() const;
  void installInto(QMenuBar* bar) const;

  MenuHandlers& application() { return application_; }
  // A window binds its handlers while it exists; the front window's come first.
  void registerWindow(QWidget* window, MenuHandlers* handlers);
  void unregisterWindow(QWidget* window);

  // Works out every item's enabled state for the window in front.
  void updateEnabling();
  // Offers the item's command to the front window, then to the application.
  bool dispatch(const QString& itemName);

  // The window whose handlers come first: the active window, else the last
  // registered window that is visible.
  QWidget* frontWindow() const;

  // "Cmd+Shift+N" -> "Ctrl+Shift+N".
  static QString toQtShortcut(const QString& shortcut);

 private:
  Menu();
  void build();
  void addMenu(const QString& name, const QString& title);
  void add(const char* name, const char* text, const char* shortcut, bool autoEnable, Kind kind = Kind::MenuItem);
  static QWidget* focusedTextField();
  MenuHandlers* handlersOf(QWidget* window) const;
  // The handlers of the front window, else of the window it belongs to.
  MenuHandlers* frontHandlers() const;
  // The front window is one without handlers that "Close Window" closes.
  bool frontWindowClosesItself() const;

  std::vector<Item> items_;
  std::vector<std::unique_ptr<QMenu>> menus_;
  QMenu* current_ = nullptr;
  MenuHandlers application_;
  std::vector<std::pair<QPointer<QWidget>, MenuHandlers*>> windows_;
};

}  // namespace shell
