/*
 * Drives the preferences window through clicks and key presses on its widgets and compares the
 * outcome with the settings held in the main window's records. A test calls start() first, because
 * the helpers reach those records through the main window, then puts known values there with
 * useSettings, opens the window, acts on it and reads the records back with expectSettings. The
 * preferences window is one shared instance, and PreferencesWindow::openWindow() turns null once
 * it has closed. Tests that need a freshly built window after closing one send the posted deferred
 * deletes before they open it again.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "platform/bevel_button.h"
#include "platform/build_config.h"
#include "platform/dates.h"
#include "preferences/top_tool_bar.h"
#include "prefs_fixture.h"
#include "shell/main_window_controls.h"
#include "shell/menu_bar.h"
#include "shell/pictures.h"

namespace preferences_test {
namespace {

using Settings = preferences_file::PreferenceSet;

// Sets just the fields that useSettings copies and expectSettings compares; a field added to one
// of the three has to be added to all of them or it goes unchecked. The three flags stand side by
// side, so mind their order: confirmations, automatic check, partial rounds.
Settings storedSettings(const QString& name, bool confirms, bool autoCheck, bool partials, const QString& dateStyle,
                        int teeShot, int gir) {
  Settings s;
  s.defaultPlayerName = name;
  s.showConfirms = confirms;
  s.autoVersionCheck = autoCheck;
  s.countPartialRounds = partials;
  s.defaultDateStyle = dateStyle;
  s.teeShotDefault = teeShot;
  s.girDefault = gir;
  return s;
}

// Copies field by field instead of assigning the whole set, so whatever else the records' settings
// hold stays as it was. Call it before opening the window, whose controls are filled from these
// values.
void useSettings(const Settings& s) {
  Settings& p = w().records().prefs;
  p.defaultPlayerName = s.defaultPlayerName;
  p.showConfirms = s.showConfirms;
  p.autoVersionCheck = s.autoVersionCheck;
  p.countPartialRounds = s.countPartialRounds;
  p.defaultDateStyle = s.defaultDateStyle;
  p.teeShotDefault = s.teeShotDefault;
  p.girDefault = s.girDefault;
}

// EXPECT rather than ASSERT, so one run reports every field that differs.
void expectSettings(const Settings& expected) {
  const Settings& p = w().records().prefs;
  EXPECT_EQ(p.defaultPlayerName, expected.defaultPlayerName);
  EXPECT_EQ(p.showConfirms, expected.showConfirms);
  EXPECT_EQ(p.autoVersionCheck, expected.autoVersionCheck);
  EXPECT_EQ(p.countPartialRounds, expected.countPartialRounds);
  EXPECT_EQ(p.defaultDateStyle, expected.defaultDateStyle);
  EXPECT_EQ(p.teeShotDefault, expected.teeShotDefault);
  EXPECT_EQ(p.girDefault, expected.girDefault);
}

// Panes are switched by moving them, not by hiding them: the shown one stands at (0, 0) and the
// others have their top at kHiddenPaneTop. Checking isVisible() here would therefore tell nothing
// about which pane the user sees.
void expectOnlyPane(PreferencesWindow& p, Pane shown) {
  for (Pane pane : {Pane::About, Pane::Settings, Pane::Defaults}) {
    QWidget* rectangle = p.paneRectangle(pane);
    if (pane == shown)
      EXPECT_EQ(rectangle->pos(), QPoint(0, 0));
    else
      EXPECT_EQ(rectangle->y(), preferences::kHiddenPaneTop);
  }
}

// A click on one of the toolbar's items, a flexible space included.
void clickToolBar(PreferencesWindow& p, QAction* item) {
  QWidget* button = p.topToolBar()->widgetForAction(item);
  // A failed ASSERT leaves only this helper, not the test that called it.
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
}

// Okay is pressed without touching a control, so everything must come back as it was stored, apart
// from the spelling of the date style. "ABBDATE" selects row 2 and is stored as "abbdate"; "weird"
// and an empty style both fall back to row 4 and are stored as "sqldate".
TEST_F(PrefsTest, PanesAreFilledFromTheSettingsAndOkayStoresThemBack) {
  start();
  // The numbers include values with no choice behind them: tee shot 3 and green 2 are separator
  // rows, while 42 and -1 lie outside the menus. They show as not known, yet Okay must store them
  // unchanged rather than replace them with the number of "Not Known".
  const struct {
    Settings stored;
    // A row of the date popup, counted with its separator: 0 is no date, 2 abbreviated, 3 short
    // and 4 SQL. Row 1 is the separator and is never expected.
    int datePosition;
    app::Picture teeShotPicture;
    const char* girCaption;
    const char* girHelpTag;
    const char* storedDateStyle;  // what "Okay" stores
  } cases[] = {
      {storedSettings(QStringLiteral("Ann Other"), true, false, true, QStringLiteral("ABBDATE"), 11, 3), 2,
       app::Picture::teeShotPenalty, "", "It is not known if the green was reached within regulation.", "abbdate"},
      {storedSettings(QString(), false, true, false, QStringLiteral("weird"), 0, 0), 4, app::Picture::teeShotFairway,
       "Y", "The green was reached with regulation.", "sqldate"},
      {storedSettings(QStringLiteral("Bo"), true, true, true, QStringLiteral("none"), 9, 1), 0,
       app::Picture::teeShotWater, "N", "The green was not reached within regulation.", "none"},
      {storedSettings(QStringLiteral("Cy"), false, false, false, QString(), 42, -1), 4, app::Picture::teeShotUnknown,
       "", "It is not known if the green was reached within regulation.", "sqldate"},
      {storedSettings(QStringLiteral("Di"), false, false, false, QStringLiteral("ShortDate"), 3, 2), 3,
       app::Picture::teeShotUnknown, "", "It is not known if the green was reached within regulation.", "shortdate"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.defaultPlayerName.toStdString() + " " + c.stored.defaultDateStyle.toStdString());
    useSettings(c.stored);
    MainWindow::services().showPreferences(w());
    PreferencesWindow* p = PreferencesWindow::openWindow();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->playerNameField()->text(), c.stored.defaultPlayerName);
    // The cursor waits behind the last character with nothing selected, so typing adds to the name
    // instead of replacing it.
    EXPECT_EQ(p->playerNameField()->cursorPosition(), c.stored.defaultPlayerName.size());
    EXPECT_FALSE(p->playerNameField()->hasSelectedText());
    EXPECT_EQ(p->clearConfirmsCheck()->isChecked(), c.stored.showConfirms);
    EXPECT_EQ(p->versionCheckCheck()->isChecked(), c.stored.autoVersionCheck);
    EXPECT_EQ(p->countPartialsCheck()->isChecked(), c.stored.countPartialRounds);
    EXPECT_EQ(p->datePopup()->currentIndex(), c.datePosition);
    EXPECT_EQ(p->teeShotDefaultButton()->picture(), app::namedPictures().get(c.teeShotPicture));
    // Two null pictures would also compare equal above, so this makes sure that a picture was
    // really found.
    EXPECT_NE(p->teeShotDefaultButton()->picture(), nullptr);
    EXPECT_EQ(p->teeShotDefaultButton()->caption(), QString());
    EXPECT_EQ(p->teeShotDefaultButton()->toolTip(), QStringLiteral("Click to set where the tee shot landed."));
    EXPECT_EQ(p->girDefaultButton()->caption(), QString::fromLatin1(c.girCaption));
    EXPECT_EQ(p->girDefaultButton()->toolTip(), QString::fromLatin1(c.girHelpTag));
    EXPECT_EQ(p->girDefaultButton()->picture(), nullptr);

    QTest::mouseClick(p->okayButton(), Qt::LeftButton);
    EXPECT_EQ(PreferencesWindow::openWindow(), nullptr);
    Settings expected = c.stored;
    // The only field whose stored form may change on an untouched Okay.
    expected.defaultDateStyle = QString::fromLatin1(c.storedDateStyle);
    expectSettings(expected);
  }
}

TEST_F(PrefsTest, MenusOfTheDefaultsPane) {
  start();
  const QDate today = QDate::currentDate();
  PreferencesWindow& p = openPrefs(Pane::Defaults);
  QComboBox* dates = p.datePopup();
  ASSERT_EQ(dates->count(), 5);
  EXPECT_EQ(dates->itemText(0), QStringLiteral("Do Not Insert Date"));
  // QComboBox marks a separator row with this accessible description, which tells it from an
  // ordinary row with an empty text.
  EXPECT_EQ(dates->itemData(1, Qt::AccessibleDescriptionRole).toString(), QStringLiteral("separator"));
  EXPECT_EQ(dates->itemText(2), platform::abbreviatedDateText(today));
  EXPECT_EQ(dates->itemText(3), platform::shortDateText(today));
  EXPECT_EQ(dates->itemText(4), platform::sqlDateText(today));

  // The row number is also the value that gets stored, and separators count: "Water Hazard" is 9,
  // "Penalty" 11 and "Not Known" 13. Adding or moving a row would change the meaning of settings
  // already stored.
  const QStringList teeShots = {"Fairway",
                                "Fringe",
                                "Green",
                                "",
                                "Rough (Left)",
                                "Rough (Right)",
                                "Rough (Other / Not Known)",
                                "",
                                "Bunker",
                                "Water Hazard",
                                "",
                                "Penalty",
                                "",
                                "Not Known"};
  ASSERT_EQ(p.teeShotDefaultButton()->menuRowCount(), teeShots.size());
  for (int row = 0; row < teeShots.size(); ++row) EXPECT_EQ(p.teeShotDefaultButton()->menuRowText(row), teeShots[row]);
  ASSERT_EQ(p.girDefaultButton()->menuRowCount(), 4);
  for (int row = 0; row < 4; ++row)
    EXPECT_EQ(p.girDefaultButton()->menuRowText(row), QStringList({"Yes", "No", "", "Not Known"})[row]);

  // A choice shows at once; the tee shot's help tag stays.
  ASSERT_TRUE(p.teeShotDefaultButton()->choose(9));
  EXPECT_EQ(p.teeShotDefaultButton()->picture(), app::teeShotWater());
  EXPECT_EQ(p.teeShotDefaultButton()->toolTip(), QStringLiteral("Click to set where the tee shot landed."));
  EXPECT_FALSE(p.teeShotDefaultButton()->choose(10));  // a separator
  // The refused choice must leave the earlier one, 9, in place.
  EXPECT_EQ(p.teeShotDefaultButton()->menuValue(), 9);
  ASSERT_TRUE(p.girDefaultButton()->choose(1));
  EXPECT_EQ(p.girDefaultButton()->caption(), QStringLiteral("N"));
  EXPECT_EQ(p.girDefaultButton()->toolTip(), QStringLiteral("The green was not reached within regulation."));
  ASSERT_TRUE(p.girDefaultButton()->choose(3));
  // "Not Known" has no letter of its own, so the "N" of the choice before must be gone.
  EXPECT_EQ(p.girDefaultButton()->caption(), QString());
}

// Under C.UTF-8 the locale's short and abbreviated dates read alike; the
// two rows still differ, and a new scorecard takes the chosen row's text.
TEST_F(PrefsTest, TheDateRowsDifferAndNewScorecardsTakeTheChosenRowsText) {
  platform::ScopedDateLocale c(QLocale::c());
  MainWindow& main = start();
  const QDate today = QDate::currentDate();
  // The abbreviated and the short date, the two rows that could read alike. Okay closes the
  // window, so each round opens it again.
  for (int row : {2, 3}) {
    SCOPED_TRACE(row);
    PreferencesWindow& p = openPrefs(Pane::Defaults);
    EXPECT_NE(p.datePopup()->itemText(2), p.datePopup()->itemText(3));
    p.datePopup()->setCurrentIndex(row);
    // Read before Okay, while the window and its popup are still there.
    const QString shown = p.datePopup()->itemText(row);
    QTest::mouseClick(p.okayButton(), Qt::LeftButton);
    QTest::mouseClick(main.newScorecardButton(), Qt::LeftButton);
    EXPECT_EQ(main.records().scorecards.cell(main.records().scorecards.lastIndex(), records::scorecard::Date), shown);
    // Being different is not enough: either text must also parse back to today's date.
    EXPECT_EQ(platform::parseDate(shown), today);
  }
}

TEST_F(PrefsTest, OkayStoresEveryChangeRefreshesTheCourseSummaryAndNewScorecardsFollow) {
  MainWindow& main = start();
  // One full and one part round. With partial rounds off the summary counts 1, and once they are
  // ticked it must count 2.
  addRound(QString(), 4);
  addRound(QString(), 5, /*partRound=*/true);
  useSettings(storedSettings(QStringLiteral("Old"), true, true, false, QStringLiteral("sqldate"), 0, 0));
  main.filterRounds();
  ASSERT_TRUE(main.courseSummaryBox()->text().startsWith(QStringLiteral("Rounds Played: 1")));

  PreferencesWindow& p = openPrefs(Pane::Settings);
  setTicked(p.countPartialsCheck(), true);
  setTicked(p.clearConfirmsCheck(), false);
  setTicked(p.versionCheckCheck(), false);
  // Settings are changed on one pane and defaults on another, so Okay has to gather both,
  // whichever pane is in front.
  clickToolBar(p, p.topToolBar()->defaultsItem());
  p.playerNameField()->setText(QStringLiteral("Jo\tSmith "));
  p.datePopup()->setCurrentIndex(0);
  p.teeShotDefaultButton()->choose(9);
  p.girDefaultButton()->choose(1);
  QTest::mouseClick(p.okayButton(), Qt::LeftButton);

  // The tab in the name has become a space and the space at its end is kept. Row 0 of the dates is
  // stored as "none".
  expectSettings(storedSettings(QStringLiteral("Jo Smith "), false, false, true, QStringLiteral("none"), 9, 1));
  // Nothing here calls filterRounds() after the change, so the new count shows that Okay refreshed
  // the summary itself.
  EXPECT_TRUE(main.courseSummaryBox()->text().startsWith(QStringLiteral("Rounds Played: 2")));

  QTest::mouseClick(main.newScorecardButton(), Qt::LeftButton);
  namespace sc = records::scorecard;
  // The new scorecard is the last row, behind the two rounds added above.
  const int row = main.records().scorecards.lastIndex();
  EXPECT_EQ(main.records().scorecards.cell(row, sc::Player), QStringLiteral("Jo Smith "));
  // "none" leaves the date cell empty.
  EXPECT_EQ(main.records().scorecards.cell(row, sc::Date), QString());
  // Tee shot 9, water, becomes "W" and green 1 becomes "N". One is read at the first hole and the
  // other at the last, where a loop with a wrong bound would show.
  EXPECT_EQ(main.records().scorecards.cell(row, sc::fairway(1)), QStringLiteral("W"));
  EXPECT_EQ(main.records().scorecards.cell(row, sc::gir(18)), QStringLiteral("N"));
}

