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

MainWindow::Services& MainWindow::services() {
  static Services s;
  return s;
}

void MainWindow::addMenuHandlers() {
  // A command whose service is unset is left unbound, so its item stays
  // disabled. `handled` is what the handler returns to the menu.
  struct MenuCommand {
    const char* itemName;
    void (*run)(MainWindow&);
    std::function<void(MainWindow&)> Services::*needs;
    bool handled;
  };
  static const MenuCommand kCommands[] = {
      {"filenew", [](MainWindow& w) { w.makeNewRound(); }, nullptr, false},
      {"FileNewCourse", [](MainWindow& w) { services().openNewCourseEditor(w); }, &Services::openNewCourseEditor,
       false},
      {"FileCloseWindow", [](MainWindow& w) { w.close(); }, nullptr, false},
      {"FileQuit", [](MainWindow& w) { w.close(); }, nullptr, true},
      {"FileCreateBackupofScorecards", [](MainWindow& w) { w.createBackupOfScorecards(); }, nullptr, false},
      {"FileCreateBackupOfCourses", [](MainWindow& w) { w.createBackupOfCourses(); }, nullptr, false},
      {"FileRecoverFromScorecardBackup", [](MainWindow& w) { w.recoverFromScorecardBackup(); }, nullptr, false},
      {"FileRecoverFromCoursesBackup", [](MainWindow& w) { w.recoverFromCoursesBackup(); }, nullptr, false},
      {"FileImportKivraXMLFile", [](MainWindow& w) { services().importKivraFile(w); }, &Services::importKivraFile,
       false},
      {"FilePrint", [](MainWindow& w) { services().printScorecard(w); }, &Services::printScorecard, false},
      {"editDeleteRound", [](MainWindow& w) { w.deleteSelectedRound(); }, &Services::deleteRound, false},
      {"EditDeleteCourse", [](MainWindow& w) { w.deleteChosenCourse(); }, &Services::deleteCourse, false},
      {"ViewViewandEditScorecard", [](MainWindow& w) { w.loadSelectedRound(); }, &Services::openScorecardEditor, false},
      {"ViewViewAndEditCourse", [](MainWindow& w) { w.loadSelectedCourse(); }, &Services::openCourseEditor, false},
      {"ViewViewStatistics", [](MainWindow& w) { services().showStatistics(w); }, &Services::showStatistics, false},
      {"ViewScorecardListViewOptions", [](MainWindow& w) { services().showListViewOptions(w); },
       &Services::showListViewOptions, true},
      {"ViewRestoreDefaultScorecardView", [](MainWindow& w) { w.restoreDefaultScorecardView(); }, nullptr, true},
  };
  for (const MenuCommand& command : kCommands) {
    if (command.needs && !(services().*command.needs)) continue;
    handlers_.bind(QString::fromLatin1(command.itemName), [this, run = command.run, handled = command.handled] {
      run(*this);
      return handled;
    });
  }
  handlers_.enableMenuItems = [this] { enableMenuItems(); };
}

void MainWindow::restoreDefaultScorecardView() {
  for (const preferences_file::ListColumn& column : preferences_file::kListColumns)
    prefs.*column.position = column.defaultPosition;
  scorecardList_->setColumnCount(5);
  scorecardList_->setColumnWidths(preferences_file::kDefaultColumnWidths);
  calculateAbbreviatedScorecardDetails();
}

void MainWindow::enableMenuItems() {
  Menu& menu = Menu::instance();
  if (QAction* a = menu.item(QStringLiteral("ViewViewandEditScorecard")))
    a->setEnabled(services().openScorecardEditor && abbreviatedScorecardListGotFocus_ && visibleRounds_.rowCount() > 0);
  if (QAction* a = menu.item(QStringLiteral("ViewViewandEditCourse")))
    a->setEnabled(services().openCourseEditor && selectedCourse != -1 && courses.isValidRow(selectedCourse));
}

bool MainWindow::keyPressed(const QString& key) {
  if (key != QString(QChar(platform::keys::Backspace))) return false;
  if (abbreviatedScorecardListGotFocus_) {
    deleteSelectedRound();
  } else if (courseListGotFocus_) {
    deleteChosenCourse();
  } else {
    platform::beep();
  }
  return true;
}

// The delete services beep themselves when there is nothing to delete.
void MainWindow::deleteSelectedRound() {
  if (services().deleteRound)
    services().deleteRound(*this);
  else
    platform::beep();
}

void MainWindow::deleteChosenCourse() {
  if (services().deleteCourse)
    services().deleteCourse(*this);
  else
    platform::beep();
}

void MainWindow::loadSelectedRound() {
  if (storeRowOfVisibleRow(selectedRow) < 0 || !services().openScorecardEditor) return;
  services().openScorecardEditor(*this);
}

void MainWindow::loadSelectedCourse() {
  if (!courses.isValidRow(selectedCourse) || !services().openCourseEditor) return;
  services().openCourseEditor(*this);
}

void MainWindow::makeNewRound() {
  namespace sc = records::scorecard;
  const QString course = courses.isValidRow(selectedCourse) ? courses.cell(selectedCourse, 0) : QString();
  scorecards.addRow(course);
  const int row = scorecards.lastIndex();
  scorecards.setCell(row, sc::Date, platform::dateTextInStyle(prefs.defaultDateStyle, QDate::currentDate()));
  scorecards.setCell(row, sc::Player, prefs.defaultPlayerName);
  const QString gir = rules::girCode(prefs.girDefault);
  const QString teeShot = rules::getTeeShotLettersFromMenuValue(prefs.teeShotDefault);
  for (int h = 1; h <= records::kHoles; ++h) {
    scorecards.setCell(row, sc::gir(h), gir);
    scorecards.setCell(row, sc::fairway(h), teeShot);
  }
  filterRounds();
  // The new scorecard's row becomes the selected one.
  for (int visible = 0; visible < visibleRounds_.rowCount(); ++visible) {
    if (storeRowOfVisibleRow(visible) == row) {
      selectedRow = visible;
      scorecardList_->setListIndex(visible);
      break;
    }
  }
}

void MainWindow::openNewCourse() {
  if (services().openNewCourseEditor)
    services().openNewCourseEditor(*this);
  else
    platform::beep();
}

void MainWindow::openSelectedCourse() {
  if (services().openCourseEditor && courses.isValidRow(selectedCourse))
    loadSelectedCourse();
  else
    platform::beep();
}

void MainWindow::deleteCourseButtonClicked() { deleteChosenCourse(); }

void MainWindow::newScorecardButtonClicked() { makeNewRound(); }

void MainWindow::openSelectedScorecard() {
  if (services().openScorecardEditor && storeRowOfVisibleRow(selectedRow) >= 0)
    loadSelectedRound();
  else
    platform::beep();
}

void MainWindow::deleteScorecardButtonClicked() { deleteSelectedRound(); }

void MainWindow::printSelectedScorecard() {
  if (services().printScorecard)
    services().printScorecard(*this);
  else
    platform::beep();
}

void MainWindow::openStatistics() {
  if (services().showStatistics)
    services().showStatistics(*this);
  else
    platform::beep();
}

void MainWindow::openPreferences() {
  if (services().showPreferences)
    services().showPreferences(*this);
  else
    platform::beep();
}

}  // namespace shell
