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

namespace statistics_test {
namespace {

using shell::Menu;

TEST_F(StatisticsWindowTest, OpensFromTheButtonAndTheViewMenuAsAFreshModalDialog) {
  StatisticsWindow& s = open();
  const QPointer<StatisticsWindow> first = &s;
  EXPECT_TRUE(s.isVisible());
  EXPECT_TRUE(s.isModal());
  EXPECT_EQ(s.windowTitle(), QStringLiteral("Statistics"));
  EXPECT_EQ(s.size(), QSize(810, 640));
  EXPECT_EQ(s.graphCanvas_->geometry(), QRect(0, 351, 810, 245));
  EXPECT_EQ(s.playerMenu_->caption(), QStringLiteral("All Players"));
  EXPECT_EQ(rowsOf(s.playerMenu_), (QStringList{"All Players", "", "No player specified", "", "Ann", "Bob"}));
  EXPECT_EQ(rowsOf(s.coursesMenu_).mid(4), (QStringList{"Brook Park", "Short Nine"}));
  EXPECT_EQ(rowsOf(s.tournamentMenu_).mid(4), QStringList{"Spring Medal"});
  EXPECT_EQ(s.holeSelectMenu_->caption(), QStringLiteral("Total"));
  EXPECT_TRUE(s.analysisStatisticsRadio_->isChecked());
  // Part rounds are left out by the settings' start values.
  EXPECT_EQ(rounds(s), (QStringList{"0", "2", "3", "4"}));

  choose(s.playerMenu_, QStringLiteral("Bob"));
  s.sunCheck_->setChecked(true);
  s.holeComparisonRadio_->setChecked(true);
  s.closeButton_->click();
  EXPECT_FALSE(StatisticsWindow::exists());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());  // closing ended the window
  QApplication::setActiveWindow(&main());

  ASSERT_TRUE(Menu::instance().action(shell::Command::ViewStatistics)->isEnabled());
  Menu::instance().dispatch(shell::Command::ViewStatistics);
  ASSERT_TRUE(StatisticsWindow::exists());
  StatisticsWindow& again = StatisticsWindow::instance(main());
  EXPECT_EQ(again.playerMenu_->caption(), QStringLiteral("All Players"));
  EXPECT_FALSE(again.sunCheck_->isChecked());
  EXPECT_TRUE(again.analysisStatisticsRadio_->isChecked());
  EXPECT_EQ(again.holeSelectMenu_->caption(), QStringLiteral("Total"));
  // Escape closes it as its close box does.
  again.includePartRoundsCheck_->setChecked(true);
  QTest::keyClick(&again, Qt::Key_Escape);
  EXPECT_FALSE(StatisticsWindow::exists());
  EXPECT_FALSE(main().records().prefs.analysisIgnorePartRounds);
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
    preferences_file::PreferenceSet& prefs = main().records().prefs;
    prefs.analysisIgnorePartRounds = c.ignorePartRounds;
    prefs.analysisInclude0Putts = c.include0Putts;
    prefs.analysisInclude9HoleRounds = c.include9Holes;
    StatisticsWindow& s = StatisticsWindow::instance(main());
    EXPECT_EQ(s.generationCount(), c.generationsOnOpening);
    EXPECT_EQ(s.includePartRoundsCheck_->isChecked(), !c.ignorePartRounds);
    EXPECT_EQ(s.include0PuttsCheck_->isChecked(), c.include0Putts);
    EXPECT_EQ(s.includeNineHoleRoundsCheck_->isChecked(), c.include9Holes);
    EXPECT_EQ(rounds(s), c.rounds);
    s.show();
    QApplication::setActiveWindow(&s);
    EXPECT_EQ(s.generationCount(), c.generationsOnOpening + 1);  // its activation

    // A change regenerates at once; the settings follow only when it closes.
    s.includePartRoundsCheck_->toggle();
    s.include0PuttsCheck_->toggle();
    s.include0PuttsCheck_->toggle();
    s.includeNineHoleRoundsCheck_->toggle();
    EXPECT_EQ(s.generationCount(), c.generationsOnOpening + 5);
    EXPECT_EQ(prefs.analysisIgnorePartRounds, c.ignorePartRounds);
    s.close();  // its close box
    EXPECT_EQ(prefs.analysisIgnorePartRounds, !c.ignorePartRounds);
    EXPECT_EQ(prefs.analysisInclude0Putts, c.include0Putts);
    EXPECT_EQ(prefs.analysisInclude9HoleRounds, !c.include9Holes);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::setActiveWindow(&main());
  }
}

