/*
 * Sorts the course table by ranking the rows outside it and then giving the table each row's rank
 * as a numeric sort key.
 */
#include "shell/course_order.h"

#include <QCollator>
#include <QHash>
#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/cell_table.h"

namespace shell {

void sortCoursesByName(platform::CellTable& courses) {
  const QCollator& collator = platform::textOrder();
  const int count = courses.rowCount();
  std::vector<QCollatorSortKey> keys;
  std::vector<int> keyOfRow(static_cast<size_t>(count));
  QHash<QString, int> keyOfName;
  for (int row = 0; row < count; ++row) {
    const QString name = courses.cell(row, 0);
    auto it = keyOfName.constFind(name);
    // Courses with the same name share one collation key, found again through its index in keys.
    if (it == keyOfName.constEnd()) {
      it = keyOfName.insert(name, int(keys.size()));
      keys.push_back(collator.sortKey(name));
    }
    keyOfRow[size_t(row)] = *it;
  }
  std::vector<int> order(static_cast<size_t>(count));
  std::iota(order.begin(), order.end(), 0);
  // A stable sort keeps rows with equal names in their present order.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return keys[size_t(keyOfRow[size_t(a)])].compare(keys[size_t(keyOfRow[size_t(b)])]) < 0;
  });
  std::vector<double> place(static_cast<size_t>(count));
  // Inverts the order: {2, 0, 1} puts row 2 at place 0, row 0 at 1 and row 1 at 2.
  for (int i = 0; i < count; ++i) place[size_t(order[size_t(i)])] = i;

  courses.setSortedColumn(0);
  courses.setColumnSortDirection(0, platform::CellTable::Ascending);
  courses.setSortKey([&place](int row, int, double& key) {
    key = place[size_t(row)];
    return true;
  });
  courses.sort();
  // The callback refers to the local vector place, so it must be removed before this function
  // returns.
  courses.setSortKey(nullptr);
}

}  // namespace shell
