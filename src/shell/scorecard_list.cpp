/*
 * Rebuilds the visible scorecard list from the store: filter the store rows, copy their cells,
 * fill the computed columns, sort, then choose a selection. Each visible row carries its store row
 * number in a cell, so the link back to the record survives sorting.
 */
#include "shell/scorecard_list.h"

#include "rules/number_text.h"
#include "shell/computed_columns.h"
#include "shell/row_order.h"
#include "store/records.h"

namespace shell {

QStringList initialScorecardListHeadings() {
  return {QStringLiteral("Player"), QStringLiteral("Date"), QStringLiteral("Course"), QStringLiteral("Total"),
          QStringLiteral("Net")};
}

std::vector<int> filteredScorecardRows(const platform::CellTable& scorecards, const platform::CellTable& courses,
                                       int selectedCourse) {
  std::vector<int> rows;
  const int n = scorecards.rowCount();
  if (selectedCourse == kAllRounds) {
    rows.resize(size_t(n));
    for (int i = 0; i < n; ++i) rows[size_t(i)] = i;
    return rows;
  }
  if (!courses.isValidRow(selectedCourse)) return rows;
  const QString name = courses.cell(selectedCourse, records::course::Name);
  for (int i = 0; i < n; ++i) {
    // Rounds refer to their course by name, not by index, so the match is on text; cellView is
    // compared in place for each row.
    if (scorecards.cellView(i, records::scorecard::Course).compare(name, Qt::CaseInsensitive) == 0) rows.push_back(i);
  }
  return rows;
}

void fillScorecardList(platform::CellTable& visible, const platform::CellTable& scorecards,
                       const std::vector<int>& storeRows) {
  namespace sc = records::scorecard;
  visible.removeAllRows();
  for (int r : storeRows) {
    // Row numbers that no longer exist in the store are skipped, so the list can end up shorter
    // than storeRows.
    if (!scorecards.isValidRow(r)) continue;
    visible.addRow(scorecards.cell(r, sc::Player));
    const int row = visible.lastIndex();
    visible.setCell(row, list_cell::StoreRow, QString::number(r));
    visible.setCell(row, list_cell::Date, scorecards.cell(r, sc::Date));
    visible.setCell(row, list_cell::Course, scorecards.cell(r, sc::Course));
  }
}

// With row 4 selected, a rebuild to 3 rows gives {0, 0}, and a rebuild to no rows gives {-1, 4},
// so the old number is kept for a later rebuild.
RowSelection selectionAfterRebuild(int currentlySelectedRow, int rowCount) {
  if (currentlySelectedRow >= 0 && currentlySelectedRow < rowCount) return {currentlySelectedRow, currentlySelectedRow};
  if (rowCount > 0) return {0, 0};
  return {-1, currentlySelectedRow};
}

int storeRowOf(const platform::CellTable& visible, int visibleRow, const platform::CellTable& scorecards) {
  if (!visible.isValidRow(visibleRow)) return -1;
  const int r = rules::cellWholeNumber(visible.cell(visibleRow, list_cell::StoreRow));
  return scorecards.isValidRow(r) ? r : -1;
}

ScorecardListRebuild rebuildScorecardList(platform::CellTable& visible, const platform::CellTable& scorecards,
                                          const platform::CellTable& courses,
                                          const preferences_file::PreferenceSet& settings, int selectedCourse,
                                          int currentlySelectedRow, const QDateTime& now) {
  // The order matters: the computed columns need the rows and their store row cells, and the sort
  // may run on a computed column. The selection keeps a row position, not a round, so the same
  // index can show another round afterwards.
  fillScorecardList(visible, scorecards, filteredScorecardRows(scorecards, courses, selectedCourse));
  fillComputedColumns(visible, scorecards, settings);
  sortScorecardList(visible, now);
  const int rows = visible.rowCount();
  return {selectionAfterRebuild(currentlySelectedRow, rows), selectedCourse != kAllRounds, rows > 0};
}

}  // namespace shell