TEST_F(StatisticsWindowTest, EveryFilterChangeRegeneratesTheWorkingList) {
  StatisticsWindow& s = open();
  const struct {
    const char* change;
    std::function<void(StatisticsWindow&)> make;
    QStringList rounds;
  } steps[] = {
      {"part rounds in",
       [](StatisticsWindow& w) { w.includePartRoundsCheck_->setChecked(true); },
       {"0", "1", "2", "3", "4"}},
      {"player ann", [](StatisticsWindow& w) { choose(w.playerMenu_, QStringLiteral("Ann")); }, {"0", "1"}},
      {"all players",
       [](StatisticsWindow& w) { choose(w.playerMenu_, QStringLiteral("All Players")); },
       {"0", "1", "2", "3", "4"}},
      {"no player", [](StatisticsWindow& w) { choose(w.playerMenu_, QStringLiteral("No player specified")); }, {"4"}},
      {"all again",
       [](StatisticsWindow& w) { choose(w.playerMenu_, QStringLiteral("All Players")); },
       {"0", "1", "2", "3", "4"}},
      {"course", [](StatisticsWindow& w) { choose(w.coursesMenu_, QStringLiteral("Brook Park")); }, {"0", "1", "3"}},
      {"sun", [](StatisticsWindow& w) { w.sunCheck_->setChecked(true); }, {"0", "3"}},
      {"past 30 days",
       [](StatisticsWindow& w) { choose(w.dateMenu_, QStringLiteral("Within the past 30 days")); },
       {"0"}},
      {"all dates", [](StatisticsWindow& w) { choose(w.dateMenu_, QStringLiteral("All Dates")); }, {"0", "3"}},
      {"stableford",
       [](StatisticsWindow& w) { choose(w.roundTypeButton_, QStringLiteral("Stableford Rounds")); },
       {"3"}},
      {"tournament", [](StatisticsWindow& w) { choose(w.tournamentMenu_, QStringLiteral("Spring Medal")); }, {}},
      {"strokeplay",
       [](StatisticsWindow& w) { choose(w.roundTypeButton_, QStringLiteral("Strokeplay Rounds")); },
       {"0"}},
      {"nine holes out", [](StatisticsWindow& w) { w.includeNineHoleRoundsCheck_->setChecked(false); }, {"0"}},
  };
  for (const auto& step : steps) {
    const int before = s.generationCount();
    step.make(s);
    EXPECT_EQ(s.generationCount(), before + 1) << step.change;
    EXPECT_EQ(rounds(s), step.rounds) << step.change;
  }
  EXPECT_EQ(s.dateMenu_->caption(), QStringLiteral("All Dates"));
  EXPECT_EQ(s.roundTypeButton_->caption(), QStringLiteral("Strokeplay Rounds"));
  EXPECT_EQ(main().records().scorecards.rowCount(), 5);  // the store is never changed
}

TEST_F(StatisticsWindowTest, TheViewMenuFollowsTheViewAndTheRoundType) {
  StatisticsWindow& s = open();
  choose(s.holeSelectMenu_, QStringLiteral("12th"));
  EXPECT_EQ(s.holeSelectMenu_->caption(), QStringLiteral("12th"));
  const QImage page = s.graphPicture1_;
  EXPECT_FALSE(page.isNull());
  EXPECT_EQ(page.size(), QSize(810, 245));

  s.holeComparisonRadio_->setChecked(true);
  EXPECT_EQ(rowsOf(s.holeSelectMenu_), statistics::comparisonMenuRows(false));
  EXPECT_EQ(s.holeSelectMenu_->caption(), QStringLiteral("Strokes"));
  EXPECT_FALSE(s.graphPicture2_.isNull());
  EXPECT_EQ(s.graphPicture1_.cacheKey(), page.cacheKey());  // the page stays as it was
  choose(s.holeSelectMenu_, QStringLiteral("Putts"));
  EXPECT_FALSE(s.graphPicture6_.isNull());

  choose(s.roundTypeButton_, QStringLiteral("Stableford Rounds"));
  EXPECT_EQ(rowsOf(s.holeSelectMenu_), statistics::comparisonMenuRows(true));
  EXPECT_EQ(s.holeSelectMenu_->caption(), QStringLiteral("Strokes"));
  choose(s.holeSelectMenu_, QStringLiteral("Stableford Points"));
  EXPECT_FALSE(s.graphPicture7_.isNull());
  choose(s.roundTypeButton_, QStringLiteral("Strokeplay Rounds"));
  EXPECT_EQ(rowsOf(s.holeSelectMenu_).size(), 5);
  EXPECT_EQ(s.holeSelectMenu_->caption(), QStringLiteral("Strokes"));

  s.analysisStatisticsRadio_->setChecked(true);
  EXPECT_EQ(rowsOf(s.holeSelectMenu_), statistics::holeMenuRows());
  EXPECT_EQ(s.holeSelectMenu_->caption(), QStringLiteral("Total"));  // not the 12th chosen before
  EXPECT_EQ(s.holeSelectMenu_->menuValue(), 24);
  choose(s.holeSelectMenu_, QStringLiteral("7th"));
  choose(s.roundTypeButton_, QStringLiteral("All Round Types"));
  EXPECT_EQ(s.holeSelectMenu_->caption(), QStringLiteral("7th"));
  EXPECT_NE(s.graphPicture1_.cacheKey(), page.cacheKey());
}

