/*
 * Drags rows of a shown list with simulated mouse events and reads the new order back from the
 * table behind it. The half of the row under the pointer decides whether the dragged row lands
 * before or after it, and the selection goes with the row. Drops on a row's own place, plain
 * clicks and lists with dragging switched off must leave the order alone.
 */
#include "platform/list_box.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

using platform::CellTable;
using platform::ListBox;

class DraggedRows : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Ann", "Bob", "Cy", "Di"}) table.addRow(QString::fromLatin1(name));
    list.setRowsDraggable(true);
    list.setChangeHandler([this] { ++changes; });
    list.resize(200, 200);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  }

  // `within` is the height inside the row, 0 at its top and 1 at its bottom, so 0.2 aims at the
  // upper half and 0.8 at the lower.
  QPoint rowPoint(int row, double within = 0.5) {
    const QRect r = list.visualRect(list.model().index(row, 0));
    return QPoint(r.center().x(), r.top() + int(r.height() * within));
  }
  void drag(QPoint from, QPoint to) {
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, from);
    // Moving by way of the midpoint gives the list movement with the button down before the
    // pointer reaches its target.
    QTest::mouseMove(list.viewport(), (from + to) / 2);
    QTest::mouseMove(list.viewport(), to);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, to);
  }
  QStringList order() const {
    QStringList names;
    for (int r = 0; r < table.rowCount(); ++r) names << table.cell(r, 0);
    return names;
  }

  // Declared before the list built on it, so it is destroyed after the list.
  CellTable table{1};
  ListBox list{table};
  int changes = 0;
};

TEST_F(DraggedRows, ARowDroppedBetweenOthersMovesThereAndStaysSelected) {
  drag(rowPoint(0), rowPoint(2, 0.8));  // the lower half of Cy: after it
  EXPECT_EQ(order(), QStringList({"Bob", "Cy", "Ann", "Di"}));
  EXPECT_EQ(list.listIndex(), 2);

  drag(rowPoint(3), rowPoint(0, 0.2));  // the upper half of Bob: before it
  EXPECT_EQ(order(), QStringList({"Di", "Bob", "Cy", "Ann"}));
  EXPECT_EQ(list.listIndex(), 0);

  // Row 1 is Bob by now, as each drag starts from the order the last one left.
  drag(rowPoint(1), QPoint(rowPoint(3).x(), list.viewport()->height() - 2));  // below the last row
  EXPECT_EQ(order(), QStringList({"Di", "Cy", "Ann", "Bob"}));
  EXPECT_EQ(list.listIndex(), 3);
  EXPECT_GT(changes, 0);
}

TEST_F(DraggedRows, ClicksAndDropsOnTheRowsOwnPlaceMoveNothing) {
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowPoint(1));
  EXPECT_EQ(list.listIndex(), 1);
  drag(rowPoint(1), rowPoint(1, 0.9));
  // Before row 2 is where row 1 already stands, so this counts as no move.
  drag(rowPoint(1), rowPoint(2, 0.1));  // just before the next row: its own place
  EXPECT_EQ(order(), QStringList({"Ann", "Bob", "Cy", "Di"}));
  EXPECT_EQ(list.listIndex(), 1);

  list.setRowsDraggable(false);
  drag(rowPoint(0), rowPoint(3, 0.8));
  EXPECT_EQ(order(), QStringList({"Ann", "Bob", "Cy", "Di"}));
}

}  // namespace
