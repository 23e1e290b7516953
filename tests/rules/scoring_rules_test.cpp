/*
 * Checks the Stableford rules from cell text to the sums of a round. strokesReceived deals the
 * handicap over the holes by stroke index, adjustedPars adds those strokes to par,
 * stablefordPoints compares the strokes played with the result, and nineSums adds up each half;
 * stablefordCard runs this chain in one call. The arrays cover 18 holes even on a nine-hole
 * course, where the back nine must stay at 0 or without points. Many cases use broken indexes,
 * because these come from stored text.
 */
#include <gtest/gtest.h>

#include <climits>
#include <numeric>
#include <random>

#include "rules/scoring_rules.h"

using namespace scoring;

namespace {

// Holes beyond the list stay empty. The length is not checked, so a list must not exceed the holes
// of the array; the same holds for the two helpers below.
HoleTexts texts(std::initializer_list<const char*> list) {
  HoleTexts t;
  int h = 0;
  for (const char* s : list) t[h++] = QString::fromLatin1(s);
  return t;
}

HoleValues values(std::initializer_list<double> list) {
  HoleValues v{};
  std::copy(list.begin(), list.end(), v.begin());
  return v;
}

HoleCounts counts(std::initializer_list<int> list) {
  HoleCounts c{};
  std::copy(list.begin(), list.end(), c.begin());
  return c;
}

int sum(const HoleCounts& c) { return std::accumulate(c.begin(), c.end(), 0); }

// Stroke indexes out of hole order, as real courses have them.
const HoleValues kEighteen = values({7, 15, 1, 11, 3, 17, 9, 13, 5, 8, 16, 2, 12, 4, 18, 10, 14, 6});
// Holes 10-18 are 0 here. An index of 0 would qualify before all others, so a dealing that ran
// past hole 9 would show at once.
const HoleValues kNine = values({5, 9, 1, 7, 3, 8, 2, 6, 4});

}  // namespace

// Only decimal notation counts: "0x10" stops after its 0, and "3-2" is read as 3, not worked out.
TEST(CellValue, ReadsTheLeadingNumberElseZero) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"", 0},      {"abc", 0},  {"12", 12},  {"+3", 3}, {"-4", -4}, {"  7", 7},  {"12abc", 12},
               {"4.5", 4.5}, {".5", 0.5}, {"7.", 7},   {"-", 0},  {"+", 0},   {".", 0},    {"1e2", 100},
               {"2e", 2},    {"3-2", 3},  {"0x10", 0}, {"01", 1}, {"x1", 0},  {"1e999", 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(cellValue(QString::fromLatin1(c.text)), c.value) << c.text;
}

// Values beyond the int range stop at its limits.
TEST(CellValue, HandicapIsTheWholePartTowardZero) {
  const struct {
    const char* text;
    int value;
  } cases[] = {{"", 0},
               {"12", 12},
               {"12.7", 12},
               {"-3", -3},
               {"-3.9", -3},
               {"x", 0},
               {"99999999999", INT_MAX},
               {"-99999999999", INT_MIN}};
  for (const auto& c : cases) EXPECT_EQ(handicapValue(QString::fromLatin1(c.text)), c.value) << c.text;
}

// The flag is compared as text, so "09" or a space beside the 9 already means 18 holes.
TEST(HolesOfCourse, OnlyExactlyNineMakesANineHoleCourse) {
  EXPECT_EQ(holesOfCourse(QStringLiteral("9")), 9);
  for (const char* flag : {"", "09", " 9", "9 ", "18"}) EXPECT_EQ(holesOfCourse(QString::fromLatin1(flag)), 18) << flag;
}

