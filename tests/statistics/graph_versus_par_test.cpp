/*
 * Checks the graph of strokes minus par, whose bars start from a baseline at y 96 and go up for
 * scores over par and down for scores under it. Par comes from the course that a round names, so
 * these tests fill the course table as well as the working list and pass both on. The full scale
 * is the largest distance from par in either direction and is 55 pixels long. In a bar read back
 * here, the field top is the end away from the baseline, even when the bar hangs down.
 */
#include "statistics/graph_versus_par.h"

#include <gtest/gtest.h>

#include "graph_test_support.h"
#include "statistics/comparison_graphs.h"

namespace {

namespace g = statistics::graph;
using graph_test::Bar;
using graph_test::bars;
using graph_test::labelNear;
using graph_test::Tables;

// Takes the whole way through comparisonGraphSteps at the default width; tests that need the
// figures call the graph's own functions instead.
platform::DrawSteps versusPar(const Tables& t) {
  return statistics::comparisonGraphSteps(statistics::ComparisonGraph::StrokesVersusPar, t.input());
}

TEST(VersusParGraph, BarsStandUpHangDownOrStayFlatOnTheBaseline) {
  Tables t;
  const int course = t.course(QStringLiteral("Heath"));
  // Clears the par of holes 4 to 18, so the fives entered there below have nothing to be compared
  // with.
  for (int h = 4; h <= 18; ++h) t.courses.setCell(course, records::course::par(h), QString());
  const int r = t.round();
  t.strokes(r, 1, QStringLiteral("6"));
  t.strokes(r, 2, QStringLiteral("3"));
  t.strokes(r, 3, QStringLiteral("4"));
  for (int h = 4; h <= 18; ++h) t.strokes(r, h, QStringLiteral("5"));  // no par: no sample

  const platform::DrawSteps steps = versusPar(t);
  // The scale is 2. Hole 1 is +2 and ends at 96 - 55 = 41; hole 2 is -1 and ends at 96 + 27.5, cut
  // to 123; hole 3 is level and flat.
  EXPECT_EQ(bars(steps), (std::vector<Bar>{{1, 16, 96, 41},
                                           {15, 30, 96, 41},
                                           {30, 44, 96, 41},
                                           {46, 61, 96, 123},
                                           {60, 75, 96, 123},
                                           {75, 89, 96, 123},
                                           {91, 106, 96, 96},
                                           {105, 120, 96, 96},
                                           {120, 134, 96, 96}}));
  struct Label {
    int x;
    int y;
    QString text;
  };
  // Labels go 2 pixels above a rising bar and 12 below the end of a hanging one. At level par they
  // split: best and worst stand above the baseline at 94, the average below it at 108.
  const Label labels[] = {{3, 39, "2"},    {18, 39, "2"}, {32, 39, "2"},  {46, 135, "-1"}, {60, 135, "-1"},
                          {77, 135, "-1"}, {93, 94, "0"}, {108, 94, "0"}, {122, 108, "0"}};
  for (const Label& l : labels) EXPECT_EQ(labelNear(steps, l.x, l.y), l.text) << l.x << "," << l.y;
  const auto polygons = graph_test::polygons(steps);
  EXPECT_EQ(polygons[0].colour, QColor(200, 100, 255));
  EXPECT_EQ(polygons[1].colour, QColor(150, 50, 200));
  EXPECT_EQ(polygons[2].colour, QColor(225, 125, 255));
  EXPECT_EQ(labelNear(steps, 115, 200), "Worst Score");
}

// The two cases mirror each other around par 4, and in both the scale of 2 comes from the larger
// distance. An average of 0.5 is 13.75 pixels: upwards it ends at 82.25, cut to 82, downwards at
// 109.75, cut to 109.
TEST(VersusParGraph, FractionalAveragesAboveAndBelowPar) {
  struct Case {
    int first;
    int second;
    int averageEnd;
    int labelY;
    QString label;
  };
  const Case cases[] = {{6, 3, 82, 80, "0.5"}, {2, 5, 109, 121, "-0.5"}};  // par 4: +2/-1, -2/+1
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label.toStdString());
    Tables t;
    t.course(QStringLiteral("Heath"));
    t.strokes(t.round(), 1, QString::number(c.first));
    t.strokes(t.round(), 1, QString::number(c.second));
    const auto f = g::versusParFigures(t.workingList, t.facts.of(t.courses));
    EXPECT_EQ(f.fullScale, 2);
    const platform::DrawSteps steps = g::versusParGraphSteps(f, 810);
    // Index 2 is the average bar of hole 1.
    EXPECT_EQ(bars(steps)[2].top, c.averageEnd);
    EXPECT_EQ(labelNear(steps, 29, c.labelY), c.label);
  }
}

