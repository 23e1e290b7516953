#pragma once
// Sort order of the visible scorecard list: the Date column by date, the
// others in the list's own order of cells.
#include <QDateTime>
#include <QString>

#include "platform/cell_table.h"

namespace shell {

// Writes the date sort key of every row into its cell 100: the seconds of
// the date its Date cell reads as, else those of `now`.
void writeDateSortKeys(platform::CellTable& visible, const QDateTime& now);

// The row comparison hook: the Date column by the keys in cell 100; false
// for the other columns, which take the list's own order of cells (numbers by
// value, then texts, then empty cells).
bool compareScorecardRows(const platform::CellTable& visible, int a, int b, int column, int& result);

// Installs compareScorecardRows as the table's hook (with a reference to the
// table itself), writes the date keys when the sorted column is the Date
// column, and sorts by the table's sorted column and direction. Every sort of
// the list goes through here, header presses included, so that the date keys
// are fresh.
void sortScorecardList(platform::CellTable& visible, const QDateTime& now = QDateTime::currentDateTime());

}  // namespace shell
