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

namespace prefstest {
namespace {

using Settings = prefsfile::PreferenceSet;

Settings storedSettings(const QString& name, bool confirms, bool autoCheck, bool partials, const QString& dateStyle,
                        int teeShot, int gir) {
  Settings s;
  s.pDefaultPlayerName = name;
  s.pShowConfirms = confirms;
  s.pAutoVersionCheck = autoCheck;
  s.pCountPartialRounds = partials;
  s.pDefaultDateStyle = dateStyle;
  s.pTeeShotDefault = teeShot;
  s.pGIRDefault = gir;
  return s;
}

void useSettings(const Settings& s) {
  Settings& p = w().records().prefs;
  p.pDefaultPlayerName = s.pDefaultPlayerName;
  p.pShowConfirms = s.pShowConfirms;
  p.pAutoVersionCheck = s.pAutoVersionCheck;
  p.pCountPartialRounds = s.pCountPartialRounds;
  p.pDefaultDateStyle = s.pDefaultDateStyle;
  p.pTeeShotDefault = s.pTeeShotDefault;
  p.pGIRDefault = s.pGIRDefault;
}

void expectSettings(const Settings& expected) {
  const Settings& p = w().records().prefs;
  EXPECT_EQ(p.pDefaultPlayerName, expected.pDefaultPlayerName);
  EXPECT_EQ(p.pShowConfirms, expected.pShowConfirms);
  EXPECT_EQ(p.pAutoVersionCheck, expected.pAutoVersionCheck);
  EXPECT_EQ(p.pCountPartialRounds, expected.pCountPartialRounds);
  EXPECT_EQ(p.pDefaultDateStyle, expected.pDefaultDateStyle);
  EXPECT_EQ(p.pTeeShotDefault, expected.pTeeShotDefault);
  EXPECT_EQ(p.pGIRDefault, expected.pGIRDefault);
}

QWidget* paneWidget(wPrefs& p, Pane pane) {
  return pane == Pane::About      ? static_cast<QWidget*>(p.rAboutRectangle)
         : pane == Pane::Settings ? static_cast<QWidget*>(p.rSettingsRectangle)
                                  : static_cast<QWidget*>(p.rDefaultsRectangle);
}

void expectOnlyPane(wPrefs& p, Pane shown) {
  for (Pane pane : {Pane::About, Pane::Settings, Pane::Defaults}) {
    QWidget* rectangle = paneWidget(p, pane);
    if (pane == shown)
      EXPECT_EQ(rectangle->pos(), QPoint(0, 0));
    else
      EXPECT_EQ(rectangle->y(), wPrefs::kPaneHidden);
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
       app::Picture::TeeShotPenalty, "", "It is not known if the green was reached within regulation.", "abbdate"},
      {storedSettings(QString(), false, true, false, QStringLiteral("weird"), 0, 0), 4, app::Picture::TeeShotFairway,
       "Y", "The green was reached with regulation.", "sqldate"},
      {storedSettings(QStringLiteral("Bo"), true, true, true, QStringLiteral("none"), 9, 1), 0,
       app::Picture::TeeShotWater, "N", "The green was not reached within regulation.", "none"},
      {storedSettings(QStringLiteral("Cy"), false, false, false, QString(), 42, -1), 4, app::Picture::TeeShotUnknown,
       "", "It is not known if the green was reached within regulation.", "sqldate"},
      {storedSettings(QStringLiteral("Di"), false, false, false, QStringLiteral("ShortDate"), 3, 2), 3,
       app::Picture::TeeShotUnknown, "", "It is not known if the green was reached within regulation.", "shortdate"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.pDefaultPlayerName.toStdString() + " " + c.stored.pDefaultDateStyle.toStdString());
    useSettings(c.stored);
    mainwin::services().showPreferences(w());
    wPrefs* p = wPrefs::openWindow();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->playernametext->text(), c.stored.pDefaultPlayerName);
    EXPECT_EQ(p->playernametext->cursorPosition(), c.stored.pDefaultPlayerName.size());
    EXPECT_FALSE(p->playernametext->hasSelectedText());
    EXPECT_EQ(p->clearconfirms->isChecked(), c.stored.pShowConfirms);
    EXPECT_EQ(p->versioncheckcheckbox->isChecked(), c.stored.pAutoVersionCheck);
    EXPECT_EQ(p->cCountPartials->isChecked(), c.stored.pCountPartialRounds);
    EXPECT_EQ(p->pDatePopup->currentIndex(), c.datePosition);
    EXPECT_EQ(p->bTeeShotDefault->picture(), app::namedPictures().get(c.teeShotPicture));
    EXPECT_NE(p->bTeeShotDefault->picture(), nullptr);
    EXPECT_EQ(p->bTeeShotDefault->caption(), QString());
    EXPECT_EQ(p->bTeeShotDefault->toolTip(), QStringLiteral("Click to set where the tee shot landed."));
    EXPECT_EQ(p->bGIRDefault->caption(), QString::fromLatin1(c.girCaption));
    EXPECT_EQ(p->bGIRDefault->toolTip(), QString::fromLatin1(c.girHelpTag));
    EXPECT_EQ(p->bGIRDefault->picture(), nullptr);

