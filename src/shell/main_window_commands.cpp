// The main window's menu handlers, buttons and keys, and its record commands.
#include <QAction>
#include <QDate>

#include "platform/dates.h"
#include "platform/interaction.h"
#include "rules/tee_shot_codes.h"
#include "shell/computed_columns.h"
#include "shell/main_window.h"
#include "store/records.h"

namespace shell {

mainwin::Services& mainwin::services() {
  static Services s;
  return s;
}

void mainwin::AddMenuHandlers() {
  MenuHandlers& h = handlers_;
  Services& s = services();
  h.bind(QStringLiteral("filenew"), [this] {
    makenewround();
    return false;
  });
  if (s.openNewCourseEditor)
    h.bind(QStringLiteral("FileNewCourse"), [this] {
      services().openNewCourseEditor(*this);
      return false;
    });
  h.bind(QStringLiteral("FileCloseWindow"), [this] {
    close();
    return false;
  });
  h.bind(QStringLiteral("FileQuit"), [this] {
    close();
    return true;
  });
  h.bind(QStringLiteral("FileCreateBackupofScorecards"), [this] {
    mCreateBackupOfScorecards();
    return false;
  });
  h.bind(QStringLiteral("FileCreateBackupOfCourses"), [this] {
    mCreateBackupOfCourses();
    return false;
  });
  h.bind(QStringLiteral("FileRecoverFromScorecardBackup"), [this] {
    mRecoverFromScorecardBackup();
    return false;
  });
  h.bind(QStringLiteral("FileRecoverFromCoursesBackup"), [this] {
    mRecoverFromCoursesBackup();
    return false;
  });
  if (s.importKivraFile)
    h.bind(QStringLiteral("FileImportKivraXMLFile"), [this] {
      services().importKivraFile(*this);
      return false;
    });
  if (s.printScorecard)
    h.bind(QStringLiteral("FilePrint"), [this] {
      services().printScorecard(*this);
      return false;
    });
  if (s.deleteRound)
    h.bind(QStringLiteral("editDeleteRound"), [this] {
      deleteSelectedRound();
      return false;
    });
  if (s.deleteCourse)
    h.bind(QStringLiteral("EditDeleteCourse"), [this] {
      deleteChosenCourse();
      return false;
    });
  if (s.openScorecardEditor)
    h.bind(QStringLiteral("ViewViewandEditScorecard"), [this] {
      LoadCurrentlySelectedRound();
      return false;
    });
  if (s.openCourseEditor)
    h.bind(QStringLiteral("ViewViewAndEditCourse"), [this] {
      LoadCurrentlySelectedCourse();
      return false;
    });
  if (s.showStatistics)
    h.bind(QStringLiteral("ViewViewStatistics"), [this] {
      services().showStatistics(*this);
      return false;
    });
  if (s.showListViewOptions)
    h.bind(QStringLiteral("ViewScorecardListViewOptions"), [this] {
      services().showListViewOptions(*this);
      return true;
    });
  h.bind(QStringLiteral("ViewRestoreDefaultScorecardView"), [this] {
    prefs.pColumnNetScore = 4;
    prefs.pColumnHandicap = prefs.pColumnOut = prefs.pColumnIn = 0;
    prefs.pColumnPartRound = prefs.pColumnStableford = prefs.pColumnTournament = 0;
    AbbScorecardListbox->setColumnCount(5);
    AbbScorecardListbox->setColumnWidths(prefsfile::kDefaultColumnWidths);
    mCalculateAbbScorecardDetails();
    return true;
  });
  h.enableMenuItems = [this] { Event_EnableMenuItems(); };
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
  const QString gir = prefs.pGIRDefault == 0   ? QStringLiteral("Y")
                      : prefs.pGIRDefault == 1 ? QStringLiteral("N")
                                               : QString();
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