// Every way of leaving starts from the same stored settings and makes the same three changes, so
// the cases differ only in how the window is closed.
TEST_F(PrefsTest, OnlyOkayAndReturnStoreWhileCancelEscapeAndClosingStoreNothing) {
  start();
  enum Way { OkayButton, ReturnKey, CancelButton, EscapeKey, WindowClose };
  const struct {
    const char* what;
    Way way;
    bool stores;
  } cases[] = {{"Okay", OkayButton, true},
               {"Return in the name", ReturnKey, true},
               {"Cancel", CancelButton, false},
               {"Escape", EscapeKey, false},
               {"closed by the window manager", WindowClose, false}};
  const Settings stored = storedSettings(QStringLiteral("Kim"), true, true, false, QStringLiteral("shortdate"), 2, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    useSettings(stored);
    PreferencesWindow& p = openPrefs(Pane::Defaults);
    // A widget gets the real focus only in the active window, so this comes before setFocus().
    front(&p);
    p.playerNameField()->setFocus();
    p.playerNameField()->setText(QStringLiteral("Lee"));
    setTicked(p.clearConfirmsCheck(), false);
    p.girDefaultButton()->choose(3);
    switch (c.way) {
      case OkayButton: QTest::mouseClick(p.okayButton(), Qt::LeftButton); break;
      case ReturnKey: QTest::keyClick(p.playerNameField(), Qt::Key_Return); break;
      case CancelButton: QTest::mouseClick(p.cancelButton(), Qt::LeftButton); break;
      case EscapeKey: QTest::keyClick(p.playerNameField(), Qt::Key_Escape); break;
      case WindowClose: p.close(); break;
    }
    EXPECT_EQ(PreferencesWindow::openWindow(), nullptr);
    Settings expected = stored;
    // Only the three edited fields may change; the rest must keep their stored values even when
    // Okay is used.
    if (c.stores) {
      expected.defaultPlayerName = QStringLiteral("Lee");
      expected.showConfirms = false;
      expected.girDefault = 3;
    }
    expectSettings(expected);
    // A deferred delete otherwise waits for the event loop. Sending it now removes the closed
    // window, so that the next opening cannot find the old one with its unsaved edits.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The next opening is a new window showing what is stored.
    PreferencesWindow& again = openPrefs(Pane::Settings);
    EXPECT_EQ(again.playerNameField()->text(), expected.defaultPlayerName);
    EXPECT_EQ(again.clearConfirmsCheck()->isChecked(), expected.showConfirms);
    QTest::mouseClick(again.cancelButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(PrefsTest, TheOpeningCommandsAndTheToolbarShowOnePaneOfOneWindow) {
  MainWindow& main = start();
  // Builds the window without showing a pane, so the layout can be measured before any command has
  // moved something.
  PreferencesWindow& made = PreferencesWindow::instance(preferences::prefsLinks(main));
  // As built, every pane stands outside the content area.
  EXPECT_EQ(made.paneRectangle(Pane::About)->geometry(), QRect(0, 430, 460, 319));
  // The content area is 460 by 376. The About pane starts at y 430, below it, and the other two
  // start at x 492, to the right of it.
  EXPECT_EQ(made.paneRectangle(Pane::Settings)->geometry(), QRect(492, 615, 460, 319));
  EXPECT_EQ(made.paneRectangle(Pane::Defaults)->geometry(), QRect(492, 284, 460, 319));
  EXPECT_EQ(made.centralWidget()->size(), QSize(460, 376));
  EXPECT_EQ(made.windowTitle(), QStringLiteral("Preferences"));
  EXPECT_FALSE(made.windowFlags() & Qt::WindowCloseButtonHint);
  // The three buttons centred between two flexible spaces.
  preferences::TopToolBar* bar = made.topToolBar();
  const QList<QAction*> items = bar->actions();
  ASSERT_EQ(items.size(), 5);
  EXPECT_EQ(items.mid(1, 3), QList<QAction*>({bar->aboutItem(), bar->settingsItem(), bar->defaultsItem()}));
  for (QAction* space : {items.first(), items.last()}) {
    ASSERT_NE(bar->widgetForAction(space), nullptr);
    EXPECT_EQ(bar->widgetForAction(space)->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
  }
  for (QAction* button : items.mid(1, 3)) {
    // The first space has index 0, so the buttons have 1 to 3 and one is taken off to find the
    // caption.
    EXPECT_EQ(button->text(), QStringList({"About", "Settings", "Defaults"}).value(int(items.indexOf(button)) - 1));
    EXPECT_FALSE(button->icon().isNull()) << button->text().toStdString();
  }

  shell::Menu& menu = shell::Menu::instance();
  menu.dispatch(shell::Command::About);
  EXPECT_EQ(PreferencesWindow::openWindow(), &made);
  EXPECT_TRUE(made.isVisible());
  expectOnlyPane(made, Pane::About);

  clickToolBar(made, bar->defaultsItem());
  expectOnlyPane(made, Pane::Defaults);
  // Left unsaved on purpose: finding it again at the end shows that all the commands reused this
  // window and did not refill it.
  made.playerNameField()->setText(QStringLiteral("not yet stored"));
  clickToolBar(made, bar->aboutItem());
  expectOnlyPane(made, Pane::About);
  // A click on the flexible space must change nothing, so About stays.
  clickToolBar(made, items.first());
  expectOnlyPane(made, Pane::About);

  front(&main);
  main.prefsButton()->click();
  expectOnlyPane(made, Pane::Settings);
  // Moves to another pane first, so that the About command below has something to switch.
  clickToolBar(made, bar->defaultsItem());
  front(&main);
  menu.dispatch(shell::Command::About);
  expectOnlyPane(made, Pane::About);
  front(&main);
  menu.dispatch(shell::Command::Preferences);
  expectOnlyPane(made, Pane::Settings);
  EXPECT_EQ(PreferencesWindow::openWindow(), &made);
  EXPECT_EQ(made.playerNameField()->text(), QStringLiteral("not yet stored"));
  EXPECT_EQ(ui.beeps, 0);
}

// The name and a box are edited before each link is clicked, so a link that stored on closing
// would show up in the settings.
TEST_F(PrefsTest, TheAboutPaneShowsTheVersionAndItsLinksCloseTheWindowWithoutStoring) {
  start();
  const Settings stored = storedSettings(QStringLiteral("Kim"), true, true, false, QStringLiteral("sqldate"), 0, 0);
  useSettings(stored);
  struct Link {
    // A pointer to the getter, since each round opens a new window and has to fetch the label from
    // that one.
    QLabel* (PreferencesWindow::*label)() const;
    QString text;
    QUrl opened;
  };
  // The text shown is not the target: the contact link shows the bare address but opens a mailto:
  // URL, and the web link shows only the host.
  const Link links[] = {
      {&PreferencesWindow::contactAddressLink, QString::fromLatin1(platform::kMakerContactAddress),
       QUrl(QStringLiteral("mailto:") + QString::fromLatin1(platform::kMakerContactAddress))},
      {&PreferencesWindow::webSiteLink, QUrl(QString::fromLatin1(platform::kMakerWebSite)).host(),
       QUrl(QString::fromLatin1(platform::kMakerWebSite))},
  };
  for (const Link& link : links) {
    PreferencesWindow& p = openPrefs(Pane::About);
    EXPECT_EQ(p.versionLabel()->text(), QStringLiteral("v6.0"));
    EXPECT_FALSE(p.creditsText()->toPlainText().isEmpty());
    QLabel* label = (p.*link.label)();
    EXPECT_EQ(label->text(), link.text);
    EXPECT_FALSE(link.text.isEmpty());
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    p.playerNameField()->setText(QStringLiteral("changed"));
    setTicked(p.clearConfirmsCheck(), false);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(PreferencesWindow::openWindow(), nullptr);
    ASSERT_EQ(ui.openedUrls.size(), 1);
    // Taking the URL out empties the list, so the size check of 1 holds in the next round too.
    EXPECT_EQ(ui.openedUrls.takeFirst(), link.opened);
    expectSettings(stored);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QCoreApplication::setApplicationVersion(QString());
  // With no version only the prefix is left.
  EXPECT_EQ(openPrefs(Pane::About).versionLabel()->text(), QStringLiteral("v"));
}

TEST_F(PrefsTest, TheNameIsCleanedWhenItsFieldLosesTheFocus) {
  start();
  PreferencesWindow& p = openPrefs(Pane::Defaults);
  front(&p);
  p.playerNameField()->setFocus();
  // Without the real focus there would be none to lose, and the cleaning under test would not be
  // triggered.
  ASSERT_TRUE(p.playerNameField()->hasFocus());
  // The tab and the line break each become one space, while the spaces at both ends stay.
  p.playerNameField()->setText(QStringLiteral(" Ann\tB\nC "));
  // Moving the focus is what cleans the text; it is read before Okay, so Okay cannot have done it.
  p.datePopup()->setFocus();
  EXPECT_EQ(p.playerNameField()->text(), QStringLiteral(" Ann B C "));
  QTest::mouseClick(p.okayButton(), Qt::LeftButton);
  EXPECT_EQ(w().records().prefs.defaultPlayerName, QStringLiteral(" Ann B C "));
}

}  // namespace
}  // namespace preferences_test
