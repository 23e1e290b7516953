/*
 * Pins down the pixel layout shared by the comparison graphs. The canvas width gives a bar width
 * and a margin, and from these follow the bar edges, the value labels, the hole labels and the
 * legend; bar heights come separately from a value and its full scale. Most tests add one kind of
 * drawing step to an empty list and look it up by position, and the last one builds whole graphs
 * with no rounds behind them.
 */
#include "statistics/graph_frame.h"

#include <gtest/gtest.h>

#include "graph_test_support.h"
#include "statistics/comparison_graphs.h"

namespace {

namespace g = statistics::graph;
using graph_test::Bar;
using graph_test::textAt;

TEST(GraphFrame, BarWidthAndMarginFollowTheCanvasWidth) {
  struct Case {
    int width;
    int bars;
    g::Metrics expected;
  };
  // The expected values are bar width, margin and bars per hole. The bar width is the canvas width
  // divided by 18 holes times the bars, rounded down, and half of what is left over is the margin.
  // For 820 and 3 bars, 820 / 54 gives 15, 10 pixels remain and the margin is 5. A canvas of 53 is
  // too narrow for any bar, so all of it goes to the margins, and a negative width counts as 0.
  const Case cases[] = {
      {810, 3, {15, 0, 3}}, {820, 3, {15, 5, 3}},   {53, 3, {0, 26, 3}},   {0, 3, {0, 0, 3}},
      {-40, 3, {0, 0, 3}},  {810, 10, {4, 45, 10}}, {900, 10, {5, 0, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(g::metrics(c.width, c.bars), c.expected);
  }
}

TEST(GraphFrame, BarEdgesOfTheFirstAndLastHole) {
  const g::Metrics m810 = g::metrics(810);
  // Neighbouring bars share pixels: the first ends at 16 while the second starts at 15. Each hole
  // is 45 wide, so hole 18 starts at 1 + 17 * 45 = 766.
  EXPECT_EQ(g::barEdges(m810, 1, 0), (g::BarEdges{1, 16}));
  EXPECT_EQ(g::barEdges(m810, 1, 1), (g::BarEdges{15, 30}));
  EXPECT_EQ(g::barEdges(m810, 1, 2), (g::BarEdges{30, 44}));
  EXPECT_EQ(g::barEdges(m810, 18, 0), (g::BarEdges{766, 781}));
  EXPECT_EQ(g::barEdges(m810, 18, 1), (g::BarEdges{780, 795}));
  EXPECT_EQ(g::barEdges(m810, 18, 2), (g::BarEdges{795, 809}));  // the picture's last column
  const g::Metrics m820 = g::metrics(820);
  // The same edges as at 810, moved right by the margin of 5.
  EXPECT_EQ(g::barEdges(m820, 1, 0), (g::BarEdges{6, 21}));
  EXPECT_EQ(g::barEdges(m820, 18, 2), (g::BarEdges{800, 814}));
}

TEST(GraphFrame, BarTopsAndFullScales) {
  struct Case {
    double value;
    double scale;
    int top;
  };
  // A value of 0 sits at 156 and the full scale at 36, so the scale spans 120 pixels. For 7 of 9
  // the top is 156 - 93.3 = 62.7, and the fraction is dropped to give 62.
  const Case cases[] = {{9, 9, 36}, {4.5, 9, 96}, {7, 9, 62}, {3, 7, 104}, {0, 7, 156}, {6, 6, 36}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " of " << c.scale);
    EXPECT_EQ(g::barTop(c.value, c.scale), c.top);
  }
  // The full scale covers the largest value and is never 0.
  EXPECT_EQ(g::coveringFullScale(0), 1);
  EXPECT_EQ(g::coveringFullScale(0.4), 1);
  EXPECT_EQ(g::coveringFullScale(4), 4);
  EXPECT_EQ(g::coveringFullScale(7.5), 8);
}

TEST(GraphFrame, ValueLabelsSitTwoAboveTheirBarsWithOffsetsByLength) {
  const g::Metrics m = g::metrics(810);
  platform::DrawSteps steps;
  // Hole 2: bars from x 46, 60 and 75.
  g::addValueLabels(steps, m, 2, {3, 10, 4}, {100, 36, 80});
  // Hole 3 has its bars 45 further right, from x 91, 105 and 120.
  g::addValueLabels(steps, m, 3, {10, 7, 4.25}, {36, 50, 60});
  struct Expected {
    int x;
    int y;
    QString text;
  };
  const Expected expected[] = {
      {48, 98, "3"},  {60, 34, "10"}, {77, 78, "4"},     // one character: +2, +3; whole average +2
      {91, 34, "10"}, {108, 48, "7"}, {119, 58, "4.3"},  // an average with a fraction: one left of the bar
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.text.toStdString());
    const auto t = textAt(steps, e.x, e.y);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text, e.text);
    EXPECT_EQ(t->colour, QColor(100, 100, 100));
    EXPECT_EQ(t->style, g::initialPictureStyle());
  }
  EXPECT_EQ(steps.size(), 6u);

