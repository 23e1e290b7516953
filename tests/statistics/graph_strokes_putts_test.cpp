/*
 * Checks the strokes and putts graphs from table cells to drawn bars. The tests fill a working
 * list with text, turn it into figures per hole, and read bars and labels back out of the draw
 * steps, either through the graph's own two functions or through comparisonGraphSteps, which takes
 * the whole input. A hole with samples gives three bars in the order best, worst, average; a hole
 * without samples gives none, so indexes into the bars hold only while the earlier holes have
 * samples. Bars rise from y 156, and the full scale reaches y 36.
 */
#include <gtest/gtest.h>

#include "graph_test_support.h"
#include "statistics/comparison_graphs.h"
#include "statistics/graph_putts.h"
#include "statistics/graph_strokes.h"

namespace {

namespace g = statistics::graph;
namespace wl = statistics::wl;
using graph_test::Bar;
using graph_test::bars;
using graph_test::labelNear;
using graph_test::Tables;
using statistics::ComparisonGraph;

// Eighteen holes share the width of 810, so each starts 45 pixels after the one before. The score
// 4 is also the largest score, so a bar takes the whole height: 156 - 120 * 4 / 4 = 36.
TEST(StrokesGraph, OneRoundOfFoursFillsEveryHoleToTheFullScale) {
  Tables t;
  t.strokesOnAll(t.round(), QStringLiteral("4"));
  const platform::DrawSteps steps = statistics::comparisonGraphSteps(ComparisonGraph::Strokes, t.input());
  const auto found = bars(steps);
  ASSERT_EQ(found.size(), 54u);
  for (int hole = 1; hole <= 18; ++hole) {
    SCOPED_TRACE(hole);
    const int x0 = 45 * (hole - 1);
    EXPECT_EQ(found[3 * (hole - 1)], (Bar{x0 + 1, x0 + 16, 156, 36}));
    EXPECT_EQ(found[3 * (hole - 1) + 1], (Bar{x0 + 15, x0 + 30, 156, 36}));
    EXPECT_EQ(found[3 * (hole - 1) + 2], (Bar{x0 + 30, x0 + 44, 156, 36}));
    // A label's baseline lies 2 pixels above its bar, hence y 34 over the top at 36.
    for (int x : {x0 + 3, x0 + 18, x0 + 32}) {
      EXPECT_EQ(labelNear(steps, x, 34), "4") << x;
    }
  }
  const auto polygons = graph_test::polygons(steps);
  EXPECT_EQ(polygons[0].colour, QColor(50, 200, 50));
  EXPECT_EQ(polygons[1].colour, QColor(0, 100, 50));
  EXPECT_EQ(polygons[2].colour, QColor(100, 255, 100));
  EXPECT_EQ(labelNear(steps, 215, 200), "Average Score");
}

// The 6 sets the scale: 3 strokes end at 156 - 120 * 3 / 6 = 96, the average of 4.5 at 156 - 90 =
// 66. Best is the lowest score here, so the first bar is the shorter one.
TEST(StrokesGraph, BestWorstAndAFractionalAverage) {
  Tables t;
  t.strokes(t.round(), 1, QStringLiteral("3"));
  t.strokes(t.round(), 1, QStringLiteral("6"));
  const platform::DrawSteps steps = statistics::comparisonGraphSteps(ComparisonGraph::Strokes, t.input());
  EXPECT_EQ(bars(steps), (std::vector<Bar>{{1, 16, 156, 96}, {15, 30, 156, 36}, {30, 44, 156, 66}}));
  EXPECT_EQ(labelNear(steps, 3, 94), "3");
  EXPECT_EQ(labelNear(steps, 18, 34), "6");
  EXPECT_EQ(labelNear(steps, 29, 64), "4.5");
}

// Strokes count as the hole-by-hole page counts them: whole numbers 1-99.
TEST(StrokesGraph, OnlyStrokesThePageCountsCount) {
  Tables t;
  const QString notCounted[] = {"0", "-2", "", "x", "4.5", "100", "1000"};
  for (const QString& cell : notCounted) {
    const int r = t.round();
    // The 5 on hole 1 proves that the round itself is read, so a count of 0 on hole 2 can only
    // come from the refused cell.
    t.strokes(r, 1, QStringLiteral("5"));
    t.strokes(r, 2, cell);
  }
  const auto f = g::strokesFigures(t.workingList);
  EXPECT_EQ(f.holes[0].count, 7);
  EXPECT_EQ(f.holes[1].count, 0);
  // The refused 100 and 1000 must not stretch the scale either.
  EXPECT_EQ(f.fullScale, 5);
  const auto steps = statistics::comparisonGraphSteps(ComparisonGraph::Strokes, t.input());
  EXPECT_EQ(bars(steps).size(), 3u);  // hole 1
}

// Nothing counted: the full scale is 1, so nothing divides by 0.
TEST(StrokesGraph, NothingCountedKeepsAFullScaleOfOne) {
  Tables small;
  small.strokesOnAll(small.round(), QStringLiteral("0.5"));
  const auto f = g::strokesFigures(small.workingList);
  EXPECT_EQ(f.fullScale, 1);
  EXPECT_TRUE(bars(g::strokesGraphSteps(f, 810)).empty());
}

TEST(PuttsGraph, CountingRuleWithAndWithoutZeroPutts) {
  Tables t;
  // Three rounds give hole 1 the putts 2, 0 and an empty cell. The empty cell counts with neither
  // setting, while the single space on hole 2 below counts as 0 once zero putts are included.
  for (const QString& putts : {QStringLiteral("2"), QStringLiteral("0"), QString()}) {
    const int r = t.round();
    t.strokes(r, 1, QStringLiteral("4"));
    t.set(r, wl::putts(1), putts);
  }
  // Putts without strokes, a blank putts cell, a negative one.
  const int r = t.round();
  // This round has no strokes on hole 1; if its single putt counted, the best without zero putts
  // would be 1 instead of 2.
  t.set(r, wl::putts(1), QStringLiteral("1"));
  t.strokes(r, 2, QStringLiteral("4"));
  t.set(r, wl::putts(2), QStringLiteral(" "));
  t.strokes(r, 3, QStringLiteral("4"));
  t.set(r, wl::putts(3), QStringLiteral("-1"));

  const auto off = g::puttsFigures(t.workingList, false);
  EXPECT_EQ(off.holes[0].count, 1);
  EXPECT_EQ(off.holes[0].best, 2);
  EXPECT_EQ(off.holes[0].average, 2);
  EXPECT_EQ(off.holes[1].count, 0);
  EXPECT_EQ(off.holes[2].count, 0);

  const auto on = g::puttsFigures(t.workingList, true);
  // The samples are 2 and 0, so the average is (2 + 0) / 2 = 1.
  EXPECT_EQ(on.holes[0].count, 2);
  EXPECT_EQ(on.holes[0].best, 0);
  EXPECT_EQ(on.holes[0].worst, 2);
  EXPECT_EQ(on.holes[0].average, 1);
  EXPECT_EQ(on.holes[1].count, 1);  // the blank reads 0
  EXPECT_EQ(on.holes[2].count, 0);

  statistics::StatisticsInput input = t.input();
  input.include0Putts = true;
  const auto steps = statistics::comparisonGraphSteps(ComparisonGraph::Putts, input);
  EXPECT_EQ(labelNear(steps, 32, 94), "1");  // whole average at the third bar + 2
  EXPECT_EQ(graph_test::polygons(steps)[0].colour, QColor(255, 150, 0));
  input.include0Putts = false;
  // Without zero putts only the 2 on hole 1 is left, which makes one group of three bars.
  EXPECT_EQ(bars(statistics::comparisonGraphSteps(ComparisonGraph::Putts, input)).size(), 3u);
}

TEST(PuttsGraph, ScaleFromTheLargestWorstAndAThirdsAverage) {
  Tables t;
  const int putts[3][3] = {{1, 3, 2}, {2, 4, 2}, {2, 2, 2}};  // holes 1-3 of three rounds
  for (const auto& round : putts) {
    const int r = t.round();
    for (int h = 1; h <= 3; ++h) {
      t.strokes(r, h, QStringLiteral("5"));
      t.set(r, wl::putts(h), QString::number(round[h - 1]));
    }
  }
  const auto f = g::puttsFigures(t.workingList, true);
  // The 4 on hole 2 is the largest worst figure, so one putt is 120 / 4 = 30 pixels high.
  EXPECT_EQ(f.fullScale, 4);
  const auto steps = g::puttsGraphSteps(f, 810);
  const auto found = bars(steps);
  EXPECT_EQ(found[0].top, 126);                          // 1 putt
  EXPECT_EQ(found[1].top, 96);                           // 2 putts
  EXPECT_EQ(found[4].top, 36);                           // 4 putts
  // Hole 1 averages (1 + 2 + 2) / 3 putts, which is 50 pixels; the label is rounded to one
  // decimal.
  EXPECT_EQ(labelNear(steps, 29, 156 - 50 - 2), "1.7");  // 5/3 one left of the third bar
}

// Here samples exist but their largest value is 0. The scale stays at 1, and the bars are still
// drawn with height 0 and a label, which tells them from holes without samples.
TEST(PuttsGraph, OnlyZeroPuttsCountedDrawsFlatBarsWithoutDividingByZero) {
  Tables t;
  const int r = t.round();
  t.strokesOnAll(r, QStringLiteral("4"));
  for (int h = 1; h <= 18; ++h) t.set(r, wl::putts(h), QStringLiteral("0"));
  const auto f = g::puttsFigures(t.workingList, true);
  EXPECT_EQ(f.fullScale, 1);
  const auto steps = g::puttsGraphSteps(f, 810);
  ASSERT_EQ(bars(steps).size(), 54u);
  for (const Bar& b : bars(steps)) EXPECT_EQ(b.top, 156);
  EXPECT_EQ(labelNear(steps, 3, 154), "0");
}

}  // namespace
