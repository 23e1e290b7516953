#pragma once
// The derived totals of a scorecard as the editor shows them: over/under of
// every hole, Out/In/Total of strokes, putts, over/under, par and length, and
// the net score. Computed from the field texts, never stored.
#include <QString>

#include "rules/scoring_rules.h"

namespace scoring {

// Plain decimal text of a number: whole numbers as digits, a minus sign
// before a negative one, no plus sign.
QString numberText(double value);
// Text of a strokes or putts total: empty for 0.
QString countText(double value);
// Text of an over/under value: "+" before a positive one, "0" for 0.
QString overUnderText(double value);

struct NineTotals {
  QString out;
  QString in;  // empty on a nine-hole course
  QString total;
};

struct StrokeTotals {
  HoleTexts overUnder;  // every hole, also those the course lacks
  NineTotals strokes;
  NineTotals overUnderSums;
  QString netScore;      // strokes total minus handicap
  QString netOverUnder;  // over/under total minus handicap, no "+"
};

// Strokes, pars and handicap as their fields hold them; holes is 9 or 18.
StrokeTotals strokeTotals(const HoleTexts& strokes, const HoleTexts& pars, const QString& handicap, int holes);

// Putts of the shown holes only: In stays empty on a nine-hole course.
NineTotals puttTotals(const HoleTexts& putts, int holes);

struct CourseTotals {
  NineTotals par;
  NineTotals length;
};

// Whole-number sums of the course's holes; 0 is shown as "0".
CourseTotals courseTotals(const HoleTexts& pars, const HoleTexts& lengths, int holes);

}  // namespace scoring
