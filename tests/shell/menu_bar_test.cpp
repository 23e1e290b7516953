#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>

#include "platform/resources_folder.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "shell/menu_bar.h"
#include "support/main_window_run.h"
#include "support/recording_interaction.h"
#include "support/temp_preferences.h"

using shell::MainWindow;
using shell::Menu;

namespace {

TEST(MenuBar, HoldsEveryItemWithItsTextAndShortcut) {
  struct Row {
    const char* name;
    const char* text;
    const char* keys;
  };
  const Row rows[] = {
      {"FileNew", "New Scorecard...", "Ctrl+N"},
      {"FileNewCourse", "New Course...", "Ctrl+Shift+Alt+N"},
      {"FileImportKivraXMLFile", "Import Kivra XML File...", ""},
      {"FileCloseWindow", "Close Window", "Ctrl+W"},
      {"FileCreateBackupofScorecards", "Create Backup of Scorecards...", ""},
      {"FileCreateBackupofCourses", "Create Backup of Courses...", ""},
      {"FileRecoverFromScorecardBackup", "Recover From Scorecard Backup...", ""},
      {"FileRecoverFromCoursesBackup", "Recover From Courses Backup...", ""},
      {"mpSetup", "Page Setup...", ""},
      {"FilePrint", "Print Scorecard...", "Ctrl+P"},
      {"FileQuit", "Quit", "Ctrl+Q"},
      {"EditCut", "Cut", "Ctrl+X"},
      {"EditSelectAll", "Select All", "Ctrl+A"},
      {"EditDeleteRound", "Delete Scorecard", ""},
      {"EditDeleteCourse", "Delete Course", ""},
      {"ViewViewandEditScorecard", "View and Edit Scorecard...", "Ctrl+I"},
      {"ViewViewandEditCourse", "View and Edit Course...", "Ctrl+Alt+I"},
      {"ViewViewStatistics", "View Statistics...", "Ctrl+Shift+I"},
      {"ViewScorecardListViewOptions", "Scorecard List View Options...", "Ctrl+J"},
      {"ViewRestoreDefaultScorecardView", "Restore Default Scorecard View", "Ctrl+Shift+J"},
      {"AppleAbout", "About Teebrook", ""},
      {"EditPreferences", "Teebrook Preferences", "Ctrl+,"},
      {"HelpUpdates", "Check For Updates", ""},
  };
  for (const Row& row : rows) {
    QAction* action = Menu::instance().item(QString::fromLatin1(row.name));
    ASSERT_NE(action, nullptr) << row.name;
    EXPECT_EQ(action->text(), QString::fromLatin1(row.text));
    EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(row.keys))) << row.name;
  }
  QStringList titles;
  for (QMenu* menu : Menu::instance().menus()) titles << menu->title();
  // Each title's first letter is its mnemonic; the item texts have none.
  EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&View", "&Help"}));
}

class MenuWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::installApplicationHandlers();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&testsupport::startMainWindow()));
  }
  void TearDown() override { testsupport::endMainWindow(); }
  static bool enabled(const char* name) {
    Menu::instance().updateEnabling();
    return Menu::instance().item(QString::fromLatin1(name))->isEnabled();
  }
  testsupport::TempPreferences prefsFolder;
  testsupport::RecordingInteraction ui;
};

TEST_F(MenuWindowTest, BindingsIgnoreLetterCaseAndShortcutsReachTheirCommands) {
  MainWindow& w = MainWindow::instance();
  const int rounds = w.records().scorecards.rowCount();
  // The window binds "filenew"; the item is named "FileNew".
  EXPECT_TRUE(enabled("FileNew"));
  QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(w.records().scorecards.rowCount(), rounds + 1);
  EXPECT_TRUE(Menu::instance().dispatch(QStringLiteral("ViewRestoreDefaultScorecardView")));
  EXPECT_TRUE(enabled("FileCreateBackupofCourses"));  // bound as "FileCreateBackupOfCourses"
  EXPECT_TRUE(enabled("HelpVeldstoneOnline"));        // the application's own command
}

TEST_F(MenuWindowTest, AltAndTheFirstLetterOpenEachMenu) {
  MainWindow& w = MainWindow::instance();
  const struct {
    Qt::Key key;
    const char* menu;
  } cases[] = {{Qt::Key_F, "UntitledMenu6"},
               {Qt::Key_E, "UntitledMenu3"},
               {Qt::Key_V, "ViewMenu"},
               {Qt::Key_H, "UntitledMenu0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.menu);
    QTest::keyClick(&w, c.key, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), QString::fromLatin1(c.menu));
    QTest::keyClick(popup, Qt::Key_Escape);
    if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
  }
  // From the open File menu the keyboard reaches Page Setup.
  QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier);
  auto* file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(file, nullptr);
  QAction* pageSetup = Menu::instance().item(QStringLiteral("mpSetup"));
  for (int i = 0; i < 20 && file->activeAction() != pageSetup; ++i) QTest::keyClick(file, Qt::Key_Down);
  EXPECT_EQ(file->activeAction(), pageSetup);
  file->close();
}

TEST_F(MenuWindowTest, EnablingFollowsFocusSelectionAndTheWindowInFront) {
  MainWindow& w = MainWindow::instance();
  w.allRoundsList()->setFocus();
  EXPECT_FALSE(enabled("ViewViewandEditCourse"));  // "All Rounds" chosen
  // Windows that land later leave their commands disabled until then.
  const bool editorPresent = bool(MainWindow::services().openScorecardEditor);
  w.scorecardList()->setFocus();
  EXPECT_EQ(enabled("ViewViewandEditScorecard"), editorPresent);
  w.allRoundsList()->setFocus();
  EXPECT_FALSE(enabled("ViewViewandEditScorecard"));

  // A window without handlers in front disables the main window's commands.
  QDialog other;
  other.show();
  QApplication::setActiveWindow(&other);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_FALSE(enabled("FileNew"));
  EXPECT_TRUE(enabled("HelpVeldstoneOnline"));
  other.close();
}

}  // namespace
