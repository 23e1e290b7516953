#pragma once
#include <QString>

#include "platform/dates.h"

namespace platform {
class CellTable;
}

namespace rules {

// Tee-shot codes ("F", "Fr", "Gr", "RL", "RR", "RO", "B", "W", "P"; empty for
// a tee shot not recorded) and the positions of the tee-shot menus:
// 0 Fairway, 1 Fringe, 2 Green, 4 Rough (Left), 5 Rough (Right),
// 6 Rough (Other / Not Known), 8 Bunker, 9 Water Hazard, 11 Penalty,
// 13 Not Known; 3, 7, 10 and 12 are separators.
inline constexpr int kTeeShotMenuSize = 14;
inline constexpr int kTeeShotNotKnown = 13;

// The menu position of a code, compared whole and ignoring case; any other
// text, the empty one included, gives 13.
int getTeeShotMenuValue(QStringView code);
// The code of a menu position; separators, 13 and any other number give the
// empty text.
QString getTeeShotLettersFromMenuValue(int position);

enum class TeeShotMenu { ScorecardEditor, Preferences };
// The text of a menu entry; the empty text for separators and other numbers.
QString teeShotMenuText(int position, TeeShotMenu menu);

// Rewrites the older codes in the tee-shot cells (79 + hole) of every
// scorecard row, ignoring case: "Y" -> "F", "FR" -> "Fr", "G" -> "Gr",
// "N" -> "RO"; no other cell or text is touched.
void updateTeeShotInformation(platform::CellTable& scorecards);

// SQL date check (YYYY-MM-DD form), shared with the platform date parser.
using platform::isSqlDate;

}  // namespace rules
