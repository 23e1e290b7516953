#include "shell/application.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/build_config.h"
#include "platform/interaction.h"
#include "shell/main_window.h"
#include "shell/menu_bar.h"

namespace shell {

void installApplicationHandlers() {
  MenuHandlers& h = Menu::instance().application();
  h.bind(QStringLiteral("HelpVeldstoneOnline"), [] {
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(platform::kMakerWebSite)));
    return false;
  });
  h.bind(QStringLiteral("HelpSubmitAQuestion"), [] {
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + QString::fromLatin1(platform::kMakerContactAddress)));
    return false;
  });
  h.bind(QStringLiteral("mpSetup"), [] {
    if (!mainwin::exists()) return false;
    QString& pageSetup = mainwin::instance().prefs.pPageS;
    if (const auto chosen = platform::interaction().pageSetup(pageSetup)) pageSetup = *chosen;
    return false;
  });
}

}  // namespace shell
