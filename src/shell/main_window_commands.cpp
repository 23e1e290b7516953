// The main window's menu handlers, buttons and keys, and its record commands.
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

// The service table is a function-local static, so it is built at the first call and shared by all
// windows. Its members are std::function objects that may be unset, which is why callers here test
// a service before calling it.
MainWindow::Services& MainWindow::services() {
  static Services s;
  return s;
}

// Binds one handler for each table row whose service is present. Availability is tested once,
// while this runs, so a service set afterwards does not get its command bound. The call itself
// goes through services() again when the command is chosen.
void MainWindow::addMenuHandlers() {
  // A command whose service is unset is left unbound, so its item stays
  // disabled. `handled` is what the handler returns to the menu.
  struct MenuCommand {
    Command command;
    // A plain function pointer is enough because the table's lambdas capture nothing; the window
    // reaches them as an argument.
    void (*run)(MainWindow&);
    // Points to the member of Services that must be set. Null means the command depends on no
    // service and is bound unconditionally.
    std::function<void(MainWindow&)> Services::*needs;
    bool handled;
  };
  static const MenuCommand kCommands[] = {
      {Command::NewScorecard, [](MainWindow& w) { w.makeNewRound(); }, nullptr, false},
      {Command::NewCourse, [](MainWindow& w) { services().openNewCourseEditor(w); }, &Services::openNewCourseEditor,
       false},
      {Command::CloseWindow, [](MainWindow& w) { w.close(); }, nullptr, false},
      {Command::Quit, [](MainWindow& w) { w.close(); }, nullptr, true},
      {Command::CreateScorecardBackup, [](MainWindow& w) { w.createBackupOfScorecards(); }, nullptr, false},
      {Command::CreateCourseBackup, [](MainWindow& w) { w.createBackupOfCourses(); }, nullptr, false},
      {Command::RecoverScorecardBackup, [](MainWindow& w) { w.recoverFromScorecardBackup(); }, nullptr, false},
      {Command::RecoverCourseBackup, [](MainWindow& w) { w.recoverFromCoursesBackup(); }, nullptr, false},
      {Command::ImportKivraXmlFile, [](MainWindow& w) { services().importKivraFile(w); }, &Services::importKivraFile,
       false},
      {Command::Print, [](MainWindow& w) { services().printScorecard(w); }, &Services::printScorecard, false},
      {Command::DeleteScorecard, [](MainWindow& w) { w.deleteSelectedRound(); }, &Services::deleteRound, false},
      {Command::DeleteCourse, [](MainWindow& w) { w.deleteChosenCourse(); }, &Services::deleteCourse, false},
      {Command::ViewAndEditScorecard, [](MainWindow& w) { w.loadSelectedRound(); }, &Services::openScorecardEditor,
       false},
      {Command::ViewAndEditCourse, [](MainWindow& w) { w.loadSelectedCourse(); }, &Services::openCourseEditor, false},
      {Command::ViewStatistics, [](MainWindow& w) { services().showStatistics(w); }, &Services::showStatistics, false},
      {Command::ScorecardListViewOptions, [](MainWindow& w) { services().showListViewOptions(w); },
       &Services::showListViewOptions, true},
      {Command::RestoreDefaultScorecardView, [](MainWindow& w) { w.restoreDefaultScorecardView(); }, nullptr, true},
  };
  for (const MenuCommand& command : kCommands) {
    if (command.needs && !(services().*command.needs)) continue;
    // run and handled are copied into the handler, while the window is held by its pointer, so the
    // handlers must not outlive the window.
    handlers_.bind(command.command, [this, run = command.run, handled = command.handled] {
      run(*this);
      return handled;
    });
  }
  // The two items that follow the selection.
  handlers_.enableWhen(Command::ViewAndEditScorecard, [this] {
    return services().openScorecardEditor && abbreviatedScorecardListGotFocus_ && visibleRounds_.rowCount() > 0;
  });
  // Both conditions read live members instead of captured values. Code that changes the focus, the
  // rows or the chosen course therefore has to call Menu::updateEnabling afterwards, as
  // filterRounds does.
  handlers_.enableWhen(Command::ViewAndEditCourse, [this] {
    return services().openCourseEditor && selectedCourse != -1 && courses.isValidRow(selectedCourse);
  });
}

// Each entry of kListColumns holds a pointer to a member of prefs, so the loop writes the
// positions straight into the settings. They must be reset before the last call, which fills the
// computed columns from prefs.
void MainWindow::restoreDefaultScorecardView() {
  for (const preferences_file::ListColumn& column : preferences_file::kListColumns)
    prefs.*column.position = column.defaultPosition;
  // Columns 0 to 3 are the fixed ones, so a count of five leaves column 4 as the single place for
  // a computed figure.
  ui_.scorecardList->setColumnCount(5);
  ui_.scorecardList->setColumnWidths(preferences_file::kDefaultColumnWidths);
  calculateAbbreviatedScorecardDetails();
}

// Backspace counts as handled even when neither list has the focus and it merely beeps; other keys
// are returned unhandled. The scorecard list is asked first, so it wins if both focus flags are
// set.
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

// Returns silently when the selected row maps to no stored scorecard or no editor is set. Callers
// that want a beep, such as openSelectedScorecard, test the same conditions beforehand.
void MainWindow::loadSelectedRound() {
  if (storeRowOfVisibleRow(selectedRow) < 0 || !services().openScorecardEditor) return;
  services().openScorecardEditor(*this);
}

void MainWindow::loadSelectedCourse() {
  if (!courses.isValidRow(selectedCourse) || !services().openCourseEditor) return;
  services().openCourseEditor(*this);
}

// Appends a scorecard to the store, fills in its defaults and then rebuilds the visible list from
// it. No editor is opened here.
void MainWindow::makeNewRound() {
  namespace sc = records::scorecard;
  // With no course chosen, selectedCourse is -1 and the new scorecard starts with an empty course
  // name.
  const QString course = courses.isValidRow(selectedCourse) ? courses.cell(selectedCourse, 0) : QString();
  scorecards.addRow(course);
  // This is an index into the store, not into the visible list, whose filter and sort order give
  // rows other numbers.
  const int row = scorecards.lastIndex();
  scorecards.setCell(row, sc::Date, platform::dateTextInStyle(prefs.defaultDateStyle, QDate::currentDate()));
  scorecards.setCell(row, sc::Player, prefs.defaultPlayerName);
  // The two codes are worked out once from the preferences, then written to each hole; holes count
  // from 1 up to and including kHoles.
  const QString gir = rules::girCode(prefs.girDefault);
  const QString teeShot = rules::getTeeShotLettersFromMenuValue(prefs.teeShotDefault);
  for (int h = 1; h <= records::kHoles; ++h) {
    scorecards.setCell(row, sc::gir(h), gir);
    scorecards.setCell(row, sc::fairway(h), teeShot);
  }
  // The rebuild has to follow the cell writes, because the visible rows and their computed columns
  // are derived from the stored cells.
  filterRounds();
  // The new scorecard's row becomes the selected one.
  for (int visible = 0; visible < visibleRounds_.rowCount(); ++visible) {
    // The sort order can place the new scorecard anywhere, so it is looked up by store row. If
    // store row 12 is shown at visible row 0, selectedRow becomes 0. Without a match the selection
    // stays as filterRounds left it.
    if (storeRowOfVisibleRow(visible) == row) {
      selectedRow = visible;
      ui_.scorecardList->setListIndex(visible);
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
  // Tests what loadSelectedCourse tests, so that a press that cannot open anything beeps instead
  // of being ignored.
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
