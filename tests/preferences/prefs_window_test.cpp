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

QWidget* paneWidget(PreferencesWindow& p, Pane pane) {
  return pane == Pane::About      ? static_cast<QWidget*>(p.aboutRectangle_)
         : pane == Pane::Settings ? static_cast<QWidget*>(p.settingsRectangle_)
                                  : static_cast<QWidget*>(p.defaultsRectangle_);
}

void expectOnlyPane(PreferencesWindow& p, Pane shown) {
  for (Pane pane : {Pane::About, Pane::Settings, Pane::Defaults}) {
    QWidget* rectangle = paneWidget(p, pane);
    if (pane == shown)
      EXPECT_EQ(rectangle->pos(), QPoint(0, 0));
    else
      EXPECT_EQ(rectangle->y(), PreferencesWindow::kPaneHidden);
  }
}

TEST_F(PrefsTest, PanesAreFilledFromTheSettingsAndOkayStoresThemBack) {
  start();
  const struct {
    Settings stored;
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
    EXPECT_EQ(p->playerNameField_->text(), c.stored.defaultPlayerName);
    EXPECT_EQ(p->playerNameField_->cursorPosition(), c.stored.defaultPlayerName.size());
    EXPECT_FALSE(p->playerNameField_->hasSelectedText());
    EXPECT_EQ(p->clearConfirmsCheck_->isChecked(), c.stored.showConfirms);
    EXPECT_EQ(p->versionCheckCheck_->isChecked(), c.stored.autoVersionCheck);
    EXPECT_EQ(p->countPartialsCheck_->isChecked(), c.stored.countPartialRounds);
    EXPECT_EQ(p->datePopup_->currentIndex(), c.datePosition);
    EXPECT_EQ(p->teeShotDefaultButton_->picture(), app::namedPictures().get(c.teeShotPicture));
    EXPECT_NE(p->teeShotDefaultButton_->picture(), nullptr);
    EXPECT_EQ(p->teeShotDefaultButton_->caption(), QString());
    EXPECT_EQ(p->teeShotDefaultButton_->toolTip(), QStringLiteral("Click to set where the tee shot landed."));
    EXPECT_EQ(p->girDefaultButton_->caption(), QString::fromLatin1(c.girCaption));
    EXPECT_EQ(p->girDefaultButton_->toolTip(), QString::fromLatin1(c.girHelpTag));
    EXPECT_EQ(p->girDefaultButton_->picture(), nullptr);

    p->okayButton_->click();
    EXPECT_EQ(PreferencesWindow::openWindow(), nullptr);
    Settings expected = c.stored;
    expected.defaultDateStyle = QString::fromLatin1(c.storedDateStyle);
    expectSettings(expected);
  }
}

TEST_F(PrefsTest, MenusOfTheDefaultsPane) {
  start();
  const QDate today = QDate::currentDate();
  PreferencesWindow& p = openPrefs(Pane::Defaults);
  QComboBox* dates = p.datePopup_;
  ASSERT_EQ(dates->count(), 5);
  EXPECT_EQ(dates->itemText(0), QStringLiteral("Do Not Insert Date"));
  EXPECT_EQ(dates->itemData(1, Qt::AccessibleDescriptionRole).toString(), QStringLiteral("separator"));
  EXPECT_EQ(dates->itemText(2), platform::abbreviatedDateText(today));
  EXPECT_EQ(dates->itemText(3), platform::shortDateText(today));
  EXPECT_EQ(dates->itemText(4), platform::sqlDateText(today));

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
  ASSERT_EQ(p.teeShotDefaultButton_->menuRowCount(), teeShots.size());
  for (int row = 0; row < teeShots.size(); ++row) EXPECT_EQ(p.teeShotDefaultButton_->menuRowText(row), teeShots[row]);
  ASSERT_EQ(p.girDefaultButton_->menuRowCount(), 4);
  for (int row = 0; row < 4; ++row)
    EXPECT_EQ(p.girDefaultButton_->menuRowText(row), QStringList({"Yes", "No", "", "Not Known"})[row]);

  // A choice shows at once; the tee shot's help tag stays.
  ASSERT_TRUE(p.teeShotDefaultButton_->choose(9));
  EXPECT_EQ(p.teeShotDefaultButton_->picture(), app::teeShotWater());
  EXPECT_EQ(p.teeShotDefaultButton_->toolTip(), QStringLiteral("Click to set where the tee shot landed."));
  EXPECT_FALSE(p.teeShotDefaultButton_->choose(10));  // a separator
  EXPECT_EQ(p.teeShotDefaultButton_->menuValue(), 9);
  ASSERT_TRUE(p.girDefaultButton_->choose(1));
  EXPECT_EQ(p.girDefaultButton_->caption(), QStringLiteral("N"));
  EXPECT_EQ(p.girDefaultButton_->toolTip(), QStringLiteral("The green was not reached within regulation."));
  ASSERT_TRUE(p.girDefaultButton_->choose(3));
  EXPECT_EQ(p.girDefaultButton_->caption(), QString());
}

