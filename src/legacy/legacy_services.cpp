/*
 * Fills the main window's services with lambdas that call the older-data readers, the recovery
 * functions and the Kivra import. The services are reached through a static function, so
 * registering needs no window; each lambda is handed its window when it runs.
 */
#include "legacy/legacy_services.h"

#include "legacy/courses_v50.h"
#include "legacy/kivra_import.h"
#include "legacy/older_recovery.h"
#include "legacy/preferences_v50.h"
#include "legacy/rounds_v50.h"
#include "shell/main_window.h"

namespace legacy {
namespace {

// The result refers to the window's own lists and its refresh captures the window by reference, so
// it must not outlive the window.
Store storeOf(shell::MainWindow& window) {
  return Store{window.records().courses, window.records().scorecards, [&window] { window.filterRounds(); }};
}

}  // namespace

void registerLegacyServices() {
  shell::MainWindow::Services& s = shell::MainWindow::services();
  s.openPreferencesv50 = [](shell::MainWindow& window) { window.readPreferences(openPreferencesV50); };
  s.openCoursesv50 = [](shell::MainWindow& window) {
    Store store = storeOf(window);
    openCoursesV50(store);
  };
  s.openRoundsv50 = [](shell::MainWindow& window) {
    Store store = storeOf(window);
    openRoundsV50(store);
  };
  s.recoverOlderCourses = [](shell::MainWindow& window, const QString& path) {
    recoverOlderCourses(path, window.records().courses);
  };
  s.recoverOlderScorecards = [](shell::MainWindow& window, const QString& path) {
    recoverOlderScorecards(path, window.records().scorecards);
  };
  s.importKivraFile = [](shell::MainWindow& window) { importKivraFile(window); };
}

}  // namespace legacy
