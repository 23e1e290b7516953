#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolButton>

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
    ASSERT_TRUE(QTest::qWaitForWindowActive(&testsupport::startMainWindow()));
  }
  void TearDown() override {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top != &MainWindow::instance() && top->isVisible()) top->close();
    testsupport::endMainWindow();
  }
  static void front(QWidget* window) {
    QApplication::setActiveWindow(window);
    Menu::instance().updateEnabling();
  }
  testsupport::TempPreferences prefsFolder;
  testsupport::RecordingInteraction ui;
};

TEST_F(MenuCommandsTest, NewCourseOpensAnEmptyCreateNewCourseEditor) {
  MainWindow& w = MainWindow::instance();
  w.courseList()->setFocus();  // a course is chosen: it is not passed on
  ASSERT_TRUE(Menu::instance().item(QStringLiteral("FileNewCourse"))->isEnabled());
  Menu::instance().dispatch(QStringLiteral("FileNewCourse"));
  QWidget* editor = QApplication::activeModalWidget();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->windowTitle(), QStringLiteral("Create New Course"));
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
  ASSERT_TRUE(Menu::instance().item(QStringLiteral("ViewViewandEditScorecard"))->isEnabled());
  QTest::keyClick(&w, Qt::Key_I, Qt::ControlModifier);
  ASSERT_NE(QApplication::activeModalWidget(), nullptr);
  EXPECT_NE(qobject_cast<scorecard_editor::ScorecardEditor*>(QApplication::activeModalWidget()), nullptr);
  QApplication::activeModalWidget()->close();

  front(&w);
  w.courseList()->setFocus();  // chooses the first course
  front(&w);
  EXPECT_FALSE(Menu::instance().item(QStringLiteral("ViewViewandEditScorecard"))->isEnabled());
  ASSERT_TRUE(Menu::instance().item(QStringLiteral("ViewViewandEditCourse"))->isEnabled());
  Menu::instance().dispatch(QStringLiteral("ViewViewAndEditCourse"));
  ASSERT_NE(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(QApplication::activeModalWidget()->windowTitle(), QStringLiteral("Edit Course"));
}

TEST_F(MenuCommandsTest, NothingToActOnGivesTheBeepOrThePrintMessage) {
  MainWindow& w = MainWindow::instance();
  w.records().scorecards.removeAllRows();
  w.filterRounds();
  w.scorecardList()->setFocus();
  front(&w);
  Menu::instance().dispatch(QStringLiteral("editDeleteRound"));
  EXPECT_EQ(ui.beeps, 1);
  w.keyPressed(QString(QChar(8)));
  EXPECT_EQ(ui.beeps, 2);
  Menu::instance().dispatch(QStringLiteral("FilePrint"));
  EXPECT_EQ(ui.beeps, 3);
  EXPECT_EQ(ui.messages.value(0), QStringLiteral("No scorecards are available for printing."));
  w.allRoundsList()->setFocus();
  Menu::instance().dispatch(QStringLiteral("EditDeleteCourse"));  // "All Rounds" chosen
  EXPECT_EQ(ui.beeps, 4);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MenuCommandsTest, PreferencesListViewOptionsAndTheUpdateCheckHaveTheirDoors) {
  using preferences::PreferencesWindow;
  MainWindow& w = MainWindow::instance();
  const struct {
    const char* item;  // nullptr: the main window's preferences button
    preferences::Pane shownPane;
  } doors[] = {{"AppleAbout", preferences::Pane::About},
               {"EditPreferences", preferences::Pane::Settings},
               {nullptr, preferences::Pane::Settings}};
  for (const auto& door : doors) {
    front(&w);
    if (door.item) {
      ASSERT_TRUE(Menu::instance().item(QString::fromLatin1(door.item))->isEnabled()) << door.item;
      Menu::instance().dispatch(QString::fromLatin1(door.item));
    } else {
      w.prefsButton()->click();
    }
    PreferencesWindow* prefs = PreferencesWindow::openWindow();
    ASSERT_NE(prefs, nullptr);
    EXPECT_TRUE(prefs->isVisible());
    EXPECT_EQ(prefs->paneRectangle(door.shownPane)->pos(), QPoint(0, 0));
  }
  PreferencesWindow::openWindow()->close();

  front(&w);
  ASSERT_TRUE(Menu::instance().item(QStringLiteral("ViewScorecardListViewOptions"))->isEnabled());
  QTest::keyClick(&w, Qt::Key_J, Qt::ControlModifier);
  ASSERT_NE(preferences::ListViewOptionsWindow::openWindow(), nullptr);
  EXPECT_EQ(QApplication::activeModalWidget(), preferences::ListViewOptionsWindow::openWindow());
  preferences::ListViewOptionsWindow::openWindow()->close();

  // The tests name no update server: a check the user asks for reports it.
  front(&w);
  Menu::instance().dispatch(QStringLiteral("HelpUpdates"));
  EXPECT_EQ(ui.events, QStringList({QStringLiteral("beep"),
                                    QStringLiteral("message: The update check is turned off in this build.")}));
}

TEST_F(MenuCommandsTest, StatisticsButtonAndViewMenuOpenTheStatisticsWindow) {
  MainWindow& w = MainWindow::instance();
  w.viewStatisticsButton()->click();
  EXPECT_NE(qobject_cast<statistics::StatisticsWindow*>(QApplication::activeModalWidget()), nullptr);
  QApplication::activeModalWidget()->close();
  front(&w);
  ASSERT_TRUE(Menu::instance().item(QStringLiteral("ViewViewStatistics"))->isEnabled());
  QTest::keyClick(&w, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_NE(qobject_cast<statistics::StatisticsWindow*>(QApplication::activeModalWidget()), nullptr);
  EXPECT_EQ(ui.beeps, 0);
}

}  // namespace
