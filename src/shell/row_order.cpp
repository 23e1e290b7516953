#include "shell/row_order.h"

#include <QHash>

#include "platform/dates.h"
#include "shell/computed_columns.h"

namespace shell {

void writeDateSortKeys(platform::CellTable& visible, const QDateTime& now) {
  // Many rounds share a date text; each text is read once.
  QHash<QString, qint64> keys;
  for (int row = 0; row < visible.rowCount(); ++row) {
    const QString text = visible.cell(row, list_cell::Date);
    auto found = keys.constFind(text);
    if (found == keys.constEnd()) found = keys.insert(text, platform::dateSortSeconds(text, now));
    visible.setCell(row, list_cell::DateSortKey, QString::number(*found));
  }
}

namespace {
// The number a row sorts by on the Date column: its date key in cell 100.
// The other columns take the list's own order of cells.
bool sortKeyOf(const platform::CellTable& visible, int row, int column, double& key) {
  if (column != list_cell::Date) return false;
  key = double(visible.cell(row, list_cell::DateSortKey).toLongLong());
  return true;
}
}  // namespace

bool compareScorecardRows(const platform::CellTable& visible, int a, int b, int column, int& result) {
  double k1 = 0;
  double k2 = 0;
  if (!sortKeyOf(visible, a, column, k1) || !sortKeyOf(visible, b, column, k2)) return false;
  result = k1 > k2 ? 1 : (k1 < k2 ? -1 : 0);
  return true;
}

void sortScorecardList(platform::CellTable& visible, const QDateTime& now) {
  const platform::CellTable* table = &visible;
  visible.setRowComparator(
      [table](int a, int b, int column, int& result) { return compareScorecardRows(*table, a, b, column, result); });
  // The sort itself reads each row's key once.
  visible.setSortKey([table](int row, int column, double& key) { return sortKeyOf(*table, row, column, key); });
  if (visible.sortedColumn() == list_cell::Date) writeDateSortKeys(visible, now);
  visible.sort();
}

}  // namespace shell
