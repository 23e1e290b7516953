// The hole-by-hole page and the comparison graphs count the same values.
#include <gtest/gtest.h>

#include "graph_test_support.h"
#include "statistics/graph_putts.h"
#include "statistics/graph_strokes.h"
#include "statistics/graph_versus_par.h"
#include "statistics/putts_panel.h"
#include "statistics/strokes_panel.h"
#include "statistics/strokes_versus_par_panel.h"

namespace {

namespace g = statistics::graph;
namespace page = statistics::page;

// Puts ten rounds through both calculations and compares count, best and worst for hole 1. Apart
// from the putts scale no figure is written out, so the test holds the two sides to each other
// rather than to fixed results.
TEST(CountedValues, ThePageAndTheGraphsCountTheSameStrokesAndPutts) {
  // Besides plain scores the pairs hold fractions, three-digit numbers, zeros, a negative score
  // and an empty putts cell, the texts on which two separate readers could disagree about what
  // counts.
  const struct {
    const char* strokes;
    const char* putts;
  } cells[] = {{"4", "2"},   {"5", "100"}, {"4.5", "1"}, {"100", "1"}, {"6", "0"},
               {"3", "1.5"}, {"7", "3"},   {"0", "2"},   {"5", ""},    {"-3", "1"}};
  // The pair of 6 strokes and 0 putts is what this switch bears on, so both settings are run.
  for (bool include0Putts : {true, false}) {
    SCOPED_TRACE(include0Putts);
    graph_test::Tables t;
    t.course(QStringLiteral("Heath"));
    for (const auto& c : cells) {
      const int r = t.round();
      t.strokes(r, 1, QString::fromLatin1(c.strokes));
      t.set(r, statistics::wl::putts(1), QString::fromLatin1(c.putts));
    }
    // The page is asked for hole 1 alone, which matches holes[0] in the graph figures, where holes
    // are counted from 0.
    const statistics::StatisticsInput in{t.workingList, t.facts.of(t.courses), {statistics::HoleSet::Kind::Hole, 1},
                                         false,         include0Putts,         810};
    const page::PageRounds rounds = page::pageRounds(in);

    const page::PuttsFigures pagePutts = page::puttsPanelFigures(in, rounds);
    const g::BestWorstFigures graphPutts = g::puttsFigures(t.workingList, include0Putts);
    EXPECT_EQ(graphPutts.holes[0].count, pagePutts.holesCounted);
    EXPECT_EQ(graphPutts.holes[0].best, pagePutts.best);
    EXPECT_EQ(graphPutts.holes[0].worst, pagePutts.worst);
    // The 3 comes from the round with 7 strokes and 3 putts.
    EXPECT_EQ(graphPutts.fullScale, 3);  // 100 putts leave the scale alone

    const page::StrokesFigures pageStrokes = page::strokesPanelFigures(in, rounds);
    const g::BestWorstFigures graphStrokes = g::strokesFigures(t.workingList);
    EXPECT_EQ(graphStrokes.holes[0].count, pageStrokes.holesCounted);
    EXPECT_EQ(graphStrokes.holes[0].best, pageStrokes.best);
    EXPECT_EQ(graphStrokes.holes[0].worst, pageStrokes.worst);

    const auto pagePar = page::strokesVersusParPanelFigures(in, rounds);
    const auto graphPar = g::versusParFigures(t.workingList, t.facts.of(t.courses));
    EXPECT_EQ(graphPar.holes[0].count, pagePar.holesCounted);
    EXPECT_EQ(graphPar.holes[0].best, pagePar.best);
    EXPECT_EQ(graphPar.holes[0].worst, pagePar.worst);
  }
}

}  // namespace
