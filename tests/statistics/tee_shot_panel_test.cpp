// The tee-shot panel: its ten results, shares in two columns and bars.
#include <gtest/gtest.h>

#include "page_fixture.h"
#include "statistics/tee_shot_panel.h"

using namespace statistics::page;
using namespace page_test;

namespace {

// Counts the results for the chosen holes, from the page's rounds. The layout depends on these
// counts alone, which lets later tests fill in the figures by hand.
TeeShotFigures figuresOf(const PageData& d, HoleSet holes) {
  const statistics::StatisticsInput in = d.input(holes);
  return teeShotPanelFigures(in, pageRounds(in));
}

}  // namespace

TEST(TeeShotPanel, TwoRoundsOverTheFirstNine) {
  PageData d;
  const int a = d.addRound(QStringLiteral("Oak"), times(9, QStringLiteral("4")));
  d.setHoles(a, statistics::wl::teeShot, {"F", "F", "Fr", "RL", "RR", "B", "F", "", "P"});
  // Five holes are played but six codes are given, so the last F must not count. The first round
  // gives three F and this one two, which makes 5 of 14 holes.
  const int b = d.addRound(QStringLiteral("Oak"), times(5, QStringLiteral("4")));
  d.setHoles(b, statistics::wl::teeShot, {"F", "RO", "W", "Gr", "F", "F"});

  const TeeShotFigures f = figuresOf(d, kOut);
  EXPECT_EQ(f.counts, (std::array<int, kTeeShotResults>{5, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  const PanelLayout layout = teeShotPanelLayout(f);
  EXPECT_EQ(layout.title, (BarLabel{{430, 16}, QStringLiteral("Tee Shot")}));
  // Shares are rounded to whole percents: 5 of 14 is 35.7 and shows as 36, 1 of 14 is 7.1 and
  // shows as 7. Together they make 99, so the columns need not add up to 100.
  EXPECT_EQ(layout.texts,
            (std::vector<TextBlock>{
                {{370, 170}, {QStringLiteral("Holes Counted : 14")}},
                {{340, 182}, {"Fairway: 36% ", "Fringe: 7% ", "Green: 7% ", "Rough (L): 7% ", "Rough (R): 7% "}},
                {{425, 182}, {"Rough (Other): 7% ", "Bunker: 7% ", "Water: 7% ", "Penalty: 7% ", "Unknown: 7% "}}}));
  ASSERT_EQ(layout.bars.size(), 10u);
  EXPECT_EQ(layout.bars[0].rect, QRect(360, 36, 14, 100));
  EXPECT_EQ(layout.bars[0].count, (BarLabel{{364, 34}, QStringLiteral("5")}));
  const char* labels[] = {"F", "Fr", "Gr", "RL", "RR", "RO", "B", "W", "P", "?"};
  // How far each label is set in from its bar's left edge: short ones are moved to the middle, the
  // R pairs start at the edge.
  const int offsets[] = {4, 1, 1, 0, 0, 0, 4, 3, 4, 4};
  for (int i = 0; i < 10; ++i) {
    const int x = 360 + 16 * i;
    EXPECT_EQ(layout.bars[i].colour, QColor(255 - 20 * i, 220 - 20 * i, 220 - 20 * i)) << i;
    EXPECT_EQ(layout.bars[i].value, (BarLabel{{x + offsets[i], 151}, QString::fromLatin1(labels[i])})) << i;
    // The first bar is the peak and was checked above. The others have one hole against its five,
    // so 20 of the 100 pixels.
    if (i == 0) continue;
    EXPECT_EQ(layout.bars[i].rect, QRect(x, 116, 14, 20)) << i;
    EXPECT_EQ(layout.bars[i].count, (BarLabel{{x + 4, 114}, QStringLiteral("1")})) << i;
  }
}

TEST(TeeShotPanel, CodesAreComparedWholeIgnoringCaseAndOthersAreUnknown) {
  struct Case {
    const char* code;
    int result;
  };
  // The codes are not trimmed or shortened: " F" and "Fairway" both end up in the last result, as
  // does an empty code.
  for (const Case& c : {Case{"F", 0}, Case{"f", 0}, Case{"fr", 1}, Case{"FR", 1}, Case{"Gr", 2}, Case{"rl", 3},
                        Case{"RR", 4}, Case{"ro", 5}, Case{"B", 6}, Case{"w", 7}, Case{"P", 8}, Case{"", 9},
                        Case{"G", 9}, Case{"Y", 9}, Case{"N", 9}, Case{" F", 9}, Case{"Fairway", 9}})
    EXPECT_EQ(teeShotResultOf(QString::fromLatin1(c.code)), c.result) << c.code;

  // Only played holes count, an empty code among them.
  PageData d;
  // Holes 1 and 4 are the played ones, with an empty code and W. The two F stand on holes without
  // strokes and are left out.
  const int row = d.addRound(QStringLiteral("Oak"), {"4", "", "0", "5"});
  d.setHoles(row, statistics::wl::teeShot, {"", "F", "F", "W"});
  EXPECT_EQ(figuresOf(d, kOut).counts, (std::array<int, kTeeShotResults>{0, 0, 0, 0, 0, 0, 0, 1, 0, 1}));
}

TEST(TeeShotPanel, SharesOfThreeResultsAndCounterPositionsByLength) {
  TeeShotFigures three;
  // One in three is 33 percent for each of the three results, while a result without holes still
  // gets its line with 0% and a bar of height 0.
  three.counts = {1, 0, 1, 0, 0, 0, 0, 0, 0, 1};
  const PanelLayout layout = teeShotPanelLayout(three);
  EXPECT_EQ(layout.texts[1].lines[0], QStringLiteral("Fairway: 33% "));
  EXPECT_EQ(layout.texts[1].lines[1], QStringLiteral("Fringe: 0% "));
  EXPECT_EQ(layout.texts[2].lines[4], QStringLiteral("Unknown: 33% "));
  EXPECT_EQ(layout.bars[1].rect, QRect(376, 136, 14, 0));
  EXPECT_EQ(layout.bars[1].count, (BarLabel{{380, 134}, QStringLiteral("0")}));

  TeeShotFigures many;
  many.counts = {120, 15, 0, 0, 0, 0, 0, 0, 0, 0};
  const PanelLayout wide = teeShotPanelLayout(many);
  // Each further digit moves the count 4 pixels to the left: one digit stands 4 inside the bar,
  // two at its edge (376) and three 4 before it (356 for the bar at 360).
  EXPECT_EQ(wide.bars[0].count.baseline.x(), 356);
  EXPECT_EQ(wide.bars[1].count.baseline.x(), 376);
}

// With all counts at 0 there is no total to take shares of, so the message takes the place of both
// columns and no bars are laid out, not even empty ones.
TEST(TeeShotPanel, NothingCountedShowsTheTitleAndTheMessage) {
  const PanelLayout layout = teeShotPanelLayout(TeeShotFigures{});
  EXPECT_EQ(layout.title.text, QStringLiteral("Tee Shot"));
  EXPECT_EQ(layout.texts, (std::vector<TextBlock>{{{370, 170}, {kNoStatistics}}}));
  EXPECT_TRUE(layout.bars.empty());
}
