/*
 * Fills a three-row grid with the selected scorecard's scores: holes 1 to 9, holes 10 to 18, then
 * totals. Column 10 takes the sums and column 11 the handicap and net score.
 */
#include "shell/round_summary.h"

#include "rules/number_text.h"
#include "shell/scorecard_list.h"
#include "store/records.h"

namespace shell {

bool fillRoundSummary(platform::CellTable& grid, const platform::CellTable& visible, int selectedRow,
                      const platform::CellTable& scorecards) {
  namespace sc = records::scorecard;
  // Cleared before the lookup, so a selection without a stored row leaves the grid empty.
  grid.removeAllRows();
  const int r = storeRowOf(visible, selectedRow, scorecards);
  if (r < 0) return false;

  grid.addRow(QStringLiteral("Out"));
  grid.addRow(QStringLiteral("In"));
  grid.addRow(QStringLiteral(" "));
  for (int h = 1; h <= 9; ++h) {
    grid.setCell(0, h, scorecards.cell(r, sc::score(h)));
    grid.setCell(1, h, scorecards.cell(r, sc::score(h + 9)));
  }
  const QString handicap = scorecards.cell(r, sc::Handicap);
  if (!handicap.isEmpty()) grid.setCell(1, 11, QLatin1Char('(') + handicap + QLatin1Char(')'));

  std::int32_t out = 0;
  std::int32_t in = 0;
  for (int h = 1; h <= 9; ++h) {
    // Sums the cells copied into the grid above, so the copying must come first.
    out = rules::wholeNumber(double(out) + rules::cellValue(grid.cell(0, h)));
    in = rules::wholeNumber(double(in) + rules::cellValue(grid.cell(1, h)));
  }
  if (out > 0) grid.setCell(0, 10, rules::wholeNumberText(out));
  if (in > 0) grid.setCell(1, 10, rules::wholeNumberText(in));
  // Widened first so that adding two 32-bit sums cannot overflow.
  const std::int64_t total = std::int64_t(out) + in;
  if (total > 0) {
    grid.setCell(2, 10, rules::wholeNumberText(total));
    // Uses the handicap without its parentheses: 41 out, 43 in and handicap 12 give 84 and 72.
    grid.setCell(2, 11, rules::realNumberText(double(total) - rules::cellValue(handicap)));
  }
  return true;
}

bool isRoundSummaryBoldCell(int row, int column) {
  switch (row) {
    case 0: return column == 0 || column == 10;
    case 1: return column == 0 || column == 10 || column == 11;
    case 2: return column == 10 || column == 11;
    default: return false;
  }
}

}  // namespace shell
