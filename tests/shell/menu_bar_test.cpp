/*
 * Checks the shared menu object at two levels. The plain tests read titles, texts, order and
 * shortcuts straight from the menus, with no window started. The fixture tests open the main
 * window first and then press keys or trigger actions, so that enabling and dispatch run against
 * real focus. Whether a command is enabled depends on the window in front and the focused widget,
 * so it is recomputed just before it is read.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "platform/resources_folder.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "shell/menu_bar.h"
#include "support/main_window_run.h"
#include "support/recording_interaction.h"
#include "support/temp_preferences.h"

using shell::Command;
using shell::MainWindow;
using shell::Menu;

namespace {

// Finds each item by its command, not by its place, so a moved item still passes here; the order
// is checked by the test of the whole bar. Items without a row, such as Copy and Paste, are
// covered there too.
TEST(MenuBar, HoldsEveryItemWithItsTextAndShortcut) {
  struct Row {
    Command command;
    const char* text;
    // An empty string makes an empty QKeySequence, so such a row demands that the item has no
    // shortcut at all.
    const char* keys;
  };
  const Row rows[] = {
      {Command::NewScorecard, "New Scorecard...", "Ctrl+N"},
      {Command::NewCourse, "New Course...", "Ctrl+Shift+Alt+N"},
      {Command::ImportKivraXmlFile, "Import Kivra XML File...", ""},
      {Command::CloseWindow, "Close Window", "Ctrl+W"},
      {Command::CreateScorecardBackup, "Create Backup of Scorecards...", ""},
      {Command::CreateCourseBackup, "Create Backup of Courses...", ""},
      {Command::RecoverScorecardBackup, "Recover From Scorecard Backup...", ""},
      {Command::RecoverCourseBackup, "Recover From Courses Backup...", ""},
      {Command::PageSetup, "Page Setup...", ""},
      {Command::Print, "Print Scorecard...", "Ctrl+P"},
      {Command::Quit, "Quit", "Ctrl+Q"},
      {Command::Cut, "Cut", "Ctrl+X"},
      {Command::SelectAll, "Select All", "Ctrl+A"},
      {Command::DeleteScorecard, "Delete Scorecard", ""},
      {Command::DeleteCourse, "Delete Course", ""},
      {Command::ViewAndEditScorecard, "View and Edit Scorecard...", "Ctrl+I"},
      {Command::ViewAndEditCourse, "View and Edit Course...", "Ctrl+Alt+I"},
      {Command::ViewStatistics, "View Statistics...", "Ctrl+Shift+I"},
      {Command::ScorecardListViewOptions, "Scorecard List View Options...", "Ctrl+J"},
      {Command::RestoreDefaultScorecardView, "Restore Default Scorecard View", "Ctrl+Shift+J"},
      {Command::About, "About Teebrook", ""},
      {Command::Preferences, "Teebrook Preferences", "Ctrl+,"},
      {Command::CheckForUpdates, "Check For Updates", ""},
  };
  for (const Row& row : rows) {
    QAction* action = Menu::instance().action(row.command);
    // Fatal, because the next lines dereference the pointer; the row's text tells which command
    // had no action.
    ASSERT_NE(action, nullptr) << row.text;
    EXPECT_EQ(action->text(), QString::fromLatin1(row.text));
    EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(row.keys))) << row.text;
  }
  QStringList titles;
  for (QMenu* menu : Menu::instance().menus()) titles << menu->title();
  // Each title's first letter is its mnemonic; the item texts have none.
  EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&View", "&Help"}));
}

// Every menu's title, then its entries in order: "-" for a separator, else
// the text and the keys of the shortcut.
QStringList menuEntries() {
  QStringList entries;
  for (QMenu* menu : Menu::instance().menus()) {
    entries << QStringLiteral("[%1]").arg(menu->title());
    // An item without a shortcut still gets its bar, as in "Clear|", so it can't be mistaken for a
    // separator or a title.
    for (const QAction* action : menu->actions())
      entries << (action->isSeparator()
                      ? QStringLiteral("-")
                      : action->text() + u'|' + action->shortcut().toString(QKeySequence::PortableText));
  }
  return entries;
}

TEST(MenuBar, EveryMenuHoldsItsTextsAndShortcutsInOrder) {
  // The bar is compared as one list, so an added, dropped or moved separator fails just as an item
  // does. The "-" that closes the Edit menu is part of it.
  const char* const bar[] = {
      "[&File]",
      "New Scorecard...|Ctrl+N",
      "New Course...|Ctrl+Shift+Alt+N",
      "Import Kivra XML File...|",
      "-",
      "Close Window|Ctrl+W",
      "-",
      "Create Backup of Scorecards...|",
      "Create Backup of Courses...|",
      "Recover From Scorecard Backup...|",
      "Recover From Courses Backup...|",
      "-",
      "Page Setup...|",
      "Print Scorecard...|Ctrl+P",
      "-",
      "Quit|Ctrl+Q",
      "[&Edit]",
      "Cut|Ctrl+X",
      "Copy|Ctrl+C",
      "Paste|Ctrl+V",
      "Select All|Ctrl+A",
      "-",
      "Clear|",
      "Delete Scorecard|",
      "Delete Course|",
      "-",
      "[&View]",
      "View and Edit Scorecard...|Ctrl+I",
      "View and Edit Course...|Ctrl+Alt+I",
      "-",
      "View Statistics...|Ctrl+Shift+I",
      "-",
      "Scorecard List View Options...|Ctrl+J",
      "-",
      "Restore Default Scorecard View|Ctrl+Shift+J",
      "[&Help]",
      "About Teebrook|",
      "Veldstone Website|",
      "-",
      "Submit A Question...|",
      "-",
      "Teebrook Preferences|Ctrl+,",
      "-",
      "Check For Updates|",
  };
  // The keys as written above, in the order Qt writes the modifiers.
  QStringList expected;
  for (const char* entry : bar) {
    // Titles and separators give one part, items two, the second empty when there are no keys.
    // Reading the keys into a QKeySequence and writing them out again settles the modifier order:
    // "Ctrl+Shift+Alt+N" becomes "Ctrl+Alt+Shift+N", which is what menuEntries() yields.
    const QStringList parts = QString::fromUtf8(entry).split(u'|');
    expected << (parts.size() == 1 ? parts[0]
                                   : parts[0] + u'|' + QKeySequence(parts[1]).toString(QKeySequence::PortableText));
  }
  EXPECT_EQ(menuEntries(), expected);
  // Every shortcut works from any window of the program.
  for (QMenu* menu : Menu::instance().menus())
    for (const QAction* action : menu->actions())
      if (!action->shortcut().isEmpty()) {
        // Qt's default context, WindowShortcut, would tie the keys to the window that holds the
        // action, so each action with a shortcut needs this set.
        EXPECT_EQ(action->shortcutContext(), Qt::ApplicationShortcut) << action->text().toStdString();
      }
}

// Opens the main window for each test and ends it afterwards. The preferences folder and the
// recording interaction are members, so they exist before SetUp starts the window and outlive
// TearDown.
class MenuWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::installApplicationHandlers();
    // Activation comes from the window system some time after the window is shown. Focus and
    // shortcuts need an active window, so a failed wait ends the setup and the test body is
    // skipped.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&testsupport::startMainWindow()));
  }
  void TearDown() override { testsupport::endMainWindow(); }
  // Refreshes the enabling before reading it, so the answer fits the focus and front window of
  // this moment and not those of an earlier refresh.
  static bool enabled(Command command) {
    Menu::instance().updateEnabling();
    return Menu::instance().action(command)->isEnabled();
  }
  testsupport::TempPreferences prefsFolder;
  testsupport::RecordingInteraction ui;
};

TEST_F(MenuWindowTest, BoundCommandsAreEnabledAndShortcutsReachThem) {
  MainWindow& w = MainWindow::instance();
  // Taken before the key press, so the test compares a difference and does not depend on how many
  // rounds the store starts with.
  const int rounds = w.records().scorecards.rowCount();
  EXPECT_TRUE(enabled(Command::NewScorecard));
  QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(w.records().scorecards.rowCount(), rounds + 1);
  EXPECT_TRUE(Menu::instance().dispatch(Command::RestoreDefaultScorecardView));
  EXPECT_TRUE(enabled(Command::CreateCourseBackup));
  EXPECT_TRUE(enabled(Command::VeldstoneWebsite));  // the application's own command
}

TEST_F(MenuWindowTest, AltAndTheFirstLetterOpenEachMenu) {
  MainWindow& w = MainWindow::instance();
  const QList<QMenu*> menus = Menu::instance().menus();
  // Guards the loop below, which pairs keys[i] with menus[i] for four entries.
  ASSERT_EQ(menus.size(), 4);
  const Qt::Key keys[] = {Qt::Key_F, Qt::Key_E, Qt::Key_V, Qt::Key_H};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(menus[i]->title().toStdString());
    QTest::keyClick(&w, keys[i], Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup, menus[i]);
    QTest::keyClick(popup, Qt::Key_Escape);
    // A popup left open would receive the next Alt key press, so whatever survives Escape is
    // closed before the next pass.
    if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
  }
  // From the open File menu the keyboard reaches Page Setup.
  QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier);
  auto* file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(file, nullptr);
  QAction* pageSetup = Menu::instance().action(Command::PageSetup);
  // Down moves the highlight step by step. Page Setup is the ninth item when separators are left
  // out, well within the limit of 20; the limit only ends the loop when the item can't be reached,
  // and the check after it then reports that.
  for (int i = 0; i < 20 && file->activeAction() != pageSetup; ++i) QTest::keyClick(file, Qt::Key_Down);
  EXPECT_EQ(file->activeAction(), pageSetup);
  file->close();
}

TEST_F(MenuWindowTest, TheTextCommandsActOnTheFocusedTextField) {
  QDialog other;
  // Declared after its parent, so it is destroyed first and leaves the dialog's child list. In the
  // other order the dialog would delete an object that lives on the stack.
  QLineEdit field(QStringLiteral("Links"), &other);
  other.show();
  QApplication::setActiveWindow(&other);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  field.setFocus();
  ASSERT_TRUE(enabled(Command::SelectAll));
  Menu::instance().action(Command::SelectAll)->trigger();
  EXPECT_EQ(field.selectedText(), QStringLiteral("Links"));
  // The three triggers build on each other: Cut needs the selection made by Select All, and Paste
  // brings back what Cut put on the clipboard.
  Menu::instance().action(Command::Cut)->trigger();
  EXPECT_TRUE(field.text().isEmpty());
  Menu::instance().action(Command::Paste)->trigger();
  EXPECT_EQ(field.text(), QStringLiteral("Links"));
  other.close();
}

TEST_F(MenuWindowTest, EnablingFollowsFocusSelectionAndTheWindowInFront) {
  MainWindow& w = MainWindow::instance();
  w.allRoundsList()->setFocus();
  EXPECT_FALSE(enabled(Command::ViewAndEditCourse));  // "All Rounds" chosen
  // Windows that land later leave their commands disabled until then.
  const bool editorPresent = bool(MainWindow::services().openScorecardEditor);
  w.scorecardList()->setFocus();
  // The editor service may or may not be bound, so the expected value is taken from the service
  // itself. With the round list focused, the command is enabled exactly when the editor is there.
  EXPECT_EQ(enabled(Command::ViewAndEditScorecard), editorPresent);
  // Moving the focus back is enough to disable the scorecard command, whether or not an editor is
  // bound.
  w.allRoundsList()->setFocus();
  EXPECT_FALSE(enabled(Command::ViewAndEditScorecard));

  // A window without handlers in front disables the main window's commands.
  QDialog other;
  other.show();
  QApplication::setActiveWindow(&other);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_FALSE(enabled(Command::NewScorecard));
  // This command belongs to the application and not to the main window, so it stays enabled
  // whichever window is in front.
  EXPECT_TRUE(enabled(Command::VeldstoneWebsite));
  other.close();
}

}  // namespace