// Valid means that the numbers 1 to 18, or 1 to 9, each occur exactly once on the holes of the
// course. As the texts compare by value, "01" and "+1" clash with the "1" on hole 3.
TEST(StrokeIndexValidity, ComparesIndexesAsNumbersOverTheCoursesHoles) {
  const char* perm[] = {"7", "15", "1", "11", "3", "17", "9",  "13", "5",
                        "8", "16", "2", "12", "4", "18", "10", "14", "6"};
  // `hole` counts from 1, and 0 leaves the valid set as it is. Hole 6 holds 17 and hole 3 holds 1,
  // so most cases break the set by losing one of these.
  auto eighteen = [&](int hole, const char* replacement) {
    HoleTexts t;
    for (int h = 0; h < 18; ++h) t[h] = QString::fromLatin1(perm[h]);
    if (hole > 0) t[hole - 1] = QString::fromLatin1(replacement);
    return t;
  };
  const HoleTexts nine = texts({"5", "9", "1", "7", "3", "8", "2", "6", "4"});
  HoleTexts nineWithStaleBackNine = nine;
  // Hole 12 repeats the 3 of hole 5, which would make the set invalid if the back nine were looked
  // at.
  nineWithStaleBackNine[11] = QStringLiteral("3");
  HoleTexts nineWithTen = nine;
  nineWithTen[1] = QStringLiteral("10");

  const struct {
    const char* name;
    HoleTexts indexes;
    int holes;
    bool valid;
  } cases[] = {
      {"each of 1-18 once", eighteen(0, ""), 18, true},
      {"01 beside 1", eighteen(1, "01"), 18, false},  // hole 1 "01", hole 3 "1"
      {"+1 beside 1", eighteen(1, "+1"), 18, false},
      {"same text twice", eighteen(1, "15"), 18, false},
      {"empty index", eighteen(6, ""), 18, false},
      {"index 0", eighteen(6, "0"), 18, false},
      {"negative index", eighteen(6, "-17"), 18, false},
      {"index 19", eighteen(6, "19"), 18, false},
      {"fractional index", eighteen(3, "1.5"), 18, false},
      {"non-numeric index", eighteen(6, "x"), 18, false},
      {"nine holes 1-9", nine, 9, true},
      {"nine holes, stale back nine ignored", nineWithStaleBackNine, 9, true},
      {"index 10 on nine holes", nineWithTen, 9, false},
      {"nine valid indexes on an 18-hole course", nine, 18, false},
      {"no indexes at all", HoleTexts{}, 18, false},
  };
  for (const auto& c : cases) EXPECT_EQ(strokeIndexesValid(c.indexes, c.holes), c.valid) << c.name;
}

// A handicap of 20 on 18 holes gives one stroke everywhere and a second on indexes 1 and 2. On
// nine holes, 12 gives one stroke everywhere and a second on indexes 1 to 3.
TEST(StrokesReceived, ValidIndexesDealTheWholeHandicapByIndex) {
  // Every hole gets `base`; holes with an index up to `extraUpTo` get one more.
  const struct {
    int handicap;
    int holes;
    int base;
    int extraUpTo;
  } cases[] = {{0, 18, 0, 0},  {1, 18, 0, 1},  {18, 18, 1, 0}, {20, 18, 1, 2}, {36, 18, 2, 0},
               {40, 18, 2, 4}, {-3, 18, 0, 0}, {0, 9, 0, 0},   {1, 9, 0, 1},   {12, 9, 1, 3},
               {18, 9, 2, 0},  {20, 9, 2, 2},  {36, 9, 4, 0},  {40, 9, 4, 4}};
  for (const auto& c : cases) {
    const HoleValues& indexes = c.holes == 9 ? kNine : kEighteen;
    const HoleCounts got = strokesReceived(c.handicap, indexes, c.holes);
    for (int h = 0; h < 18; ++h) {
      const int expected = h < c.holes ? c.base + (indexes[h] <= c.extraUpTo ? 1 : 0) : 0;
      EXPECT_EQ(got[h], expected) << "handicap " << c.handicap << " holes " << c.holes << " hole " << h + 1;
    }
    // With valid indexes nothing is left over; a negative handicap deals no strokes at all.
    EXPECT_EQ(sum(got), std::max(c.handicap, 0));
  }
}

