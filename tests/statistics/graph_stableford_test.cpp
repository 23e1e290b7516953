#include "statistics/graph_stableford.h"

#include <gtest/gtest.h>

#include "graph_test_support.h"
#include "statistics/comparison_graphs.h"

namespace {

namespace g = statistics::graph;
namespace wl = statistics::wl;
using graph_test::Bar;
using graph_test::bars;
using graph_test::labelNear;
using graph_test::Tables;

// Par 4 and stroke index h on every hole of "Heath".
TEST(StablefordGraph, TheHandicapIsDealtByStrokeIndexBeforeThePoints) {
  struct Case {
    QString handicap;
    double pointsOfHole1;  // 5 strokes on every hole
    double pointsOfHole3;
  };
  const Case cases[] = {{"18", 2, 2}, {"20", 3, 2}, {"0", 1, 1}, {"", 1, 1}, {"1", 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handicap.toStdString());
    Tables t;
    t.course(QStringLiteral("Heath"));
    const int r = t.round();
    t.strokesOnAll(r, QStringLiteral("5"));
    t.set(r, wl::Handicap, c.handicap);
    const auto f = g::stablefordFigures(t.workingList, t.facts.of(t.courses));
    EXPECT_EQ(f[0].best, c.pointsOfHole1);
    EXPECT_EQ(f[2].best, c.pointsOfHole3);
    EXPECT_EQ(f[17].count, 1);
  }
}

TEST(StablefordGraph, PointsByStrokesAgainstAdjustedParAndEmptyHolesScoreZero) {
  Tables t;
  t.course(QStringLiteral("Heath"));
  const int r = t.round();
  const QString strokes[] = {"6", "5", "4", "3", "2", "1", "0", ""};  // adjusted par 4
  for (int h = 1; h <= 8; ++h) t.strokes(r, h, strokes[h - 1]);
  const auto f = g::stablefordFigures(t.workingList, t.facts.of(t.courses));
  const double points[] = {0, 1, 2, 3, 4, 5, 0, 0, 0};
  for (int h = 1; h <= 9; ++h) {
    EXPECT_EQ(f[h - 1].best, points[h - 1]) << h;
    EXPECT_EQ(f[h - 1].count, 1);
  }
  Tables low;
  low.course(QStringLiteral("Heath"), 5);
  low.strokes(low.round(), 1, QStringLiteral("1"));  // five under: still 6
  EXPECT_EQ(g::stablefordFigures(low.workingList, low.facts.of(low.courses))[0].best, 6);
}

TEST(StablefordGraph, BestWorstAverageBarsAndTheirLabels) {
  Tables t;
  t.course(QStringLiteral("Heath"));
  // Hole 1: 2 and 3 points; hole 2: 2 and 4 points; hole 3: 0 and 5.
  const QString rounds[2][3] = {{"4", "4", "7"}, {"3", "2", "1"}};
  for (const auto& round : rounds) {
    const int r = t.round();
    for (int h = 1; h <= 3; ++h) t.strokes(r, h, round[h - 1]);
  }
  const platform::DrawSteps steps =
      statistics::comparisonGraphSteps(statistics::ComparisonGraph::Stableford, t.input());
  const auto found = bars(steps);
  ASSERT_EQ(found.size(), 54u);
  EXPECT_EQ(found[0], (Bar{1, 16, 156, 96}));    // best 3
  EXPECT_EQ(found[1], (Bar{15, 30, 156, 116}));  // worst 2
  EXPECT_EQ(found[2], (Bar{30, 44, 156, 106}));  // average 2.5
  EXPECT_EQ(found[6].top, 56);                   // 5 points
  EXPECT_EQ(found[7].top, 156);                  // 0 points
  EXPECT_EQ(labelNear(steps, 3, 94), "3");
  EXPECT_EQ(labelNear(steps, 18, 114), "2");
  EXPECT_EQ(labelNear(steps, 29, 104), "2.5");  // s + 2w - 1
  EXPECT_EQ(labelNear(steps, 77, 94), "3");     // hole 2: average 3 at s + 2w + 2
  EXPECT_EQ(labelNear(steps, 108, 154), "0");   // a flat bar's label
  EXPECT_EQ(labelNear(steps, 415, 171), "10th");
  EXPECT_EQ(labelNear(steps, 215, 200), "Average Points");
  EXPECT_EQ(graph_test::polygons(steps)[0].colour, QColor(200, 100, 255));
}

TEST(StablefordGraph, NineHoleRoundsGiveSamplesOnTheFirstNineOnly) {
  Tables t;
  t.course(QStringLiteral("Short"), 4, 9);
  t.strokesOnAll(t.round(QStringLiteral("short")), QStringLiteral("4"));
  const auto f = g::stablefordFigures(t.workingList, t.facts.of(t.courses));
  for (int h = 1; h <= 18; ++h) EXPECT_EQ(f[h - 1].count, h <= 9 ? 1 : 0) << h;
  const auto steps = g::stablefordGraphSteps(f, 810);
  EXPECT_EQ(bars(steps).size(), 27u);
}

TEST(StablefordGraph, EachRoundIsDealtOnItsOwnCourse) {
  Tables t;
  t.course(QStringLiteral("Heath"), 4);
  t.course(QStringLiteral("Short"), 3, 9);
  for (const char* name : {"Heath", "short", "HEATH"}) {
    const int r = t.round(QString::fromLatin1(name));
    t.strokesOnAll(r, QStringLiteral("4"));
    t.set(r, wl::Handicap, QStringLiteral("9"));
  }
  // Heath: index 1-9 receive a stroke, adjusted par 5: 3 points; index
  // 10-18 none: 2 points. Short: every hole one stroke, adjusted par 4.
  const auto f = g::stablefordFigures(t.workingList, t.facts.of(t.courses));
  EXPECT_EQ(f[0].count, 3);
  EXPECT_EQ(f[0].best, 3);
  EXPECT_EQ(f[0].worst, 2);
  EXPECT_EQ(f[0].sum, 8);
  EXPECT_EQ(f[9].count, 2);
  EXPECT_EQ(f[9].best, 2);
}

// A round whose course is gone has par and stroke index 0 everywhere. The
// shared dealing gives its handicap of 10 to holes 1-10 (a pass never gives
// more strokes than remain), so those have adjusted par 1, the rest 0.
TEST(StablefordGraph, AnOrphanRoundIsDealtByTheSharedRules) {
  Tables t;
  const int r = t.round(QStringLiteral("Gone"));
  t.strokesOnAll(r, QStringLiteral("1"));
  t.set(r, wl::Handicap, QStringLiteral("10"));
  const auto f = g::stablefordFigures(t.workingList, t.facts.of(t.courses));
  for (int h = 1; h <= 18; ++h) EXPECT_EQ(f[h - 1].best, h <= 10 ? 2 : 1) << h;
}

}  // namespace