    p->PushButton1->click();
    EXPECT_EQ(wPrefs::openWindow(), nullptr);
    Settings expected = c.stored;
    expected.pDefaultDateStyle = QString::fromLatin1(c.storedDateStyle);
    expectSettings(expected);
  }
}

TEST_F(PrefsTest, MenusOfTheDefaultsPane) {
  start();
  const QDate today = QDate::currentDate();
  wPrefs& p = openPrefs(Pane::Defaults);
  QComboBox* dates = p.pDatePopup;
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
  ASSERT_EQ(p.bTeeShotDefault->menuRowCount(), teeShots.size());
  for (int row = 0; row < teeShots.size(); ++row) EXPECT_EQ(p.bTeeShotDefault->menuRowText(row), teeShots[row]);
  ASSERT_EQ(p.bGIRDefault->menuRowCount(), 4);
  for (int row = 0; row < 4; ++row)
    EXPECT_EQ(p.bGIRDefault->menuRowText(row), QStringList({"Yes", "No", "", "Not Known"})[row]);

  // A choice shows at once; the tee shot's help tag stays.
  ASSERT_TRUE(p.bTeeShotDefault->choose(9));
  EXPECT_EQ(p.bTeeShotDefault->picture(), app::TeeShotWater());
  EXPECT_EQ(p.bTeeShotDefault->toolTip(), QStringLiteral("Click to set where the tee shot landed."));
  EXPECT_FALSE(p.bTeeShotDefault->choose(10));  // a separator
  EXPECT_EQ(p.bTeeShotDefault->menuValue(), 9);
  ASSERT_TRUE(p.bGIRDefault->choose(1));
  EXPECT_EQ(p.bGIRDefault->caption(), QStringLiteral("N"));
  EXPECT_EQ(p.bGIRDefault->toolTip(), QStringLiteral("The green was not reached within regulation."));
  ASSERT_TRUE(p.bGIRDefault->choose(3));
  EXPECT_EQ(p.bGIRDefault->caption(), QString());
}

// Under C.UTF-8 the locale's short and abbreviated dates read alike; the
// two rows still differ, and a new scorecard takes the chosen row's text.
TEST_F(PrefsTest, TheDateRowsDifferAndNewScorecardsTakeTheChosenRowsText) {
  platform::ScopedDateLocale c(QLocale::c());
  mainwin& main = start();
  const QDate today = QDate::currentDate();
  for (int row : {2, 3}) {
    SCOPED_TRACE(row);
    wPrefs& p = openPrefs(Pane::Defaults);
    EXPECT_NE(p.pDatePopup->itemText(2), p.pDatePopup->itemText(3));
    p.pDatePopup->setCurrentIndex(row);
    const QString shown = p.pDatePopup->itemText(row);
    p.PushButton1->click();
    main.makenewround();
    EXPECT_EQ(main.records().scorecards.cell(main.records().scorecards.lastIndex(), records::scorecard::Date), shown);
    EXPECT_EQ(platform::parseDate(shown), today);
  }
}

