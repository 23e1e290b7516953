#pragma once
// Background colours of the round summary grid against the course's pars.
#include <QColor>
#include <array>

#include "platform/cell_table.h"

namespace shell {

inline const QColor kRoundSummaryBase(230, 235, 255);
inline const QColor kUnderPar(180, 255, 180);
inline const QColor kOverPar(255, 180, 180);
inline const QColor kAtPar(255, 255, 255);

// What the painting of a cell works out from the lists: whether a round is
// shown with a course found by name (the first match, ignoring case), that
// course's pars (holes 1-18, Out, In, total) and the round's whole-number
// handicap.
struct RoundSummaryColouring {
  bool active = false;
  bool nineHole = false;
  std::array<int, 21> par{};
  bool hasHandicap = false;  // the visible row names an existing store row
  int handicap = 0;
};

RoundSummaryColouring roundSummaryColouring(const platform::CellTable& grid, const platform::CellTable& visible,
                                            int selectedRow, const platform::CellTable& courses,
                                            const platform::CellTable& scorecards);

struct RoundSummaryCellPaint {
  QColor colour;
  // The round's course has nine holes and the "In" label (row 1, column 0)
  // still has its text: the painter empties it.
  bool emptyInLabel = false;
};

// The fill of cell (row, column): the base colour, or for a stroke, sum or
// net cell with text the under, over or at par colour.
RoundSummaryCellPaint roundSummaryCellPaint(const RoundSummaryColouring& colouring, const platform::CellTable& grid,
                                            int row, int column);

// Both steps in one, for a single cell.
RoundSummaryCellPaint roundSummaryCellPaint(const platform::CellTable& grid, int row, int column,
                                            const platform::CellTable& visible, int selectedRow,
                                            const platform::CellTable& courses, const platform::CellTable& scorecards);

}  // namespace shell
