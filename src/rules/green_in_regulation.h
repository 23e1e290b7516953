#pragma once
// Green-in-regulation codes as the scorecards keep them ("Y", "N"; empty
// when not known) and the positions of the menus that choose them:
// 0 Yes, 1 No, 3 Not Known; 2 is a separator.
#include <QString>
#include <QStringList>

namespace rules {

inline constexpr int kGirYes = 0;
inline constexpr int kGirNo = 1;
inline constexpr int kGirNotKnown = 3;

// The menu's rows by position; the separator's is empty.
QStringList girMenuRows();
// The position of a code: "Y" 0, "N" 1 (ignoring case), any other text 3.
int girMenuPosition(const QString& code);
// The code of a position: 0 "Y", 1 "N", any other the empty text.
QString girCode(int position);
// What a position says about the green; any other than 0 and 1 says it is
// not known.
QString girDescription(int position);

}  // namespace rules
