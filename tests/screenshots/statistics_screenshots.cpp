// Pictures of the statistics window for looking at its layout, written into
// the folder TEEBROOK_SCREENSHOT_DIR names (tools/screenshots.sh sets it).
#include <QDir>
#include <QPixmap>

#include "statistics/statistics_window_fixture.h"

namespace statstest {
namespace {

using StatisticsScreenshots = StatisticsWindowTest;

TEST_F(StatisticsScreenshots, OpenedWithFiltersChosenAndWithNoRoundLeft) {
  const QString folder = qEnvironmentVariable("TEEBROOK_SCREENSHOT_DIR");
  ASSERT_FALSE(folder.isEmpty()) << "TEEBROOK_SCREENSHOT_DIR names no folder";
  QDir().mkpath(folder);
  // More rounds of Ann's, with strokes, so the list scrolls.
  mainwin& w = main();
  const QDate today = QDate::currentDate();
  for (int i = 0; i < 14; ++i) {
    const int row = addRound(w.scorecards, {{sc::Course, i % 3 ? "Brook Park" : "Short Nine"},
                                            {sc::Date, platform::sqlDateText(today.addDays(-9 * i - 2))},
                                            {sc::Player, i % 4 ? "Ann" : "Bob"},
                                            {sc::Tournament, i % 5 ? "" : "Club Cup"},
                                            {sc::weather(1), i % 2 ? "Y" : ""}});
    for (int h = 1; h <= (i % 3 ? 18 : 9); ++h)
      w.scorecards.setCell(row, sc::score(h), QString::number(3 + (h + i) % 4));
  }
  auto save = [&](wStatistics& s, const char* file) {
    QTest::qWait(50);
    EXPECT_TRUE(s.grab().save(QDir(folder).filePath(QLatin1String(file))));
  };

  wStatistics& s = open();
  save(s, "statistics-opened.png");
  choose(s.bPlayerMenu, QStringLiteral("Ann"));
  choose(s.bDateMenu, QStringLiteral("Within the past 90 days"));
  s.cSun->setChecked(true);
  s.cIncludePartRounds->setChecked(true);
  choose(s.bHoleSelectMenu, QStringLiteral("10th"));
  save(s, "statistics-filters.png");
  s.rHoleComparison->setChecked(true);
  save(s, "statistics-strokes-graph.png");
  choose(s.bRoundType, QStringLiteral("Stableford Rounds"));
  choose(s.bHoleSelectMenu, QStringLiteral("Stableford Points"));
  save(s, "statistics-comparison.png");
  s.rAnalysisStatistics->setChecked(true);
  save(s, "statistics-no-rounds.png");
}

}  // namespace
}  // namespace statstest
