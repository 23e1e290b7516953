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

// Opens the window twice, first by its button and then by the View menu command. The player, sun
// and view choices made in the first window are there so that anything carried over to the second
// would show in its captions and boxes.
TEST_F(StatisticsWindowTest, OpensFromTheButtonAndTheViewMenuAsAFreshModalDialog) {
  StatisticsWindow& s = open();
  // A QPointer turns null when its object is deleted, so the end of the window can be tested after
  // closing, when the reference s no longer has an object behind it.
  const QPointer<StatisticsWindow> first = &s;
  EXPECT_TRUE(s.isVisible());
  EXPECT_TRUE(s.isModal());
  EXPECT_EQ(s.windowTitle(), QStringLiteral("Statistics"));
  EXPECT_EQ(s.size(), QSize(810, 640));
  EXPECT_EQ(s.graphCanvas()->geometry(), QRect(0, 351, 810, 245));
  EXPECT_EQ(s.playerMenu()->caption(), QStringLiteral("All Players"));
  EXPECT_EQ(rowsOf(s.playerMenu()), (QStringList{"All Players", "", "No player specified", "", "Ann", "Bob"}));
  // Names start at row 4, as in the player menu above: two fixed rows, each followed by an empty
  // one, come first. mid(4) leaves the courses or tournaments alone.
  EXPECT_EQ(rowsOf(s.coursesMenu()).mid(4), (QStringList{"Brook Park", "Short Nine"}));
  EXPECT_EQ(rowsOf(s.tournamentMenu()).mid(4), QStringList{"Spring Medal"});
  EXPECT_EQ(s.holeSelectMenu()->caption(), QStringLiteral("Total"));
  EXPECT_TRUE(s.analysisStatisticsRadio()->isChecked());
  // Part rounds are left out by the settings' start values.
  EXPECT_EQ(rounds(s), (QStringList{"0", "2", "3", "4"}));

  // Three choices that differ from the start state, checked again on the second window below.
  choose(s.playerMenu(), QStringLiteral("Bob"));
  click(s.sunCheck());
  click(s.holeComparisonRadio());
  click(s.closeButton());
  EXPECT_FALSE(StatisticsWindow::exists());
  // Closing leaves the deletion as a posted event. No event loop runs here to deliver it, so the
  // test sends it by hand; without this line the pointer below would still be set although
  // exists() is already false.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());  // closing ended the window
  QApplication::setActiveWindow(&main());

  ASSERT_TRUE(Menu::instance().action(shell::Command::ViewStatistics)->isEnabled());
  Menu::instance().dispatch(shell::Command::ViewStatistics);
  // The window must be shown to exist before instance() is called, since instance() makes one when
  // there is none and would hide a command that opened nothing.
  ASSERT_TRUE(StatisticsWindow::exists());
  StatisticsWindow& again = StatisticsWindow::instance(main());
  EXPECT_EQ(again.playerMenu()->caption(), QStringLiteral("All Players"));
  EXPECT_FALSE(again.sunCheck()->isChecked());
  EXPECT_TRUE(again.analysisStatisticsRadio()->isChecked());
  EXPECT_EQ(again.holeSelectMenu()->caption(), QStringLiteral("Total"));
  // Escape closes it as its close box does.
  click(again.includePartRoundsCheck());
  QTest::keyClick(&again, Qt::Key_Escape);
  EXPECT_FALSE(StatisticsWindow::exists());
  // The box started off and one click turned it on. The setting holds the opposite of the box, so
  // it must now be false: Escape writes the settings back too.
  EXPECT_FALSE(main().records().prefs.analysisIgnorePartRounds);
}

