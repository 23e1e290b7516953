// The statistics window driven as the user drives it.
#include <QHeaderView>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "shell/menu_bar.h"
#include "statistics/hole_selection.h"
#include "statistics/statistics_window_canvas.h"
#include "statistics_window_fixture.h"
#include "support/window_closing.h"

namespace statstest {
namespace {

using shell::Menu;

TEST_F(StatisticsWindowTest, OpensFromTheButtonAndTheViewMenuAsAFreshModalDialog) {
  wStatistics& s = open();
  const QPointer<wStatistics> first = &s;
  EXPECT_TRUE(s.isVisible());
  EXPECT_TRUE(s.isModal());
  EXPECT_EQ(s.windowTitle(), QStringLiteral("Statistics"));
  EXPECT_EQ(s.size(), QSize(810, 640));
  EXPECT_EQ(s.GraphCanvas->geometry(), QRect(0, 351, 810, 245));
  EXPECT_EQ(s.bPlayerMenu->caption(), QStringLiteral("All Players"));
  EXPECT_EQ(rowsOf(s.bPlayerMenu), (QStringList{"All Players", "", "No player specified", "", "Ann", "Bob"}));
  EXPECT_EQ(rowsOf(s.bCoursesMenuBevel).mid(4), (QStringList{"Brook Park", "Short Nine"}));
  EXPECT_EQ(rowsOf(s.bTournamentMenu).mid(4), QStringList{"Spring Medal"});
  EXPECT_EQ(s.bHoleSelectMenu->caption(), QStringLiteral("Total"));
  EXPECT_TRUE(s.rAnalysisStatistics->isChecked());
  // Part rounds are left out by the settings' start values.
  EXPECT_EQ(rounds(s), (QStringList{"0", "2", "3", "4"}));

  choose(s.bPlayerMenu, QStringLiteral("Bob"));
  s.cSun->setChecked(true);
  s.rHoleComparison->setChecked(true);
  s.bClose->click();
  EXPECT_FALSE(wStatistics::exists());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());  // closing ended the window
  QApplication::setActiveWindow(&main());

