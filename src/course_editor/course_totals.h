#pragma once
// The course editor's par and length sums and its check of one stroke index.
#include <QString>

#include "rules/scoring_rules.h"

namespace course_editor {

// The sum of the leading numbers of holes first..last as decimal text
// ("0" when none holds a number).
QString holeSumText(const scoring::HoleTexts& texts, int first, int last);
// Out = holes 1-9.
inline QString outSumText(const scoring::HoleTexts& texts) { return holeSumText(texts, 1, 9); }
// In = holes 10-18; empty for a nine-hole course.
QString inSumText(const scoring::HoleTexts& texts, bool nineHole);
// Total = In + Out, read from the two sum texts.
QString totalSumText(const QString& outText, const QString& inText);

// An empty field passes; any other text must read as a whole number from 1
// to the course's number of holes.
bool strokeIndexAccepted(const QString& text, int holes);

inline const QString kStrokeIndexRangeMessage = QStringLiteral("Hole ratings must be between 1 and 18.");

}  // namespace course_editor
