// The Stableford points panel: points per hole with the handicap dealt by
// the shared scoring rules, figures and seven bars.
#include <gtest/gtest.h>

#include "page_fixture.h"
#include "statistics/stableford_panel.h"

using namespace statistics::page;
using namespace page_test;

namespace {

// Both the figures and the round list come from the same input, so the hole set given here decides
// which holes count.
StablefordFigures figuresOf(const PageData& d, HoleSet holes) {
  const statistics::StatisticsInput in = d.input(holes, /*stableford=*/true);
  return stablefordPanelFigures(in, pageRounds(in));
}

using Histogram = std::array<int, kMostPoints + 1>;

// Used as stroke indexes, this makes index and hole number equal, so a stroke dealt by lowest
// index goes to the lowest hole.
std::vector<int> oneToN(int n) {
  std::vector<int> v;
  for (int i = 1; i <= n; ++i) v.push_back(i);
  return v;
}

}  // namespace

// A hole without strokes is still counted, with 0 points. All 18 holes therefore land in the first
// bar, and the best and worst points are both 0.
TEST(StablefordPanel, ARoundWithoutStrokesScoresNothingOnEveryHole) {
  PageData d;
  d.addParFourCourse(QStringLiteral("Oak"));
  d.addRound(QStringLiteral("Oak"));
  const PanelLayout layout = stablefordPanelLayout(figuresOf(d, kTotal));
  EXPECT_EQ(layout.texts[0], (TextBlock{{190, 170},
                                        {QStringLiteral("Holes Counted : 18"), QStringLiteral("Best Points : 0"),
                                         QStringLiteral("Worst Points : 0"), QStringLiteral("Total Points : 0"),
                                         QStringLiteral("Average Points : 0")}}));
  ASSERT_EQ(layout.bars.size(), 7u);
  // The fullest bar is 100 pixels high and all bars stand on y = 136: 36 + 100 here, and a zero
  // height at 136 for the empty ones below.
  EXPECT_EQ(layout.bars[0].rect, QRect(180, 36, 22, 100));
  EXPECT_EQ(layout.bars[0].count, (BarLabel{{184, 34}, QStringLiteral("18")}));
  // Bars are 24 pixels apart, and a count stands 2 pixels above the top of its bar, so an empty
  // bar has it at 134. The two-digit 18 above starts 4 pixels further left in its bar than a
  // single digit.
  for (int p = 1; p <= 6; ++p) {
    EXPECT_EQ(layout.bars[p].rect, QRect(180 + 24 * p, 136, 22, 0)) << p;
    EXPECT_EQ(layout.bars[p].count, (BarLabel{{188 + 24 * p, 134}, QStringLiteral("0")})) << p;
    EXPECT_EQ(layout.bars[p].value, (BarLabel{{188 + 24 * p, 151}, QString::number(p)})) << p;
  }
}

TEST(StablefordPanel, FiguresAndBarsOfAHistogram) {
  StablefordFigures f;
  f.holesCounted = 18;
  // The entries add up to the 18 holes set above. The total is 2 * 1 + 8 * 2 + 5 * 3 + 2 * 4 = 41,
  // and 41 / 18 gives the average 2.28. The best is 4 because nothing was scored at 5 or 6.
  f.histogram = {1, 2, 8, 5, 2, 0, 0};
  const PanelLayout layout = stablefordPanelLayout(f);
  EXPECT_EQ(layout.texts[0].lines, (QStringList{"Holes Counted : 18", "Best Points : 4", "Worst Points : 0",
                                                "Total Points : 41", "Average Points : 2.28"}));
  EXPECT_EQ(layout.bars[2].rect, QRect(228, 36, 22, 100));
  EXPECT_EQ(layout.bars[2].colour, QColor(150, 50, 200));
  EXPECT_EQ(layout.bars[2].count, (BarLabel{{236, 34}, QStringLiteral("8")}));
  // Heights are relative to the fullest bar: 5 of 8 holes is 62.5 of 100 pixels, and a top at 73
  // lies 63 above the base line.
  EXPECT_EQ(layout.bars[3].rect.top(), 73);
  EXPECT_EQ(layout.bars[3].colour, QColor(200, 100, 255));
  EXPECT_EQ(layout.bars[3].count.baseline.y(), 71);
  EXPECT_EQ(layout.bars[5].rect.height(), 0);
  EXPECT_EQ(layout.bars[6].rect.height(), 0);
}