// Runs the whole circle for each case: settings into a new window, clicks on its boxes, and the
// settings again once it has closed.
TEST_F(StatisticsWindowTest, IncludeBoxesComeFromTheSettingsAndGoBackWhenItCloses) {
  // A new window's boxes stand at part rounds off, 0 putts on and nine holes on before the
  // settings reach them. {true, true, true} therefore changes no box and gives one generation,
  // while {false, false, false} changes all three and gives four.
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
    // The generation count differs in every case, 1 to 4, so it is enough to name the case in a
    // failure.
    SCOPED_TRACE(c.generationsOnOpening);
    // The settings have to be in place before instance() below, because the new window takes its
    // boxes from them.
    preferences_file::PreferenceSet& prefs = main().records().prefs;
    prefs.analysisIgnorePartRounds = c.ignorePartRounds;
    prefs.analysisInclude0Putts = c.include0Putts;
    prefs.analysisInclude9HoleRounds = c.include9Holes;
    // instance() is used here in place of open() so that the count can be read before the window
    // is shown and activated, which adds a generation of its own.
    StatisticsWindow& s = StatisticsWindow::instance(main());
    EXPECT_EQ(s.generationCount(), c.generationsOnOpening);
    // The setting says what to ignore and the box what to include, so this pair is inverted; the
    // other two agree directly.
    EXPECT_EQ(s.includePartRoundsCheck()->isChecked(), !c.ignorePartRounds);
    EXPECT_EQ(s.include0PuttsCheck()->isChecked(), c.include0Putts);
    EXPECT_EQ(s.includeNineHoleRoundsCheck()->isChecked(), c.include9Holes);
    // Round 1 appears just in the cases that let part rounds in, and round 2 is missing where the
    // other two boxes are both off.
    EXPECT_EQ(rounds(s), c.rounds);
    s.show();
    QApplication::setActiveWindow(&s);
    EXPECT_EQ(s.generationCount(), c.generationsOnOpening + 1);  // its activation

    // A change regenerates at once; the settings follow only when it closes.
    click(s.includePartRoundsCheck());
    // 0 putts is clicked twice and so ends where it began, while the other two boxes end up
    // changed. Each click still counts: one generation for the activation and four for the clicks
    // make the 5 below.
    click(s.include0PuttsCheck());
    click(s.include0PuttsCheck());
    click(s.includeNineHoleRoundsCheck());
    EXPECT_EQ(s.generationCount(), c.generationsOnOpening + 5);
    EXPECT_EQ(prefs.analysisIgnorePartRounds, c.ignorePartRounds);
    s.close();  // its close box
    // What is stored is the state of the boxes at closing: part rounds and nine holes are
    // reversed, and 0 putts has its old value after two clicks.
    EXPECT_EQ(prefs.analysisIgnorePartRounds, !c.ignorePartRounds);
    EXPECT_EQ(prefs.analysisInclude0Putts, c.include0Putts);
    EXPECT_EQ(prefs.analysisInclude9HoleRounds, !c.include9Holes);
    // The old window has to be deleted and the main window active again before the next case asks
    // instance() for a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::setActiveWindow(&main());
  }
}

// Walks one window through a chain of filter changes, checking after each that the list was made
// again once and holds the expected rounds.
TEST_F(StatisticsWindowTest, EveryFilterChangeRegeneratesTheWorkingList) {
  StatisticsWindow& s = open();
  // The steps build on one another, so their order matters. From the course on, for example, {0,
  // 1, 3} becomes {0, 3} with sun and {0} with the past 30 days, and choosing all dates brings {0,
  // 3} back. A step moved or removed changes what the later ones must expect.
  const struct {
    const char* change;
    std::function<void(StatisticsWindow&)> make;
    QStringList rounds;
  } steps[] = {
      {"part rounds in", [](StatisticsWindow& w) { click(w.includePartRoundsCheck()); }, {"0", "1", "2", "3", "4"}},
      {"player ann", [](StatisticsWindow& w) { choose(w.playerMenu(), QStringLiteral("Ann")); }, {"0", "1"}},
      {"all players",
       [](StatisticsWindow& w) { choose(w.playerMenu(), QStringLiteral("All Players")); },
       {"0", "1", "2", "3", "4"}},
      {"no player", [](StatisticsWindow& w) { choose(w.playerMenu(), QStringLiteral("No player specified")); }, {"4"}},
      {"all again",
       [](StatisticsWindow& w) { choose(w.playerMenu(), QStringLiteral("All Players")); },
       {"0", "1", "2", "3", "4"}},
      {"course", [](StatisticsWindow& w) { choose(w.coursesMenu(), QStringLiteral("Brook Park")); }, {"0", "1", "3"}},
      {"sun", [](StatisticsWindow& w) { click(w.sunCheck()); }, {"0", "3"}},
      {"past 30 days",
       [](StatisticsWindow& w) { choose(w.dateMenu(), QStringLiteral("Within the past 30 days")); },
       {"0"}},
      {"all dates", [](StatisticsWindow& w) { choose(w.dateMenu(), QStringLiteral("All Dates")); }, {"0", "3"}},
      {"stableford",
       [](StatisticsWindow& w) { choose(w.roundTypeButton(), QStringLiteral("Stableford Rounds")); },
       {"3"}},
      {"tournament", [](StatisticsWindow& w) { choose(w.tournamentMenu(), QStringLiteral("Spring Medal")); }, {}},
      {"strokeplay",
       [](StatisticsWindow& w) { choose(w.roundTypeButton(), QStringLiteral("Strokeplay Rounds")); },
       {"0"}},
      {"nine holes out", [](StatisticsWindow& w) { click(w.includeNineHoleRoundsCheck()); }, {"0"}},
  };
  for (const auto& step : steps) {
    const int before = s.generationCount();
    step.make(s);
    // The count must rise by exactly one even where the rounds stay the same, as in the last step,
    // which goes from {0} to {0}. Comparing the lists alone would not notice a missing
    // regeneration there.
    EXPECT_EQ(s.generationCount(), before + 1) << step.change;
    EXPECT_EQ(rounds(s), step.rounds) << step.change;
  }
  // The last choices in both menus are still shown after the later steps regenerated the list.
  EXPECT_EQ(s.dateMenu()->caption(), QStringLiteral("All Dates"));
  EXPECT_EQ(s.roundTypeButton()->caption(), QStringLiteral("Strokeplay Rounds"));
  EXPECT_EQ(main().records().scorecards.rowCount(), 5);  // the store is never changed
}

