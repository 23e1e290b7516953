// The conventions every panel of the hole-by-hole page shares.
#include <gtest/gtest.h>

#include "statistics/page_layout.h"

using namespace statistics::page;

// Pins down the arithmetic and the drawing order that the panels build on. Positions drop their
// fraction while shares and averages are rounded, so the two must not be swapped. The later tests
// cover scales that have no peak or no room, the values a histogram accepts, and the exact steps
// that come out of a finished layout.
TEST(PageLayout, PositionsBecomeWholePixelsByDroppingTheFraction) {
  EXPECT_EQ(wholePixel(539.5), 539);
  EXPECT_EQ(wholePixel(113.78), 113);
  EXPECT_EQ(wholePixel(543.999), 543);
  // The fraction is dropped towards zero; rounding down would give -2.
  EXPECT_EQ(wholePixel(-1.5), -1);
  // A count of 2 with a peak of 9 is 22.2 pixels high: 136 - 22.2 = 113.78, which becomes 113. Its
  // label sits 2 pixels above that.
  EXPECT_EQ(barTop(2, 9), 113);
  EXPECT_EQ(countLabelBaseline(2, 9), 111);
  EXPECT_EQ(barTop(5, 8), 73);  // 136 - 62.5
}

TEST(PageLayout, SharesAndAveragesRoundToTheNearestWithHalvesAwayFromZero) {
  struct Share {
    int count, total, percent;
  };
  for (const Share& s : {Share{9, 13, 69}, Share{2, 13, 15}, Share{5, 14, 36}, Share{1, 14, 7}, Share{1, 8, 13},
                         Share{3, 8, 38}, Share{1, 3, 33}, Share{0, 5, 0}, Share{7, 7, 100}})
    EXPECT_EQ(roundedPercent(s.count, s.total), s.percent) << s.count << "/" << s.total;

  struct Average {
    double value;
    const char* text;
  };
  // At most two decimals are kept and trailing zeros go: 9 / 8 = 1.125 becomes 1.13, and 12.999
  // becomes 13 rather than 13.00.
  for (const Average& a : {Average{5.0 / 3, "1.67"}, Average{4.5, "4.5"}, Average{2, "2"}, Average{9.0 / 8, "1.13"},
                           Average{41.0 / 18, "2.28"}, Average{0.5, "0.5"}, Average{0.004, "0"}, Average{12.999, "13"}})
    EXPECT_EQ(averageText(a.value), QString::fromLatin1(a.text)) << a.value;
}

TEST(PageLayout, ScalesWithoutAPeakOrWithTooManyBarsStaySound) {
  // A peak of 0 must not be divided by; the bar then simply lies flat on the base line.
  EXPECT_EQ(barTop(0, 0), kBarBase);
  EXPECT_EQ(countLabelBaseline(0, 0), kBarBase - 2);
  EXPECT_EQ(barTop(3, 3), kBarBase - kFullBarHeight);
  EXPECT_EQ(barStep(170, 6), 28);
  // 170 / 199 would be 0 in whole pixels and pile all bars on one column, so a step is at least 1.
  EXPECT_EQ(barStep(170, 199), 1);
  EXPECT_EQ(barStep(140, 100), 1);
  // The second argument is the column where the bar ends. Here it lies before the start, and the
  // width becomes 1 instead of -1.
  EXPECT_EQ(histogramBar(10, 9, 136, Qt::red).rect, QRect(10, 136, 1, 0));
}

TEST(PageLayout, HistogramsHoldWholeValuesBelowAHundred) {
  for (double v : {0.0, 1.0, 99.0}) EXPECT_TRUE(isHistogramValue(v)) << v;
  // 1e300 does not fit an int, so the range has to be tested before any conversion.
  for (double v : {-1.0, 0.5, 4.5, 100.0, 1e300}) EXPECT_FALSE(isHistogramValue(v)) << v;
}

TEST(PageLayout, APanelIsDrawnAsTitleTextLinesThenEachBarWithItsTwoGreyLabels) {
  PanelLayout layout;
  layout.title = BarLabel{{30, 16}, QStringLiteral("Title")};
  layout.texts.push_back(TextBlock{{10, 170}, {QStringLiteral("one"), QStringLiteral("two")}});
  HistogramBar bar = histogramBar(0, 40, 36, QColor(1, 2, 3));
  bar.value = BarLabel{{17, 151}, QStringLiteral("4")};
  bar.count = BarLabel{{16, 34}, QStringLiteral("1")};
  layout.bars.push_back(bar);

  const platform::DrawSteps steps = panelSteps(layout);
  const auto text = [](QPoint at, const char* t, bool bold, QColor colour) {
    return platform::DrawStep(platform::DrawText{at, QString::fromLatin1(t), pageTextStyle(bold), colour});
  };
  const platform::DrawSteps expected{
      text({30, 16}, "Title", true, kTextColour),
      text({10, 170}, "one", false, kTextColour),
      text({10, 170 + pageLineSpacing()}, "two", false, kTextColour),
      platform::FillRect{QRect(0, 36, 40, 100), QColor(1, 2, 3)},
      text({17, 151}, "4", false, kLabelColour),
      text({16, 33}, "1", false, kLabelColour),  // one higher, clear of its bar
  };
  EXPECT_EQ(steps, expected);
  // The expected steps use the same spacing, so they would agree even if it were 0 and the lines
  // lay on top of each other.
  EXPECT_GT(pageLineSpacing(), 0);
}
