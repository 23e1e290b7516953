/*
 * Checks the Qt item model laid over a CellTable. One test puts table and model through many kinds
 * of change while QAbstractItemModelTester watches, its warnings caught by a message handler and
 * gathered in modelFaults. The other follows bold marks through a refill of the rows.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QFont>
#include <QStringList>

#include "platform/cell_table.h"
#include "platform/list_box.h"

namespace {

// A Qt message handler is a plain function and can capture nothing, so the list lives outside the
// test, which clears it before use.
QStringList modelFaults;

void recordFault(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type != QtDebugMsg && type != QtInfoMsg) modelFaults.append(text);
}

// The model keeps Qt's model rules through every kind of change of its table.
TEST(CellTableModel, PassesTheModelTesterThroughEveryChange) {
  modelFaults.clear();
  const QtMessageHandler previous = qInstallMessageHandler(recordFault);
  {
    // The inner block ends before the old handler is put back, so warnings given while tester,
    // model and table are destroyed, in that order, are caught too.
    platform::CellTable table(3);
    platform::CellTableModel model(table);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);

    for (int i = 0; i < 30; ++i) {
      table.addRow(QString::number(30 - i));
      table.setCell(i, 1, QStringLiteral("cell"));
      // Column 99 lies past the three shown, so the model has to cope with writes to cells it has
      // no index for.
      table.setCell(i, 99, QStringLiteral("hidden"));
    }
    table.insertRow(0, QStringLiteral("first"));
    table.insertRow(31, QStringLiteral("last"));
    table.removeRow(5);
    table.removeRow(-1);
    table.setCell(2, 2, QStringLiteral("changed"));
    model.setHeading(0, QStringLiteral("Player"));
    model.setCellBold(1, 0, true);
    model.setColumnBold(1, true);
    model.setColumnAlignment(2, Qt::AlignRight);
    table.setSortedColumn(0);
    table.sort();
    table.setColumnCount(5);
    table.setColumnCount(2);
    // Ten added rows and a removal happen inside one bulk change, after which the model must agree
    // with the table again.
    model.beginBulk();
    for (int i = 0; i < 10; ++i) table.addRow(QStringLiteral("bulk"));
    table.removeRow(0);
    model.endBulk();
    table.removeAllRows();
    table.addRow(QStringLiteral("again"));
    EXPECT_EQ(model.rowCount(), 1);
  }
  qInstallMessageHandler(previous);
  EXPECT_TRUE(modelFaults.isEmpty()) << modelFaults.join(QLatin1Char('\n')).toStdString();
}

// A bold cell goes with the rows it was set on; a bold column stays bold
// through every refill of the table.
TEST(CellTableModel, BoldColumnsOutliveTheRowsAndBoldCellsDoNot) {
  platform::CellTable table(3);
  platform::CellTableModel model(table);
  for (int i = 0; i < 3; ++i) table.addRow(QString::number(i));
  model.setCellBold(0, 0, true);
  model.setColumnBold(2, true);
  // One bold cell is enough for its column to be listed, so column 0 is here beside the wholly
  // bold column 2. After the refill only column 2 is left.
  EXPECT_EQ(model.boldColumns(), (QSet<int>{0, 2}));
  table.replaceAllRows(2, [](int, std::vector<QString>& cells) { cells = {QStringLiteral("a"), {}, {}}; });
  EXPECT_FALSE(model.isCellBold(0, 0));
  EXPECT_TRUE(model.isCellBold(1, 2));
  EXPECT_TRUE(model.data(model.index(1, 2), Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ(model.boldColumns(), QSet<int>{2});
  model.setColumnBold(2, false);
  EXPECT_FALSE(model.isCellBold(1, 2));
}

}  // namespace
