#include "preferences/preferences_services.h"

#include <QCoreApplication>

#include "platform/update_address.h"
#include "preferences/list_view_options_window.h"
#include "preferences/prefs_window.h"
#include "preferences/version_check_socket.h"
#include "shell/main_window.h"
#include "shell/update_check_messages.h"

namespace preferences {

MacPADVersionCheckSocket& versionSocket(shell::mainwin& w) {
  static const QString kName = QStringLiteral("versionsocket");
  if (auto* socket = w.findChild<MacPADVersionCheckSocket*>(kName, Qt::FindDirectChildrenOnly)) return *socket;
  auto* socket = new MacPADVersionCheckSocket(&w);
  socket->setObjectName(kName);
  socket->noticeParent = &w;
  QObject::connect(socket, &MacPADVersionCheckSocket::Finished, socket, [socket](int code) {
    shell::versionsocket_Finished(code, socket->pStartupCheck, QCoreApplication::applicationVersion());
  });
  return *socket;
}

void checkForUpdates(shell::mainwin& w, bool startup) {
  versionSocket(w).CheckVersion(platform::updateAddress(), startup);
}

PrefsLinks prefsLinks(shell::mainwin& w) {
  return PrefsLinks{&w.records(), &w, [&w] { w.mCalculateCourseSummary(); }, [&w] { checkForUpdates(w, false); }};
}

void registerPreferences() {
  shell::mainwin::Services& s = shell::mainwin::services();
  s.showAbout = [](shell::mainwin& w) { wPrefs::open(Pane::About, prefsLinks(w)); };
  s.showPreferences = [](shell::mainwin& w) { wPrefs::open(Pane::Settings, prefsLinks(w)); };
  s.checkVersion = checkForUpdates;
  s.showListViewOptions = [](shell::mainwin& w) { wListViewOptions::instance(w); };
}

}  // namespace preferences
