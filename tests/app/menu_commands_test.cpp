/*
 * Drives the main window's commands from the menu, by shortcut and by button, and checks which
 * window opens or what the user hears and reads. The fixture gives each test a started main
 * window, with messages and beeps recorded. A test moves the focus, uses front() to activate a
 * window and refresh the menu, and only then reads an action or dispatches a command. Opened
 * editors and the statistics window are found as the active modal widget, so one window has to be
 * closed before the next door is tried.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <optional>

#include "app/start_up.h"
#include "course_editor/course_editor_window.h"
#include "platform/resources_folder.h"
#include "preferences/list_view_options_window.h"
#include "preferences/prefs_window.h"
#include "scorecard_editor/scorecard_editor.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "shell/menu_bar.h"
#include "statistics/statistics_window.h"
#include "support/main_window_run.h"
#include "support/recording_interaction.h"
#include "support/temp_preferences.h"

using shell::MainWindow;
using shell::Menu;

namespace {

// Every door of the main window with the windows that have landed plugged in.
class MenuCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::installApplicationHandlers();
    app::registerWindowServices();
    // The tests depend on the active window and its focus, so a window that does not become active
    // in time fails here, and Google Test then skips the test body but still runs TearDown.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&testsupport::startMainWindow()));
  }
  void TearDown() override {
    // Closes what a test leaves open, such as the second editor of the new course test. The main
    // window is passed over because endMainWindow deals with it afterwards.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top != &MainWindow::instance() && top->isVisible()) top->close();
    testsupport::endMainWindow();
  }
  // Activation and menu refresh go together, so the enabled state read next belongs to this
  // window. Tests also call it for a window already in front, after moving the focus inside it.
  static void front(QWidget* window) {
    QApplication::setActiveWindow(window);
    Menu::instance().updateEnabling();
  }
  // Both members are built before SetUp starts the window and destroyed after TearDown ends it, so
  // the window's whole life is spent on the temporary folder and the recorder.
  testsupport::TempPreferences prefsFolder;
  testsupport::RecordingInteraction ui;
};

// The texts of the enabled items, menu by menu.
QStringList enabledItems() {
  // Refreshing here lets a caller change only the focus and read the result at once, as the test
  // does after clearFocus(). The texts come in menu order, so comparisons with this list check the
  // order too.
  Menu::instance().updateEnabling();
  QStringList texts;
  for (QMenu* menu : Menu::instance().menus())
    for (const QAction* action : menu->actions())
      if (!action->isSeparator() && action->isEnabled()) texts << action->text();
  return texts;
}

TEST_F(MenuCommandsTest, TheWindowInFrontEnablesItsCommandsAndTheApplicationsStayEnabled) {
  const QStringList application = {"Page Setup...",        "About Teebrook",       "Veldstone Website",
                                   "Submit A Question...", "Teebrook Preferences", "Check For Updates"};
  const QStringList textEditing = {"Cut", "Copy", "Paste", "Select All", "Clear"};
  const QStringList mainWindowFile = {"New Scorecard...",
                                      "New Course...",
                                      "Import Kivra XML File...",
                                      "Close Window",
                                      "Create Backup of Scorecards...",
                                      "Create Backup of Courses...",
                                      "Recover From Scorecard Backup...",
                                      "Recover From Courses Backup...",
                                      "Page Setup...",
                                      "Print Scorecard...",
                                      "Quit",
                                      "Delete Scorecard",
                                      "Delete Course"};
  const QStringList mainWindowView = {"View Statistics...", "Scorecard List View Options...",
                                      "Restore Default Scorecard View"};
  // Leaves out "Page Setup...", the first entry, because it appears among the file items; the
  // remaining five come at the end of each expected list.
  const QStringList help = application.mid(1);
  MainWindow& w = MainWindow::instance();
  w.allRoundsList()->setFocus();  // chooses "All Rounds"
  front(&w);
  // With the focus on the scorecards the edit item is the one for scorecards. Focus on the course
  // list swaps it for the course item, and the rest of the list stays the same.
  w.scorecardList()->setFocus();
  front(&w);
  EXPECT_EQ(enabledItems(), (mainWindowFile + QStringList{"View and Edit Scorecard..."} + mainWindowView + help));
  w.courseList()->setFocus();  // chooses the first course
  front(&w);
  EXPECT_EQ(enabledItems(), (mainWindowFile + QStringList{"View and Edit Course..."} + mainWindowView + help));

  w.viewStatisticsButton()->click();
  // The click has to return while the statistics window is still open; an event loop inside it
  // would keep the test from getting here.
  auto* statistics = qobject_cast<statistics::StatisticsWindow*>(QApplication::activeModalWidget());
  ASSERT_NE(statistics, nullptr);
  front(statistics);
  EXPECT_EQ(enabledItems(), (QStringList{"Page Setup...", "Print Scorecard..."} + help));
  statistics->close();

  // A window without handlers of its own: "Close Window" closes it, and a
  // focused text field takes the text commands.
  QDialog other;
  // Declared after its parent, the field is destroyed first and leaves the parent's children, so
  // the dialog does not delete an object on the stack.
  QLineEdit field(&other);
  other.show();
  front(&other);
  // Qt reports a focus widget only for the active window, so the focus checks below need this
  // wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  field.setFocus();
  ASSERT_EQ(QApplication::focusWidget(), &field);
  EXPECT_EQ(enabledItems(), (QStringList{"Close Window", "Page Setup..."} + textEditing + help));
  field.clearFocus();
  EXPECT_EQ(enabledItems(), (QStringList{"Close Window", "Page Setup..."} + help));
  other.close();
}

TEST_F(MenuCommandsTest, NewCourseOpensAnEmptyCreateNewCourseEditor) {
  MainWindow& w = MainWindow::instance();
  w.courseList()->setFocus();  // a course is chosen: it is not passed on
  ASSERT_TRUE(Menu::instance().action(shell::Command::NewCourse)->isEnabled());
  Menu::instance().dispatch(shell::Command::NewCourse);
  QWidget* editor = QApplication::activeModalWidget();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->windowTitle(), QStringLiteral("Create New Course"));
  // Closed before the button is tried, so that the modal window found next can only be the
  // button's.
  editor->close();
  front(&w);
  w.newCourseButton()->click();
  ASSERT_NE(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(QApplication::activeModalWidget()->windowTitle(), QStringLiteral("Create New Course"));
}

TEST_F(MenuCommandsTest, EditCommandsFollowTheFocusAndTheSelection) {
  MainWindow& w = MainWindow::instance();
  w.scorecardList()->setFocus();
  front(&w);
  ASSERT_TRUE(Menu::instance().action(shell::Command::ViewAndEditScorecard)->isEnabled());
  // The shortcut has to open the same kind of editor as the enabled item; the cast tells a
  // scorecard editor from any other modal window.
  QTest::keyClick(&w, Qt::Key_I, Qt::ControlModifier);
  ASSERT_NE(QApplication::activeModalWidget(), nullptr);
  EXPECT_NE(qobject_cast<scorecard_editor::ScorecardEditor*>(QApplication::activeModalWidget()), nullptr);
  QApplication::activeModalWidget()->close();

  front(&w);
  w.courseList()->setFocus();  // chooses the first course
  front(&w);
  EXPECT_FALSE(Menu::instance().action(shell::Command::ViewAndEditScorecard)->isEnabled());
  ASSERT_TRUE(Menu::instance().action(shell::Command::ViewAndEditCourse)->isEnabled());
  Menu::instance().dispatch(shell::Command::ViewAndEditCourse);
  ASSERT_NE(QApplication::activeModalWidget(), nullptr);
  // The title tells that the chosen course was passed on: without one the same editor is titled
  // "Create New Course".
  EXPECT_EQ(QApplication::activeModalWidget()->windowTitle(), QStringLiteral("Edit Course"));
}

TEST_F(MenuCommandsTest, NothingToActOnGivesTheBeepOrThePrintMessage) {
  MainWindow& w = MainWindow::instance();
  w.records().scorecards.removeAllRows();
  // The rows were removed from the records directly, so the visible rounds must be filtered again
  // before the list shows none.
  w.filterRounds();
  w.scorecardList()->setFocus();
  front(&w);
  Menu::instance().dispatch(shell::Command::DeleteScorecard);
  // The beep count runs through the whole test: one for the menu command, two after the Delete
  // key, three after printing, four after the course command.
  EXPECT_EQ(ui.beeps, 1);
  testsupport::typeDeleteKey(w.scorecardList());
  EXPECT_EQ(ui.beeps, 2);
  Menu::instance().dispatch(shell::Command::Print);
  EXPECT_EQ(ui.beeps, 3);
  // value(0) gives an empty string when nothing was recorded, so a missing message fails the
  // comparison instead of reading past the end. Being first, it also shows that the two deletions
  // gave no message.
  EXPECT_EQ(ui.messages.value(0), QStringLiteral("No scorecards are available for printing."));
  w.allRoundsList()->setFocus();
  Menu::instance().dispatch(shell::Command::DeleteCourse);  // "All Rounds" chosen
  EXPECT_EQ(ui.beeps, 4);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MenuCommandsTest, PreferencesListViewOptionsAndTheUpdateCheckHaveTheirDoors) {
  using preferences::PreferencesWindow;
  MainWindow& w = MainWindow::instance();
  const struct {
    std::optional<shell::Command> item;  // none: the main window's preferences button
    preferences::Pane shownPane;
  } doors[] = {{shell::Command::About, preferences::Pane::About},
               {shell::Command::Preferences, preferences::Pane::Settings},
               {std::nullopt, preferences::Pane::Settings}};
  // The loop does not close the preferences window between doors, so the later doors are tried
  // without a fresh start.
  for (const auto& door : doors) {
    front(&w);
    if (door.item) {
      ASSERT_TRUE(Menu::instance().action(*door.item)->isEnabled());
      Menu::instance().dispatch(*door.item);
    } else {
      w.prefsButton()->click();
    }
    PreferencesWindow* prefs = PreferencesWindow::openWindow();
    ASSERT_NE(prefs, nullptr);
    EXPECT_TRUE(prefs->isVisible());
    // The pane at the origin is the one in view, so going from About to Settings must move the
    // Settings pane there.
    EXPECT_EQ(prefs->paneRectangle(door.shownPane)->pos(), QPoint(0, 0));
  }
  PreferencesWindow::openWindow()->close();

  front(&w);
  ASSERT_TRUE(Menu::instance().action(shell::Command::ScorecardListViewOptions)->isEnabled());
  QTest::keyClick(&w, Qt::Key_J, Qt::ControlModifier);
  ASSERT_NE(preferences::ListViewOptionsWindow::openWindow(), nullptr);
  EXPECT_EQ(QApplication::activeModalWidget(), preferences::ListViewOptionsWindow::openWindow());
  preferences::ListViewOptionsWindow::openWindow()->close();

  // The tests name no update server: a check the user asks for reports it.
  front(&w);
  Menu::instance().dispatch(shell::Command::CheckForUpdates);
  // The whole list is compared, so the beep must come before the message and nothing else may have
  // been recorded earlier in the test.
  EXPECT_EQ(ui.events, QStringList({QStringLiteral("beep"),
                                    QStringLiteral("message: The update check is turned off in this build.")}));
}

TEST_F(MenuCommandsTest, StatisticsButtonAndViewMenuOpenTheStatisticsWindow) {
  MainWindow& w = MainWindow::instance();
  w.viewStatisticsButton()->click();
  EXPECT_NE(qobject_cast<statistics::StatisticsWindow*>(QApplication::activeModalWidget()), nullptr);
  QApplication::activeModalWidget()->close();
  front(&w);
  ASSERT_TRUE(Menu::instance().action(shell::Command::ViewStatistics)->isEnabled());
  QTest::keyClick(&w, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_NE(qobject_cast<statistics::StatisticsWindow*>(QApplication::activeModalWidget()), nullptr);
  EXPECT_EQ(ui.beeps, 0);
}

}  // namespace
