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
  return nineHole ? QString() : holeSumText(texts, 10, scoring::kMaxHoles);
}

QString totalSumText(const QString& outText, const QString& inText) {
  return rules::realNumberText(rules::cellValue(inText) + rules::cellValue(outText));
}

bool strokeIndexAccepted(const QString& text, int holes) {
  if (text.isEmpty()) return true;
  const double value = rules::cellValue(text);
  return value >= 1 && value <= scoring::clampHoles(holes) && value == std::trunc(value);
}

}  // namespace course_editor
