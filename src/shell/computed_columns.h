#pragma once
// The computed columns of the visible scorecard list: Total and the optional
// columns at the positions the settings give.
#include <QString>
#include <array>
#include <vector>

#include "platform/cell_table.h"
#include "store/preference_settings.h"
#include "store/preferences_file.h"

namespace shell {

// Cells of a visible scorecard list row.
namespace list_cell {
inline constexpr int Player = 0;
inline constexpr int Date = 1;
inline constexpr int Course = 2;
inline constexpr int Total = 3;
inline constexpr int StoreRow = 99;
inline constexpr int DateSortKey = 100;
}  // namespace list_cell

// In the order of preferences_file::kListColumns.
enum class ComputedColumn { Net, Handicap, Out, In, PartRound, Stableford, Tournament };
inline constexpr int kComputedColumnCount = int(preferences_file::kListColumns.size());

// The seven positions in the order of preferences_file::kListColumns.
std::array<int, kComputedColumnCount> columnPositions(const preferences_file::PreferenceSet& settings);
// A position that shows its column: not 0, not negative, and not one of the
// hidden store-row and date-key cells (99, 100), which are never overwritten.
bool isShownPosition(int position);

struct ColumnPlacement {
  ComputedColumn kind;
  int column;
  QString heading;  // "Net", "H/cap", "Out", "In", "Part Rd", "S/ford", "Tournament"
};

// The optional columns that are shown, in the order they are written; of two
// at the same column the later one is what shows.
std::vector<ColumnPlacement> shownComputedColumns(const preferences_file::PreferenceSet& settings);

// Writes Total (cell 3) and every shown optional column of each row from the
// record its cell 99 names. Rows whose cell 99 names no store row are left as
// they are. Adds no rows and sets no headings.
void fillComputedColumns(platform::CellTable& visible, const platform::CellTable& scorecards,
                         const preferences_file::PreferenceSet& settings);

}  // namespace shell
