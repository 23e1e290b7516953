// Pictures of the statistics window for looking at its layout, written into
// the folder TEEBROOK_SCREENSHOT_DIR names (tools/screenshots.sh sets it).
#include <QDir>
#include <QPixmap>

#include "statistics/statistics_window_fixture.h"

namespace statistics_test {
namespace {

using StatisticsScreenshots = StatisticsWindowTest;

TEST_F(StatisticsScreenshots, OpenedWithFiltersChosenAndWithNoRoundLeft) {
  const QString folder = qEnvironmentVariable("TEEBROOK_SCREENSHOT_DIR");
  ASSERT_FALSE(folder.isEmpty()) << "TEEBROOK_SCREENSHOT_DIR names no folder";
  QDir().mkpath(folder);
  // More rounds of Ann's, with strokes, so the list scrolls.
  MainWindow& w = main();
  const QDate today = QDate::currentDate();
  // The dates run from 2 days ago back to 119 in steps of 9, so rounds 0 to 9 (at most 83 days
  // old) fall within 90 days and rounds 10 to 13 do not. Ann gets ten of the rounds and Bob the
  // four whose number divides by 4.
  for (int i = 0; i < 14; ++i) {
    const int row = addRound(w.records().scorecards, {{sc::Course, i % 3 ? "Brook Park" : "Short Nine"},
                                                      {sc::Date, platform::sqlDateText(today.addDays(-9 * i - 2))},
                                                      {sc::Player, i % 4 ? "Ann" : "Bob"},
                                                      {sc::Tournament, i % 5 ? "" : "Club Cup"},
                                                      {sc::weather(1), i % 2 ? "Y" : ""}});
    // The bound follows the course chosen above: every third round is on Short Nine and gets nine
    // scores, the others get 18. Strokes lie between 3 and 6.
    for (int h = 1; h <= (i % 3 ? 18 : 9); ++h)
      w.records().scorecards.setCell(row, sc::score(h), QString::number(3 + (h + i) % 4));
  }
  // The short wait lets the event loop deliver pending updates, so the grab shows the state after
  // the last choice.
  auto save = [&](StatisticsWindow& s, const char* file) {
    QTest::qWait(50);
    EXPECT_TRUE(s.grab().save(QDir(folder).filePath(QLatin1String(file))));
  };

  // One window serves the five pictures and nothing is reset in between, so each picture builds on
  // the choices made before it. Moving a step changes the pictures that follow.
  StatisticsWindow& s = open();
  save(s, "statistics-opened.png");
  choose(s.playerMenu(), QStringLiteral("Ann"));
  choose(s.dateMenu(), QStringLiteral("Within the past 90 days"));
  s.sunCheck()->setChecked(true);
  s.includePartRoundsCheck()->setChecked(true);
  choose(s.holeSelectMenu(), QStringLiteral("10th"));
  save(s, "statistics-filters.png");
  s.holeComparisonRadio()->setChecked(true);
  save(s, "statistics-strokes-graph.png");
  // None of the 14 rounds added above sets a round type, which matters for the pictures from here
  // on.
  choose(s.roundTypeButton(), QStringLiteral("Stableford Rounds"));
  choose(s.holeSelectMenu(), QStringLiteral("Stableford Points"));
  save(s, "statistics-comparison.png");
  s.analysisStatisticsRadio()->setChecked(true);
  save(s, "statistics-no-rounds.png");
}

// A golfer's ten thousand rounds: the page and every graph, Stableford last.
TEST_F(StatisticsScreenshots, TenThousandRoundsOnThePageAndInEveryGraph) {
  const QString folder = qEnvironmentVariable("TEEBROOK_SCREENSHOT_DIR");
  ASSERT_FALSE(folder.isEmpty()) << "TEEBROOK_SCREENSHOT_DIR names no folder";
  QDir().mkpath(folder);
  MainWindow& w = main();
  for (int h = 1; h <= 18; ++h) {
    // Pars cycle 4, 5, 3 and add up to 72. The round loop below works out par with the same
    // formula, so the two must be changed together. The stroke indexes use 1 to 18 once each,
    // since 5 and 18 share no factor.
    w.records().courses.setCell(0, cr::par(h), QString::number(3 + (h * 7) % 3));
    w.records().courses.setCell(0, cr::strokeIndex(h), QString::number(1 + (h * 5) % 18));
  }
  unsigned seed = 7;
  // A linear congruential generator with a fixed seed, so each run produces the same rounds.
  // Unsigned overflow wraps by definition, and the upper 16 bits are used because the low bits of
  // such a generator repeat quickly. The result is 0 to n - 1, and n must not be 0. The first call
  // gives 52332 % 30 = 12, the first round's handicap.
  const auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 16) % n);
  };
  // Repeated entries act as weights: one over par is drawn 4 times in 13. The lengths of these
  // three lists, 13, 12 and 4, are written out in the next() calls below and must be kept in step.
  const int overPar[] = {-1, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 4};
  const char* const codes[] = {"F", "F", "F", "Fr", "Gr", "RL", "RR", "RO", "B", "W", "P", ""};
  const char* const greens[] = {"Y", "N", "N", ""};
  for (int i = 0; i < 10000; ++i) {
    const int row = addRound(w.records().scorecards, {{sc::Course, "Brook Park"},
                                                      {sc::Player, "Ann"},
                                                      {sc::Handicap, QString::number(next(30))},
                                                      {sc::RoundType, i % 2 ? "Stableford" : ""}});
    for (int h = 1; h <= 18; ++h) {
      const int par = 3 + (h * 7) % 3;
      // About one hole in a hundred gets 8 to 12 strokes; the others range from one under par to
      // four over. Both branches draw twice, so the later numbers do not depend on which was
      // taken.
      w.records().scorecards.setCell(row, sc::score(h),
                                     QString::number(next(100) == 0 ? 8 + next(5) : par + overPar[next(13)]));
      w.records().scorecards.setCell(row, sc::putts(h), QString::number(next(12) == 0 ? 3 : 1 + next(2)));
      w.records().scorecards.setCell(row, sc::gir(h), QString::fromLatin1(greens[next(4)]));
      w.records().scorecards.setCell(row, sc::fairway(h), QString::fromLatin1(codes[next(12)]));
    }
  }
  auto save = [&](StatisticsWindow& s, const QString& file) {
    QTest::qWait(50);
    EXPECT_TRUE(s.grab().save(QDir(folder).filePath(file)));
  };
  StatisticsWindow& s = open();
  save(s, QStringLiteral("statistics-10000-page.png"));
  s.holeComparisonRadio()->setChecked(true);
  for (const QString& graph :
       {QStringLiteral("Strokes"), QStringLiteral("Strokes Versus Par"), QStringLiteral("Tee Shot"),
        QStringLiteral("Green In Regulation"), QStringLiteral("Putts")}) {
    choose(s.holeSelectMenu(), graph);
    // replace() changes its string in place and graph is const, so a copy is edited: "Strokes
    // Versus Par" becomes statistics-10000-Strokes-Versus-Par.png.
    save(s, QStringLiteral("statistics-10000-%1.png").arg(QString(graph).replace(QLatin1Char(' '), QLatin1Char('-'))));
  }
  choose(s.roundTypeButton(), QStringLiteral("Stableford Rounds"));
  choose(s.holeSelectMenu(), QStringLiteral("Stableford Points"));
  save(s, QStringLiteral("statistics-10000-Stableford-Points.png"));
  s.analysisStatisticsRadio()->setChecked(true);
  save(s, QStringLiteral("statistics-10000-Stableford-page.png"));
}

}  // namespace
}  // namespace statistics_test
