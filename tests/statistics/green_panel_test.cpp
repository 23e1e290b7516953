// The green-in-regulation panel: its three results, shares and bars.
#include <gtest/gtest.h>

#include "page_fixture.h"
#include "statistics/green_panel.h"

using namespace statistics::page;
using namespace page_test;

namespace {

// Goes from the tables to the counts, choosing the rounds from the same input that the figures are
// made from, so both work on the same set of holes.
GreenFigures figuresOf(const PageData& d, HoleSet holes) {
  const statistics::StatisticsInput in = d.input(holes);
  return greenPanelFigures(in, pageRounds(in));
}

// Makes figures directly in the order yes, no, not known, so that layouts can be tested without
// any rounds.
GreenFigures counted(int yes, int no, int notKnown) {
  GreenFigures f;
  f.counts = {yes, no, notKnown};
  return f;
}

}  // namespace

TEST(GreenPanel, TwoRoundsOverTheFirstNine) {
  PageData d;
  d.addParFourCourse(QStringLiteral("Oak"));
  const int a = d.addRound(QStringLiteral("Oak"), times(9, QStringLiteral("4")));
  d.setHoles(a, statistics::wl::gir, {"Y", "Y", "N", "Y", "", "Y", "Y", "N", "Y"});
  // Only four holes are played in this round, so the "Y" on its fifth hole must not count. It adds
  // three yes and one not known to the six, two and one of the first round.
  const int b = d.addRound(QStringLiteral("Oak"), times(4, QStringLiteral("5")));
  d.setHoles(b, statistics::wl::gir, {"Y", "Y", "Y", "", "Y"});

  const GreenFigures f = figuresOf(d, kOut);
  EXPECT_EQ(f.counts, (std::array<int, 3>{9, 2, 2}));
  const PanelLayout layout = greenPanelLayout(f);
  EXPECT_EQ(layout.title, (BarLabel{{540, 16}, QStringLiteral("Green In Regulation")}));
  // Shares are taken of the 13 counted holes and rounded one by one: 69, 15 and 15 add up to 99,
  // not 100.
  EXPECT_EQ(layout.texts,
            (std::vector<TextBlock>{{{540, 170},
                                     {QStringLiteral("Holes Counted : 13"), QStringLiteral("In Regulation : 69%"),
                                      QStringLiteral("Not In Regulation : 15%"), QStringLiteral("Not Known : 15%")}}}));
  ASSERT_EQ(layout.bars.size(), 3u);
  EXPECT_EQ(layout.bars[0].rect, QRect(530, 36, 41, 100));
  EXPECT_EQ(layout.bars[0].colour, QColor(0, 100, 200));
  EXPECT_EQ(layout.bars[0].value, (BarLabel{{539, 151}, QStringLiteral("Yes")}));
  EXPECT_EQ(layout.bars[0].count, (BarLabel{{547, 34}, QStringLiteral("9")}));
  // Bar heights follow the largest count, not the total. The 9 gets 100 pixels; 2 of 9 is 22.2, so
  // this bar starts at 136 - 22.2, cut to 113, and is 23 high.
  EXPECT_EQ(layout.bars[1].rect, QRect(573, 113, 41, 23));
  EXPECT_EQ(layout.bars[1].colour, QColor(100, 200, 255));
  EXPECT_EQ(layout.bars[1].value, (BarLabel{{586, 151}, QStringLiteral("No")}));
  EXPECT_EQ(layout.bars[2].rect, QRect(616, 113, 41, 23));
  EXPECT_EQ(layout.bars[2].colour, QColor(0, 100, 200));
  EXPECT_EQ(layout.bars[2].value, (BarLabel{{633, 151}, QStringLiteral("?")}));
  EXPECT_EQ(layout.bars[2].count, (BarLabel{{633, 111}, QStringLiteral("2")}));
}

// Shows the two scales side by side: with 10, 2 and 5 the bars are 100, 20 and 50 pixels high,
// while the shares are of 17. Equal counts give three full bars at 33% each, and a count of 0
// leaves a bar's top on the base at 136.
TEST(GreenPanel, BarsAndSharesOfOtherCounts) {
  struct Case {
    GreenFigures figures;
    std::array<int, 3> tops;
    std::array<const char*, 3> shares;
  };
  for (const Case& c : {Case{counted(10, 2, 5), {36, 116, 86}, {"59%", "12%", "29%"}},
                        Case{counted(1, 1, 1), {36, 36, 36}, {"33%", "33%", "33%"}},
                        Case{counted(0, 0, 4), {136, 136, 36}, {"0%", "0%", "100%"}}}) {
    const PanelLayout layout = greenPanelLayout(c.figures);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(layout.bars[k].rect.top(), c.tops[k]) << k;
      EXPECT_EQ(layout.bars[k].count.baseline.y(), c.tops[k] - 2) << k;
      EXPECT_TRUE(layout.texts[0].lines[k + 1].endsWith(QLatin1String(c.shares[k])))
          << layout.texts[0].lines[k + 1].toStdString();
    }
  }
  // A counter of two digits stands 4 pixels further left.
  EXPECT_EQ(greenPanelLayout(counted(10, 2, 5)).bars[0].count, (BarLabel{{543, 34}, QStringLiteral("10")}));
}

// Only a truly empty cell is not known; a space or the word "Yes" goes into none of the three
// counts. Without a positive number of strokes the cell is ignored, whatever it holds.
TEST(GreenPanel, CountsYesNoAndEmptyOnPlayedHolesIgnoringCase) {
  struct Case {
    const char* strokes;
    const char* cell;
    std::array<int, 3> counts;
  };
  for (const Case& c : {Case{"4", "Y", {1, 0, 0}}, Case{"4", "y", {1, 0, 0}}, Case{"4", "n", {0, 1, 0}},
                        Case{"4", "", {0, 0, 1}}, Case{"4", " ", {0, 0, 0}}, Case{"4", "Yes", {0, 0, 0}},
                        Case{"", "Y", {0, 0, 0}}, Case{"0", "Y", {0, 0, 0}}, Case{"-2", "N", {0, 0, 0}}}) {
    PageData d;
    // No course is added to the data, so the counts must come from the round's cells alone.
    const int row = d.addRound(QStringLiteral("Oak"), {QString::fromLatin1(c.strokes)});
    d.rounds.setCell(row, statistics::wl::gir(1), QString::fromLatin1(c.cell));
    EXPECT_EQ(figuresOf(d, hole(1)).counts, c.counts) << c.strokes << " '" << c.cell << "'";
  }
}