// Under C.UTF-8 the locale's short and abbreviated dates read alike; the
// two rows still differ, and a new scorecard takes the chosen row's text.
TEST_F(PrefsTest, TheDateRowsDifferAndNewScorecardsTakeTheChosenRowsText) {
  platform::ScopedDateLocale c(QLocale::c());
  MainWindow& main = start();
  const QDate today = QDate::currentDate();
  for (int row : {2, 3}) {
    SCOPED_TRACE(row);
    PreferencesWindow& p = openPrefs(Pane::Defaults);
    EXPECT_NE(p.datePopup_->itemText(2), p.datePopup_->itemText(3));
    p.datePopup_->setCurrentIndex(row);
    const QString shown = p.datePopup_->itemText(row);
    p.okayButton_->click();
    main.makeNewRound();
    EXPECT_EQ(main.records().scorecards.cell(main.records().scorecards.lastIndex(), records::scorecard::Date), shown);
    EXPECT_EQ(platform::parseDate(shown), today);
  }
}

TEST_F(PrefsTest, OkayStoresEveryChangeRefreshesTheCourseSummaryAndNewScorecardsFollow) {
  MainWindow& main = start();
  addRound(QString(), 4);
  addRound(QString(), 5, /*partRound=*/true);
  useSettings(storedSettings(QStringLiteral("Old"), true, true, false, QStringLiteral("sqldate"), 0, 0));
  main.filterRounds();
  ASSERT_TRUE(main.courseSummaryBox()->text().startsWith(QStringLiteral("Rounds Played: 1")));

  PreferencesWindow& p = openPrefs(Pane::Settings);
  p.countPartialsCheck_->setChecked(true);
  p.clearConfirmsCheck_->setChecked(false);
  p.versionCheckCheck_->setChecked(false);
  p.topToolBarClicked(QStringLiteral("Defaults"));
  p.playerNameField_->setText(QStringLiteral("Jo\tSmith "));
  p.datePopup_->setCurrentIndex(0);
  p.teeShotDefaultButton_->choose(9);
  p.girDefaultButton_->choose(1);
  p.okayButton_->click();

  expectSettings(storedSettings(QStringLiteral("Jo Smith "), false, false, true, QStringLiteral("none"), 9, 1));
  EXPECT_TRUE(main.courseSummaryBox()->text().startsWith(QStringLiteral("Rounds Played: 2")));

  main.makeNewRound();
  namespace sc = records::scorecard;
  const int row = main.records().scorecards.lastIndex();
  EXPECT_EQ(main.records().scorecards.cell(row, sc::Player), QStringLiteral("Jo Smith "));
  EXPECT_EQ(main.records().scorecards.cell(row, sc::Date), QString());
  EXPECT_EQ(main.records().scorecards.cell(row, sc::fairway(1)), QStringLiteral("W"));
  EXPECT_EQ(main.records().scorecards.cell(row, sc::gir(18)), QStringLiteral("N"));
}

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
    front(&p);
    p.playerNameField_->setFocus();
    p.playerNameField_->setText(QStringLiteral("Lee"));
    p.clearConfirmsCheck_->setChecked(false);
    p.girDefaultButton_->choose(3);
    switch (c.way) {
      case OkayButton: p.okayButton_->click(); break;
      case ReturnKey: QTest::keyClick(p.playerNameField_, Qt::Key_Return); break;
      case CancelButton: p.cancelButton_->click(); break;
      case EscapeKey: QTest::keyClick(p.playerNameField_, Qt::Key_Escape); break;
      case WindowClose: p.close(); break;
    }
    EXPECT_EQ(PreferencesWindow::openWindow(), nullptr);
    Settings expected = stored;
    if (c.stores) {
      expected.defaultPlayerName = QStringLiteral("Lee");
      expected.showConfirms = false;
      expected.girDefault = 3;
    }
    expectSettings(expected);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The next opening is a new window showing what is stored.
    PreferencesWindow& again = openPrefs(Pane::Settings);
    EXPECT_EQ(again.playerNameField_->text(), expected.defaultPlayerName);
    EXPECT_EQ(again.clearConfirmsCheck_->isChecked(), expected.showConfirms);
    again.cancelButton_->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(PrefsTest, TheOpeningCommandsAndTheToolbarShowOnePaneOfOneWindow) {
  MainWindow& main = start();
  PreferencesWindow& made = PreferencesWindow::instance(preferences::prefsLinks(main));
  // As built, every pane stands outside the content area.
  EXPECT_EQ(made.aboutRectangle_->geometry(), QRect(0, 430, 460, 319));
  EXPECT_EQ(made.settingsRectangle_->geometry(), QRect(492, 615, 460, 319));
  EXPECT_EQ(made.defaultsRectangle_->geometry(), QRect(492, 284, 460, 319));
  EXPECT_EQ(made.centralWidget()->size(), QSize(460, 376));
  EXPECT_EQ(made.windowTitle(), QStringLiteral("Preferences"));
  EXPECT_FALSE(made.windowFlags() & Qt::WindowCloseButtonHint);
  QStringList items;
  for (QAction* item : made.topToolBar_->actions()) items << item->objectName();
  EXPECT_EQ(items, QStringList({"ToolItem1", "About", "Settings", "Defaults", "ToolItem2"}));
  for (QAction* button : {made.topToolBar_->About, made.topToolBar_->Settings, made.topToolBar_->Defaults})
    EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();

  shell::Menu& menu = shell::Menu::instance();
  menu.dispatch(shell::Command::About);
  EXPECT_EQ(PreferencesWindow::openWindow(), &made);
  EXPECT_TRUE(made.isVisible());
  expectOnlyPane(made, Pane::About);

  made.topToolBar_->Defaults->trigger();
  expectOnlyPane(made, Pane::Defaults);
  made.playerNameField_->setText(QStringLiteral("not yet stored"));
  made.topToolBarClicked(QStringLiteral("ABOUT"));
  expectOnlyPane(made, Pane::About);
  made.topToolBarClicked(QStringLiteral("ToolItem1"));
  expectOnlyPane(made, Pane::About);

  front(&main);
  main.prefsButton()->click();
  expectOnlyPane(made, Pane::Settings);
  made.topToolBar_->Defaults->trigger();
  front(&main);
  menu.dispatch(shell::Command::About);
  expectOnlyPane(made, Pane::About);
  front(&main);
  menu.dispatch(shell::Command::Preferences);
  expectOnlyPane(made, Pane::Settings);
  EXPECT_EQ(PreferencesWindow::openWindow(), &made);
  EXPECT_EQ(made.playerNameField_->text(), QStringLiteral("not yet stored"));
  EXPECT_EQ(ui.beeps, 0);
}

