#include "shell/row_order.h"

#include <QHash>
#include <limits>

#include "platform/dates.h"
#include "rules/number_text.h"
#include "shell/computed_columns.h"

namespace shell {

void writeDateSortKeys(platform::CellTable& visible, const QDateTime& now) {
  // Many rounds share a date text; each text is read once.
  QHash<QString, qint64> keys;
  for (int row = 0; row < visible.rowCount(); ++row) {
    const QString text = visible.cell(row, listcell::Date);
    auto found = keys.constFind(text);
    if (found == keys.constEnd()) found = keys.insert(text, platform::dateSortSeconds(text, now));
    visible.setCell(row, listcell::DateSortKey, QString::number(*found));
  }
}

namespace {
using Positions = std::array<int, kComputedColumnCount>;

bool isNumberColumn(int column, const Positions& positions) {
  for (int k = kComputedColumnCount - 1; k >= 0; --k) {
    if (positions[size_t(k)] != column || !isShownPosition(column)) continue;
    const auto kind = ComputedColumn(k);
    return kind == ComputedColumn::Net || kind == ComputedColumn::Handicap || kind == ComputedColumn::Out ||
           kind == ComputedColumn::In;
  }
  return column == listcell::Total;
}

// The number a row sorts by on the column: the date key in cell 100 for the
// Date column, the value for a number column (empty cells before every
// number); false for a column in text order.
bool sortKeyOf(const platform::CellTable& visible, const Positions& positions, int row, int column, double& key) {
  if (column == listcell::Date) {
    key = double(visible.cell(row, listcell::DateSortKey).toLongLong());
    return true;
  }
  if (!isNumberColumn(column, positions)) return false;
  const QString text = visible.cell(row, column);
  key = text.isEmpty() ? -std::numeric_limits<double>::infinity() : rules::cellValue(text);
  return true;
}

bool compareRows(const platform::CellTable& visible, const Positions& positions, int a, int b, int column,
                 int& result) {
  double k1 = 0;
  double k2 = 0;
  if (!sortKeyOf(visible, positions, a, column, k1) || !sortKeyOf(visible, positions, b, column, k2)) return false;
  result = k1 > k2 ? 1 : (k1 < k2 ? -1 : 0);
  return true;
}
}  // namespace

bool isNumberColumn(int column, const prefsfile::PreferenceSet& settings) {
  return isNumberColumn(column, columnPositions(settings));
}

bool compareScorecardRows(const platform::CellTable& visible, const prefsfile::PreferenceSet& settings, int a, int b,
                          int column, int& result) {
  return compareRows(visible, columnPositions(settings), a, b, column, result);
}

void sortScorecardList(platform::CellTable& visible, const prefsfile::PreferenceSet& settings, const QDateTime& now) {
  const platform::CellTable* table = &visible;
  const Positions positions = columnPositions(settings);
  visible.setRowComparator([table, positions](int a, int b, int column, int& result) {
    return compareRows(*table, positions, a, b, column, result);
  });
  // The sort itself reads each row's number once.
  visible.setSortKey(
      [table, positions](int row, int column, double& key) { return sortKeyOf(*table, positions, row, column, key); });
  if (visible.sortedColumn() == listcell::Date) writeDateSortKeys(visible, now);
  visible.sort();
}

}  // namespace shell
