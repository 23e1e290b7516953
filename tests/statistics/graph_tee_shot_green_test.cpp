/*
 * Checks the tee shot and green graphs, which draw shares of a hole's samples instead of best,
 * worst and average. A round is a sample for a hole through its strokes cell; the code or green
 * cell then picks the category, and the bar height is 120 pixels times the category's count
 * divided by the samples. A sampled hole gets its full group of bars, ten for tee shots and three
 * for greens, with flat ones at y 156 for empty categories. Tests that index into the bars depend
 * on this fixed order.
 */
#include <gtest/gtest.h>

#include "graph_test_support.h"
#include "statistics/comparison_graphs.h"
#include "statistics/graph_green.h"
#include "statistics/graph_tee_shot.h"

namespace {

namespace g = statistics::graph;
namespace wl = statistics::wl;
using graph_test::Bar;
using graph_test::bars;
using graph_test::labelAt;
using graph_test::Tables;
using statistics::ComparisonGraph;

// Codes are compared as a whole, without regard to case: "Gr" is category 2, but "G", "F " with
// its trailing space and the word "Fairway" all end in category 9, the one for unknown codes,
// together with the empty cell.
TEST(TeeShotGraph, CodesFallIntoTheirCategoryWholeAndIgnoringCase) {
  const std::pair<QString, int> cases[] = {{"F", 0},  {"f", 0},  {"Fr", 1}, {"FR", 1}, {"fr", 1}, {"gr", 2},
                                           {"rl", 3}, {"RR", 4}, {"Ro", 5}, {"b", 6},  {"W", 7},  {"p", 8},
                                           {"", 9},   {"F ", 9}, {"Y", 9},  {"G", 9},  {"N", 9},  {"Fairway", 9}};
  for (const auto& [code, category] : cases) EXPECT_EQ(g::teeShotCategory(code), category) << code.toStdString();
}

TEST(TeeShotGraph, TenBarsPerHoleOfTheSharesOfItsSamples) {
  Tables t;
  // Hole 1: F, F, B and an empty code; hole 2: one RR; hole 3: a code but
  // no strokes. "4x" strokes make a sample, "-1" and "abc" none.
  const std::pair<QString, QString> hole1[] = {{"4", "F"}, {"4x", "f"}, {"5", "B"},
                                               {"3", ""},  {"-1", "F"}, {"abc", "F"}};
  for (const auto& [strokes, code] : hole1) {
    const int r = t.round();
    t.strokes(r, 1, strokes);
    t.set(r, wl::teeShot(1), code);
  }
  // Row 0 is the first round added by the loop above. Holes 2 and 3 are filled in on it, so they
  // have at most one sample.
  t.strokes(0, 2, QStringLiteral("4"));
  t.set(0, wl::teeShot(2), QStringLiteral("RR"));
  t.set(0, wl::teeShot(3), QStringLiteral("F"));

  const auto f = g::teeShotFigures(t.workingList);
  EXPECT_EQ(f.samples[0], 4);
  // "F" and "f" fall together; the same code on the rounds with "-1" and "abc" strokes is left
  // out.
  EXPECT_EQ(f.counts[0][0], 2);
  EXPECT_EQ(f.counts[0][6], 1);
  EXPECT_EQ(f.counts[0][9], 1);
  EXPECT_EQ(f.samples[2], 0);

  const platform::DrawSteps steps = statistics::comparisonGraphSteps(ComparisonGraph::TeeShot, t.input());
  const auto found = bars(steps);
  // Two sampled holes with ten bars each; hole 3 has a code but no sample and so no bars.
  ASSERT_EQ(found.size(), 20u);
  // Hole 1 at g = 45: the first bar 2 in, the last one narrower.
  EXPECT_EQ(found[0], (Bar{47, 51, 156, 96}));
  // No fringe shot: the bar is flat but keeps its place, so the later categories keep their index.
  // Bars start 4 pixels apart, and category 6 stands at 45 + 4 * 6 = 69.
  EXPECT_EQ(found[1], (Bar{49, 53, 156, 156}));
  EXPECT_EQ(found[6], (Bar{69, 73, 156, 126}));
  EXPECT_EQ(found[9], (Bar{81, 84, 156, 126}));
  // Hole 2 at g = 85: all in "Rough (Right)".
  EXPECT_EQ(found[14], (Bar{101, 105, 156, 36}));
  const auto polygons = graph_test::polygons(steps);
  EXPECT_EQ(polygons[0].colour, QColor(255, 220, 220));
  EXPECT_EQ(polygons[9].colour, QColor(75, 40, 40));
}

// Checks how uneven shares land on whole pixels. One of seven is 17.14 pixels, so the bar ends at
// 138.86, and 138 is expected: the position is cut, not rounded.
TEST(TeeShotGraph, SharesOfThirdsAndSevenths) {
  struct Case {
    int inCategory;
    int samples;
    int top;
  };
  const Case cases[] = {{1, 2, 96}, {1, 3, 116}, {2, 3, 76}, {1, 7, 138}};
  for (const Case& c : cases) {
    Tables t;
    for (int i = 0; i < c.samples; ++i) {
      const int r = t.round();
      t.strokes(r, 1, QStringLiteral("4"));
      t.set(r, wl::teeShot(1), i < c.inCategory ? QStringLiteral("W") : QStringLiteral("P"));
    }
    // Index 7 is the water bar of hole 1; the remaining samples go to the penalty category and
    // only enlarge the divisor.
    EXPECT_EQ(bars(g::teeShotGraphSteps(g::teeShotFigures(t.workingList), 810))[7].top, c.top)
        << c.inCategory << " of " << c.samples;
  }
}

// The tables are empty, so what is drawn is the fixed frame: 18 hole labels, then the title at
// index 18, then ten legend texts.
TEST(TeeShotGraph, HoleLabelsInGreyBeforeTheTitleAndTenLegendEntries) {
  Tables t;
  const platform::DrawSteps steps = statistics::comparisonGraphSteps(ComparisonGraph::TeeShot, t.input());
  const auto labels = graph_test::texts(steps);
  ASSERT_EQ(labels.size(), 18u + 1 + 10);
  const std::pair<int, QString> holes[] = {{52, "1st"}, {372, "9th"}, {411, "10th"}, {731, "18th"}};
  for (const auto& [x, text] : holes) {
    const auto label = graph_test::textAt(steps, x, 171);
    ASSERT_TRUE(label) << text.toStdString();
    EXPECT_EQ(label->text, text);
    EXPECT_EQ(label->colour, QColor(100, 100, 100));
    EXPECT_EQ(label->style, g::initialPictureStyle());
  }
  EXPECT_EQ(labels[18].text, "Tee Shot");
  const std::tuple<int, int, QString> legend[] = {
      {45, 58, "Fairway"},         {113, 126, "Fringe"},        {181, 194, "Green"},  {239, 252, "Rough (Left)"},
      {337, 350, "Rough (Right)"}, {440, 453, "Rough (Other)"}, {548, 561, "Bunker"}, {611, 624, "Water"},
      {669, 682, "Penalty"},       {732, 745, "Unknown"}};
  // Counts the filled rectangles in drawing order. The limit is asserted before the legend array
  // is read, so an extra rectangle fails the test instead of reading past its end.
  int square = 0;
  for (const auto& step : steps)
    if (const auto* r = std::get_if<platform::FillRect>(&step)) {
      ASSERT_LT(square, 10);
      EXPECT_EQ(r->rect, QRect(std::get<0>(legend[square]), 190, 10, 10));
      ++square;
    }
  EXPECT_EQ(square, 10);
  // A legend text starts 13 pixels right of its square, as in 45 and 58.
  for (const auto& [x, textX, text] : legend) EXPECT_EQ(labelAt(steps, textX, 200), text);
}

// Tops are in the order yes, no, not known. Three yes out of four give 156 - 90 = 66. A cell such
// as "maybe" belongs to no category but stays in the divisor, so yes and no get a third each (116)
// and not known stays flat.
TEST(GreenGraph, SharesOfYesNoAndNotKnown) {
  struct Case {
    std::vector<QString> cells;
    std::array<int, 3> tops;
  };
  const Case cases[] = {
      {{"Y", "Y", "y", "N"}, {66, 126, 156}},          {{"Y", "N", ""}, {116, 116, 116}},
      {{"Y", "", "", "", "", "", ""}, {138, 156, 53}}, {{"", ""}, {156, 156, 36}},
      {{"Y", "n", "maybe"}, {116, 116, 156}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringList(c.cells.begin(), c.cells.end()).join(u',').toStdString());
    Tables t;
    for (const QString& cell : c.cells) {
      const int r = t.round();
      t.strokes(r, 1, QStringLiteral("4"));
      t.set(r, wl::gir(1), cell);
    }
    const auto found = bars(statistics::comparisonGraphSteps(ComparisonGraph::Green, t.input()));
    ASSERT_EQ(found.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(found[i].top, c.tops[i]) << i;
  }
}

TEST(GreenGraph, OnlyRowsWithStrokesAreSamplesAndNoValueLabelsAreDrawn) {
  Tables t;
  t.course(QStringLiteral("Short"), 4, 9);
  const int r = t.round(QStringLiteral("Short"));
  t.set(r, wl::gir(1), QStringLiteral("Y"));  // no strokes on hole 1
  t.strokes(r, 2, QStringLiteral("0"));
  t.set(r, wl::gir(2), QStringLiteral("Y"));
  t.strokes(r, 12, QStringLiteral("5"));  // a nine-hole round with strokes on 12 counts there
  t.set(r, wl::gir(12), QStringLiteral("N"));
  const auto f = g::greenFigures(t.workingList);
  // Hole 1 has no strokes and hole 2 has "0", so their "Y" cells are ignored.
  EXPECT_EQ(f.samples[0] + f.samples[1], 0);
  EXPECT_EQ(f.no[11], 1);
  const platform::DrawSteps steps = g::greenGraphSteps(f, 810);
  // Only hole 12 has a group, at 45 * 11 = 495 plus the usual offsets; its one "N" fills the
  // middle bar.
  EXPECT_EQ(bars(steps), (std::vector<Bar>{{496, 511, 156, 156}, {510, 525, 156, 36}, {525, 539, 156, 156}}));
  // One title, 18 hole labels and three legend texts leave no room for a value label in the count.
  EXPECT_EQ(graph_test::texts(steps).size(), 1u + 18 + 3);
  const auto polygons = graph_test::polygons(steps);
  EXPECT_EQ(polygons[0].colour, QColor(100, 200, 255));
  EXPECT_EQ(labelAt(steps, 215, 200), "Not Known");
}

}  // namespace
