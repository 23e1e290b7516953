#include "legacy/legacy_services.h"

#include "legacy/courses_v50.h"
#include "legacy/kivra_import.h"
#include "legacy/older_recovery.h"
#include "legacy/preferences_v50.h"
#include "legacy/rounds_v50.h"
#include "shell/main_window.h"

namespace legacy {
namespace {

Store storeOf(shell::mainwin& window) {
  return Store{window.records().courses, window.records().scorecards, [&window] { window.mFilterRounds(); }};
}

}  // namespace

void registerLegacyServices() {
  shell::mainwin::Services& s = shell::mainwin::services();
  s.openPreferencesv50 = [](shell::mainwin& window) { window.readPreferences(OpenPreferencesv50); };
  s.openCoursesv50 = [](shell::mainwin& window) {
    Store store = storeOf(window);
    OpenCoursesv50(store);
  };
  s.openRoundsv50 = [](shell::mainwin& window) {
    Store store = storeOf(window);
    OpenRoundsv50(store);
  };
  s.recoverOlderCourses = [](shell::mainwin& window, const QString& path) {
    recoverOlderCourses(path, window.records().courses);
  };
  s.recoverOlderScorecards = [](shell::mainwin& window, const QString& path) {
    recoverOlderScorecards(path, window.records().scorecards);
  };
  s.importKivraFile = [](shell::mainwin& window) { importKivraFile(window); };
}

}  // namespace legacy