TEST(VersusParGraph, RoundsWithoutACourseOrParAddNothing) {
  Tables t;
  t.course(QStringLiteral("Heath"));
  t.course(QStringLiteral("Short"), 4, 9);
  t.strokesOnAll(t.round(QStringLiteral("Gone")), QStringLiteral("5"));
  t.strokesOnAll(t.round(QString()), QStringLiteral("5"));
  t.strokesOnAll(t.round(QStringLiteral("short")), QStringLiteral("5"));  // par only on 1-9
  t.strokes(t.round(QStringLiteral("HEATH")), 12, QStringLiteral("7"));
  const auto f = g::versusParFigures(t.workingList, t.facts.of(t.courses));
  for (int h = 1; h <= 18; ++h) {
    SCOPED_TRACE(h);
    // Holes 1 to 9 get their sample from "short", hole 12 from "HEATH"; course names match without
    // regard to case. The unknown and the empty course name add nothing.
    EXPECT_EQ(f.holes[h - 1].count, h <= 9 ? 1 : h == 12 ? 1 : 0);
  }
  EXPECT_EQ(f.holes[11].worst, 3);
  // Set by the 7 on the par 4 of hole 12, which is +3.
  EXPECT_EQ(f.fullScale, 3);
}

TEST(VersusParGraph, EachRoundTakesTheParOfItsOwnCourse) {
  Tables t;
  t.course(QStringLiteral("Heath"), 4);
  t.course(QStringLiteral("Moor"), 3);
  for (const char* name : {"Heath", "Moor", "heath", "Gone", "MOOR"})
    t.strokes(t.round(QString::fromLatin1(name)), 1, "5");
  // Five strokes are +1 on Heath and +2 on Moor, twice each, and "Gone" is skipped: four samples
  // with the sum 1 + 1 + 2 + 2 = 6.
  const auto f = g::versusParFigures(t.workingList, t.facts.of(t.courses));
  EXPECT_EQ(f.holes[0].count, 4);
  EXPECT_EQ(f.holes[0].best, 1);
  EXPECT_EQ(f.holes[0].worst, 2);
  EXPECT_EQ(f.holes[0].sum, 6);
}

// Every hole at par: the scale never divides by 0. Fractional strokes do not
// count, as on the hole-by-hole page.
TEST(VersusParGraph, ScaleOfZeroKeepsTheBarsInTheGraphAndFractionsDoNotCount) {
  Tables t;
  t.course(QStringLiteral("Heath"));
  t.strokesOnAll(t.round(), QStringLiteral("4"));
  auto f = g::versusParFigures(t.workingList, t.facts.of(t.courses));
  EXPECT_EQ(f.fullScale, 1);
  // The distance is 0 and the scale 1, so the bars end on the baseline.
  for (const Bar& b : bars(g::versusParGraphSteps(f, 810))) EXPECT_EQ(b.top, 96);

  Tables fractions;
  fractions.course(QStringLiteral("Heath"));
  const int r = fractions.round();
  fractions.strokes(r, 1, QStringLiteral("5.5"));
  fractions.strokes(r, 2, QStringLiteral("1.5"));
  fractions.strokes(r, 3, QStringLiteral("6"));  // +2
  f = g::versusParFigures(fractions.workingList, fractions.facts.of(fractions.courses));
  EXPECT_EQ(f.holes[0].count, 0);
  EXPECT_EQ(f.holes[1].count, 0);
  EXPECT_EQ(f.holes[2].worst, 2);
  // Had the 1.5 counted, its distance of 2.5 would have gone beyond the 2 from hole 3.
  EXPECT_EQ(f.fullScale, 2);
}

}  // namespace