// Strokes are dealt in passes: a hole takes part while its index is no larger than the strokes
// left, lowest index first and equal ones in hole order. With 99 strokes and all indexes empty,
// five passes use 90 and the last 9 go to holes 1-9.
TEST(StrokesReceived, OddIndexesNeverDealMoreThanTheHandicapAndEnd) {
  const HoleValues inOrder = values({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  HoleValues hole5Empty = inOrder;
  // With 20 strokes the first pass takes 18. Of the 2 left, one goes to hole 5 for its index 0 and
  // one to hole 1, so hole 2 misses out.
  hole5Empty[4] = 0;
  HoleValues hole7IsIndex1 = inOrder;  // "1" on hole 1 and "01" on hole 7
  hole7IsIndex1[6] = 1;
  HoleValues hole18Is25 = inOrder;
  // With 20 strokes hole 18 never qualifies: 17 are dealt, and the 3 left go to holes 1-3. With 40
  // it qualifies once, while 40 are left, but not at 22.
  hole18Is25[17] = 25;
  // With 3 strokes, hole 1 qualifies at 3 and again at 2. At 1 no index is low enough, so one
  // stroke stays undealt.
  const HoleValues evens = values({2, 4, 6, 8, 10, 12, 14, 16, 18});
  const HoleValues empty{};

  const struct {
    const char* name;
    int handicap;
    HoleValues indexes;
    int holes;
    HoleCounts expected;
  } cases[] = {
      // An empty index reads 0, so it qualifies first and in every pass.
      {"all empty, 99", 99, empty, 18, counts({6, 6, 6, 6, 6, 6, 6, 6, 6, 5, 5, 5, 5, 5, 5, 5, 5, 5})},
      {"all empty, 99, nine holes", 99, empty, 9, counts({11, 11, 11, 11, 11, 11, 11, 11, 11})},
      {"all empty, 20, nine holes", 20, empty, 9, counts({3, 3, 2, 2, 2, 2, 2, 2, 2})},
      {"all empty, 10", 10, empty, 18, counts({1, 1, 1, 1, 1, 1, 1, 1, 1, 1})},
      {"one empty, 1", 1, hole5Empty, 18, counts({0, 0, 0, 0, 1})},
      {"one empty, 18", 18, hole5Empty, 18, counts({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})},
      {"one empty, 20", 20, hole5Empty, 18, counts({2, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})},
      {"repeated, 1", 1, hole7IsIndex1, 18, counts({1})},
      {"repeated, 20", 20, hole7IsIndex1, 18, counts({2, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})},
      {"repeated, 36", 36, hole7IsIndex1, 18, counts({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2})},
      {"out of range, 20", 20, hole18Is25, 18, counts({2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0})},
      {"out of range, 40", 40, hole18Is25, 18, counts({3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1})},
      // No index 1: a pass that gives nothing ends the dealing.
      {"no index 1, 1", 1, evens, 9, counts({})},
      {"no index 1, 3", 3, evens, 9, counts({2})},
      {"no index 1, 40", 40, evens, 9, counts({7, 6, 5, 4, 4, 4, 3, 3, 3})},
  };
  for (const auto& c : cases) {
    const HoleCounts got = strokesReceived(c.handicap, c.indexes, c.holes);
    EXPECT_EQ(got, c.expected) << c.name;
    EXPECT_LE(sum(got), c.handicap) << c.name;
  }
}

// Compares the results for 2000 random cards with a slow reference written out in the test.
TEST(StrokesReceived, MatchesPassByPassDealingForAnyIndexes) {
  // The plain rule, one pass at a time, against which the dealing's
  // shortcut for runs of equal passes is checked.
  auto passByPass = [](int handicap, const HoleValues& idx, int holes) {
    HoleCounts r{};
    int remaining = handicap;
    while (remaining > 0) {
      std::vector<int> pass;
      for (int h = 0; h < holes; ++h)
        if (idx[h] <= remaining) pass.push_back(h);
      // Without this exit the loop would never end, because a pass without holes leaves
      // `remaining` as it is.
      if (pass.empty()) break;
      // The sort must be stable so that holes with equal indexes keep their hole order, which
      // decides who gets the last strokes.
      std::stable_sort(pass.begin(), pass.end(), [&](int a, int b) { return idx[a] < idx[b]; });
      // The last pass may have more holes than strokes left.
      const int given = std::min<int>(int(pass.size()), remaining);
      for (int i = 0; i < given; ++i) ++r[pass[i]];
      remaining -= given;
    }
    return r;
  };
  // The fixed seed makes a failing round repeatable.
  std::mt19937 random(7);
  // The ranges reach past both ends, to indexes below 1 and above 18 and to negative handicaps.
  std::uniform_int_distribution<int> index(-2, 30), handicap(-5, 120);
  for (int round = 0; round < 2000; ++round) {
    const int holes = round % 2 ? 9 : 18;
    HoleValues idx{};
    // All 18 holes get an index even in nine-hole rounds, so reading beyond hole 9 would change
    // the result.
    for (int h = 0; h < 18; ++h) idx[h] = index(random);
    const int hc = handicap(random);
    ASSERT_EQ(strokesReceived(hc, idx, holes), passByPass(hc, idx, holes)) << "round " << round;
  }
}

// Dealt one pass at a time, INT_MAX over 18 holes would take about 119 million passes; the
// shortcut has to skip them. The sum of the first card is exactly INT_MAX, the most that an int
// holds.
TEST(StrokesReceived, HugeHandicapFromAStoredCellEndsAtOnce) {
  const HoleCounts valid = strokesReceived(INT_MAX, kEighteen, 18);
  EXPECT_EQ(sum(valid), INT_MAX);
  const HoleCounts odd = strokesReceived(INT_MAX, values({0, 1e12, 5, 5}), 18);
  EXPECT_LE(sum(odd), INT_MAX);
  // An index of 1e12 is above any int handicap, so this hole never qualifies.
  EXPECT_EQ(odd[1], 0);
}

// `received` has strokes on the back nine too, so the nine-hole result shows that they are dropped
// there.
TEST(AdjustedPar, IsParPlusStrokesReceivedOnTheCoursesHoles) {
  const HoleValues pars = values({4, 5, 3, 4, 4, 5, 3, 4, 4, 4, 5, 3, 4, 4, 5, 3, 4, 4});
  const HoleCounts received = counts({2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1});
  const HoleValues all = adjustedPars(pars, received, 18);
  const HoleValues nine = adjustedPars(pars, received, 9);
  for (int h = 0; h < 18; ++h) {
    EXPECT_EQ(all[h], pars[h] + received[h]);
    EXPECT_EQ(nine[h], h < 9 ? pars[h] + received[h] : 0);
  }
  EXPECT_EQ(adjustedPar(0, 1), 1);  // empty par
}

// The row is chosen by strokes minus adjusted par: -4 and below give 6 points, 0 gives 2, +2 and
// above give 0. Half strokes inside the table, such as 5.5 on 5, fall between rows and have no
// points.
TEST(StablefordPoints, FollowTheDifferenceToAdjustedPar) {
  const struct {
    double strokes;
    double adjustedPar;
    std::optional<int> points;
  } cases[] = {
      {1, 6, 6},
      {2, 6, 6},
      {3, 6, 5},
      {4, 6, 4},
      {5, 6, 3},  // -5 .. -1
      {6, 6, 2},
      {7, 6, 1},
      {8, 6, 0},
      {9, 6, 0},  // 0 .. +3
      {0, 6, 0},
      {0, 0, 0},
      {-2, 5, 0},  // no strokes
      {5.5, 5, std::nullopt},
      {4.5, 4, std::nullopt},  // between rows
      {7.5, 5, 0},
      {0.5, 5, 6},  // beyond the ends
  };
  for (const auto& c : cases)
    EXPECT_EQ(stablefordPoints(c.strokes, c.adjustedPar), c.points) << c.strokes << " on " << c.adjustedPar;
}

// A nine-hole course must ignore values on holes 10-18, although they are present here.
TEST(NineSums, InIsZeroOnANineHoleCourse) {
  HoleValues v{};
  for (int h = 0; h < 18; ++h) v[h] = h + 1;  // 1-9 sum 45, 10-18 sum 126
  const NineSums all = nineSums(v, 18);
  EXPECT_EQ(all.out, 45);
  EXPECT_EQ(all.in, 126);
  EXPECT_EQ(all.total, 171);
  const NineSums nine = nineSums(v, 9);
  EXPECT_EQ(nine.in, 0);
  EXPECT_EQ(nine.total, 45);
  HolePoints points{};
  points[0] = 3;
  points[10] = 2;  // hole 2 has no points and counts 0
  EXPECT_EQ(nineSums(points, 18).total, 5);
}

// With 20 strokes, indexes 1 and 2 receive two and all others one, so pars of 4 become 6 or 5.
TEST(StablefordCard, DealsScoresAndSumsOneRound) {
  HoleValues pars{};
  pars.fill(4);
  HoleValues strokes{};
  strokes.fill(5);
  // Hole 3 has index 1, so the hole that receives the most strokes is also the one without a
  // score.
  strokes[2] = 0;  // not played
  const StablefordCard card = stablefordCard(pars, kEighteen, strokes, 20, 18);
  EXPECT_EQ(card.received[2], 2);  // index 1
  EXPECT_EQ(card.adjustedPar[2], 6);
  EXPECT_EQ(card.points[2], 0);
  EXPECT_EQ(card.points[11], 3);  // index 2: 5 on 6
  EXPECT_EQ(card.points[0], 2);
  EXPECT_EQ(card.adjustedParSums.total, 72 + 20);
  // Eight holes at 5 on 5 earn 2 points each, and hole 3 adds none. On the back nine, hole 12
  // brings 3 in place of 2.
  EXPECT_EQ(card.pointsSums.out, 8 * 2);
  EXPECT_EQ(card.pointsSums.in, 3 + 8 * 2);

  // 18 strokes over nine holes are two each, so 5 strokes on an adjusted par of 6 earn 3 points on
  // the eight holes played.
  const StablefordCard nine = stablefordCard(pars, kNine, strokes, 18, 9);
  EXPECT_EQ(nine.adjustedPar[0], 6);
  EXPECT_EQ(nine.adjustedPar[9], 0);
  // A hole outside the course has no points at all, which differs from the 0 of an unplayed hole.
  EXPECT_FALSE(nine.points[9].has_value());
  EXPECT_EQ(nine.adjustedParSums.in, 0);
  EXPECT_EQ(nine.pointsSums.in, 0);
  EXPECT_EQ(nine.pointsSums.total, 8 * 3);
}
