// The strokes versus par panel: differences to par, their texts and bars.
#include <gtest/gtest.h>

#include "page_fixture.h"
#include "statistics/strokes_versus_par_panel.h"

using namespace statistics::page;
using namespace page_test;

namespace {

// Makes the figures from the rounds of the page together with the input, which also brings the
// courses and so the pars that strokes are compared with. The layout tests below pass these
// figures on to the second step.
StrokesVersusParFigures figuresOf(const PageData& d, HoleSet holes) {
  const statistics::StatisticsInput in = d.input(holes);
  return strokesVersusParPanelFigures(in, pageRounds(in));
}

// One round on a par-4 course with these strokes from hole 1 on, over "Out".
PanelLayout layoutOfStrokes(const QStringList& strokes) {
  // Every hole has par 4, so a test can read the differences off its strokes: "2" is -2 and "7" is
  // +3.
  PageData d;
  d.addParFourCourse(QStringLiteral("Oak"));
  d.addRound(QStringLiteral("Oak"), strokes);
  return strokesVersusParPanelLayout(figuresOf(d, kOut));
}

// Keeps the order of the bars, so one comparison checks their number, range and sequence.
std::vector<QString> valueLabels(const PanelLayout& layout) {
  std::vector<QString> labels;
  for (const HistogramBar& bar : layout.bars) labels.push_back(bar.value.text);
  return labels;
}

}  // namespace

TEST(StrokesVersusParPanel, EveryHoleAtPar) {
  const PanelLayout layout = layoutOfStrokes(times(9, QStringLiteral("4")));
  EXPECT_EQ(layout.title, (BarLabel{{200, 16}, QStringLiteral("Strokes Versus Par")}));
  EXPECT_EQ(layout.texts,
            (std::vector<TextBlock>{{{190, 170},
                                     {QStringLiteral("Holes Counted : 9"), QStringLiteral("Best Score : Par"),
                                      QStringLiteral("Worst Score : Par"), QStringLiteral("Total Score : Par"),
                                      QStringLiteral("Average Score : Par")}}}));
  ASSERT_EQ(layout.bars.size(), 1u);
  // A single difference gets the whole width: a pitch of 170 less the gap of 2 makes 168.
  EXPECT_EQ(layout.bars[0].rect, QRect(180, 36, 168, 100));
  EXPECT_EQ(layout.bars[0].colour, QColor(150, 50, 200));
  EXPECT_EQ(layout.bars[0].value, (BarLabel{{261, 151}, QStringLiteral("0")}));
  EXPECT_EQ(layout.bars[0].count, (BarLabel{{261, 34}, QStringLiteral("9")}));
}

TEST(StrokesVersusParPanel, OneBarForEachDifferenceFromLowestToHighest) {
  // Strokes 2 to 7 are -2 to +3 against par, six bars of pitch 28, which is 170 / 6 rounded down.
  // The last one starts at 180 + 5 * 28 = 320.
  const PanelLayout range = layoutOfStrokes({"2", "3", "4", "5", "6", "7"});
  EXPECT_EQ(valueLabels(range), (std::vector<QString>{"-2", "-1", "0", "1", "2", "3"}));
  EXPECT_EQ(range.bars[0].rect, QRect(180, 36, 26, 100));  // w = 28
  EXPECT_EQ(range.bars[0].value.baseline, QPoint(187, 151));
  EXPECT_EQ(range.bars[1].colour, QColor(200, 100, 255));
  EXPECT_EQ(range.bars[5].rect, QRect(320, 36, 26, 100));
  EXPECT_EQ(range.bars[5].value.baseline, QPoint(330, 151));

  // Par belongs to the range even if no hole was played at par. +1 and +2 are preceded by an empty
  // bar for 0 here, and below a lone -1 is followed by one.
  const PanelLayout over = layoutOfStrokes({"5", "6"});
  EXPECT_EQ(valueLabels(over), (std::vector<QString>{"0", "1", "2"}));
  EXPECT_EQ(over.bars[0].rect.height(), 0);
  EXPECT_EQ(over.bars[0].count.text, QStringLiteral("0"));

  const PanelLayout under = layoutOfStrokes({"3"});
  EXPECT_EQ(valueLabels(under), (std::vector<QString>{"-1", "0"}));
  EXPECT_EQ(under.bars[1].rect.left(), 265);  // w = 85

  // A difference of ten or more stands at the bar's left edge.
  const PanelLayout far = layoutOfStrokes({"14"});
  // +10 alone gives the bars 0 to 10. Eleven of them have a pitch of 170 / 11, rounded down to 15.
  EXPECT_EQ(far.bars.size(), 11u);
  EXPECT_EQ(far.bars[10].value, (BarLabel{{180 + 15 * 10, 151}, QStringLiteral("10")}));
}