  // The text has no sign, and a value that rounds to a whole number has no decimal: 4.96 becomes
  // "5".
  const std::pair<double, QString> oneDecimal[] = {{4.5, "4.5"}, {5.0 / 3, "1.7"}, {-0.5, "0.5"}, {4.96, "5"}};
  for (const auto& [value, text] : oneDecimal) EXPECT_EQ(g::oneDecimalText(value), text) << value;
}

TEST(GraphFrame, HoleLabelsStartThreeFurtherLeftForTwoDigitHoles) {
  for (const auto& [width, shift] : {std::pair{810, 0}, std::pair{820, 5}}) {
    SCOPED_TRACE(width);
    platform::DrawSteps steps;
    g::addHoleLabels(steps, g::metrics(width));
    ASSERT_EQ(steps.size(), 18u);
    // One-digit labels start at 13 + 45 for each earlier hole. Hole 10 would come to 418 and is
    // drawn at 415.
    const std::pair<int, QString> expected[] = {{13, "1st"},   {58, "2nd"},   {103, "3rd"}, {373, "9th"},
                                                {415, "10th"}, {460, "11th"}, {775, "18th"}};
    for (const auto& [x, label] : expected) {
      const auto t = textAt(steps, x + shift, 171);
      ASSERT_TRUE(t) << label.toStdString();
      EXPECT_EQ(t->text, label);
      EXPECT_EQ(t->style, g::smallSystemStyle());
      EXPECT_EQ(t->colour, QColor(0, 0, 0));
    }
  }
}

TEST(GraphFrame, LegendSquaresAndTextsFollowTheMargin) {
  platform::DrawSteps steps;
  const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
  g::addLegend(steps, g::metrics(820), {{{"A", colours[0]}, {"B", colours[1]}, {"C", colours[2]}}});
  ASSERT_EQ(steps.size(), 6u);
  for (int i = 0; i < 3; ++i) {
    // All squares come before all texts in the list, so the text of entry i is at 3 + i.
    EXPECT_EQ(std::get<platform::FillRect>(steps[i]),
              (platform::FillRect{QRect(5 + 100 * i, 190, 10, 10), colours[i]}));
    const auto& t = std::get<platform::DrawText>(steps[3 + i]);
    EXPECT_EQ(t.baseline, QPoint(20 + 100 * i, 200));
    EXPECT_EQ(t.colour, QColor(100, 100, 100));
    EXPECT_EQ(t.style, g::smallSystemStyle());
  }
}

// Every graph of an empty working list: its title, the 18 hole labels and
// its legend, and not a bar.
TEST(ComparisonGraphs, AnEmptyWorkingListGivesTitleHoleLabelsAndLegendOnly) {
  graph_test::Tables t;
  t.course(QStringLiteral("Heath"));
  struct Case {
    statistics::ComparisonGraph graph;
    QString title;
    int legendEntries;
  };
  using G = statistics::ComparisonGraph;
  const Case cases[] = {{G::Strokes, "Strokes Per Hole", 3}, {G::StrokesVersusPar, "Strokes Versus Par", 3},
                        {G::TeeShot, "Tee Shot", 10},        {G::Green, "Green In Regulation", 3},
                        {G::Putts, "Putts Per Hole", 3},     {G::Stableford, "Stableford Points", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title.toStdString());
    const platform::DrawSteps steps = statistics::comparisonGraphSteps(c.graph, t.input());
    EXPECT_TRUE(graph_test::polygons(steps).empty());
    const auto title = textAt(steps, 335, 16);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text, c.title);
    EXPECT_TRUE(title->style.bold);
    int holeLabels = 0;
    int legendTexts = 0;
    for (const auto& text : graph_test::texts(steps)) {
      // The baseline tells the texts apart: hole labels are at 171 and legend texts at 200.
      holeLabels += text.baseline.y() == 171;
      legendTexts += text.baseline.y() == 200;
    }
    EXPECT_EQ(holeLabels, 18);
    EXPECT_EQ(legendTexts, c.legendEntries);
    // One title, 18 hole labels, and a square and a text for each legend entry: 39 steps for the
    // tee shot, 25 for the others. The exact total rules out further steps of any kind.
    EXPECT_EQ(int(steps.size()), 1 + 18 + 2 * c.legendEntries);
  }
}

}  // namespace
