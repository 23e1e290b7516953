#include "rules/scoring_rules.h"

#include "rules/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace scoring {

// One reading of numbers for the whole program.
double cellValue(const QString& text) { return rules::cellValue(text); }

HoleValues cellValues(const HoleTexts& texts) {
  HoleValues values{};
  for (int h = 0; h < kMaxHoles; ++h) values[h] = cellValue(texts[h]);
  return values;
}

int wholeNumber(double value) { return rules::wholeNumber(value); }

int handicapValue(const QString& text) { return wholeNumber(cellValue(text)); }

int holesOfCourse(const QString& nineHoleFlag) { return nineHoleFlag == QStringLiteral("9") ? 9 : kMaxHoles; }

int clampHoles(int holes) { return std::clamp(holes, 0, kMaxHoles); }

bool strokeIndexesValid(const HoleTexts& strokeIndexes, int holes) {
  const int n = clampHoles(holes);
  std::set<double> seen;
  for (int h = 0; h < n; ++h) {
    const double index = cellValue(strokeIndexes[h]);
    if (index < 1 || index > n || index != std::trunc(index)) return false;
    if (!seen.insert(index).second) return false;
  }
  return true;
}

// Each pass gives one stroke to every hole whose index is at most the
// handicap remaining when the pass began; an index that reads 0 (empty)
// or less therefore qualifies in every pass. Two guards keep the dealing
// sound for indexes that are not 1..N once each:
// - a pass that would give more strokes than remain gives them only to its
//   holes of lowest index (ties in hole order), so the total never exceeds
//   the handicap;
// - a pass that would give no stroke ends the dealing; the handicap left
//   over is dropped.
// Runs of identical passes are dealt at once, so a huge handicap from a
// stored cell costs no more than a small one.
HoleCounts strokesReceived(int handicap, const HoleValues& strokeIndexes, int holes) {
  HoleCounts received{};
  const int n = clampHoles(holes);
  long long remaining = handicap;
  std::vector<int> pass;
  while (remaining > 0) {
    pass.clear();
    double highest = -std::numeric_limits<double>::infinity();
    for (int h = 0; h < n; ++h) {
      if (strokeIndexes[h] <= double(remaining)) {
        pass.push_back(h);
        highest = std::max(highest, strokeIndexes[h]);
      }
    }
    const long long given = static_cast<long long>(pass.size());
    if (given == 0) break;
    if (given > remaining) {
      std::stable_sort(pass.begin(), pass.end(), [&](int a, int b) { return strokeIndexes[a] < strokeIndexes[b]; });
      for (long long i = 0; i < remaining; ++i) ++received[pass[i]];
      break;
    }
    // The same holes qualify, each pass in full, while the remaining
    // handicap is at least both their highest index and their count.
    const long long floor = std::max(static_cast<long long>(std::ceil(std::max(highest, 0.0))), given);
    const long long passes = (remaining - floor) / given + 1;
    for (int h : pass) received[h] += int(passes);
    remaining -= passes * given;
  }
  return received;
}

double adjustedPar(double par, int received) { return par + received; }

HoleValues adjustedPars(const HoleValues& pars, const HoleCounts& received, int holes) {
  HoleValues adjusted{};
  const int n = clampHoles(holes);
  for (int h = 0; h < n; ++h) adjusted[h] = adjustedPar(pars[h], received[h]);
  return adjusted;
}

std::optional<int> stablefordPoints(double strokes, double adjustedPar) {
  if (!(strokes > 0)) return 0;
  const double difference = strokes - adjustedPar;
  if (difference >= 2) return 0;
  if (difference <= -4) return 6;
  if (difference != std::trunc(difference)) return std::nullopt;
  return 2 - int(difference);
}

NineSums nineSums(const HoleValues& values, int holes) {
  NineSums sums;
  const int n = clampHoles(holes);
  for (int h = 0; h < std::min(n, 9); ++h) sums.out += values[h];
  if (n > 9)
    for (int h = 9; h < n; ++h) sums.in += values[h];
  sums.total = sums.out + sums.in;
  return sums;
}

NineSums nineSums(const HolePoints& points, int holes) {
  HoleValues values{};
  for (int h = 0; h < kMaxHoles; ++h) values[h] = points[h].value_or(0);
  return nineSums(values, holes);
}

StablefordCard stablefordCard(const HoleValues& pars, const HoleValues& strokeIndexes, const HoleValues& strokes,
                              int handicap, int holes) {
  StablefordCard card;
  const int n = clampHoles(holes);
  card.received = strokesReceived(handicap, strokeIndexes, n);
  card.adjustedPar = adjustedPars(pars, card.received, n);
  for (int h = 0; h < n; ++h) card.points[h] = stablefordPoints(strokes[h], card.adjustedPar[h]);
  card.adjustedParSums = nineSums(card.adjustedPar, n);
  card.pointsSums = nineSums(card.points, n);
  return card;
}

}  // namespace scoring
