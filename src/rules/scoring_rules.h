#pragma once
// The scoring rules shared by the scorecard editor, the scorecard printout and
// the statistics: reading cell numbers, stroke-index validity, dealing the
// handicap as strokes received, adjusted par and Stableford points.
// Pure functions over plain values; hole h is element h - 1 of every array.
#include <QString>
#include <array>
#include <optional>

namespace scoring {

inline constexpr int kMaxHoles = 18;

using HoleTexts = std::array<QString, kMaxHoles>;
using HoleValues = std::array<double, kMaxHoles>;
using HoleCounts = std::array<int, kMaxHoles>;
using HolePoints = std::array<std::optional<int>, kMaxHoles>;

// The value of the text's leading number (leading blanks and a sign allowed,
// fraction and exponent read); empty or non-numeric text reads 0.
double cellValue(const QString& text);
HoleValues cellValues(const HoleTexts& texts);

// Whole part of a value, toward zero; saturates at the int range, NaN gives 0.
int wholeNumber(double value);
// The handicap of a cell or field as the whole number that is dealt.
int handicapValue(const QString& text);

// 9 when the course's nine-hole flag is exactly "9", else 18.
int holesOfCourse(const QString& nineHoleFlag);
// A hole count brought into 0..18 (callers pass 9 or 18).
int clampHoles(int holes);

// Every hole 1..holes has an index whose number is a whole number between 1
// and holes, and no two of these holes have the same number ("01" equals "1").
bool strokeIndexesValid(const HoleTexts& strokeIndexes, int holes);

// Strokes received per hole, dealt from the handicap in passes over holes
// 1..holes; see the definition for how odd indexes are handled. Holes after
// `holes` and every hole for a handicap of 0 or less receive none.
HoleCounts strokesReceived(int handicap, const HoleValues& strokeIndexes, int holes);

double adjustedPar(double par, int received);
// Adjusted par of holes 1..holes; 0 after them.
HoleValues adjustedPars(const HoleValues& pars, const HoleCounts& received, int holes);

// Points of one hole: 0 without strokes (0 or fewer), else by strokes minus
// adjusted par: 2 or more 0, 1 -> 1, 0 -> 2, -1 -> 3, -2 -> 4, -3 -> 5,
// -4 or less 6. A fractional difference between -4 and 2 has no points.
std::optional<int> stablefordPoints(double strokes, double adjustedPar);

// Out = holes 1-9, In = holes 10-18 when the course has more than nine holes
// (else 0), Total = Out + In.
struct NineSums {
  double out = 0;
  double in = 0;
  double total = 0;
};
NineSums nineSums(const HoleValues& values, int holes);
// Holes without points count 0.
NineSums nineSums(const HolePoints& points, int holes);

// The whole Stableford reckoning of one round.
struct StablefordCard {
  HoleCounts received{};
  HoleValues adjustedPar{};  // 0 after the course's holes
  HolePoints points{};       // empty after the course's holes
  NineSums adjustedParSums;
  NineSums pointsSums;
};
StablefordCard stablefordCard(const HoleValues& pars, const HoleValues& strokeIndexes, const HoleValues& strokes,
                              int handicap, int holes);

}  // namespace scoring
