/*
 * Fills a displayed list from stored scorecards and puts its rows in order. A fill replaces the
 * whole list: stored texts are copied to their list columns, then the two nines and their sum are
 * worked out from the copied strokes. Sorting reads only what a fill left in the list, and by date
 * it first writes a numeric key into each row.
 */
#include "statistics/working_list_build.h"

#include <numeric>
#include <vector>

#include "platform/cell_table.h"
#include "platform/dates.h"
#include "rules/number_text.h"
#include "statistics/working_list.h"
#include "store/records.h"

namespace statistics {

QString workingListHeading(int column) {
  if (column == wl::Course) return QStringLiteral("Course");
  if (column == wl::Date) return QStringLiteral("Date");
  if (column == wl::Player) return QStringLiteral("Player");
  if (column == kOutColumn) return QStringLiteral("Out");
  if (column == kInColumn) return QStringLiteral("In");
  if (column == kTotalColumn) return QStringLiteral("Total");
  // Out lies between holes 9 and 10, so no single offset turns a column into its hole; each hole's
  // column is tried instead.
  for (int hole = 1; hole <= records::kHoles; ++hole)
    if (column == wl::strokes(hole)) return QString::number(hole);
  return QString();
}

std::optional<QColor> workingListRowTint(int row) {
  if (row % 2 != 0) return std::nullopt;
  return QColor(230, 235, 255);
}

void generateScorecardSummary(const platform::CellTable& scorecards, platform::CellTable& workingList) {
  std::vector<int> rows(size_t(scorecards.rowCount()));
  // Three stored scorecards give 0, 1, 2: each list row takes the store row of the same number.
  std::iota(rows.begin(), rows.end(), 0);
  fillWorkingList(scorecards, rows, workingList);
}

void fillWorkingList(const platform::CellTable& scorecards, const std::vector<int>& rows,
                     platform::CellTable& workingList) {
  // Most cells of a refilled row hold their text already: the same stored
  // text, or with the texts shared, the same text of another round.
  const auto put = [](QString& cell, const QString& text) {
    if (cell.isNull() && text.isNull()) return;
    // Buffer, start and length are compared, not characters; equal text in another buffer is
    // simply assigned again.
    if (!cell.isSharedWith(text) || cell.constData() != text.constData() || cell.size() != text.size()) cell = text;
  };
  workingList.replaceAllRows(int(rows.size()), [&](int row, std::vector<QString>& cells) {
    const int store = rows[size_t(row)];
    cells.resize(kWorkingListColumns);
    for (int cell = 0; cell < records::kScorecardCells; ++cell)
      put(cells[size_t(workingColumnOfCell(cell))], scorecards.cellText(store, cell));
    // The strokes must be in place by now. Nine 4s and then nine 5s give Out 36, In 45 and Total
    // 81.
    double out = 0, in = 0;
    for (int hole = 1; hole <= 9; ++hole) out += rules::cellValue(cells[size_t(wl::strokes(hole))]);
    for (int hole = 10; hole <= records::kHoles; ++hole) in += rules::cellValue(cells[size_t(wl::strokes(hole))]);
    put(cells[kOutColumn], rules::realNumberText(out));
    put(cells[kInColumn], rules::realNumberText(in));
    put(cells[kTotalColumn], rules::realNumberText(out + in));
  });
}

void sortWorkingList(platform::CellTable& workingList, int column, const QDateTime& now) {
  if (column == wl::Date) {
    for (int row = 0; row < workingList.rowCount(); ++row)
      workingList.setCell(row, kDateSortKeyColumn,
                          QString::number(platform::dateSortSeconds(workingList.cell(row, wl::Date), now)));
  }
  // False leaves a column to the list's own order. For dates the key is parsed back from the
  // hidden column, so the loop above has to run before the sort.
  workingList.setSortKey([&workingList](int row, int sortColumn, double& key) {
    if (sortColumn != wl::Date) return false;
    key = workingList.cell(row, kDateSortKeyColumn).toDouble();
    return true;
  });
  workingList.setSortedColumn(column);
  workingList.sort();
}

}  // namespace statistics
