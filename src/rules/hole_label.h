#pragma once
// Labels of holes and sets of holes on printouts, summaries and statistics.
#include <QString>

namespace rules {

// "1st", "2nd", "3rd", then "4th" to "18th".
QString holeLabel(int hole);

inline const QString kOutLabel = QStringLiteral("Out");      // holes 1-9
inline const QString kInLabel = QStringLiteral("In");        // holes 10-18
inline const QString kTotalLabel = QStringLiteral("Total");  // every hole of the round

}  // namespace rules
