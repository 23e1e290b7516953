#include "app/start_up.h"

#include <QApplication>

#include "course_editor/course_editor_services.h"
#include "legacy/legacy_services.h"
#include "platform/build_config.h"
#include "preferences/preferences_services.h"
#include "scorecard_editor/scorecard_editor.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "shell/menu_bar.h"
#include "shell/scorecard_printout.h"
#include "statistics/statistics_window_services.h"
#include "store/file_types.h"

namespace app {

void registerWindowServices() {
  shell::registerScorecardPrinting();
  course_editor::registerCourseEditor();
  scorecardeditor::registerScorecardEditor();
  legacy::registerLegacyServices();
  preferences::registerPreferences();
  statistics::registerStatistics();
}

int runTeebrook(QApplication& application) {
  QApplication::setApplicationName(QStringLiteral("Teebrook"));
  QApplication::setApplicationDisplayName(QStringLiteral("Teebrook"));
  QApplication::setApplicationVersion(QString::fromLatin1(platform::kAppShortVersion));
  QApplication::setQuitOnLastWindowClosed(false);
  FileTypes::Init();
  shell::Menu::instance();
  shell::installApplicationHandlers();
  registerWindowServices();
  shell::mainwin& window = shell::mainwin::instance();
  window.show();
  const int status = application.exec();
  shell::mainwin::destroyInstance();
  return status;
}

}  // namespace app