TEST(StrokesVersusParPanel, SignsOfTheFiguresText) {
  // Over par takes a plus sign, under par its minus, and zero is written as Par.
  const PanelLayout one = layoutOfStrokes({"5"});
  EXPECT_EQ(one.texts[0].lines, (QStringList{"Holes Counted : 1", "Best Score : +1", "Worst Score : +1",
                                             "Total Score : +1", "Average Score : +1"}));
  // -2 and -1 add up to -3, and over two holes that averages -1.5. The best score is the lowest
  // difference.
  const PanelLayout under = layoutOfStrokes({"2", "3"});
  EXPECT_EQ(under.texts[0].lines, (QStringList{"Holes Counted : 2", "Best Score : -2", "Worst Score : -1",
                                               "Total Score : -3", "Average Score : -1.5"}));
  // One under and one over cancel out, so total and average read Par although neither hole was
  // played at par.
  const PanelLayout even = layoutOfStrokes({"3", "5"});
  EXPECT_EQ(even.texts[0].lines[3], QStringLiteral("Total Score : Par"));
  EXPECT_EQ(even.texts[0].lines[4], QStringLiteral("Average Score : Par"));
}

TEST(StrokesVersusParPanel, CountsPlayedHolesWithAKnownParAndADifferenceBelowAHundred) {
  struct Case {
    const char* course;
    const char* strokes;
    int counted;
  };
  // The three courses are set up once and copied into fresh data for each case, so that every case
  // counts a single round.
  PageData d;
  d.addParFourCourse(QStringLiteral("Oak"));
  d.addCourse(QStringLiteral("Bare"), {});
  d.addCourse(QStringLiteral("Huge"), {150});
  // Course names match whatever their case, and a course that is unknown, unnamed or without pars
  // counts nothing. "100" on Oak fails on the strokes themselves, its difference being 96. On
  // Huge, 5 - 150 is -145, which shows that the limit also holds below par.
  for (const Case& c : {Case{"Oak", "5", 1}, Case{"OAK", "5", 1}, Case{"Oak", "", 0}, Case{"Oak", "0", 0},
                        Case{"Oak", "4.5", 0}, Case{"Oak", "100", 0}, Case{"Oak", "99", 1}, Case{"Gone", "5", 0},
                        Case{"", "5", 0}, Case{"Bare", "5", 0}, Case{"Huge", "5", 0}}) {
    PageData one;
    one.courses = d.courses;
    one.addRound(QString::fromLatin1(c.course), {QString::fromLatin1(c.strokes)});
    EXPECT_EQ(figuresOf(one, hole(1)).holesCounted, c.counted) << c.course << " " << c.strokes;
  }
}

// The differences -90 and +90 need 181 bars, more than the 170 pixels of width. A plain division
// would give a pitch of 0, so both pitch and bar width stop at 1 and the row runs on past its
// usual width.
TEST(StrokesVersusParPanel, ManyBarsKeepAPitchOfOnePixel) {
  PageData d;
  d.addCourse(QStringLiteral("Odd"), {95, 1});
  d.addRound(QStringLiteral("Odd"), {"5", "91"});  // -90 and +90
  const PanelLayout layout = strokesVersusParPanelLayout(figuresOf(d, kOut));
  ASSERT_EQ(layout.bars.size(), 181u);
  EXPECT_EQ(layout.bars[1].rect.left(), 181);
  EXPECT_EQ(layout.bars[1].rect.width(), 1);
  // Both ends have one hole each and share the peak, so both are at full height.
  EXPECT_EQ(layout.bars.front().rect.top(), 36);
  EXPECT_EQ(layout.bars.back().rect.top(), 36);
}