  ASSERT_TRUE(Menu::instance().item(QStringLiteral("ViewViewStatistics"))->isEnabled());
  Menu::instance().dispatch(QStringLiteral("ViewViewStatistics"));
  ASSERT_TRUE(wStatistics::exists());
  wStatistics& again = wStatistics::instance(main());
  EXPECT_EQ(again.bPlayerMenu->caption(), QStringLiteral("All Players"));
  EXPECT_FALSE(again.cSun->isChecked());
  EXPECT_TRUE(again.rAnalysisStatistics->isChecked());
  EXPECT_EQ(again.bHoleSelectMenu->caption(), QStringLiteral("Total"));
  // Escape closes it as its close box does.
  again.cIncludePartRounds->setChecked(true);
  QTest::keyClick(&again, Qt::Key_Escape);
  EXPECT_FALSE(wStatistics::exists());
  EXPECT_FALSE(main().records().prefs.pAnalysisIgnorePartRounds);
}

TEST_F(StatisticsWindowTest, IncludeBoxesComeFromTheSettingsAndGoBackWhenItCloses) {
  const struct {
    bool ignorePartRounds, include0Putts, include9Holes;  // the settings
    int generationsOnOpening;                             // one, and one more for each box the settings change
    QStringList rounds;
  } cases[] = {
      {true, true, true, 1, {"0", "2", "3", "4"}},
      {false, true, true, 2, {"0", "1", "2", "3", "4"}},
      {true, false, false, 3, {"0", "3", "4"}},
      {false, false, false, 4, {"0", "1", "3", "4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.generationsOnOpening);
    prefsfile::PreferenceSet& prefs = main().records().prefs;
    prefs.pAnalysisIgnorePartRounds = c.ignorePartRounds;
    prefs.pAnalysisInclude0Putts = c.include0Putts;
    prefs.pAnalysisInclude9HoleRounds = c.include9Holes;
    wStatistics& s = wStatistics::instance(main());
    EXPECT_EQ(s.generationCount(), c.generationsOnOpening);
    EXPECT_EQ(s.cIncludePartRounds->isChecked(), !c.ignorePartRounds);
    EXPECT_EQ(s.cInclude0Putts->isChecked(), c.include0Putts);
    EXPECT_EQ(s.cIncludeNineHoleRounds->isChecked(), c.include9Holes);
    EXPECT_EQ(rounds(s), c.rounds);
    s.show();
    QApplication::setActiveWindow(&s);
    EXPECT_EQ(s.generationCount(), c.generationsOnOpening + 1);  // its activation

    // A change regenerates at once; the settings follow only when it closes.
    s.cIncludePartRounds->toggle();
    s.cInclude0Putts->toggle();
    s.cInclude0Putts->toggle();
    s.cIncludeNineHoleRounds->toggle();
    EXPECT_EQ(s.generationCount(), c.generationsOnOpening + 5);
    EXPECT_EQ(prefs.pAnalysisIgnorePartRounds, c.ignorePartRounds);
    s.close();  // its close box
    EXPECT_EQ(prefs.pAnalysisIgnorePartRounds, !c.ignorePartRounds);
    EXPECT_EQ(prefs.pAnalysisInclude0Putts, c.include0Putts);
    EXPECT_EQ(prefs.pAnalysisInclude9HoleRounds, !c.include9Holes);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::setActiveWindow(&main());
  }
}

TEST_F(StatisticsWindowTest, EveryFilterChangeRegeneratesTheWorkingList) {
  wStatistics& s = open();
  const struct {
    const char* change;
    std::function<void(wStatistics&)> make;
    QStringList rounds;
  } steps[] = {
      {"part rounds in", [](wStatistics& w) { w.cIncludePartRounds->setChecked(true); }, {"0", "1", "2", "3", "4"}},
      {"player ann", [](wStatistics& w) { choose(w.bPlayerMenu, QStringLiteral("Ann")); }, {"0", "1"}},
      {"all players",
       [](wStatistics& w) { choose(w.bPlayerMenu, QStringLiteral("All Players")); },
       {"0", "1", "2", "3", "4"}},
      {"no player", [](wStatistics& w) { choose(w.bPlayerMenu, QStringLiteral("No player specified")); }, {"4"}},
      {"all again",
       [](wStatistics& w) { choose(w.bPlayerMenu, QStringLiteral("All Players")); },
       {"0", "1", "2", "3", "4"}},
      {"course", [](wStatistics& w) { choose(w.bCoursesMenuBevel, QStringLiteral("Brook Park")); }, {"0", "1", "3"}},
      {"sun", [](wStatistics& w) { w.cSun->setChecked(true); }, {"0", "3"}},
      {"past 30 days", [](wStatistics& w) { choose(w.bDateMenu, QStringLiteral("Within the past 30 days")); }, {"0"}},
      {"all dates", [](wStatistics& w) { choose(w.bDateMenu, QStringLiteral("All Dates")); }, {"0", "3"}},
      {"stableford", [](wStatistics& w) { choose(w.bRoundType, QStringLiteral("Stableford Rounds")); }, {"3"}},
      {"tournament", [](wStatistics& w) { choose(w.bTournamentMenu, QStringLiteral("Spring Medal")); }, {}},
      {"strokeplay", [](wStatistics& w) { choose(w.bRoundType, QStringLiteral("Strokeplay Rounds")); }, {"0"}},
      {"nine holes out", [](wStatistics& w) { w.cIncludeNineHoleRounds->setChecked(false); }, {"0"}},
  };
  for (const auto& step : steps) {
    const int before = s.generationCount();
    step.make(s);
    EXPECT_EQ(s.generationCount(), before + 1) << step.change;
    EXPECT_EQ(rounds(s), step.rounds) << step.change;
  }
  EXPECT_EQ(s.bDateMenu->caption(), QStringLiteral("All Dates"));
  EXPECT_EQ(s.bRoundType->caption(), QStringLiteral("Strokeplay Rounds"));
  EXPECT_EQ(main().records().scorecards.rowCount(), 5);  // the store is never changed
}

TEST_F(StatisticsWindowTest, TheViewMenuFollowsTheViewAndTheRoundType) {
  wStatistics& s = open();
  choose(s.bHoleSelectMenu, QStringLiteral("12th"));
  EXPECT_EQ(s.bHoleSelectMenu->caption(), QStringLiteral("12th"));
  const QImage page = s.GraphPicture1;
  EXPECT_FALSE(page.isNull());
  EXPECT_EQ(page.size(), QSize(810, 245));

  s.rHoleComparison->setChecked(true);
  EXPECT_EQ(rowsOf(s.bHoleSelectMenu), statistics::comparisonMenuRows(false));
  EXPECT_EQ(s.bHoleSelectMenu->caption(), QStringLiteral("Strokes"));
  EXPECT_FALSE(s.GraphPicture2.isNull());
  EXPECT_EQ(s.GraphPicture1.cacheKey(), page.cacheKey());  // the page stays as it was
  choose(s.bHoleSelectMenu, QStringLiteral("Putts"));
  EXPECT_FALSE(s.GraphPicture6.isNull());

  choose(s.bRoundType, QStringLiteral("Stableford Rounds"));
  EXPECT_EQ(rowsOf(s.bHoleSelectMenu), statistics::comparisonMenuRows(true));
  EXPECT_EQ(s.bHoleSelectMenu->caption(), QStringLiteral("Strokes"));
  choose(s.bHoleSelectMenu, QStringLiteral("Stableford Points"));
  EXPECT_FALSE(s.GraphPicture7.isNull());
  choose(s.bRoundType, QStringLiteral("Strokeplay Rounds"));
  EXPECT_EQ(rowsOf(s.bHoleSelectMenu).size(), 5);
  EXPECT_EQ(s.bHoleSelectMenu->caption(), QStringLiteral("Strokes"));

  s.rAnalysisStatistics->setChecked(true);
  EXPECT_EQ(rowsOf(s.bHoleSelectMenu), statistics::holeMenuRows());
  EXPECT_EQ(s.bHoleSelectMenu->caption(), QStringLiteral("Total"));  // not the 12th chosen before
  EXPECT_EQ(s.bHoleSelectMenu->menuValue(), 24);
  choose(s.bHoleSelectMenu, QStringLiteral("7th"));
  choose(s.bRoundType, QStringLiteral("All Round Types"));
  EXPECT_EQ(s.bHoleSelectMenu->caption(), QStringLiteral("7th"));
  EXPECT_NE(s.GraphPicture1.cacheKey(), page.cacheKey());
}

// Pixels darker than the window's background inside a rectangle.
int inkIn(const QImage& image, const QRect& rect) {
  int ink = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) ink += qGray(image.pixel(x, y)) < 128;
  return ink;
}

TEST_F(StatisticsWindowTest, NoRoundLeftShowsTheNoticeAndKeepsThePage) {
  wStatistics& s = open();
  choose(s.bTournamentMenu, QStringLiteral("No Tournament Specified"));
  ASSERT_EQ(rounds(s), (QStringList{"2", "3", "4"}));
  const QImage page = s.GraphPicture1;
  EXPECT_EQ(s.GraphCanvas->backing().pixelColor(5, 5), QColor(Qt::white));  // the page picture covers the canvas
  choose(s.bDateMenu, QStringLiteral("Today"));
  ASSERT_EQ(s.workingList.rowCount(), 0);
  const QImage notice = s.GraphCanvas->backing();
  EXPECT_GT(inkIn(notice, QRect(350, 158, 150, 16)), 20);
  EXPECT_EQ(inkIn(notice, QRect(0, 0, 810, 150)), 0);
  EXPECT_EQ(inkIn(notice, QRect(0, 175, 810, 70)), 0);
  EXPECT_NE(notice.pixelColor(5, 5), QColor(Qt::white));  // cleared to the window's background
  EXPECT_EQ(s.GraphPicture1.cacheKey(), page.cacheKey());

  // A graph is drawn over no rounds too: the canvas shows its picture.
  s.rHoleComparison->setChecked(true);
  ASSERT_FALSE(s.GraphPicture2.isNull());
  EXPECT_TRUE(s.GraphCanvas->backing() == s.GraphPicture2);
}

TEST_F(StatisticsWindowTest, TheDateHeadingSortsByDateAndOutInTotalStayBold) {
  wStatistics& s = open();
  QHeaderView* header = s.lScorecardsListbox->horizontalHeader();
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 10, 5));
  // By date, oldest first; the unreadable date sorts as the moment of the sort.
  EXPECT_EQ(rounds(s), (QStringList{"2", "3", "0", "4"}));
  EXPECT_FALSE(s.workingList.cell(0, statistics::kDateSortKeyColumn).isEmpty());
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 10, 5));
  EXPECT_EQ(rounds(s), (QStringList{"4", "0", "3", "2"}));
  const QModelIndex total = s.lScorecardsListbox->model().index(3, statistics::kTotalColumn);
  EXPECT_TRUE(s.lScorecardsListbox->model().data(total, Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ(s.lScorecardsListbox->model().headerData(statistics::kTotalColumn, Qt::Horizontal, Qt::DisplayRole),
            QStringLiteral("Total"));
}

TEST_F(StatisticsWindowTest, PrintingReachesTheStatisticsWhileTheWindowIsInFront) {
  int prints = 0;
  wStatistics::printStatisticsHook() = [&prints](wStatistics&) { ++prints; };
  wStatistics& s = open();
  s.bPrintScorecard->click();
  EXPECT_EQ(prints, 1);
  QTest::keyClick(&s, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(prints, 2);
  ASSERT_TRUE(Menu::instance().item(QStringLiteral("FilePrint"))->isEnabled());
  EXPECT_FALSE(Menu::instance().dispatch(QStringLiteral("FilePrint")));  // handled, reported as not
  EXPECT_EQ(prints, 3);
  EXPECT_TRUE(ui.events.isEmpty());  // no scorecard was printed
  s.close();
  QApplication::setActiveWindow(&main());
  wStatistics::printStatisticsHook() = nullptr;
  EXPECT_FALSE(wStatistics::exists());
}

}  // namespace
}  // namespace statstest

