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

// The refusal of an index outside the course's holes: "... between 1 and 9."
// on a nine-hole course.
QString strokeIndexRangeMessage(int holes);
inline const QString kStrokeIndexRepeatedMessage = QStringLiteral("Each hole must have a rating of its own.");

// The first of holes 1..holes whose index the scorecard editor would refuse:
// one outside the holes, or the number of an earlier hole. Empty fields pass.
struct StrokeIndexFault {
  int hole = 0;  // 0 when every index passes
  bool repeated = false;
};
StrokeIndexFault firstStrokeIndexFault(const scoring::HoleTexts& strokeIndexes, int holes);

}  // namespace course_editor
