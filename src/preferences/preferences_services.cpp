/*
 * Joins the preferences code to the main window. registerPreferences fills the main window's
 * shared services with functions that open the windows or start an update check, and each gets the
 * main window it works for when it is called. The update check goes through one socket per main
 * window.
 */
#include "preferences/preferences_services.h"

#include <QCoreApplication>

#include "platform/update_address.h"
#include "preferences/list_view_options_window.h"
#include "preferences/prefs_window.h"
#include "preferences/version_check_socket.h"
#include "shell/main_window.h"
#include "shell/update_check_messages.h"

namespace preferences {

MacPADVersionCheckSocket& versionSocket(shell::MainWindow& w) {
  static const QString kName = QStringLiteral("versionsocket");
  // The socket is found again by name among the window's direct children, so no other pointer to
  // it is kept and it is deleted with the window.
  if (auto* socket = w.findChild<MacPADVersionCheckSocket*>(kName, Qt::FindDirectChildrenOnly)) return *socket;
  auto* socket = new MacPADVersionCheckSocket(&w);
  socket->setObjectName(kName);
  socket->setNoticeParent(&w);
  QObject::connect(socket, &MacPADVersionCheckSocket::finished, socket, [socket](int code) {
    shell::versionSocketFinished(code, socket->isStartupCheck(), QCoreApplication::applicationVersion());
  });
  return *socket;
}

void checkForUpdates(shell::MainWindow& w, bool startup) {
  versionSocket(w).checkVersion(platform::updateAddress(), startup);
}

PrefsLinks prefsLinks(shell::MainWindow& w) {
  // Both functions hold the window by reference, so the links must not outlive it.
  return PrefsLinks{&w.records(), &w, [&w] { w.calculateCourseSummary(); }, [&w] { checkForUpdates(w, false); }};
}

void registerPreferences() {
  shell::MainWindow::Services& s = shell::MainWindow::services();
  s.showAbout = [](shell::MainWindow& w) { PreferencesWindow::open(Pane::About, prefsLinks(w)); };
  s.showPreferences = [](shell::MainWindow& w) { PreferencesWindow::open(Pane::Settings, prefsLinks(w)); };
  s.checkVersion = checkForUpdates;
  s.showListViewOptions = [](shell::MainWindow& w) { ListViewOptionsWindow::instance(w); };
}

}  // namespace preferences