TEST_F(PrefsTest, TheAboutPaneShowsTheVersionAndItsLinksCloseTheWindowWithoutStoring) {
  start();
  const Settings stored = storedSettings(QStringLiteral("Kim"), true, true, false, QStringLiteral("sqldate"), 0, 0);
  useSettings(stored);
  struct Link {
    QLabel* PreferencesWindow::*label;
    QString text;
    QUrl opened;
  };
  const Link links[] = {
      {&PreferencesWindow::contactAddressLink_, QString::fromLatin1(platform::kMakerContactAddress),
       QUrl(QStringLiteral("mailto:") + QString::fromLatin1(platform::kMakerContactAddress))},
      {&PreferencesWindow::webSiteLink_, QUrl(QString::fromLatin1(platform::kMakerWebSite)).host(),
       QUrl(QString::fromLatin1(platform::kMakerWebSite))},
  };
  for (const Link& link : links) {
    PreferencesWindow& p = openPrefs(Pane::About);
    EXPECT_EQ(p.versionLabel_->text(), QStringLiteral("v6.0"));
    EXPECT_FALSE(p.creditsText_->toPlainText().isEmpty());
    QLabel* label = p.*link.label;
    EXPECT_EQ(label->text(), link.text);
    EXPECT_FALSE(link.text.isEmpty());
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    p.playerNameField_->setText(QStringLiteral("changed"));
    p.clearConfirmsCheck_->setChecked(false);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(PreferencesWindow::openWindow(), nullptr);
    ASSERT_EQ(ui.openedUrls.size(), 1);
    EXPECT_EQ(ui.openedUrls.takeFirst(), link.opened);
    expectSettings(stored);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QCoreApplication::setApplicationVersion(QString());
  EXPECT_EQ(openPrefs(Pane::About).versionLabel_->text(), QStringLiteral("v"));
}

TEST_F(PrefsTest, TheNameIsCleanedWhenItsFieldLosesTheFocus) {
  start();
  PreferencesWindow& p = openPrefs(Pane::Defaults);
  front(&p);
  p.playerNameField_->setFocus();
  ASSERT_TRUE(p.playerNameField_->hasFocus());
  p.playerNameField_->setText(QStringLiteral(" Ann\tB\nC "));
  p.datePopup_->setFocus();
  EXPECT_EQ(p.playerNameField_->text(), QStringLiteral(" Ann B C "));
  p.okayButton_->click();
  EXPECT_EQ(w().records().prefs.defaultPlayerName, QStringLiteral(" Ann B C "));
}

}  // namespace
}  // namespace preferences_test