// Follows the menu beside the graph through both views. It lists holes in the statistics view and
// graphs in the comparison view, where the round type decides whether Stableford Points is among
// them.
TEST_F(StatisticsWindowTest, TheViewMenuFollowsTheViewAndTheRoundType) {
  StatisticsWindow& s = open();
  choose(s.holeSelectMenu(), QStringLiteral("12th"));
  EXPECT_EQ(s.holeSelectMenu()->caption(), QStringLiteral("12th"));
  // A copied QImage shares its data and its cache key with the picture it came from. Holding the
  // copy lets the test tell later whether the page was drawn again: the key stays the same if it
  // was not and differs if it was.
  const QImage page = s.picture(StatisticsPicture::Page);
  EXPECT_FALSE(page.isNull());
  EXPECT_EQ(page.size(), QSize(810, 245));

  click(s.holeComparisonRadio());
  // The argument says whether Stableford Points is offered. With false there are five rows, as the
  // size check further down confirms.
  EXPECT_EQ(rowsOf(s.holeSelectMenu()), statistics::comparisonMenuRows(false));
  EXPECT_EQ(s.holeSelectMenu()->caption(), QStringLiteral("Strokes"));
  EXPECT_FALSE(s.picture(StatisticsPicture::Strokes).isNull());
  EXPECT_EQ(s.picture(StatisticsPicture::Page).cacheKey(), page.cacheKey());  // the page stays as it was
  choose(s.holeSelectMenu(), QStringLiteral("Putts"));
  EXPECT_FALSE(s.picture(StatisticsPicture::Putts).isNull());

  // The new round type refills the menu and sets it back to Strokes, although Putts was chosen
  // just before.
  choose(s.roundTypeButton(), QStringLiteral("Stableford Rounds"));
  EXPECT_EQ(rowsOf(s.holeSelectMenu()), statistics::comparisonMenuRows(true));
  EXPECT_EQ(s.holeSelectMenu()->caption(), QStringLiteral("Strokes"));
  choose(s.holeSelectMenu(), QStringLiteral("Stableford Points"));
  EXPECT_FALSE(s.picture(StatisticsPicture::Stableford).isNull());
  // This time the chosen row, Stableford Points, goes away with the round type, so the caption has
  // to fall back to a row that is still there.
  choose(s.roundTypeButton(), QStringLiteral("Strokeplay Rounds"));
  EXPECT_EQ(rowsOf(s.holeSelectMenu()).size(), 5);
  EXPECT_EQ(s.holeSelectMenu()->caption(), QStringLiteral("Strokes"));

  click(s.analysisStatisticsRadio());
  EXPECT_EQ(rowsOf(s.holeSelectMenu()), statistics::holeMenuRows());
  EXPECT_EQ(s.holeSelectMenu()->caption(), QStringLiteral("Total"));  // not the 12th chosen before
  EXPECT_EQ(s.holeSelectMenu()->menuValue(), 24);
  // In the statistics view a new round type leaves the chosen hole alone, unlike the comparison
  // view above. The page itself is drawn again, which the changed cache key shows.
  choose(s.holeSelectMenu(), QStringLiteral("7th"));
  choose(s.roundTypeButton(), QStringLiteral("All Round Types"));
  EXPECT_EQ(s.holeSelectMenu()->caption(), QStringLiteral("7th"));
  EXPECT_NE(s.picture(StatisticsPicture::Page).cacheKey(), page.cacheKey());
}

