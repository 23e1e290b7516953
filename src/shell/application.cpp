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
  h.bind(QStringLiteral("HelpVeldstoneOnline"), [] {
    openMakerWebSite();
    return false;
  });
  h.bind(QStringLiteral("HelpSubmitAQuestion"), [] {
    mailMaker();
    return false;
  });
  // The preferences window and the update check act on the main window;
  // without them plugged in the commands only beep.
  auto onMainWindow = [](auto service) {
    return [service] {
      const auto& slot = mainwin::services().*service;
      if (mainwin::exists() && slot)
        slot(mainwin::instance());
      else
        platform::beep();
      return false;
    };
  };
  h.bind(QStringLiteral("AppleAbout"), onMainWindow(&mainwin::Services::showAbout));
  h.bind(QStringLiteral("EditPreferences"), onMainWindow(&mainwin::Services::showPreferences));
  h.bind(QStringLiteral("HelpUpdates"), [] {
    if (mainwin::exists() && mainwin::services().checkVersion)
      mainwin::services().checkVersion(mainwin::instance(), false);
    else
      platform::beep();
    return false;
  });
  h.bind(QStringLiteral("mpSetup"), [] {
    if (!mainwin::exists()) return false;
    QString& pageSetup = mainwin::instance().records().prefs.pPageS;
    if (const auto chosen = platform::interaction().pageSetup(pageSetup, &mainwin::instance())) pageSetup = *chosen;
    return false;
  });
}

}  // namespace shell
