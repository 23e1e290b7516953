/*
 * Translates between menu positions, codes and descriptions through one table, which has an entry
 * for each position except the separator's.
 */
#include "rules/green_in_regulation.h"

namespace rules {
namespace {

struct GirEntry {
  int position;
  const char* menuRow;
  const char* code;
  const char* description;
};

constexpr GirEntry kEntries[] = {
    {kGirYes, "Yes", "Y", "The green was reached with regulation."},
    {kGirNo, "No", "N", "The green was not reached within regulation."},
    {kGirNotKnown, "Not Known", "", "It is not known if the green was reached within regulation."},
};

const GirEntry& entryAt(int position) {
  for (const GirEntry& e : kEntries)
    if (e.position == position) return e;
  // Position 2 and those out of range end here, so Not Known must stay the third entry.
  return kEntries[2];
}

}  // namespace

QStringList girMenuRows() {
  // Four empty rows, 0 to 3; no entry fills row 2.
  QStringList rows(kGirNotKnown + 1);
  for (const GirEntry& e : kEntries) rows[e.position] = QString::fromLatin1(e.menuRow);
  return rows;
}

int girMenuPosition(const QString& code) {
  // The empty code is left out of the search, as the fallback already gives its position.
  for (const GirEntry& e : kEntries)
    if (e.position != kGirNotKnown && code.compare(QLatin1String(e.code), Qt::CaseInsensitive) == 0) return e.position;
  return kGirNotKnown;
}

QString girCode(int position) { return QString::fromLatin1(entryAt(position).code); }

QString girDescription(int position) { return QString::fromLatin1(entryAt(position).description); }

}  // namespace rules