// Each graph is drawn in a picture of its own, which the canvas shows; the
// other pictures stay as they were.
TEST_F(StatisticsWindowTest, EachGraphIsDrawnInAPictureOfItsOwn) {
  StatisticsWindow& s = open();
  click(s.holeComparisonRadio());
  // Stableford rounds are chosen first because the last graph of the table has a menu row just for
  // them.
  choose(s.roundTypeButton(), QStringLiteral("Stableford Rounds"));
  const std::pair<const char*, StatisticsPicture> graphs[] = {
      {"Strokes", StatisticsPicture::Strokes},  {"Strokes Versus Par", StatisticsPicture::StrokesVersusPar},
      {"Tee Shot", StatisticsPicture::TeeShot}, {"Green In Regulation", StatisticsPicture::Green},
      {"Putts", StatisticsPicture::Putts},      {"Stableford Points", StatisticsPicture::Stableford},
  };
  // Strokes is already the chosen graph when the loop begins, so its pass also requires that
  // choosing the current row draws the picture again.
  for (const auto& [caption, drawn] : graphs) {
    SCOPED_TRACE(caption);
    std::array<qint64, statistics::kStatisticsPictureCount> before{};
    // The cast relies on the pictures being numbered from 0 up to kStatisticsPictureCount - 1. The
    // key of a null image is 0, so pictures not drawn yet can be compared like the others.
    for (size_t i = 0; i < before.size(); ++i) before[i] = s.picture(StatisticsPicture(i)).cacheKey();
    choose(s.holeSelectMenu(), QString::fromLatin1(caption));
    for (size_t i = 0; i < before.size(); ++i) {
      if (StatisticsPicture(i) == drawn)
        EXPECT_NE(s.picture(StatisticsPicture(i)).cacheKey(), before[i]);
      else
        EXPECT_EQ(s.picture(StatisticsPicture(i)).cacheKey(), before[i]) << i;
    }
    ASSERT_FALSE(s.picture(drawn).isNull());
    // QImage's == compares size and pixels, not cache keys, so the canvas may hold a copy of its
    // own as long as it looks the same.
    EXPECT_TRUE(s.graphCanvas()->backing() == s.picture(drawn));
  }
}

// The canvas and the pictures have the screen's pixel ratio (run once more at
// QT_SCALE_FACTOR=2), at the logical size of 810 x 245.
TEST_F(StatisticsWindowTest, ThePicturesAreDrawnAtTheScreensPixelRatio) {
  // Without the variable the test expects a ratio of 1, so it has to run on a platform whose
  // screen has that ratio.
  const qreal ratio =
      qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1;
  StatisticsWindow& s = open();
  ASSERT_EQ(s.graphCanvas()->pixelRatio(), ratio);
  // The page comes first because the window opens with it. The click in the second pass brings up
  // the comparison view, which starts with Strokes.
  for (const bool graph : {false, true}) {
    if (graph) click(s.holeComparisonRadio());
    const QImage& picture = s.picture(graph ? StatisticsPicture::Strokes : StatisticsPicture::Page);
    const QImage& backing = s.graphCanvas()->backing();
    EXPECT_EQ(picture.devicePixelRatio(), ratio);
    // At a ratio of 2 the image has 1620 x 490 device pixels, while its logical size on the next
    // line is still 810 x 245.
    EXPECT_EQ(picture.size(), statistics::kGraphPictureSize * ratio);
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(statistics::kGraphPictureSize));
    EXPECT_EQ(backing.devicePixelRatio(), ratio);
    EXPECT_TRUE(backing == picture);
  }
}

// Pixels darker than the window's background inside a rectangle.
int inkIn(const QImage& image, const QRect& rect) {
  // The bounds are inclusive because right() and bottom() are the last column and row inside a
  // QRect: QRect(0, 0, 810, 150) covers x 0 to 809 and y 0 to 149. pixel() takes device pixels,
  // and the rectangle must lie within the image.
  int ink = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) ink += qGray(image.pixel(x, y)) < 128;
  return ink;
}

