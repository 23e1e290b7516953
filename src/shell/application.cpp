/*
 * Binds the application-wide menu commands to their handlers. The web site and mail commands open
 * a URL directly, while the others need the main window and reach their work through its service
 * slots or its preferences.
 */
#include "shell/application.h"

#include <QUrl>

#include "platform/build_config.h"
#include "platform/interaction.h"
#include "shell/main_window.h"
#include "shell/menu_bar.h"

namespace shell {

void openMakerWebSite() { platform::openUrl(QUrl(QString::fromLatin1(platform::kMakerWebSite))); }

void mailMaker() {
  platform::openUrl(QUrl(QStringLiteral("mailto:") + QString::fromLatin1(platform::kMakerContactAddress)));
}

void installApplicationHandlers() {
  MenuHandlers& h = Menu::instance().application();
  h.bind(Command::VeldstoneWebsite, [] {
    openMakerWebSite();
    return false;
  });
  h.bind(Command::SubmitQuestion, [] {
    mailMaker();
    return false;
  });
  // The preferences window and the update check act on the main window;
  // without them plugged in the commands only beep.
  auto onMainWindow = [](auto service) {
    // Captures which slot to use, not its content. The slot is looked up each time the command
    // runs, so a service plugged in after the binding is still found.
    return [service] {
      const auto& slot = MainWindow::services().*service;
      if (MainWindow::exists() && slot)
        slot(MainWindow::instance());
      else
        platform::beep();
      return false;
    };
  };
  h.bind(Command::About, onMainWindow(&MainWindow::Services::showAbout));
  h.bind(Command::Preferences, onMainWindow(&MainWindow::Services::showPreferences));
  h.bind(Command::CheckForUpdates, [] {
    if (MainWindow::exists() && MainWindow::services().checkVersion)
      MainWindow::services().checkVersion(MainWindow::instance(), false);
    else
      platform::beep();
    return false;
  });
  h.bind(Command::PageSetup, [] {
    if (!MainWindow::exists()) return false;
    QString& pageSetup = MainWindow::instance().records().prefs.pageSetup;
    // The reference points into the live preferences, so the assignment changes them directly; a
    // dialog that returns no value leaves the old setup in place.
    if (const auto chosen = platform::interaction().pageSetup(pageSetup, &MainWindow::instance())) pageSetup = *chosen;
    return false;
  });
}

}  // namespace shell