namespace statstest {
namespace {

// From the comparison view the printout is of the page for "Total", and the
// window is left showing it; a cancelled print changes nothing.
TEST_F(StatisticsWindowTest, PrintingFromTheComparisonViewPrintsThePageForTotal) {
  wStatistics& s = open();
  s.rHoleComparison->setChecked(true);
  ASSERT_TRUE(s.rHoleComparison->isChecked());
  ui.printAnswers.push_back(std::nullopt);
  s.bPrintScorecard->click();
  EXPECT_TRUE(s.rHoleComparison->isChecked());

  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("statistics.pdf"));
  ui.printAnswers.push_back(pdf);
  s.bPrintScorecard->click();
  EXPECT_TRUE(s.rAnalysisStatistics->isChecked());
  EXPECT_EQ(s.bHoleSelectMenu->caption(), QStringLiteral("Total"));
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished());
  const QString printed = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(printed.contains(QStringLiteral("This graph shows statistics for : Total"))) << printed.toStdString();
  EXPECT_TRUE(printed.contains(QStringLiteral("All Players"))) << printed.toStdString();
  EXPECT_TRUE(printed.contains(QStringLiteral("Putts Per Hole")));
}

}  // namespace
}  // namespace statstest

namespace statstest {
namespace {

// Each way of closing leaves the window gone and the main window taking
// commands: the Close button, Escape and the window manager's close box.
TEST_F(StatisticsWindowTest, EveryWayOfClosingEndsTheWindow) {
  const std::function<void(wStatistics&)> ways[] = {
      [](wStatistics& s) { s.bClose->click(); },
      [](wStatistics& s) { QTest::keyClick(&s, Qt::Key_Escape); },
      [](wStatistics& s) { testsupport::closeAsWindowManager(&s); },
  };
  for (const auto& close : ways) {
    QPointer<wStatistics> s = &open();
    s->show();
    QApplication::setActiveWindow(s);
    close(*s);
    EXPECT_TRUE(!s || !s->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s.isNull());
    EXPECT_FALSE(wStatistics::exists());
    testsupport::expectMainWindowTakesCommands(main());
  }
}

// The six bevel buttons with menus and the print button take the focus in
// the tab order of their creation, between the other controls.
TEST_F(StatisticsWindowTest, TheMenuButtonsAndThePrintButtonTakeTheFocusInTheirTabOrder) {
  int prints = 0;
  wStatistics::printStatisticsHook() = [&prints](wStatistics&) { ++prints; };
  wStatistics& s = open();
  const std::vector<QWidget*> order{s.bPlayerMenu,        s.bCoursesMenuBevel, s.bDateMenu,
                                    s.bTournamentMenu,    s.bHoleSelectMenu,   s.bRoundType,
                                    s.cIncludePartRounds, s.cInclude0Putts,    s.bPrintScorecard};
  std::vector<QWidget*> chain;
  for (QWidget* w = s.bPlayerMenu->nextInFocusChain(); w != s.bPlayerMenu; w = w->nextInFocusChain())
    if (std::find(order.begin(), order.end(), w) != order.end() && (w->focusPolicy() & Qt::TabFocus))
      chain.push_back(w);
  chain.insert(chain.begin(), s.bPlayerMenu);
  EXPECT_EQ(chain, order);

  s.bPlayerMenu->setFocus();
  for (QWidget* next : {s.bCoursesMenuBevel, s.bDateMenu, s.bTournamentMenu}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
  }
  s.bHoleSelectMenu->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), s.bRoundType);  // the canvas takes no focus
  s.cInclude0Putts->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), s.bPrintScorecard);
  QTest::keyClick(s.bPrintScorecard, Qt::Key_Return);
  QTest::keyClick(s.bPrintScorecard, Qt::Key_Space);
  EXPECT_EQ(prints, 2);
  EXPECT_TRUE(wStatistics::exists());  // Return went to the print button, not to Close
}

}  // namespace
}  // namespace statstest
