#include "shell/application.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

#include "course_editor/course_editor_services.h"
#include "platform/build_config.h"
#include "scorecard_editor/scorecard_editor.h"
#include "platform/interaction.h"
#include "shell/main_window.h"
#include "shell/menu_bar.h"
#include "shell/scorecard_printout.h"
#include "store/file_types.h"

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

void registerWindowServices() {
  registerScorecardPrinting();
  course_editor::registerCourseEditor();
  scorecardeditor::registerScorecardEditor();
}

int runTeebrook(QApplication& application) {
  QApplication::setApplicationName(QStringLiteral("Teebrook"));
  QApplication::setApplicationDisplayName(QStringLiteral("Teebrook"));
  QApplication::setApplicationVersion(QString::fromLatin1(platform::kAppShortVersion));
  QApplication::setQuitOnLastWindowClosed(false);
  FileTypes::Init();
  Menu::instance();
  installApplicationHandlers();
  registerWindowServices();
  mainwin& window = mainwin::instance();
  window.show();
  const int status = application.exec();
  mainwin::destroyInstance();
  return status;
}

}  // namespace shell
