// The main window's menu handlers, buttons and keys, and its record commands.
#include <QAction>
#include <QDate>

#include "platform/dates.h"
#include "platform/interaction.h"
#include "rules/green_in_regulation.h"
#include "rules/tee_shot_codes.h"
#include "shell/computed_columns.h"
#include "shell/main_window.h"
#include "store/preference_settings.h"
#include "store/records.h"

namespace shell {

mainwin::Services& mainwin::services() {
  static Services s;
  return s;
}

void mainwin::AddMenuHandlers() {
  // A command whose service is unset is left unbound, so its item stays
  // disabled. `handled` is what the handler returns to the menu.
  struct MenuCommand {
    const char* itemName;
    void (*run)(mainwin&);
    std::function<void(mainwin&)> Services::*needs;
    bool handled;
  };
  static const MenuCommand kCommands[] = {
      {"filenew", [](mainwin& w) { w.makenewround(); }, nullptr, false},
      {"FileNewCourse", [](mainwin& w) { services().openNewCourseEditor(w); }, &Services::openNewCourseEditor, false},
      {"FileCloseWindow", [](mainwin& w) { w.close(); }, nullptr, false},
      {"FileQuit", [](mainwin& w) { w.close(); }, nullptr, true},
      {"FileCreateBackupofScorecards", [](mainwin& w) { w.mCreateBackupOfScorecards(); }, nullptr, false},
      {"FileCreateBackupOfCourses", [](mainwin& w) { w.mCreateBackupOfCourses(); }, nullptr, false},
      {"FileRecoverFromScorecardBackup", [](mainwin& w) { w.mRecoverFromScorecardBackup(); }, nullptr, false},
      {"FileRecoverFromCoursesBackup", [](mainwin& w) { w.mRecoverFromCoursesBackup(); }, nullptr, false},
      {"FileImportKivraXMLFile", [](mainwin& w) { services().importKivraFile(w); }, &Services::importKivraFile, false},
      {"FilePrint", [](mainwin& w) { services().printScorecard(w); }, &Services::printScorecard, false},
      {"editDeleteRound", [](mainwin& w) { w.deleteSelectedRound(); }, &Services::deleteRound, false},
      {"EditDeleteCourse", [](mainwin& w) { w.deleteChosenCourse(); }, &Services::deleteCourse, false},
      {"ViewViewandEditScorecard", [](mainwin& w) { w.LoadCurrentlySelectedRound(); }, &Services::openScorecardEditor,
       false},
      {"ViewViewAndEditCourse", [](mainwin& w) { w.LoadCurrentlySelectedCourse(); }, &Services::openCourseEditor,
       false},
      {"ViewViewStatistics", [](mainwin& w) { services().showStatistics(w); }, &Services::showStatistics, false},
      {"ViewScorecardListViewOptions", [](mainwin& w) { services().showListViewOptions(w); },
       &Services::showListViewOptions, true},
      {"ViewRestoreDefaultScorecardView", [](mainwin& w) { w.restoreDefaultScorecardView(); }, nullptr, true},
  };
  for (const MenuCommand& command : kCommands) {
    if (command.needs && !(services().*command.needs)) continue;
    handlers_.bind(QString::fromLatin1(command.itemName), [this, run = command.run, handled = command.handled] {
      run(*this);
      return handled;
    });
  }
  handlers_.enableMenuItems = [this] { Event_EnableMenuItems(); };
}

void mainwin::restoreDefaultScorecardView() {
  for (const prefsfile::ListColumn& column : prefsfile::kListColumns) prefs.*column.position = column.defaultPosition;
  AbbScorecardListbox->setColumnCount(5);
  AbbScorecardListbox->setColumnWidths(prefsfile::kDefaultColumnWidths);
  mCalculateAbbScorecardDetails();
}

void mainwin::Event_EnableMenuItems() {
  Menu& menu = Menu::instance();
  if (QAction* a = menu.item(QStringLiteral("ViewViewandEditScorecard")))
    a->setEnabled(services().openScorecardEditor && pAbbScorecardListboxGotFocus && visibleRounds.rowCount() > 0);
  if (QAction* a = menu.item(QStringLiteral("ViewViewandEditCourse")))
    a->setEnabled(services().openCourseEditor && pCurrentlySelectedCourse != -1 &&
                  courses.isValidRow(pCurrentlySelectedCourse));
}

bool mainwin::Event_KeyDown(const QString& key) {
  if (key != QString(QChar(platform::keys::Backspace))) return false;
  if (pAbbScorecardListboxGotFocus) {
    deleteSelectedRound();
  } else if (pCourseListboxGotFocus) {
    deleteChosenCourse();
  } else {
    platform::beep();
  }
  return true;
}

// The delete services beep themselves when there is nothing to delete.
void mainwin::deleteSelectedRound() {
  if (services().deleteRound)
    services().deleteRound(*this);
  else
    platform::beep();
}

void mainwin::deleteChosenCourse() {
  if (services().deleteCourse)
    services().deleteCourse(*this);
  else
    platform::beep();
}

void mainwin::LoadCurrentlySelectedRound() {
  if (storeRowOfVisibleRow(pCurrentlySelectedRow) < 0 || !services().openScorecardEditor) return;
  services().openScorecardEditor(*this);
}

void mainwin::LoadCurrentlySelectedCourse() {
  if (!courses.isValidRow(pCurrentlySelectedCourse) || !services().openCourseEditor) return;
  services().openCourseEditor(*this);
}

void mainwin::makenewround() {
  namespace sc = records::scorecard;
  const QString course =
      courses.isValidRow(pCurrentlySelectedCourse) ? courses.cell(pCurrentlySelectedCourse, 0) : QString();
  scorecards.addRow(course);
  const int row = scorecards.lastIndex();
  scorecards.setCell(row, sc::Date, platform::dateTextInStyle(prefs.pDefaultDateStyle, QDate::currentDate()));
  scorecards.setCell(row, sc::Player, prefs.pDefaultPlayerName);
  const QString gir = rules::girCode(prefs.pGIRDefault);
  const QString teeShot = rules::mGetTeeShotLettersFromMenuValue(prefs.pTeeShotDefault);
  for (int h = 1; h <= records::kHoles; ++h) {
    scorecards.setCell(row, sc::gir(h), gir);
    scorecards.setCell(row, sc::fairway(h), teeShot);
  }
  mFilterRounds();
  // The new scorecard's row becomes the selected one.
  for (int visible = 0; visible < visibleRounds.rowCount(); ++visible) {
    if (storeRowOfVisibleRow(visible) == row) {
      pCurrentlySelectedRow = visible;
      AbbScorecardListbox->setListIndex(visible);
      break;
    }
  }
}

void mainwin::bNewCourse_Action() {
  if (services().openNewCourseEditor)
    services().openNewCourseEditor(*this);
  else
    platform::beep();
}

void mainwin::bEditCourse_Action() {
  if (services().openCourseEditor && courses.isValidRow(pCurrentlySelectedCourse))
    LoadCurrentlySelectedCourse();
  else
    platform::beep();
}

void mainwin::bDeleteCourse_Action() { deleteChosenCourse(); }

void mainwin::newbut_Action() { makenewround(); }

void mainwin::bEditScorecard_Action() {
  if (services().openScorecardEditor && storeRowOfVisibleRow(pCurrentlySelectedRow) >= 0)
    LoadCurrentlySelectedRound();
  else
    platform::beep();
}

void mainwin::bDeleteScorecard_Action() { deleteSelectedRound(); }

void mainwin::bPrintScorecard_Action() {
  if (services().printScorecard)
    services().printScorecard(*this);
  else
    platform::beep();
}

void mainwin::bViewStatistics_Action() {
  if (services().showStatistics)
    services().showStatistics(*this);
  else
    platform::beep();
}

void mainwin::bPrefs_Action() {
  if (services().showPreferences)
    services().showPreferences(*this);
  else
    platform::beep();
}

}  // namespace shell
