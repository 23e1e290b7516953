/*
 * Checks how the texts of a scorecard's holes become the texts of its totals. Each hole is read as
 * a number, and the holes are summed into out (1-9), in (10-18) and total. The sums are then
 * written in one of three forms: plain, as a count that is left empty at zero, or as over/under
 * with a plus sign. The number of holes, 18 or 9, decides whether the back nine counts at all.
 */
#include <gtest/gtest.h>

#include "rules/scorecard_totals.h"

using namespace scoring;

namespace {

// Holes from `holes` on stay empty, so filled("4", 9) is the par row of a nine-hole course.
HoleTexts filled(const char* text, int holes = 18) {
  HoleTexts t;
  for (int h = 0; h < holes; ++h) t[h] = QString::fromLatin1(text);
  return t;
}

QString s(const char* text) { return QString::fromLatin1(text); }

}  // namespace

// The forms differ at zero and in the plus sign only. Negative zero must not show a minus in any
// of them.
TEST(TotalTexts, FormsOfNumbers) {
  const struct {
    double value;
    const char *plain, *count, *overUnder;
  } cases[] = {{0, "0", "", "0"},       {3, "3", "3", "+3"},         {-4, "-4", "-4", "-4"},
               {72, "72", "72", "+72"}, {2.5, "2.5", "2.5", "+2.5"}, {-0.0, "0", "", "0"}};
  for (const auto& c : cases) {
    EXPECT_EQ(numberText(c.value), s(c.plain));
    EXPECT_EQ(countText(c.value), s(c.count));
    EXPECT_EQ(overUnderText(c.value), s(c.overUnder));
  }
}

// An empty hole reads as 0 strokes, so each one is 4 under par and the card 18 * -4 = -72. The
// stroke sums are counts and stay empty, while the net score is plain and shows "0".
TEST(StrokeTotals, EmptyCardOnAParSeventyTwoCourse) {
  const StrokeTotals t = strokeTotals(HoleTexts{}, filled("4"), QString(), 18);
  for (const QString& ou : t.overUnder) EXPECT_EQ(ou, s("-4"));
  EXPECT_EQ(t.strokes.out, QString());
  EXPECT_EQ(t.strokes.in, QString());
  EXPECT_EQ(t.strokes.total, QString());
  EXPECT_EQ(t.overUnderSums.out, s("-36"));
  EXPECT_EQ(t.overUnderSums.in, s("-36"));
  EXPECT_EQ(t.overUnderSums.total, s("-72"));
  EXPECT_EQ(t.netScore, s("0"));
  EXPECT_EQ(t.netOverUnder, s("-72"));

  // The handicap is taken off even with no strokes entered: 0 - 12 = -12, and -12 - 72 = -84.
  const StrokeTotals h12 = strokeTotals(HoleTexts{}, filled("4"), s("12"), 18);
  EXPECT_EQ(h12.netScore, s("-12"));
  EXPECT_EQ(h12.netOverUnder, s("-84"));
}

// Out is 5 + 3 + 7 * 4 = 36 and in is 8 * 4 + 6 = 38. The net score is 74 - 12 = 62, which is 10
// under the par of 72.
TEST(StrokeTotals, HoleOverUnderAndNetAgainstPar) {
  HoleTexts strokes = filled("4");
  strokes[0] = s("5");
  strokes[1] = s("3");
  strokes[17] = s("+6");  // sign belongs to the number
  const StrokeTotals t = strokeTotals(strokes, filled("4"), s("12"), 18);
  EXPECT_EQ(t.overUnder[0], s("+1"));
  EXPECT_EQ(t.overUnder[1], s("-1"));
  EXPECT_EQ(t.overUnder[2], s("0"));
  EXPECT_EQ(t.overUnder[17], s("+2"));
  EXPECT_EQ(t.strokes.out, s("36"));
  EXPECT_EQ(t.strokes.in, s("38"));
  EXPECT_EQ(t.strokes.total, s("74"));
  EXPECT_EQ(t.overUnderSums.out, s("0"));
  EXPECT_EQ(t.overUnderSums.in, s("+2"));
  EXPECT_EQ(t.overUnderSums.total, s("+2"));
  EXPECT_EQ(t.netScore, s("62"));
  EXPECT_EQ(t.netOverUnder, s("-10"));

  // 15 * 5 + 3 * 4 = 87 strokes, less 12 is 75, 3 over par. The net figure uses the plain form,
  // unlike the over/under of a hole.
  HoleTexts fifteenOver = filled("4");
  for (int h = 0; h < 15; ++h) fifteenOver[h] = s("5");
  EXPECT_EQ(strokeTotals(fifteenOver, filled("4"), s("12"), 18).netOverUnder, s("3"));  // no "+"
}

