#pragma once
// The visible scorecard list rebuilt from the store for the course filter.
#include <QDateTime>
#include <QStringList>
#include <vector>

#include "platform/cell_table.h"
#include "store/preferences_file.h"

namespace shell {

inline constexpr int kAllRounds = -1;

// Headings of the first five columns when the list is created.
QStringList initialScorecardListHeadings();  // "Player", "Date", "Course", "Total", "Net"

// Store rows the filter lists, in store order: every row for kAllRounds, else
// the rows whose course text equals that course's name ignoring case. A
// course index that names no row of `courses` lists nothing.
std::vector<int> filteredScorecardRows(const platform::CellTable& scorecards, const platform::CellTable& courses,
                                       int selectedCourse);

// Replaces every row of the visible list with one per store row: Player,
// Date and Course copied from the record, cell 99 the store row.
void fillScorecardList(platform::CellTable& visible, const platform::CellTable& scorecards,
                       const std::vector<int>& storeRows);

// The row to select after a rebuild of `rowCount` rows: the selected row when
// it still exists, else row 0 (which then becomes the selected row); with no
// rows nothing is selected and the selected row keeps its value.
struct RowSelection {
  int selectRow;             // -1: select nothing
  int currentlySelectedRow;  // the new selectedRow
};
RowSelection selectionAfterRebuild(int currentlySelectedRow, int rowCount);

// The store row of a visible row (its cell 99), -1 when the visible row or
// the store row it names does not exist.
int storeRowOf(const platform::CellTable& visible, int visibleRow, const platform::CellTable& scorecards);

struct ScorecardListRebuild {
  RowSelection selection;
  bool courseChosen;  // editCourseButton_, deleteCourseButton_ enabled
  bool hasRows;       // editScorecardButton_, deleteScorecardButton_, printScorecardButton_ enabled
};

// The window-free part of filterRounds: refills the list for the filter,
// computes its columns, sorts it (Date by date, numbers by value) and works
// out the selection. The course summary does not depend on the order and can
// be computed after this. `now` is the date of undated rows in a date sort.
ScorecardListRebuild rebuildScorecardList(platform::CellTable& visible, const platform::CellTable& scorecards,
                                          const platform::CellTable& courses,
                                          const preferences_file::PreferenceSet& settings, int selectedCourse,
                                          int currentlySelectedRow,
                                          const QDateTime& now = QDateTime::currentDateTime());

}  // namespace shell