TEST_F(StatisticsWindowTest, NoRoundLeftShowsTheNoticeAndKeepsThePage) {
  StatisticsWindow& s = open();
  // The first filter leaves three rounds with no tournament, and the date below then removes them
  // all. The page is thus drawn with rounds before the list runs empty.
  choose(s.tournamentMenu(), QStringLiteral("No Tournament Specified"));
  ASSERT_EQ(rounds(s), (QStringList{"2", "3", "4"}));
  const QImage page = s.picture(StatisticsPicture::Page);
  EXPECT_EQ(s.graphCanvas()->backing().pixelColor(5, 5), QColor(Qt::white));  // the page picture covers the canvas
  choose(s.dateMenu(), QStringLiteral("Today"));
  ASSERT_EQ(s.workingList().rowCount(), 0);
  const QImage notice = s.graphCanvas()->backing();
  // Dark pixels must be found near the middle, between rows 158 and 173, and none in rows 0 to 149
  // or 175 to 244. Together the three checks place the notice and show that nothing of the page
  // remains around it.
  EXPECT_GT(inkIn(notice, QRect(350, 158, 150, 16)), 20);
  EXPECT_EQ(inkIn(notice, QRect(0, 0, 810, 150)), 0);
  EXPECT_EQ(inkIn(notice, QRect(0, 175, 810, 70)), 0);
  EXPECT_NE(notice.pixelColor(5, 5), QColor(Qt::white));  // cleared to the window's background
  // The notice goes to the canvas and not into the page picture, whose key is unchanged.
  EXPECT_EQ(s.picture(StatisticsPicture::Page).cacheKey(), page.cacheKey());

  // A graph is drawn over no rounds too: the canvas shows its picture.
  click(s.holeComparisonRadio());
  // In contrast to the page, an empty list does not keep a graph from being drawn, so no notice
  // takes its place on the canvas.
  ASSERT_FALSE(s.picture(StatisticsPicture::Strokes).isNull());
  EXPECT_TRUE(s.graphCanvas()->backing() == s.picture(StatisticsPicture::Strokes));
}

