// Timing of the whole list rebuild on 10,000 scorecards: filter, fill,
// computed columns, course summary and sort. The bound is loose so that a
// loaded machine does not fail it; the measured times are printed.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "platform/dates.h"
#include "shell/course_summary.h"
#include "shell/scorecard_list.h"
#include "shell_tables.h"

using namespace shell;
using namespace shelltest;

namespace {
struct BigStore : ::testing::Test {
  static constexpr int kRounds = 10000;
  platform::CellTable courses = courseTable();
  platform::CellTable scorecards = scorecardTable();
  platform::CellTable visible = visibleTable();
  prefsfile::PreferenceSet settings;

  void SetUp() override {
    for (int c = 0; c < 40; ++c) addCourse(courses, QStringLiteral("Course %1").arg(c));
    const QDate first(1985, 1, 1);
    for (int i = 0; i < kRounds; ++i) {
      const QDate day = first.addDays(i);  // every date distinct: the worst case for the date sort
      Round r{QStringLiteral("course %1").arg(i % 40),
              i % 3 ? platform::sqlDateText(day) : platform::shortDateText(day),
              QStringLiteral("Player %1").arg(i % 7), QString::number(i % 28), 3 + i % 4};
      if (i % 11 == 0) r.partRound = QStringLiteral("partround");
      addRound(scorecards, r);
    }
    settings.pColumnNetScore = 4;
    settings.pColumnHandicap = 5;
    settings.pColumnOut = 6;
    settings.pColumnIn = 7;
    settings.pColumnPartRound = 8;
    settings.pColumnStableford = 9;
    settings.pColumnTournament = 10;
  }

  // Milliseconds of one mFilterRounds' worth of work sorted on `column`.
  qint64 rebuild(int column, int selectedCourse = kAllRounds) {
    visible.setSortedColumn(column);
    QElapsedTimer timer;
    timer.start();
    rebuildScorecardList(visible, scorecards, courses, settings, selectedCourse, 0);
    const CourseSummary summary = courseSummary(settings, selectedCourse, selectedCourse >= 0, courses, visible, scorecards);
    const qint64 ms = timer.elapsed();
    EXPECT_FALSE(summary.text.isEmpty());
    return ms;
  }
};
}  // namespace

TEST_F(BigStore, RebuildOfTenThousandRoundsIsFast) {
  rebuild(0);  // warm up
  const qint64 byPlayer = rebuild(0);
  const qint64 byDate = rebuild(1);
  const qint64 byTotal = rebuild(3);
  const qint64 oneCourse = rebuild(0, 5);
  ASSERT_EQ(visible.rowCount(), kRounds / 40);
  std::printf("10,000 rounds: by player %lld ms, by date %lld ms, by total %lld ms; one course %lld ms\n",
              (long long)byPlayer, (long long)byDate, (long long)byTotal, (long long)oneCourse);
  EXPECT_LT(byPlayer, 1000);
  EXPECT_LT(byDate, 1000);
  EXPECT_LT(byTotal, 1000);
}
