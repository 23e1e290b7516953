/*
 * Runs the program from taking the lock to the exit code. The order of the steps counts: the lock
 * comes before anything else touches the folder, the watch for the session's end before any
 * message of the start, and the services before the main window that uses them.
 */
#include "app/start_up.h"

#include <QApplication>

#include "app/run_lock.h"
#include "app/session_end.h"
#include "course_editor/course_editor_services.h"
#include "legacy/legacy_services.h"
#include "platform/build_config.h"
#include "platform/interaction.h"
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
  scorecard_editor::registerScorecardEditor();
  legacy::registerLegacyServices();
  preferences::registerPreferences();
  statistics::registerStatistics();
}

void setApplicationIdentity() {
  QApplication::setApplicationName(QStringLiteral("Teebrook"));
  QApplication::setApplicationVersion(QString::fromLatin1(platform::kAppShortVersion));
}

int runTeebrook(QApplication& application, store::ProgramRecords& records) {
  setApplicationIdentity();
  // A second copy on the same Preferences folder would undo the first's work.
  RunLock lock;
  // Leaves before any signal handler or window is set up.
  if (!lock.acquire()) {
    platform::showMessage(QStringLiteral("Teebrook is already running."));
    return 1;
  }
  // An end of the session during the start waits for the start to be over.
  installSessionEnd(application);
  if (!lock.keptAside().isEmpty())
    platform::showMessage(QStringLiteral("The Teebrook lock file was not a file. It was kept as \u201C") +
                          lock.keptAside() + QStringLiteral("\u201D."));
  // Closing the last window must not end exec() by itself; leaving the loop takes an explicit quit
  // or exit.
  QApplication::setQuitOnLastWindowClosed(false);
  file_types::init();
  shell::Menu::instance();
  shell::installApplicationHandlers();
  registerWindowServices();
  shell::MainWindow& window = shell::MainWindow::create(records);
  window.show();
  // Must come before exec(): until then each request to save is only noted, and an end that came
  // early is queued here for the loop to run.
  startFinished();
  const int status = application.exec();
  // Destroyed while the application, the records and the lock still exist; the lock goes last, on
  // return.
  shell::MainWindow::destroyInstance();
  return status;
}

}  // namespace app
