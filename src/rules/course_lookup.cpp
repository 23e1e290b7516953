/*
 * Finds courses by name ignoring case, either by scanning the list or through hashes built
 * beforehand. CourseFactsTable copies what it needs in its constructor, so a later change to the
 * course list shows only in a newly built table.
 */
#include "rules/course_lookup.h"

#include "platform/cell_table.h"
#include "rules/number_text.h"
#include "store/records.h"

namespace rules {

int courseRowNamed(const platform::CellTable& courses, const QString& name) {
  if (name.isEmpty()) return -1;
  for (int row = 0; row < courses.rowCount(); ++row)
    if (courses.cell(row, records::course::Name).compare(name, Qt::CaseInsensitive) == 0) return row;
  return -1;
}

CourseFactsTable::CourseFactsTable(const platform::CellTable& courses) {
  namespace c = records::course;
  // Slot 0 keeps its defaults and stands for no course; of() falls back on it.
  facts_.emplace_back();
  for (int row = 0; row < courses.rowCount(); ++row) {
    const QString name = courses.cell(row, c::Name);
    if (name.isEmpty()) continue;
    const QString folded = name.toCaseFolded();
    const bool nineHole = courses.cell(row, c::NineHole) == QLatin1String("9");
    // Rows "Links" without the flag and "LINKS" with "9" share one entry: the numbers of "Links",
    // with nineHole true.
    if (auto earlier = byFoldedName_.constFind(folded); earlier != byFoldedName_.constEnd()) {
      // The first course of the name holds the numbers; any of them makes it nine-hole.
      facts_[size_t(*earlier)].nineHole |= nineHole;
      continue;
    }
    CourseFacts facts;
    facts.nineHole = nineHole;
    for (int h = 1; h <= 18; ++h) {
      facts.par[size_t(h - 1)] = cellWholeNumber(courses.cell(row, c::par(h)));
      facts.strokeIndex[size_t(h - 1)] = cellWholeNumber(courses.cell(row, c::strokeIndex(h)));
    }
    // Taken before the push, the size is the index the entry is about to get: 1 for the first
    // course.
    byFoldedName_.insert(folded, int(facts_.size()));
    facts_.push_back(facts);
  }
  // A later course's own text finds the first course of its folded name.
  for (int row = 0; row < courses.rowCount(); ++row) {
    const QString name = courses.cell(row, c::Name);
    if (!name.isEmpty()) byName_.insert(name, byFoldedName_.value(name.toCaseFolded()));
  }
}

// The reference points into this table and must not outlive it.
const CourseFacts& CourseFactsTable::of(const QString& name) const {
  if (name.isEmpty()) return facts_[0];
  // A name spelled as in the list is found without the cost of case folding.
  auto found = byName_.constFind(name);
  if (found != byName_.constEnd()) return facts_[size_t(*found)];
  return facts_[size_t(byFoldedName_.value(name.toCaseFolded(), 0))];
}

}  // namespace rules
