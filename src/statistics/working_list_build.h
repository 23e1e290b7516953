#pragma once
// Filling the working list from the store, its headings and widths, its row
// tint and its sort by date.
#include <QColor>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace platform {
class CellTable;
}

namespace statistics {

// Columns 0-25 are shown; 3 and 4 have no width and no heading.
inline constexpr int kWorkingListShownColumns = 26;
inline constexpr char kWorkingListWidths[] =
    "98,74,52,0,0,25,25,25,25,25,25,25,25,25,28,25,25,25,25,25,25,25,25,25,28,35";
// The heading of a shown column: "Course", "Date", "Player", "1".."9", "Out",
// "10".."18", "In", "Total"; empty for columns 3 and 4.
QString workingListHeading(int column);
// Strokes, Out, In and Total are centred.
constexpr bool isCentredColumn(int column) { return column >= 5 && column <= 25; }
// Dates, strokes, Out, In and Total are never elided: their columns widen
// beyond the widths above to show every cell whole.
constexpr bool isShownWholeColumn(int column) { return column == 1 || isCentredColumn(column); }
// The background of a row: even rows are tinted, odd rows keep the list's own.
std::optional<QColor> workingListRowTint(int row);

// Empties the working list and fills it with one row per stored scorecard,
// in store order, with Out, In and Total summed from the copied strokes.
void generateScorecardSummary(const platform::CellTable& scorecards, platform::CellTable& workingList);
// The same for the stored scorecards of `rows` only, in that order.
void fillWorkingList(const platform::CellTable& scorecards, const std::vector<int>& rows,
                     platform::CellTable& workingList);

// Hidden column holding a row's date as total seconds, written by the date sort.
inline constexpr int kDateSortKeyColumn = 111;

// Sorts the working list by a column in that column's direction, stably. By
// "Date" the rows go by the dates their texts read as; a text that reads as
// no date sorts as `now`. Each row's key is worked out once, with one `now`,
// and kept in the hidden key column. Other columns take the list's own
// order of cells: numbers by value, then texts, then empty cells.
void sortWorkingList(platform::CellTable& workingList, int column, const QDateTime& now);

}  // namespace statistics
