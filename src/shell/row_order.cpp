#include "shell/row_order.h"

#include <QHash>
#include <limits>

#include "platform/dates.h"
#include "shell/computed_columns.h"
#include "shell/number_text.h"

namespace shell {

namespace {
qint64 storedKey(const platform::CellTable& visible, int row) {
  return visible.cell(row, listcell::DateSortKey).toLongLong();
}
}  // namespace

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

bool compareRows(const platform::CellTable& visible, const Positions& positions, int a, int b, int column,
                 int& result) {
  if (column == listcell::Date) {
    const qint64 k1 = storedKey(visible, a);
    const qint64 k2 = storedKey(visible, b);
    result = k1 > k2 ? 1 : (k1 < k2 ? -1 : 0);
    return true;
  }
  if (!isNumberColumn(column, positions)) return false;
  const QString t1 = visible.cell(a, column);
  const QString t2 = visible.cell(b, column);
  if (t1.isEmpty() || t2.isEmpty()) {
    result = int(!t1.isEmpty()) - int(!t2.isEmpty());
    return true;
  }
  const double v1 = cellValue(t1);
  const double v2 = cellValue(t2);
  result = v1 > v2 ? 1 : (v1 < v2 ? -1 : 0);
  return true;
}
}  // namespace

bool isNumberColumn(int column, const prefsfile::PreferenceSet& settings) {
  return isNumberColumn(column, columnPositions(settings));
}

bool compareScorecardRows(const platform::CellTable& visible, const prefsfile::PreferenceSet& settings, int a,
                          int b, int column, int& result) {
  return compareRows(visible, columnPositions(settings), a, b, column, result);
}

void sortScorecardList(platform::CellTable& visible, const prefsfile::PreferenceSet& settings,
                       const QDateTime& now) {
  const platform::CellTable* table = &visible;
  visible.setRowComparator([table, positions = columnPositions(settings)](int a, int b, int column, int& result) {
    return compareRows(*table, positions, a, b, column, result);
  });
  // The same order as the comparison, with each row's number read once.
  visible.setSortKey([table, positions = columnPositions(settings)](int row, int column, double& key) {
    if (column == listcell::Date) {
      key = double(storedKey(*table, row));
      return true;
    }
    if (!isNumberColumn(column, positions)) return false;
    const QString text = table->cell(row, column);
    key = text.isEmpty() ? -std::numeric_limits<double>::infinity() : cellValue(text);
    return true;
  });
  if (visible.sortedColumn() == listcell::Date) writeDateSortKeys(visible, now);
  visible.sort();
}

}  // namespace shell