// Pixels darker than the window's background inside a rectangle.
int inkIn(const QImage& image, const QRect& rect) {
  int ink = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) ink += qGray(image.pixel(x, y)) < 128;
  return ink;
}

TEST_F(StatisticsWindowTest, NoRoundLeftShowsTheNoticeAndKeepsThePage) {
  StatisticsWindow& s = open();
  choose(s.tournamentMenu_, QStringLiteral("No Tournament Specified"));
  ASSERT_EQ(rounds(s), (QStringList{"2", "3", "4"}));
  const QImage page = s.graphPicture1_;
  EXPECT_EQ(s.graphCanvas_->backing().pixelColor(5, 5), QColor(Qt::white));  // the page picture covers the canvas
  choose(s.dateMenu_, QStringLiteral("Today"));
  ASSERT_EQ(s.workingList.rowCount(), 0);
  const QImage notice = s.graphCanvas_->backing();
  EXPECT_GT(inkIn(notice, QRect(350, 158, 150, 16)), 20);
  EXPECT_EQ(inkIn(notice, QRect(0, 0, 810, 150)), 0);
  EXPECT_EQ(inkIn(notice, QRect(0, 175, 810, 70)), 0);
  EXPECT_NE(notice.pixelColor(5, 5), QColor(Qt::white));  // cleared to the window's background
  EXPECT_EQ(s.graphPicture1_.cacheKey(), page.cacheKey());

  // A graph is drawn over no rounds too: the canvas shows its picture.
  s.holeComparisonRadio_->setChecked(true);
  ASSERT_FALSE(s.graphPicture2_.isNull());
  EXPECT_TRUE(s.graphCanvas_->backing() == s.graphPicture2_);
}

TEST_F(StatisticsWindowTest, TheDateHeadingSortsByDateAndOutInTotalStayBold) {
  StatisticsWindow& s = open();
  QHeaderView* header = s.scorecardsList_->horizontalHeader();
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 10, 5));
  // By date, oldest first; the unreadable date sorts as the moment of the sort.
  EXPECT_EQ(rounds(s), (QStringList{"2", "3", "0", "4"}));
  EXPECT_FALSE(s.workingList.cell(0, statistics::kDateSortKeyColumn).isEmpty());
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 10, 5));
  EXPECT_EQ(rounds(s), (QStringList{"4", "0", "3", "2"}));
  const QModelIndex total = s.scorecardsList_->model().index(3, statistics::kTotalColumn);
  EXPECT_TRUE(s.scorecardsList_->model().data(total, Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ(s.scorecardsList_->model().headerData(statistics::kTotalColumn, Qt::Horizontal, Qt::DisplayRole),
            QStringLiteral("Total"));
}

TEST_F(StatisticsWindowTest, PrintingReachesTheStatisticsWhileTheWindowIsInFront) {
  int prints = 0;
  StatisticsWindow::printStatisticsHook() = [&prints](StatisticsWindow&) { ++prints; };
  StatisticsWindow& s = open();
  s.printButton_->click();
  EXPECT_EQ(prints, 1);
  QTest::keyClick(&s, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(prints, 2);
  ASSERT_TRUE(Menu::instance().action(shell::Command::Print)->isEnabled());
  EXPECT_FALSE(Menu::instance().dispatch(shell::Command::Print));  // handled, reported as not
  EXPECT_EQ(prints, 3);
  EXPECT_TRUE(ui.events.isEmpty());  // no scorecard was printed
  s.close();
  QApplication::setActiveWindow(&main());
  StatisticsWindow::printStatisticsHook() = nullptr;
  EXPECT_FALSE(StatisticsWindow::exists());
}

}  // namespace
}  // namespace statistics_test

