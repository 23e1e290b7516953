/*
 * Adds up hole texts for the totals and finds the first stroke index that cannot be stored. Sums
 * go back to text, so the total is worked out from the displayed Out and In texts rather than from
 * the holes again. Both stroke index checks limit the hole count with clampHoles(), which also
 * keeps the table of used numbers within its bounds.
 */
#include "course_editor/course_totals.h"

#include <cmath>

#include "rules/number_text.h"

namespace course_editor {

QString holeSumText(const scoring::HoleTexts& texts, int first, int last) {
  double sum = 0;
  for (int h = first; h <= last; ++h) sum += rules::cellValue(texts[h - 1]);
  return rules::realNumberText(sum);
}

QString inSumText(const scoring::HoleTexts& texts, bool nineHole) {
  // The text is empty rather than "0", so a nine-hole course shows no back-nine sum.
  return nineHole ? QString() : holeSumText(texts, 10, scoring::kMaxHoles);
}

QString totalSumText(const QString& outText, const QString& inText) {
  return rules::realNumberText(rules::cellValue(inText) + rules::cellValue(outText));
}

bool strokeIndexAccepted(const QString& text, int holes) {
  if (text.isEmpty()) return true;
  const double value = rules::cellValue(text);
  // With 9 holes "9" passes, while "10" fails the range and "4.5" fails the whole-number test.
  return value >= 1 && value <= scoring::clampHoles(holes) && value == std::trunc(value);
}

QString strokeIndexRangeMessage(int holes) {
  return QStringLiteral("Hole ratings must be between 1 and %1.").arg(scoring::clampHoles(holes));
}

StrokeIndexFault firstStrokeIndexFault(const scoring::HoleTexts& strokeIndexes, int holes) {
  holes = scoring::clampHoles(holes);
  // One element more than the holes lets a stroke index serve directly as the subscript; element 0
  // stays unused.
  std::array<bool, scoring::kMaxHoles + 1> taken{};
  for (int h = 1; h <= holes; ++h) {
    const QString& text = strokeIndexes[size_t(h - 1)];
    if (text.isEmpty()) continue;
    // This must come before the lookup below, because only an accepted text is sure to give a
    // subscript from 1 to holes.
    if (!strokeIndexAccepted(text, holes)) return {h, false};
    bool& seen = taken[size_t(rules::cellWholeNumber(text))];
    // The later hole is reported: "3", "5", "3" gives hole 3 as repeated, not hole 1.
    if (seen) return {h, true};
    seen = true;
  }
  return {};
}

}  // namespace course_editor
