// The putts panel: its counting rule, the "Include '0' putts" box and its bars.
#include <gtest/gtest.h>

#include "page_fixture.h"
#include "statistics/putts_panel.h"

using namespace statistics::page;
using namespace page_test;

namespace {

// One round on hole set "Out" with strokes on every hole and these putts.
PageData roundWithPutts(const QStringList& putts) {
  PageData d;
  // No course named Oak is added to the course list: putts are counted without one. Holes beyond
  // the given putts keep an empty putts cell.
  const int row = d.addRound(QStringLiteral("Oak"), times(9, QStringLiteral("4")));
  d.setHoles(row, statistics::wl::putts, putts);
  return d;
}

// Takes the same two steps as the page's panels, choosing the rounds first and then counting; the
// round type stays fixed because these tests vary the hole set and the box.
PuttsFigures figuresOf(const PageData& d, HoleSet holes, bool include0Putts = true) {
  const statistics::StatisticsInput in = d.input(holes, false, include0Putts);
  return puttsPanelFigures(in, pageRounds(in));
}

}  // namespace

TEST(PuttsPanel, FiguresAndTwoBarsOfOneTwoAndTwoPutts) {
  const PanelLayout layout =
      puttsPanelLayout(figuresOf(roundWithPutts({"1", "2", "2"}), kOut, /*include0Putts=*/false));
  EXPECT_EQ(layout.title, (BarLabel{{695, 16}, QStringLiteral("Putts Per Hole")}));
  ASSERT_EQ(layout.texts.size(), 1u);
  // Six of the nine holes have no putts and stay out of each figure. The average is 5 / 3 = 1.67.
  EXPECT_EQ(layout.texts[0], (TextBlock{{680, 170},
                                        {QStringLiteral("Holes Counted : 3"), QStringLiteral("Best Putts : 1"),
                                         QStringLiteral("Worst Putts : 2"), QStringLiteral("Total Putts : 5"),
                                         QStringLiteral("Average Putts : 1.67")}}));
  ASSERT_EQ(layout.bars.size(), 2u);  // pitch 70
  // Two bars share 140 pixels, and each leaves 2 of its 70 blank. One hole against a peak of two
  // gives half the height: 50 pixels, from 86 down to 136.
  EXPECT_EQ(layout.bars[0].rect, QRect(670, 86, 68, 50));
  EXPECT_EQ(layout.bars[0].colour, QColor(255, 150, 0));
  EXPECT_EQ(layout.bars[0].value, (BarLabel{{701, 151}, QStringLiteral("1")}));
  EXPECT_EQ(layout.bars[0].count, (BarLabel{{701, 84}, QStringLiteral("1")}));
  EXPECT_EQ(layout.bars[1].rect, QRect(740, 36, 68, 100));
  EXPECT_EQ(layout.bars[1].colour, QColor(200, 100, 0));
  EXPECT_EQ(layout.bars[1].count, (BarLabel{{771, 34}, QStringLiteral("2")}));
}

TEST(PuttsPanel, EveryValueUpToTheHighestHasABarFromZeroOnlyWithTheBoxOn) {
  const PageData d = roundWithPutts({"1", "2", "4"});
  const PanelLayout off = puttsPanelLayout(figuresOf(d, kOut, false));
  ASSERT_EQ(off.bars.size(), 4u);  // 1-4, pitch 35
  // Nobody took 3 putts, but the value keeps its place at 670 + 2 x 35 = 740, with a flat bar and
  // both labels. Leaving it out would shift the bar of 4.
  EXPECT_EQ(off.bars[2].rect, QRect(740, 136, 33, 0));
  EXPECT_EQ(off.bars[2].value.text, QStringLiteral("3"));
  EXPECT_EQ(off.bars[2].count, (BarLabel{{753, 134}, QStringLiteral("0")}));

  const PanelLayout on = puttsPanelLayout(figuresOf(d, kOut, true));
  ASSERT_EQ(on.bars.size(), 5u);  // 0-4, pitch 28
  // The bar of 0 appears with a count of 0: the holes without an entry are not taken for holes
  // with no putts.
  EXPECT_EQ(on.bars[0].rect, QRect(670, 136, 26, 0));
  EXPECT_EQ(on.bars[0].value, (BarLabel{{680, 151}, QStringLiteral("0")}));
  EXPECT_EQ(on.bars[0].count, (BarLabel{{680, 134}, QStringLiteral("0")}));
  // The fifth bar starts at 670 + 4 x 28 = 782.
  EXPECT_EQ(on.bars[4].rect.left(), 782);
}

TEST(PuttsPanel, CountsRecordedPuttsOnPlayedHoles) {
  struct Case {
    const char* strokes;
    const char* putts;
    int countedWithZeros;
    int countedWithoutZeros;
  };
  // A cell with text that is no number counts as 0 putts, so it follows the box, while an empty
  // cell does not count at all. A hole needs strokes above 0 to be played. Negative, fractional
  // and three-digit putts are left out with the box on or off; 99 is the highest value accepted.
  for (const Case& c : {Case{"4", "", 0, 0}, Case{"4", "0", 1, 0}, Case{"4", "abc", 1, 0}, Case{"4", "2", 1, 1},
                        Case{"", "2", 0, 0}, Case{"0", "2", 0, 0}, Case{"4", "-1", 0, 0}, Case{"4", "1.5", 0, 0},
                        Case{"4", "100", 0, 0}, Case{"4", "99", 1, 1}}) {
    PageData d;
    const int row = d.addRound(QStringLiteral("Oak"), {QString::fromLatin1(c.strokes)});
    d.rounds.setCell(row, statistics::wl::putts(1), QString::fromLatin1(c.putts));
    EXPECT_EQ(figuresOf(d, hole(1), true).holesCounted, c.countedWithZeros) << c.strokes << " " << c.putts;
    EXPECT_EQ(figuresOf(d, hole(1), false).holesCounted, c.countedWithoutZeros) << c.strokes << " " << c.putts;
  }
}

TEST(PuttsPanel, OnlyZeroPuttsLeftOutShowTheMessage) {
  // Two holes were played and recorded, but with the box off nothing is left to count, so the
  // message replaces figures and bars.
  const PanelLayout onlyZeros = puttsPanelLayout(figuresOf(roundWithPutts({"0", "0"}), kOut, false));
  EXPECT_EQ(onlyZeros.texts, (std::vector<TextBlock>{{{680, 170}, {kNoStatistics}}}));
  EXPECT_TRUE(onlyZeros.bars.empty());
}