TEST_F(StatisticsWindowTest, TheDateHeadingSortsByDateAndOutInTotalStayBold) {
  StatisticsWindow& s = open();
  QHeaderView* header = s.scorecardsList()->horizontalHeader();
  // The click lands 10 pixels inside the heading of column 1. sectionViewportPosition gives
  // viewport coordinates, which stay right when the list is scrolled sideways.
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 10, 5));
  // By date, oldest first; the unreadable date sorts as the moment of the sort.
  EXPECT_EQ(rounds(s), (QStringList{"2", "3", "0", "4"}));
  EXPECT_FALSE(s.workingList().cell(0, statistics::kDateSortKeyColumn).isEmpty());
  // A second click on the same heading turns the order round: round 4, last before, now leads.
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 10, 5));
  EXPECT_EQ(rounds(s), (QStringList{"4", "0", "3", "2"}));
  // Row 3 is the last of the four rows listed. The bold font is asked of the model, after two
  // sorts have moved the rows.
  const QModelIndex total = s.scorecardsList()->model().index(3, statistics::kTotalColumn);
  EXPECT_TRUE(s.scorecardsList()->model().data(total, Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ(s.scorecardsList()->model().headerData(statistics::kTotalColumn, Qt::Horizontal, Qt::DisplayRole),
            QStringLiteral("Total"));
}

// Three routes lead to the same hook while the window is in front: its print button, Ctrl+P and
// the Print command of the menu. The counter goes up by one for each.
TEST_F(StatisticsWindowTest, PrintingReachesTheStatisticsWhileTheWindowIsInFront) {
  int prints = 0;
  // The hook belongs to the class and not to one window, so it can be set before any window is
  // open.
  StatisticsWindow::printStatisticsHook() = [&prints](StatisticsWindow&) { ++prints; };
  StatisticsWindow& s = open();
  click(s.printButton());
  EXPECT_EQ(prints, 1);
  QTest::keyClick(&s, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(prints, 2);
  ASSERT_TRUE(Menu::instance().action(shell::Command::Print)->isEnabled());
  EXPECT_FALSE(Menu::instance().dispatch(shell::Command::Print));  // handled, reported as not
  EXPECT_EQ(prints, 3);
  EXPECT_TRUE(ui.events.isEmpty());  // no scorecard was printed
  s.close();
  QApplication::setActiveWindow(&main());
  // The lambda refers to the local counter, so the hook, which outlives the window, is emptied
  // before the test returns.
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
  click(s.holeComparisonRadio());
  ASSERT_TRUE(s.holeComparisonRadio()->isChecked());
  // Answers are queued before the click because printing takes one while the click is handled. An
  // empty optional stands for a cancelled print, a path for a PDF to be written there.
  ui.printAnswers.push_back(std::nullopt);
  click(s.printButton());
  EXPECT_TRUE(s.holeComparisonRadio()->isChecked());

  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("statistics.pdf"));
  ui.printAnswers.push_back(pdf);
  click(s.printButton());
  // After a print that went through, the window has left the comparison view; after the cancelled
  // one above it had not.
  EXPECT_TRUE(s.analysisStatisticsRadio()->isChecked());
  EXPECT_EQ(s.holeSelectMenu()->caption(), QStringLiteral("Total"));
  QProcess text;
  // The dash makes pdftotext write to its standard output, where the test reads it. The program
  // has to be installed: if it can't be started, waitForFinished() returns false and the test
  // stops here.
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
  // Each way is a function on the open window, so the same checks on hiding, deletion and the main
  // window run for all three.
  const std::function<void(StatisticsWindow&)> ways[] = {
      [](StatisticsWindow& s) { click(s.closeButton()); },
      [](StatisticsWindow& s) { QTest::keyClick(&s, Qt::Key_Escape); },
      [](StatisticsWindow& s) { testsupport::closeAsWindowManager(&s); },
  };
  for (const auto& close : ways) {
    QPointer<StatisticsWindow> s = &open();
    s->show();
    QApplication::setActiveWindow(s);
    close(*s);
    // Either state will do at this point: the window may be gone already, or hidden and waiting
    // for its deletion, which the next line carries out.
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
  const std::vector<QWidget*> order{s.playerMenu(),
                                    s.coursesMenu(),
                                    s.dateMenu(),
                                    s.tournamentMenu(),
                                    s.holeSelectMenu(),
                                    s.roundTypeButton(),
                                    s.includePartRoundsCheck(),
                                    s.include0PuttsCheck(),
                                    s.printButton()};
  // The focus chain is a ring that also holds widgets Tab skips, so the walk keeps those in the
  // expected list that accept Tab. It ends on reaching the player menu again without adding it,
  // which is why that one is put in front afterwards.
  std::vector<QWidget*> chain;
  for (QWidget* w = s.playerMenu()->nextInFocusChain(); w != s.playerMenu(); w = w->nextInFocusChain())
    if (std::find(order.begin(), order.end(), w) != order.end() && (w->focusPolicy() & Qt::TabFocus))
      chain.push_back(w);
  chain.insert(chain.begin(), s.playerMenu());
  EXPECT_EQ(chain, order);

  s.playerMenu()->setFocus();
  // Each Tab goes to the widget that has the focus at that moment, so the loop moves on one
  // control per pass.
  for (QWidget* next : {s.coursesMenu(), s.dateMenu(), s.tournamentMenu()}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
  }
  // The focus is set afresh for each of the remaining stretches, since other controls come between
  // them in the tab order.
  s.holeSelectMenu()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), s.roundTypeButton());  // the canvas takes no focus
  s.include0PuttsCheck()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), s.printButton());
  // Return and Space must each print once, which makes the 2 below.
  QTest::keyClick(s.printButton(), Qt::Key_Return);
  QTest::keyClick(s.printButton(), Qt::Key_Space);
  EXPECT_EQ(prints, 2);
  EXPECT_TRUE(StatisticsWindow::exists());  // Return went to the print button, not to Close
}

// A menu or print button reached by Tab shows it has the focus; the one it
// left does not.
TEST_F(StatisticsWindowTest, AButtonWithTheFocusDrawsAFocusFrame) {
  StatisticsWindow& s = open();
  // Looks at one pixel in the middle of the top edge and compares it with the palette's highlight
  // colour. grab() draws the button as it stands, so the focus has to be set before the call.
  const auto framed = [](platform::BevelButton* b) {
    const QImage image = b->grab().toImage();
    return image.pixel(image.width() / 2, 0) == b->palette().color(QPalette::Highlight).rgb();
  };
  s.playerMenu()->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), s.coursesMenu());
  EXPECT_TRUE(framed(s.coursesMenu()));
  EXPECT_FALSE(framed(s.playerMenu()));
  // Passing the Tab reason has the same effect as reaching the button with the key, without
  // walking through the controls in between.
  s.printButton()->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(framed(s.printButton()));
  EXPECT_FALSE(framed(s.coursesMenu()));
}

}  // namespace
}  // namespace statistics_test
