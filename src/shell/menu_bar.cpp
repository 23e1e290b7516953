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
const QString kCloseWindowItem = QStringLiteral("FileCloseWindow");
}

Menu& Menu::instance() {
  static Menu* menu = new Menu();  // lives for the run
  return *menu;
}

Menu::Menu() { build(); }
Menu::~Menu() = default;

QString Menu::toQtShortcut(const QString& shortcut) {
  QStringList parts = shortcut.split(u'+');
  for (QString& p : parts) {
    if (p == QStringLiteral("Cmd"))
      p = QStringLiteral("Ctrl");
    else if (p == QStringLiteral("Option"))
      p = QStringLiteral("Alt");
  }
  return parts.join(u'+');
}

void Menu::addMenu(const QString& name, const QString& title) {
  // The title's first letter is its keyboard mnemonic (Alt+F opens File).
  menus_.push_back(std::make_unique<QMenu>(QLatin1Char('&') + title));
  current_ = menus_.back().get();
  current_->setObjectName(name);
  connect(current_, &QMenu::aboutToShow, this, &Menu::updateEnabling);
  items_.push_back({name, title, QString(), false, Kind::MenuItem, current_->menuAction()});
}

void Menu::add(const char* name, const char* text, const char* shortcut, bool autoEnable, Kind kind) {
  Item item{QString::fromLatin1(name), QString::fromUtf8(text), QString::fromLatin1(shortcut), autoEnable, kind};
  if (item.text == QStringLiteral("-")) {
    item.action = current_->addSeparator();
  } else {
    item.action = current_->addAction(item.text);
    // The keys work from every window of the program that is not kept
    // behind a modal one, not only from the main window holding the bar.
    if (!item.shortcut.isEmpty()) {
      item.action->setShortcut(QKeySequence(toQtShortcut(item.shortcut)));
      item.action->setShortcutContext(Qt::ApplicationShortcut);
    }
    const QString itemName = item.name;
    connect(item.action, &QAction::triggered, this, [this, itemName] { dispatch(itemName); });
  }
  item.action->setObjectName(item.name);
  items_.push_back(item);
}

