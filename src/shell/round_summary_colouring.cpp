/*
 * Works out the fill colours of the round summary grid in two steps. The first gathers the pars
 * and handicap that belong to the selected visible row, and the second compares one cell's figure
 * with its par. The gathered values do not depend on the cell, so one set can serve a whole
 * repaint; the last overload gathers them again for its single cell.
 */
#include "shell/round_summary_colouring.h"

#include "rules/course_lookup.h"
#include "rules/number_text.h"
#include "shell/computed_columns.h"
#include "shell/scorecard_list.h"
#include "store/records.h"

namespace shell {

RoundSummaryColouring roundSummaryColouring(const platform::CellTable& grid, const platform::CellTable& visible,
                                            int selectedRow, const platform::CellTable& courses,
                                            const platform::CellTable& scorecards) {
  namespace co = records::course;
  // Every early return hands this back with active still false, which makes the paint step answer
  // with the plain base colour.
  RoundSummaryColouring c;
  if (!visible.isValidRow(selectedRow) || courses.rowCount() == 0 || grid.rowCount() == 0 ||
      visible.cell(selectedRow, list_cell::Total).isEmpty())
    return c;

  const QString courseName = visible.cell(selectedRow, list_cell::Course);
  const int course = rules::courseRowNamed(courses, courseName);
  if (course < 0) return c;

  c.active = true;
  c.nineHole = courses.cell(course, co::NineHole) == QLatin1String("9");
  double outPar = 0.0;
  double inPar = 0.0;
  for (int hole = 1; hole <= 18; ++hole) {
    const double value = rules::cellValue(courses.cell(course, co::par(hole)));
    c.par[size_t(hole - 1)] = rules::wholeNumber(value);
    (hole <= 9 ? outPar : inPar) += value;
  }
  // Out and In round the sum of the unrounded hole values, while the total adds the two rounded
  // sums and so agrees with them.
  c.par[18] = rules::wholeNumber(outPar);
  c.par[19] = rules::wholeNumber(inPar);
  c.par[20] = rules::wholeNumber(double(c.par[18]) + c.par[19]);

  if (const int r = storeRowOf(visible, selectedRow, scorecards); r >= 0) {
    c.hasHandicap = true;
    c.handicap = rules::cellWholeNumber(scorecards.cell(r, records::scorecard::Handicap));
  }
  return c;
}

RoundSummaryCellPaint roundSummaryCellPaint(const RoundSummaryColouring& c, const platform::CellTable& grid, int row,
                                            int column) {
  RoundSummaryCellPaint paint{kRoundSummaryBase, false};
  if (!c.active) return paint;
  paint.emptyInLabel = c.nineHole && !grid.cell(1, 0).isEmpty();

  const QString text = grid.cell(row, column);
  if (text.isEmpty()) return paint;
  double figure = 0.0;
  int par = 0;
  if ((row == 0 || row == 1) && column >= 1 && column <= 9) {
    figure = rules::cellValue(text);
    // Row 0 columns 1-9 map to elements 0-8, row 1 columns 1-9 to elements 9-17.
    par = c.par[size_t(row == 0 ? column - 1 : column + 8)];
  } else if (row >= 0 && row <= 2 && column == 10) {
    figure = rules::cellValue(text);
    par = c.par[size_t(18 + row)];
  } else if (row == 2 && column == 11 && c.hasHandicap) {
    // The net is recomputed from the total, not read from its cell: total 90 with handicap 18
    // gives 72, at par on a par 72 course.
    figure = rules::cellValue(grid.cell(2, 10)) - c.handicap;
    par = c.par[20];
  } else {
    return paint;
  }
  // A NaN figure would match none of the three tests and keep the base colour.
  if (figure < par)
    paint.colour = kUnderPar;
  else if (par < figure)
    paint.colour = kOverPar;
  else if (figure == par)
    paint.colour = kAtPar;
  return paint;
}

RoundSummaryCellPaint roundSummaryCellPaint(const platform::CellTable& grid, int row, int column,
                                            const platform::CellTable& visible, int selectedRow,
                                            const platform::CellTable& courses, const platform::CellTable& scorecards) {
  return roundSummaryCellPaint(roundSummaryColouring(grid, visible, selectedRow, courses, scorecards), grid, row,
                               column);
}

}  // namespace shell
