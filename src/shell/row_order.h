#pragma once
// Sort order of the visible scorecard list: the Date column by date, the
// number columns (Total, Net, H/cap, Out, In) by value, the others as text.
#include <QDateTime>
#include <QString>

#include "platform/cell_table.h"
#include "store/preferences_file.h"

namespace shell {

// Writes the date sort key of every row into its cell 100: the seconds of
// the date its Date cell reads as, else those of `now`.
void writeDateSortKeys(platform::CellTable& visible, const QDateTime& now);

// True when the column shows numbers: Total (3) and the Net, H/cap, Out and
// In positions, unless a later text column was placed over it.
bool isNumberColumn(int column, const prefsfile::PreferenceSet& settings);

// The row comparison hook: column 1 by the keys in cell 100, number columns
// by value (empty cells first); false for the other columns (text order).
bool compareScorecardRows(const platform::CellTable& visible, const prefsfile::PreferenceSet& settings, int a, int b,
                          int column, int& result);

// Installs compareScorecardRows as the table's hook (with a copy of the
// column positions and a reference to the table itself), writes the date keys
// when the sorted column is the Date column, and sorts by the table's sorted
// column and direction. Every sort of the list goes through here, header
// presses included, so that the date keys and positions are fresh.
void sortScorecardList(platform::CellTable& visible, const prefsfile::PreferenceSet& settings,
                       const QDateTime& now = QDateTime::currentDateTime());

}  // namespace shell
