/*
 * The three irregular ordinals are spelled out; other numbers gain "th", which fits through 20.
 */
#include "rules/hole_label.h"

namespace rules {

QString holeLabel(int hole) {
  switch (hole) {
    case 1: return QStringLiteral("1st");
    case 2: return QStringLiteral("2nd");
    case 3: return QStringLiteral("3rd");
    default: return QString::number(hole) + QStringLiteral("th");
  }
}

}  // namespace rules
