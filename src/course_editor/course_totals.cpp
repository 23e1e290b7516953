#include "course_editor/course_totals.h"

#include <cmath>

#include "shell/number_text.h"

namespace course_editor {

QString holeSumText(const scoring::HoleTexts& texts, int first, int last) {
  double sum = 0;
  for (int h = first; h <= last; ++h) sum += shell::cellValue(texts[h - 1]);
  return shell::realNumberText(sum);
}

QString inSumText(const scoring::HoleTexts& texts, bool nineHole) {
  return nineHole ? QString() : holeSumText(texts, 10, scoring::kMaxHoles);
}

QString totalSumText(const QString& outText, const QString& inText) {
  return shell::realNumberText(shell::cellValue(inText) + shell::cellValue(outText));
}

bool strokeIndexAccepted(const QString& text, int holes) {
  if (text.isEmpty()) return true;
  const double value = shell::cellValue(text);
  return value >= 1 && value <= scoring::clampHoles(holes) && value == std::trunc(value);
}

}  // namespace course_editor