TEST_F(PrefsTest, OkayStoresEveryChangeRefreshesTheCourseSummaryAndNewScorecardsFollow) {
  mainwin& main = start();
  addRound(QString(), 4);
  addRound(QString(), 5, /*partRound=*/true);
  useSettings(storedSettings(QStringLiteral("Old"), true, true, false, QStringLiteral("sqldate"), 0, 0));
  main.mFilterRounds();
  ASSERT_TRUE(main.eCourseSummaryBox->text().startsWith(QStringLiteral("Rounds Played: 1")));

  wPrefs& p = openPrefs(Pane::Settings);
  p.cCountPartials->setChecked(true);
  p.clearconfirms->setChecked(false);
  p.versioncheckcheckbox->setChecked(false);
  p.TopToolBar1_Action(QStringLiteral("Defaults"));
  p.playernametext->setText(QStringLiteral("Jo\tSmith "));
  p.pDatePopup->setCurrentIndex(0);
  p.bTeeShotDefault->choose(9);
  p.bGIRDefault->choose(1);
  p.PushButton1->click();

  expectSettings(storedSettings(QStringLiteral("Jo Smith "), false, false, true, QStringLiteral("none"), 9, 1));
  EXPECT_TRUE(main.eCourseSummaryBox->text().startsWith(QStringLiteral("Rounds Played: 2")));

  main.makenewround();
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
    wPrefs& p = openPrefs(Pane::Defaults);
    front(&p);
    p.playernametext->setFocus();
    p.playernametext->setText(QStringLiteral("Lee"));
    p.clearconfirms->setChecked(false);
    p.bGIRDefault->choose(3);
    switch (c.way) {
      case OkayButton: p.PushButton1->click(); break;
      case ReturnKey: QTest::keyClick(p.playernametext, Qt::Key_Return); break;
      case CancelButton: p.PushButton2->click(); break;
      case EscapeKey: QTest::keyClick(p.playernametext, Qt::Key_Escape); break;
      case WindowClose: p.close(); break;
    }
    EXPECT_EQ(wPrefs::openWindow(), nullptr);
    Settings expected = stored;
    if (c.stores) {
      expected.pDefaultPlayerName = QStringLiteral("Lee");
      expected.pShowConfirms = false;
      expected.pGIRDefault = 3;
    }
    expectSettings(expected);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The next opening is a new window showing what is stored.
    wPrefs& again = openPrefs(Pane::Settings);
    EXPECT_EQ(again.playernametext->text(), expected.pDefaultPlayerName);
    EXPECT_EQ(again.clearconfirms->isChecked(), expected.pShowConfirms);
    again.PushButton2->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(PrefsTest, TheOpeningCommandsAndTheToolbarShowOnePaneOfOneWindow) {
  mainwin& main = start();
  wPrefs& made = wPrefs::instance(preferences::prefsLinks(main));
  // As built, every pane stands outside the content area.
  EXPECT_EQ(made.rAboutRectangle->geometry(), QRect(0, 430, 460, 319));
  EXPECT_EQ(made.rSettingsRectangle->geometry(), QRect(492, 615, 460, 319));
  EXPECT_EQ(made.rDefaultsRectangle->geometry(), QRect(492, 284, 460, 319));
  EXPECT_EQ(made.centralWidget()->size(), QSize(460, 376));
  EXPECT_EQ(made.windowTitle(), QStringLiteral("Preferences"));
  EXPECT_FALSE(made.windowFlags() & Qt::WindowCloseButtonHint);
  QStringList items;
  for (QAction* item : made.TopToolBar1->actions()) items << item->objectName();
  EXPECT_EQ(items, QStringList({"ToolItem1", "About", "Settings", "Defaults", "ToolItem2"}));
  for (QAction* button : {made.TopToolBar1->About, made.TopToolBar1->Settings, made.TopToolBar1->Defaults})
    EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();

  shell::Menu& menu = shell::Menu::instance();
  menu.dispatch(QStringLiteral("AppleAbout"));
  EXPECT_EQ(wPrefs::openWindow(), &made);
  EXPECT_TRUE(made.isVisible());
  expectOnlyPane(made, Pane::About);

  made.TopToolBar1->Defaults->trigger();
  expectOnlyPane(made, Pane::Defaults);
  made.playernametext->setText(QStringLiteral("not yet stored"));
  made.TopToolBar1_Action(QStringLiteral("ABOUT"));
  expectOnlyPane(made, Pane::About);
  made.TopToolBar1_Action(QStringLiteral("ToolItem1"));
  expectOnlyPane(made, Pane::About);

  front(&main);
  main.bPrefs->click();
  expectOnlyPane(made, Pane::Settings);
  made.TopToolBar1->Defaults->trigger();
  front(&main);
  menu.dispatch(QStringLiteral("AppleAbout"));
  expectOnlyPane(made, Pane::About);
  front(&main);
  menu.dispatch(QStringLiteral("EditPreferences"));
  expectOnlyPane(made, Pane::Settings);
  EXPECT_EQ(wPrefs::openWindow(), &made);
  EXPECT_EQ(made.playernametext->text(), QStringLiteral("not yet stored"));
  EXPECT_EQ(ui.beeps, 0);
}

TEST_F(PrefsTest, TheAboutPaneShowsTheVersionAndItsLinksCloseTheWindowWithoutStoring) {
  start();
  const Settings stored = storedSettings(QStringLiteral("Kim"), true, true, false, QStringLiteral("sqldate"), 0, 0);
  useSettings(stored);
  struct Link {
    QLabel* wPrefs::*label;
    QString text;
    QUrl opened;
  };
  const Link links[] = {
      {&wPrefs::StaticText5, QString::fromLatin1(platform::kMakerContactAddress),
       QUrl(QStringLiteral("mailto:") + QString::fromLatin1(platform::kMakerContactAddress))},
      {&wPrefs::StaticText4, QUrl(QString::fromLatin1(platform::kMakerWebSite)).host(),
       QUrl(QString::fromLatin1(platform::kMakerWebSite))},
  };
  for (const Link& link : links) {
    wPrefs& p = openPrefs(Pane::About);
    EXPECT_EQ(p.StaticText6->text(), QStringLiteral("v6.0"));
    EXPECT_FALSE(p.EditField1->toPlainText().isEmpty());
    QLabel* label = p.*link.label;
    EXPECT_EQ(label->text(), link.text);
    EXPECT_FALSE(link.text.isEmpty());
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    p.playernametext->setText(QStringLiteral("changed"));
    p.clearconfirms->setChecked(false);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(wPrefs::openWindow(), nullptr);
    ASSERT_EQ(ui.openedUrls.size(), 1);
    EXPECT_EQ(ui.openedUrls.takeFirst(), link.opened);
    expectSettings(stored);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QCoreApplication::setApplicationVersion(QString());
  EXPECT_EQ(openPrefs(Pane::About).StaticText6->text(), QStringLiteral("v"));
}

TEST_F(PrefsTest, TheNameIsCleanedWhenItsFieldLosesTheFocus) {
  start();
  wPrefs& p = openPrefs(Pane::Defaults);
  front(&p);
  p.playernametext->setFocus();
  ASSERT_TRUE(p.playernametext->hasFocus());
  p.playernametext->setText(QStringLiteral(" Ann\tB\nC "));
  p.pDatePopup->setFocus();
  EXPECT_EQ(p.playernametext->text(), QStringLiteral(" Ann B C "));
  p.PushButton1->click();
  EXPECT_EQ(w().records().prefs.pDefaultPlayerName, QStringLiteral(" Ann B C "));
}

}  // namespace
}  // namespace prefstest