void Menu::build() {
  // File
  addMenu(QStringLiteral("UntitledMenu6"), QStringLiteral("File"));
  add("FileNew", "New Scorecard...", "Cmd+N", true);
  add("FileNewCourse", "New Course...", "Cmd+Shift+Option+N", true);
  add("FileImportKivraXMLFile", "Import Kivra XML File...", "", true);
  add("UntitledMenu8", "-", "", false);
  add("FileCloseWindow", "Close Window", "Cmd+W", true);
  add("UntitledSeparator1", "-", "", true);
  add("FileCreateBackupofScorecards", "Create Backup of Scorecards...", "", true);
  add("FileCreateBackupofCourses", "Create Backup of Courses...", "", true);
  add("FileRecoverFromScorecardBackup", "Recover From Scorecard Backup...", "", true);
  add("FileRecoverFromCoursesBackup", "Recover From Courses Backup...", "", true);
  add("UntitledSeparator", "-", "", true);
  add("mpSetup", "Page Setup...", "", true);
  add("FilePrint", "Print Scorecard...", "Cmd+P", true);
  add("UntitledMenu7", "-", "", false);
  add("FileQuit", "Quit", "Cmd+Q", true, Kind::QuitMenuItem);
  // Edit
  addMenu(QStringLiteral("UntitledMenu3"), QStringLiteral("Edit"));
  add("EditCut", "Cut", "Cmd+X", false);
  add("EditCopy", "Copy", "Cmd+C", false);
  add("EditPaste", "Paste", "Cmd+V", false);
  add("EditSelectAll", "Select All", "Cmd+A", true);
  add("UntitledMenu5", "-", "", false);
  add("EditClear", "Clear", "", false);
  add("EditDeleteRound", "Delete Scorecard", "", true);
  add("EditDeleteCourse", "Delete Course", "", true);
  add("UntitledMenu4", "-", "", true);
  // View
  addMenu(QStringLiteral("ViewMenu"), QStringLiteral("View"));
  add("ViewViewandEditScorecard", "View and Edit Scorecard...", "Cmd+I", false);
  add("ViewViewandEditCourse", "View and Edit Course...", "Cmd+Option+I", false);
  add("UntitledSeparator0", "-", "", true);
  add("ViewViewStatistics", "View Statistics...", "Cmd+Shift+I", true);
  add("UntitledSeparator4", "-", "", true);
  add("ViewScorecardListViewOptions", "Scorecard List View Options...", "Cmd+J", true);
  add("UntitledSeparator5", "-", "", true);
  add("ViewRestoreDefaultScorecardView", "Restore Default Scorecard View", "Cmd+Shift+J", true);
  // Help: with no application menu, its items stay here in build order.
  addMenu(QStringLiteral("UntitledMenu0"), QStringLiteral("Help"));
  add("AppleAbout", "About Teebrook", "", true, Kind::AppleMenuItem);
  add("HelpVeldstoneOnline", "Veldstone Website", "", true);
  add("UntitledMenu2", "-", "", true);
  add("HelpSubmitAQuestion", "Submit A Question...", "", true);
  add("UntitledMenu1", "-", "", true, Kind::AppleMenuItem);
  add("EditPreferences", "Teebrook Preferences", "Cmd+,", true, Kind::PrefsMenuItem);
  add("UntitledSeparator3", "-", "", true, Kind::AppleMenuItem);
  add("HelpUpdates", "Check For Updates", "", true, Kind::AppleMenuItem);

  // The Edit commands without handlers act on the focused text field.
  static const std::pair<const char*, const char*> textCommands[] = {{"EditCut", "cut"},
                                                                     {"EditCopy", "copy"},
                                                                     {"EditPaste", "paste"},
                                                                     {"EditSelectAll", "selectAll"},
                                                                     {"EditClear", "clear"}};
  for (const auto& [name, slot] : textCommands)
    connect(item(QString::fromLatin1(name)), &QAction::triggered, this, [slot = slot] {
      if (QWidget* field = focusedTextField()) QMetaObject::invokeMethod(field, slot);
    });
  updateEnabling();
}

QAction* Menu::item(const QString& name) const {
  for (const Item& i : items_)
    if (i.name.compare(name, Qt::CaseInsensitive) == 0) return i.action;
  return nullptr;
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

void Menu::updateEnabling() {
  MenuHandlers* handlers = frontHandlers();
  // Menu titles stay enabled throughout: disabling one, even for a moment,
  // closes its open menu.
  for (const Item& i : items_)
    if (i.text != QStringLiteral("-") && i.action && !i.action->menu()) i.action->setEnabled(false);
  if (handlers && handlers->enableMenuItems) handlers->enableMenuItems();
  for (const Item& i : items_) {
    if (!i.autoEnable || !i.action || i.text == QStringLiteral("-")) continue;
    if ((handlers && handlers->binds(i.name)) || application_.binds(i.name)) i.action->setEnabled(true);
  }
  if (frontWindowClosesItself())
    if (QAction* close = item(kCloseWindowItem)) close->setEnabled(true);
  const bool editing = focusedTextField() != nullptr;
  for (const char* name : {"EditCut", "EditCopy", "EditPaste", "EditSelectAll", "EditClear"})
    if (QAction* a = item(QString::fromLatin1(name))) a->setEnabled(editing);
}

bool Menu::dispatch(const QString& itemName) {
  // "Close Window" closes a notice in front, never the window it belongs to.
  if (itemName.compare(kCloseWindowItem, Qt::CaseInsensitive) == 0 && frontWindowClosesItself())
    return frontWindow()->close();
  if (MenuHandlers* handlers = frontHandlers())
    if (const auto* handler = handlers->find(itemName); handler && (*handler)()) return true;
  if (const auto* handler = application_.find(itemName)) return (*handler)();
  return false;
}

}  // namespace shell
