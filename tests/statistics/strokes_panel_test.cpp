// The strokes panel: what it counts and where its figures and bars stand.
#include <gtest/gtest.h>

#include "page_fixture.h"
#include "statistics/strokes_panel.h"

using namespace statistics::page;
using namespace page_test;

namespace {

// Takes the first of the panel's two steps, counting: the input is narrowed to the page's rounds
// and the figures are made from both. The layout is a second step that needs the figures alone, so
// the tests can check counts and positions separately.
StrokesFigures figuresOf(const PageData& d, HoleSet holes) {
  const statistics::StatisticsInput in = d.input(holes);
  return strokesPanelFigures(in, pageRounds(in));
}

PanelLayout layoutOf(const PageData& d, HoleSet holes) { return strokesPanelLayout(figuresOf(d, holes)); }

}  // namespace

TEST(StrokesPanel, OneRoundOfFourOnTheFirstHole) {
  PageData d;
  d.addRound(QStringLiteral("Oak"), {QStringLiteral("4")});
  const PanelLayout layout = layoutOf(d, hole(1));

  EXPECT_EQ(layout.title, (BarLabel{{30, 16}, QStringLiteral("Strokes Per Hole")}));
  ASSERT_EQ(layout.texts.size(), 1u);
  EXPECT_EQ(layout.texts[0], (TextBlock{{10, 170},
                                        {QStringLiteral("Holes Counted : 1"), QStringLiteral("Best Score : 4"),
                                         QStringLiteral("Worst Score : 4"), QStringLiteral("Total Score : 4"),
                                         QStringLiteral("Average Score : 4")}}));
  ASSERT_EQ(layout.bars.size(), 4u);  // L = 4, s = 42
  // Bars start every 42 pixels, which is 170 / 4 rounded down, and are 2 pixels narrower. A
  // one-digit label stands 17 pixels into its bar.
  const int labelX[] = {17, 59, 101, 143};
  // Values below the highest keep their place even if no hole had them, with a bar of height 0 and
  // the count 0.
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(layout.bars[n].rect, QRect(42 * n, 136, 40, 0)) << n;
    EXPECT_EQ(layout.bars[n].count, (BarLabel{{labelX[n], 134}, QStringLiteral("0")}));
  }
  EXPECT_EQ(layout.bars[0].colour, QColor(100, 255, 100));
  // The peak bar is 100 pixels high, from 36 down to the base at 136. Its count stands 2 pixels
  // above the top, at 34.
  EXPECT_EQ(layout.bars[3].rect, QRect(126, 36, 40, 100));
  EXPECT_EQ(layout.bars[3].colour, QColor(50, 200, 50));
  EXPECT_EQ(layout.bars[3].count, (BarLabel{{143, 34}, QStringLiteral("1")}));
  for (int n = 0; n < 4; ++n) EXPECT_EQ(layout.bars[n].value, (BarLabel{{labelX[n], 151}, QString::number(n + 1)}));
}

TEST(StrokesPanel, BarsScaleToThePeakAndTheHighestValue) {
  PageData d;
  d.addRound(QStringLiteral("Oak"),
             {QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("4")});
  // 4 + 4 + 6 + 4 is 18 over four holes, hence the average of 4.5.
  const PanelLayout layout = layoutOf(d, kOut);
  EXPECT_EQ(layout.texts[0].lines[3], QStringLiteral("Total Score : 18"));
  EXPECT_EQ(layout.texts[0].lines[4], QStringLiteral("Average Score : 4.5"));
  ASSERT_EQ(layout.bars.size(), 6u);  // s = 28
  EXPECT_EQ(layout.bars[3].rect.top(), 36);
  EXPECT_EQ(layout.bars[4].rect.height(), 0);
  EXPECT_EQ(layout.bars[4].count.text, QStringLiteral("0"));
  // Three holes had a 4 and one had a 6, so the last bar gets a third of the peak's 100 pixels,
  // which comes out as 34: from 102 to 136.
  EXPECT_EQ(layout.bars[5].rect, QRect(140, 102, 26, 34));
  EXPECT_EQ(layout.bars[5].count.baseline.y(), 100);

  PageData twelve;
  twelve.addRound(QStringLiteral("Oak"), {QStringLiteral("12")});
  const PanelLayout wide = layoutOf(twelve, kTotal);
  ASSERT_EQ(wide.bars.size(), 12u);  // s = 14
  EXPECT_EQ(wide.bars[11].rect, QRect(154, 36, 12, 100));
  EXPECT_EQ(wide.bars[8].value, (BarLabel{{115, 151}, QStringLiteral("9")}));
  // Bar 10 starts at 9 * 14 = 126 and its two-digit label starts there too, while the single digit
  // of bar 9 stands 3 pixels in from 112.
  EXPECT_EQ(wide.bars[9].value, (BarLabel{{126, 151}, QStringLiteral("10")}));
}

// The leading number of a cell is what counts: "5x" is 5 and " 7" is 7. Nothing, zero, negatives,
// fractions and values from 100 up leave both the count and the total at 0.
TEST(StrokesPanel, CountsPlayedHolesWithWholeStrokesBelowAHundred) {
  struct Case {
    const char* cell;
    int counted;
    int total;
  };
  for (const Case& c :
       {Case{"", 0, 0}, Case{"0", 0, 0}, Case{"-3", 0, 0}, Case{"abc", 0, 0}, Case{"5x", 1, 5}, Case{" 7", 1, 7},
        Case{"99", 1, 99}, Case{"4.5", 0, 0}, Case{"0.5", 0, 0}, Case{"100", 0, 0}, Case{"250", 0, 0}}) {
    PageData d;
    d.addRound(QStringLiteral("Oak"), {QString::fromLatin1(c.cell)});
    const StrokesFigures f = figuresOf(d, hole(1));
    EXPECT_EQ(f.holesCounted, c.counted) << c.cell;
    EXPECT_EQ(f.total, c.total) << c.cell;
  }
}
