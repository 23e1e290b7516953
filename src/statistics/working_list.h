#pragma once
// The statistics working list: one row per round that passes the filters, a
// scorecard record with "Out" (column 14), "In" (column 24) and "Total"
// (column 25) put in, so that record cells 14-22 sit one column later and
// cells 23-107 three columns later.

namespace statistics {

inline constexpr int kWorkingListColumns = 111;
inline constexpr int kOutColumn = 14;
inline constexpr int kInColumn = 24;
inline constexpr int kTotalColumn = 25;

// The working-list column of a scorecard record cell (0..107).
constexpr int workingColumnOfCell(int cell) { return cell < 14 ? cell : cell < 23 ? cell + 1 : cell + 3; }
// The record cell a working-list column copies; -1 for Out, In and Total.
constexpr int cellOfWorkingColumn(int column) {
  if (column == kOutColumn || column == kInColumn || column == kTotalColumn) return -1;
  return column < kOutColumn ? column : column < kInColumn ? column - 1 : column - 3;
}

namespace wl {
inline constexpr int Course = 0;
inline constexpr int Date = 1;
inline constexpr int Player = 2;
inline constexpr int Tournament = 3;
inline constexpr int Handicap = 4;
constexpr int strokes(int hole) { return workingColumnOfCell(4 + hole); }
constexpr int comment(int hole) { return workingColumnOfCell(22 + hole); }
constexpr int putts(int hole) { return workingColumnOfCell(43 + hole); }
constexpr int gir(int hole) { return workingColumnOfCell(61 + hole); }
constexpr int teeShot(int hole) { return workingColumnOfCell(79 + hole); }
inline constexpr int PartRound = workingColumnOfCell(98);
inline constexpr int RoundType = workingColumnOfCell(99);
constexpr int weather(int flag) { return workingColumnOfCell(100 + flag); }  // flag 0..7
}  // namespace wl

}  // namespace statistics