// Missing pars read as 0, so the whole stroke count appears as over par. An unplayed back nine is
// empty as a count but "0" as over/under.
TEST(StrokeTotals, CardWithoutACourse) {
  HoleTexts strokes;
  strokes[0] = s("5");
  const StrokeTotals t = strokeTotals(strokes, HoleTexts{}, QString(), 18);
  EXPECT_EQ(t.overUnder[0], s("+5"));
  for (int h = 1; h < 18; ++h) EXPECT_EQ(t.overUnder[h], s("0"));
  EXPECT_EQ(t.strokes.out, s("5"));
  EXPECT_EQ(t.strokes.in, QString());
  EXPECT_EQ(t.strokes.total, s("5"));
  EXPECT_EQ(t.overUnderSums.out, s("+5"));
  EXPECT_EQ(t.overUnderSums.in, s("0"));
  EXPECT_EQ(t.overUnderSums.total, s("+5"));
}

// Strokes are filled in for all 18 holes on purpose, to show that the back nine is left out: 9 * 5
// = 45 against a par of 36. The net score is 45 - 3 = 42, 6 over.
TEST(StrokeTotals, NineHoleCourseLeavesOutTheHiddenBackNine) {
  const StrokeTotals t = strokeTotals(filled("5"), filled("4", 9), s("3"), 9);
  EXPECT_EQ(t.strokes.out, s("45"));
  EXPECT_EQ(t.strokes.in, QString());
  EXPECT_EQ(t.strokes.total, s("45"));
  EXPECT_EQ(t.overUnderSums.out, s("+9"));
  EXPECT_EQ(t.overUnderSums.in, QString());
  EXPECT_EQ(t.overUnderSums.total, s("+9"));
  EXPECT_EQ(t.netScore, s("42"));
  EXPECT_EQ(t.netOverUnder, s("6"));
  EXPECT_EQ(t.overUnder[9], s("+5"));  // hidden holes keep a value, counted nowhere
}

TEST(StrokeTotals, ZeroStrokesLeaveTheCountsEmpty) {
  const StrokeTotals t = strokeTotals(filled("0"), filled("4"), QString(), 18);
  EXPECT_EQ(t.strokes.out, QString());
  EXPECT_EQ(t.strokes.total, QString());
}

// Out is 8 * 2 = 16, because the unreadable cell on hole 4 adds nothing and does not spoil the
// sum.
TEST(PuttTotals, CountOnlyTheShownHoles) {
  HoleTexts putts = filled("2");
  putts[3] = s("x");  // reads 0
  const NineTotals all = puttTotals(putts, 18);
  EXPECT_EQ(all.out, s("16"));
  EXPECT_EQ(all.in, s("18"));
  EXPECT_EQ(all.total, s("34"));
  const NineTotals nine = puttTotals(putts, 9);
  EXPECT_EQ(nine.out, s("16"));
  EXPECT_EQ(nine.in, QString());
  EXPECT_EQ(nine.total, s("16"));
  const NineTotals none = puttTotals(filled("0"), 18);
  EXPECT_EQ(none.out, QString());
  EXPECT_EQ(none.in, QString());
  EXPECT_EQ(none.total, QString());
}

// Par and length use the plain form, so an empty course shows "0" where putts would show nothing.
// With 4.5 on each hole the running sum goes 4, 8, 12 up to 36, not 40, since the half is dropped
// at every step.
TEST(CourseTotals, WholeSumsShownEvenWhenZero) {
  HoleTexts lengths = filled("350");
  lengths[17] = s("");
  const CourseTotals all = courseTotals(filled("4"), lengths, 18);
  EXPECT_EQ(all.par.out, s("36"));
  EXPECT_EQ(all.par.in, s("36"));
  EXPECT_EQ(all.par.total, s("72"));
  EXPECT_EQ(all.length.out, s("3150"));
  EXPECT_EQ(all.length.in, s("2800"));
  EXPECT_EQ(all.length.total, s("5950"));

  const CourseTotals empty = courseTotals(HoleTexts{}, HoleTexts{}, 18);
  EXPECT_EQ(empty.par.out, s("0"));
  EXPECT_EQ(empty.par.in, s("0"));
  EXPECT_EQ(empty.length.total, s("0"));

  // The same lengths as above, but the 2800 of the back nine no longer enter the total.
  const CourseTotals nine = courseTotals(filled("4"), lengths, 9);
  EXPECT_EQ(nine.par.out, s("36"));
  EXPECT_EQ(nine.par.in, QString());
  EXPECT_EQ(nine.par.total, s("36"));
  EXPECT_EQ(nine.length.total, s("3150"));

  // Each step keeps the whole part of the running sum.
  EXPECT_EQ(courseTotals(filled("4.5"), HoleTexts{}, 9).par.out, s("36"));
}
