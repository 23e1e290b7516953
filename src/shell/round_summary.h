#pragma once
// The round summary grid: the selected scorecard's strokes, sums and net.
#include "platform/cell_table.h"

namespace shell {

inline constexpr int kRoundSummaryColumns = 12;

// Rebuilds the grid (a table of 12 columns) for visible row `selectedRow`:
//   row 0: "Out", strokes of holes 1-9, Out sum, empty
//   row 1: "In", strokes of holes 10-18, In sum, "(" + handicap + ")"
//   row 2: " ", empty, Total, Net
// Strokes are copied as stored; a sum is written only when above 0, the net
// only when the total is. With no such visible row, or a cell 99 that names
// no store row, the grid is left without rows. Returns whether it has rows.
bool fillRoundSummary(platform::CellTable& grid, const platform::CellTable& visible, int selectedRow,
                      const platform::CellTable& scorecards);

// The cells shown bold: the labels "Out" and "In", the sums, the handicap and
// the net. Every column is centred.
bool isRoundSummaryBoldCell(int row, int column);

}  // namespace shell