namespace statistics_test {
namespace {

// From the comparison view the printout is of the page for "Total", and the
// window is left showing it; a cancelled print changes nothing.
TEST_F(StatisticsWindowTest, PrintingFromTheComparisonViewPrintsThePageForTotal) {
  StatisticsWindow& s = open();
  s.holeComparisonRadio_->setChecked(true);
  ASSERT_TRUE(s.holeComparisonRadio_->isChecked());
  ui.printAnswers.push_back(std::nullopt);
  s.printButton_->click();
  EXPECT_TRUE(s.holeComparisonRadio_->isChecked());

  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("statistics.pdf"));
  ui.printAnswers.push_back(pdf);
  s.printButton_->click();
  EXPECT_TRUE(s.analysisStatisticsRadio_->isChecked());
  EXPECT_EQ(s.holeSelectMenu_->caption(), QStringLiteral("Total"));
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished());
  const QString printed = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(printed.contains(QStringLiteral("This graph shows statistics for : Total"))) << printed.toStdString();
  EXPECT_TRUE(printed.contains(QStringLiteral("All Players"))) << printed.toStdString();
  EXPECT_TRUE(printed.contains(QStringLiteral("Putts Per Hole")));
}

}  // namespace
}  // namespace statistics_test

namespace statistics_test {
namespace {

// Each way of closing leaves the window gone and the main window taking
// commands: the Close button, Escape and the window manager's close box.
TEST_F(StatisticsWindowTest, EveryWayOfClosingEndsTheWindow) {
  const std::function<void(StatisticsWindow&)> ways[] = {
      [](StatisticsWindow& s) { s.closeButton_->click(); },
      [](StatisticsWindow& s) { QTest::keyClick(&s, Qt::Key_Escape); },
      [](StatisticsWindow& s) { testsupport::closeAsWindowManager(&s); },
  };
  for (const auto& close : ways) {
    QPointer<StatisticsWindow> s = &open();
    s->show();
    QApplication::setActiveWindow(s);
    close(*s);
    EXPECT_TRUE(!s || !s->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s.isNull());
    EXPECT_FALSE(StatisticsWindow::exists());
    testsupport::expectMainWindowTakesCommands(main());
  }
}

// The six bevel buttons with menus and the print button take the focus in
// the tab order of their creation, between the other controls.
TEST_F(StatisticsWindowTest, TheMenuButtonsAndThePrintButtonTakeTheFocusInTheirTabOrder) {
  int prints = 0;
  StatisticsWindow::printStatisticsHook() = [&prints](StatisticsWindow&) { ++prints; };
  StatisticsWindow& s = open();
  const std::vector<QWidget*> order{s.playerMenu_,
                                    s.coursesMenu_,
                                    s.dateMenu_,
                                    s.tournamentMenu_,
                                    s.holeSelectMenu_,
                                    s.roundTypeButton_,
                                    s.includePartRoundsCheck_,
                                    s.include0PuttsCheck_,
                                    s.printButton_};
  std::vector<QWidget*> chain;
  for (QWidget* w = s.playerMenu_->nextInFocusChain(); w != s.playerMenu_; w = w->nextInFocusChain())
    if (std::find(order.begin(), order.end(), w) != order.end() && (w->focusPolicy() & Qt::TabFocus))
      chain.push_back(w);
  chain.insert(chain.begin(), s.playerMenu_);
  EXPECT_EQ(chain, order);

  s.playerMenu_->setFocus();
  for (QWidget* next : {s.coursesMenu_, s.dateMenu_, s.tournamentMenu_}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
  }
  s.holeSelectMenu_->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), s.roundTypeButton_);  // the canvas takes no focus
  s.include0PuttsCheck_->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), s.printButton_);
  QTest::keyClick(s.printButton_, Qt::Key_Return);
  QTest::keyClick(s.printButton_, Qt::Key_Space);
  EXPECT_EQ(prints, 2);
  EXPECT_TRUE(StatisticsWindow::exists());  // Return went to the print button, not to Close
}

}  // namespace
}  // namespace statistics_test
