#include "shell/menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "platform/window_placement.h"

namespace shell {
namespace {

// "Cmd+Shift+N" -> "Ctrl+Shift+N".
QString toQtShortcut(const char* shortcut) {
  QStringList parts = QString::fromLatin1(shortcut).split(u'+');
  for (QString& p : parts) {
    if (p == QStringLiteral("Cmd"))
      p = QStringLiteral("Ctrl");
    else if (p == QStringLiteral("Option"))
      p = QStringLiteral("Alt");
  }
  return parts.join(u'+');
}

}  // namespace

Menu& Menu::instance() {
  static Menu* menu = new Menu();  // lives for the run
  return *menu;
}

Menu::Menu() { build(); }
Menu::~Menu() = default;

void Menu::build() {
  QMenu* current = nullptr;
  for (const MenuEntry& entry : menuEntries()) {
    switch (entry.type) {
      case MenuEntry::Type::Menu:
        // The title's first letter is its keyboard mnemonic (Alt+F opens File).
        menus_.push_back(std::make_unique<QMenu>(QLatin1Char('&') + QString::fromUtf8(entry.text)));
        current = menus_.back().get();
        connect(current, &QMenu::aboutToShow, this, &Menu::updateEnabling);
        break;
      case MenuEntry::Type::Separator: current->addSeparator(); break;
      case MenuEntry::Type::Item: {
        QAction* action = current->addAction(QString::fromUtf8(entry.text));
        // The keys work from every window of the program that is not kept
        // behind a modal one, not only from the main window holding the bar.
        if (*entry.shortcut) {
          action->setShortcut(QKeySequence(toQtShortcut(entry.shortcut)));
          action->setShortcutContext(Qt::ApplicationShortcut);
        }
        connect(action, &QAction::triggered, this, [this, command = entry.command] { dispatch(command); });
        actions_[static_cast<int>(entry.command)] = action;
        break;
      }
    }
  }
  updateEnabling();
}

QList<QMenu*> Menu::menus() const {
  QList<QMenu*> list;
  for (const auto& m : menus_) list.append(m.get());
  return list;
}

void Menu::installInto(QMenuBar* bar) const {
  for (const auto& m : menus_) bar->addMenu(m.get());
}

void Menu::registerWindow(QWidget* window, MenuHandlers* handlers) {
  unregisterWindow(window);
  windows_.emplace_back(window, handlers);
  updateEnabling();
}

void Menu::unregisterWindow(QWidget* window) {
  std::erase_if(windows_, [window](const auto& entry) { return entry.first.isNull() || entry.first == window; });
}

QWidget* Menu::frontWindow() const {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
    if (it->first && it->first->isVisible()) return it->first;
  return nullptr;
}

MenuHandlers* Menu::handlersOf(QWidget* window) const {
  for (const auto& [registered, handlers] : windows_)
    if (registered && registered == window) return handlers;
  return nullptr;
}

MenuHandlers* Menu::frontHandlers() const {
  // A window without handlers of its own (a notice, a message) offers the
  // commands of the window it belongs to.
  for (QWidget* window = frontWindow(); window; window = platform::ownerOf(*window))
    if (MenuHandlers* handlers = handlersOf(window)) return handlers;
  return nullptr;
}

bool Menu::frontWindowClosesItself() const {
  QWidget* front = frontWindow();
  return front && !handlersOf(front) && front->isVisible() && !QApplication::activeModalWidget();
}

QWidget* Menu::focusedTextField() {
  QWidget* focus = QApplication::focusWidget();
  const bool text = focus && (qobject_cast<QLineEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus) ||
                              qobject_cast<QTextEdit*>(focus));
  return text ? focus : nullptr;
}

bool Menu::enabled(const MenuEntry& item, const MenuHandlers* front, bool editing) const {
  const Command command = item.command;
  if (command == Command::CloseWindow && frontWindowClosesItself()) return true;
  switch (item.enabling) {
    // Bound by the one the command goes to, as dispatch() sends it.
    case Enabling::WhenBound:
      return item.handledBy == HandledBy::Application ? application_.binds(command) : front && front->binds(command);
    case Enabling::ByWindow: return front && front->enables(command);
    case Enabling::WhileEditingText: return editing;
  }
  return false;
}

void Menu::updateEnabling() {
  // Menu titles stay enabled throughout: disabling one, even for a moment,
  // closes its open menu.
  const MenuHandlers* front = frontHandlers();
  const bool editing = focusedTextField() != nullptr;
  for (const MenuEntry& entry : menuEntries())
    if (entry.type == MenuEntry::Type::Item) action(entry.command)->setEnabled(enabled(entry, front, editing));
}

bool Menu::dispatch(Command command) {
  // "Close Window" closes a notice in front, never the window it belongs to.
  if (command == Command::CloseWindow && frontWindowClosesItself()) return frontWindow()->close();
  const MenuEntry& item = menuEntry(command);
  switch (item.handledBy) {
    case HandledBy::Window:
      if (MenuHandlers* handlers = frontHandlers())
        if (const auto* handler = handlers->find(command)) return (*handler)();
      return false;
    case HandledBy::Application:
      if (const auto* handler = application_.find(command)) return (*handler)();
      return false;
    case HandledBy::TextField:
      if (QWidget* field = focusedTextField()) QMetaObject::invokeMethod(field, item.textFieldSlot);
      return false;
  }
  return false;
}

}  // namespace shell