// Handicap 18 gives each hole one stroke, so par 4 plays as 5 and the points are 2 + 5 - strokes,
// not below 0: 1 stroke gives 6, 7 and 9 give 0. Empty or unreadable text counts as 0 points,
// while 4.5, -3 and 100 drop the hole altogether.
TEST(StablefordPanel, PointsOnAParFourWithOneStrokeReceived) {
  struct Case {
    const char* strokes;
    int points;  // -1: the hole is left out
  };
  for (const Case& c :
       {Case{"1", 6}, Case{"2", 5}, Case{"3", 4}, Case{"4", 3}, Case{"5", 2}, Case{"6", 1}, Case{"7", 0}, Case{"9", 0},
        Case{"", 0}, Case{"abc", 0}, Case{"4.5", -1}, Case{"-3", -1}, Case{"100", -1}}) {
    PageData d;
    d.addParFourCourse(QStringLiteral("Oak"));
    const int row = d.addRound(QStringLiteral("Oak"), {QString::fromLatin1(c.strokes)});
    d.rounds.setCell(row, statistics::wl::Handicap, QStringLiteral("18"));
    Histogram expected{};
    if (c.points >= 0) expected[size_t(c.points)] = 1;
    const StablefordFigures f = figuresOf(d, hole(1));
    EXPECT_EQ(f.histogram, expected) << c.strokes;
    // The count separates a hole left out from one that scored nothing.
    EXPECT_EQ(f.holesCounted, c.points >= 0 ? 1 : 0) << c.strokes;
  }
}

TEST(StablefordPanel, TheHandicapIsDealtOverTheWholeCourse) {
  struct Case {
    const char* handicap;
    bool nineHole;
    Histogram expected;  // strokes of par + 2 on every hole
  };
  // Six strokes on par 4 score 0, 1 or 2 points with 0, 1 or 2 strokes received. Handicap 20 deals
  // one to each of 18 holes and a second to two of them, giving 16 and 2; 12 over nine holes gives
  // 6 and 3. The fraction of 12.7 is dropped, and an empty, zero or negative handicap deals
  // nothing.
  for (const Case& c : {Case{"20", false, {0, 16, 2, 0, 0, 0, 0}}, Case{"12", true, {0, 6, 3, 0, 0, 0, 0}},
                        Case{"12.7", true, {0, 6, 3, 0, 0, 0, 0}}, Case{"", false, {18, 0, 0, 0, 0, 0, 0}},
                        Case{"0", false, {18, 0, 0, 0, 0, 0, 0}}, Case{"-3", false, {18, 0, 0, 0, 0, 0, 0}}}) {
    PageData d;
    const int holes = c.nineHole ? 9 : 18;
    d.addCourse(QStringLiteral("Oak"), std::vector<int>(size_t(holes), 4), oneToN(holes), c.nineHole);
    const int row = d.addRound(QStringLiteral("Oak"), times(holes, QStringLiteral("6")));
    d.rounds.setCell(row, statistics::wl::Handicap, QString::fromLatin1(c.handicap));
    EXPECT_EQ(figuresOf(d, kTotal).histogram, c.expected) << c.handicap;
  }

  // Hole 1 alone still gets its strokes from the dealing over all holes: with
  // handicap 20 it receives two, so 6 strokes on par 4 score 2 points.
  PageData d;
  d.addParFourCourse(QStringLiteral("Oak"));
  const int row = d.addRound(QStringLiteral("Oak"), {"6"});
  d.rounds.setCell(row, statistics::wl::Handicap, QStringLiteral("20"));
  EXPECT_EQ(figuresOf(d, hole(1)).histogram, (Histogram{0, 0, 1, 0, 0, 0, 0}));
}

TEST(StablefordPanel, ARoundOfADeletedCourseGetsOneStrokeAHoleInHoleOrder) {
  PageData d;
  // No course of this name is added, so there is neither a par nor a stroke index to deal by.
  const int row = d.addRound(QStringLiteral("Gone"), times(18, QStringLiteral("1")));
  d.rounds.setCell(row, statistics::wl::Handicap, QStringLiteral("10"));
  // Holes 1-10: adjusted par 1, 2 points; holes 11-18: adjusted par 0, 1 point.
  EXPECT_EQ(figuresOf(d, kTotal).histogram, (Histogram{0, 8, 10, 0, 0, 0, 0}));
}

TEST(StablefordPanel, APassWithMoreHolesThanStrokesLeftGivesThemToTheLowestIndexes) {
  // Holes 1-3 qualify for the two strokes; the shared rule gives them to the
  // two holes of index 1 (holes 2 and 3), not to the first two in hole order.
  PageData d;
  d.addCourse(QStringLiteral("Odd"), std::vector<int>(9, 4), {2, 1, 1, 3, 4, 5, 6, 7, 8}, true);
  const int row = d.addRound(QStringLiteral("Odd"), times(9, QStringLiteral("5")));
  d.rounds.setCell(row, statistics::wl::Handicap, QStringLiteral("2"));
  // Five strokes on par 4 score 1 point without a received stroke and 2 with one, so each
  // single-hole histogram shows whether that hole got a stroke.
  EXPECT_EQ(figuresOf(d, hole(1)).histogram, (Histogram{0, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(figuresOf(d, hole(2)).histogram, (Histogram{0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(figuresOf(d, hole(3)).histogram, (Histogram{0, 0, 1, 0, 0, 0, 0}));
}
