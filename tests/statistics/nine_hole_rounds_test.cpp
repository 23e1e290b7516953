// Every panel of the hole-by-hole page counts a round on a nine-hole course
// on its first nine holes only, and shows the message where nothing counts.
#include <gtest/gtest.h>

#include "page_fixture.h"
#include "statistics/green_panel.h"
#include "statistics/putts_panel.h"
#include "statistics/stableford_panel.h"
#include "statistics/strokes_panel.h"
#include "statistics/strokes_versus_par_panel.h"
#include "statistics/tee_shot_panel.h"

using namespace statistics::page;
using namespace page_test;
using statistics::StatisticsInput;

namespace {

// Runs the same two tests over a table of six panels, to show that a round on a nine-hole course
// counts on holes 1 to 9 alone. Each table row carries functions that take an input through
// pageRounds and the panel's figures, ending either in the number of holes counted or in the
// layout. The fixture builds the input with the row's round type and calls these functions. The
// tests fill the cells of all 18 holes even for the nine-hole course, so a panel that read too far
// would count too many.
struct Panel {
  const char* name;
  // Passed on to the input, so that the Stableford panel is asked about Stableford rounds and the
  // others are not.
  bool stableford;
  int (*counted)(const StatisticsInput&);
  PanelLayout (*layout)(const StatisticsInput&);
  BarLabel title;
  // Where the panel's text block starts, here holding the single line that replaces the figures.
  QPoint message;
};

// GoogleTest finds this function by the argument's type and uses it to print the parameter;
// without it, a failure would show the raw bytes of the struct.
void PrintTo(const Panel& p, std::ostream* os) { *os << p.name; }

// The lambdas capture nothing, which lets them convert to the plain function pointers above. They
// also even out a difference between panels: the tee-shot and green figures give holesCounted by a
// call, the others as a field.
const Panel kPanels[] = {
    {"strokes",
     false,
     [](const StatisticsInput& in) { return strokesPanelFigures(in, pageRounds(in)).holesCounted; },
     [](const StatisticsInput& in) { return strokesPanelLayout(strokesPanelFigures(in, pageRounds(in))); },
     BarLabel{{30, 16}, QStringLiteral("Strokes Per Hole")},
     {10, 170}},
    {"strokes_versus_par",
     false,
     [](const StatisticsInput& in) { return strokesVersusParPanelFigures(in, pageRounds(in)).holesCounted; },
     [](const StatisticsInput& in) {
       return strokesVersusParPanelLayout(strokesVersusParPanelFigures(in, pageRounds(in)));
     },
     BarLabel{{200, 16}, QStringLiteral("Strokes Versus Par")},
     {180, 170}},
    {"stableford",
     true,
     [](const StatisticsInput& in) { return stablefordPanelFigures(in, pageRounds(in)).holesCounted; },
     [](const StatisticsInput& in) { return stablefordPanelLayout(stablefordPanelFigures(in, pageRounds(in))); },
     BarLabel{{210, 16}, QStringLiteral("Stableford Points")},
     {180, 170}},
    {"tee_shot",
     false,
     [](const StatisticsInput& in) { return teeShotPanelFigures(in, pageRounds(in)).holesCounted(); },
     [](const StatisticsInput& in) { return teeShotPanelLayout(teeShotPanelFigures(in, pageRounds(in))); },
     BarLabel{{430, 16}, QStringLiteral("Tee Shot")},
     {370, 170}},
    {"green",
     false,
     [](const StatisticsInput& in) { return greenPanelFigures(in, pageRounds(in)).holesCounted(); },
     [](const StatisticsInput& in) { return greenPanelLayout(greenPanelFigures(in, pageRounds(in))); },
     BarLabel{{540, 16}, QStringLiteral("Green In Regulation")},
     {540, 170}},
    {"putts",
     false,
     [](const StatisticsInput& in) { return puttsPanelFigures(in, pageRounds(in)).holesCounted; },
     [](const StatisticsInput& in) { return puttsPanelLayout(puttsPanelFigures(in, pageRounds(in))); },
     BarLabel{{695, 16}, QStringLiteral("Putts Per Hole")},
     {680, 170}},
};

// A round of 18 holes with every cell the panels read filled in.
void addFullRound(PageData& d, const QString& course, const QString& strokes) {
  const int row = d.addRound(course, times(18, strokes));
  d.setHoles(row, statistics::wl::putts, times(18, QStringLiteral("2")));
  d.setHoles(row, statistics::wl::teeShot, times(18, QStringLiteral("F")));
  d.setHoles(row, statistics::wl::gir, times(18, QStringLiteral("Y")));
}

PageData shortCourse() {
  PageData d;
  std::vector<int> indexes;
  for (int h = 1; h <= 18; ++h) indexes.push_back(h);
  // Pars and stroke indexes are given for all 18 holes, so the nine-hole mark is the only thing
  // that can keep holes 10 to 18 out of the count.
  d.addCourse(QStringLiteral("Short"), std::vector<int>(18, 4), indexes, /*nineHole=*/true);
  return d;
}

class NineHoleRounds : public ::testing::TestWithParam<Panel> {
 protected:
  int counted(const PageData& d, HoleSet holes) const {
    return GetParam().counted(d.input(holes, GetParam().stableford));
  }
  PanelLayout layout(const PageData& d, HoleSet holes) const {
    return GetParam().layout(d.input(holes, GetParam().stableford));
  }
};

TEST_P(NineHoleRounds, BesideAnEighteenHoleRoundCountOnTheFirstNineOnly) {
  PageData d = shortCourse();
  d.addParFourCourse(QStringLiteral("Long"));
  addFullRound(d, QStringLiteral("short"), QStringLiteral("5"));  // the name found ignoring case
  addFullRound(d, QStringLiteral("Long"), QStringLiteral("4"));

  struct Case {
    HoleSet holes;
    int counted;
  };
  // The short round adds 9 holes and the long one 18. Total is 9 + 18 = 27, Out is 9 + 9 = 18 and
  // In is 0 + 9 = 9; hole 3 counts in both rounds, hole 12 in the long one alone.
  for (const Case& c : {Case{kTotal, 27}, Case{kOut, 18}, Case{kIn, 9}, Case{hole(3), 2}, Case{hole(12), 1}})
    EXPECT_EQ(counted(d, c.holes), c.counted) << int(c.holes.kind) << " " << c.holes.hole;
}

TEST_P(NineHoleRounds, AloneShowTheMessageWhereNothingCounts) {
  PageData d = shortCourse();
  addFullRound(d, QStringLiteral("Short"), QStringLiteral("4"));

  EXPECT_EQ(counted(d, kTotal), 9);
  EXPECT_EQ(counted(d, kOut), 9);
  // The cells of holes 10 to 18 are filled in, yet none of them counts.
  EXPECT_EQ(counted(d, kIn), 0);
  EXPECT_EQ(counted(d, hole(10)), 0);
  // Holes 0 and 19 do not exist in a round; they have to end in the message just like holes that
  // merely lie beyond the ninth.
  for (HoleSet holes : {kIn, hole(10), hole(12), hole(0), hole(19)}) {
    const PanelLayout l = layout(d, holes);
    EXPECT_EQ(l.title, GetParam().title);
    // The message stands alone: one block with one line, and no figures of 0 beside it.
    EXPECT_EQ(l.texts, (std::vector<TextBlock>{{GetParam().message, {kNoStatistics}}}))
        << int(holes.kind) << " " << holes.hole;
    EXPECT_TRUE(l.bars.empty());
  }
}

// The panel's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Panels, NineHoleRounds, ::testing::ValuesIn(kPanels),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
