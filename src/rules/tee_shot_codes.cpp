/*
 * Translates between tee-shot codes, menu positions and menu texts through one constant table.
 * Searches by code ignore case; searches by position share a helper that gives null for
 * separators. A separate pass rewrites older codes in the scorecard cells. The table lacks some of
 * those, so "Y" reads as Not Known until that pass has run.
 */
#include "rules/tee_shot_codes.h"

#include "platform/cell_table.h"
#include "store/records.h"

namespace rules {
namespace {

struct TeeShotEntry {
  int position;
  const char* code;
  const char* editorText;
  const char* preferencesText;
};

// Positions skip the separators, so an entry's array index is not its menu position: "RL" is
// element 3 but position 4.
constexpr TeeShotEntry kEntries[] = {
    {0, "F", "Fairway", "Fairway"},
    {1, "Fr", "Fringe", "Fringe"},
    {2, "Gr", "Green", "Green"},
    {4, "RL", "Rough (Left)", "Rough (Left)"},
    {5, "RR", "Rough (Right)", "Rough (Right)"},
    {6, "RO", "Rough (Other / Not Known)", "Rough (Other / Not Known)"},
    {8, "B", "Bunker", "Bunker"},
    {9, "W", "Water Hazard", "Water Hazard"},
    {11, "P", "Penalty Shot", "Penalty"},
    {13, "", "Not Known", "Not Known"},
};

// The codes are ASCII letters; other texts take the full Unicode comparison.
bool equalIgnoringCase(QStringView text, const char* code) {
  const auto upper = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c; };
  qsizetype i = 0;
  for (; code[i] != 0; ++i) {
    if (i >= text.size()) return false;
    const char16_t c = text[i].unicode();
    if (c >= 128) return text.compare(QLatin1String(code), Qt::CaseInsensitive) == 0;
    if (upper(c) != upper(char16_t(code[i]))) return false;
  }
  // Text left over after the code means no match, which keeps "Fr" from matching "F".
  return i == text.size();
}

const TeeShotEntry* entryAt(int position) {
  for (const TeeShotEntry& e : kEntries)
    if (e.position == position) return &e;
  return nullptr;
}

}  // namespace

int getTeeShotMenuValue(QStringView code) {
  if (code.isEmpty() || code.size() > 2) return kTeeShotNotKnown;  // every code has one or two letters
  for (const TeeShotEntry& e : kEntries) {
    if (e.position != kTeeShotNotKnown && equalIgnoringCase(code, e.code)) return e.position;
  }
  return kTeeShotNotKnown;
}

QString getTeeShotLettersFromMenuValue(int position) {
  const TeeShotEntry* e = entryAt(position);
  return e ? QString::fromLatin1(e->code) : QString();
}

QString teeShotMenuText(int position, TeeShotMenu menu) {
  const TeeShotEntry* e = entryAt(position);
  if (!e) return QString();
  return QString::fromLatin1(menu == TeeShotMenu::ScorecardEditor ? e->editorText : e->preferencesText);
}

namespace {
// The current code an older one is written as; null for a code that stays.
const char* rewrittenCode(QStringView code) {
  // No rewrite yields a text that a later run would change again, so repeating the update is
  // harmless.
  static const struct {
    const char* older;
    const char* current;
  } kRewrites[] = {{"Y", "F"}, {"FR", "Fr"}, {"G", "Gr"}, {"N", "RO"}};
  for (const auto& r : kRewrites)
    if (equalIgnoringCase(code, r.older)) return r.current;
  return nullptr;
}
}  // namespace

void updateTeeShotInformation(platform::CellTable& scorecards) {
  for (int row = 0; row < scorecards.rowCount(); ++row) {
    for (int hole = 1; hole <= records::kHoles; ++hole) {
      const int column = records::scorecard::fairway(hole);
      const char* current = rewrittenCode(scorecards.cellView(row, column));
      // The match ignores case, so a cell already holding "Fr" also matches "FR"; this exact
      // comparison spares it a needless write, while "fr" is still corrected.
      if (current && scorecards.cellView(row, column) != QLatin1String(current))
        scorecards.setCell(row, column, QString::fromLatin1(current));
    }
  }
}

}  // namespace rules
