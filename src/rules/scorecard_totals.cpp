/*
 * Works out the sums printed on a scorecard. Cell texts become numbers per hole, are summed for
 * each nine and in total, and end as texts. Strokes and putts leave a zero sum blank, while pars,
 * lengths and over/under figures show "0". With nine holes or fewer, the text for the second nine
 * is empty.
 */
#include "rules/scorecard_totals.h"

#include "rules/number_text.h"

namespace scoring {

QString numberText(double value) { return rules::realNumberText(value); }

// Tests the finished text, so whatever would print as "0" becomes blank.
QString countText(double value) {
  const QString text = numberText(value);
  return text == QStringLiteral("0") ? QString() : text;
}

// A minus already comes with the number, so only the plus is added: "+3", "0", "-2".
QString overUnderText(double value) {
  const QString text = numberText(value);
  return value > 0 ? QStringLiteral("+") + text : text;
}

namespace {

HoleValues differences(const HoleValues& a, const HoleValues& b) {
  HoleValues d{};
  for (int h = 0; h < kMaxHoles; ++h) d[h] = a[h] - b[h];
  return d;
}

NineTotals counts(const NineSums& sums, bool hasIn) {
  return {countText(sums.out), hasIn ? countText(sums.in) : QString(), countText(sums.total)};
}

// Running whole-number sums of holes 1-9 and 10-holes.
NineSums wholeSums(const HoleTexts& texts, int holes) {
  int out = 0;
  int in = 0;
  for (int h = 0; h < holes; ++h) {
    int& sum = h < 9 ? out : in;
    // The fraction is dropped after each addition, not at the end: 4.6 and 4.6 give 4, then 8 from
    // 8.6.
    sum = wholeNumber(sum + cellValue(texts[h]));
  }
  // Added as doubles, since two sums near the 32-bit limit would overflow an int.
  return {double(out), double(in), double(out) + in};
}

NineTotals plainTotals(const NineSums& sums, bool hasIn) {
  return {numberText(sums.out), hasIn ? numberText(sums.in) : QString(), numberText(sums.total)};
}

}  // namespace

StrokeTotals strokeTotals(const HoleTexts& strokes, const HoleTexts& pars, const QString& handicap, int holes) {
  const int n = clampHoles(holes);
  const bool hasIn = n > 9;
  const HoleValues overUnder = differences(cellValues(strokes), cellValues(pars));
  const NineSums strokeSums = nineSums(cellValues(strokes), n);
  const NineSums overUnderSums = nineSums(overUnder, n);
  const double h = cellValue(handicap);

  StrokeTotals t;
  // Fills the difference for every hole of the array; only the sums are given the number of holes
  // played.
  for (int i = 0; i < kMaxHoles; ++i) t.overUnder[i] = overUnderText(overUnder[i]);
  t.strokes = counts(strokeSums, hasIn);
  t.overUnderSums = {overUnderText(overUnderSums.out), hasIn ? overUnderText(overUnderSums.in) : QString(),
                     overUnderText(overUnderSums.total)};
  // The handicap comes off the totals alone, not the nines. With 90 strokes, par 72 and handicap
  // 12, the net score is "78" and the net over/under "6", without a plus. An empty handicap counts
  // as 0.
  t.netScore = numberText(strokeSums.total - h);
  t.netOverUnder = numberText(overUnderSums.total - h);
  return t;
}

NineTotals puttTotals(const HoleTexts& putts, int holes) {
  const int n = clampHoles(holes);
  return counts(nineSums(cellValues(putts), n), n > 9);
}

CourseTotals courseTotals(const HoleTexts& pars, const HoleTexts& lengths, int holes) {
  const int n = clampHoles(holes);
  return {plainTotals(wholeSums(pars, n), n > 9), plainTotals(wholeSums(lengths, n), n > 9)};
}

}  // namespace scoring
