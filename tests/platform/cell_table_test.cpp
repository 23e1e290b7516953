/*
 * Holds CellTable to its rules for storing, sorting and reporting text cells. Tables are filled,
 * changed and read back through cell, cellView or rowCells, while observers and revision() show
 * when a change is told. Several tests set against each other ways that have to agree: sorting by
 * text, comparator or key, and the plain storage against SharedTexts, taken through the same
 * steps. The collation tests change the program's default locale, which LocaleScope puts back at
 * the end of its block.
 */
#include <gtest/gtest.h>

#include "platform/cell_table.h"

#include <QLocale>
#include <QStringList>

using platform::CellTable;

TEST(CellTable, CellsOutsideTheTableReadEmptyAndIgnoreWrites) {
  CellTable t(4);
  EXPECT_EQ(t.lastIndex(), -1);
  t.addRow(QStringLiteral("a"));
  // A column past the width still keeps its text, while a row that does not exist takes nothing:
  // the write to row 5 neither fails nor adds a row.
  t.setCell(0, 99, QStringLiteral("hidden"));
  t.setCell(5, 0, QStringLiteral("nowhere"));
  EXPECT_EQ(t.rowCount(), 1);
  EXPECT_EQ(t.cell(0, 99), QStringLiteral("hidden"));
  EXPECT_EQ(t.cell(0, 50), QString());
  EXPECT_EQ(t.cell(-1, 0), QString());
  EXPECT_EQ(t.cell(1, 0), QString());
}

TEST(CellTable, AddInsertRemoveTrackLastIndex) {
  CellTable t;
  t.addRow(QStringLiteral("b"));
  t.addRow(QStringLiteral("c"));
  t.insertRow(0, QStringLiteral("a"));
  // lastIndex is the row added or inserted last, not the highest one: inserting at 0 gives 0
  // although three rows exist.
  EXPECT_EQ(t.lastIndex(), 0);
  EXPECT_EQ(t.cell(2, 0), QStringLiteral("c"));
  t.removeRow(1);
  // Removing row 1 takes out "b"; row 7 does not exist and the call changes nothing, so "a" and
  // "c" are left.
  t.removeRow(7);
  EXPECT_EQ(t.rowCount(), 2);
  EXPECT_EQ(t.cell(1, 0), QStringLiteral("c"));
  t.removeAllRows();
  EXPECT_EQ(t.rowCount(), 0);
}

TEST(CellTable, SortsStablyByColumnAndDirectionWithHook) {
  CellTable t(2);
  const char* names[] = {"beta", "Alpha", "gamma", "alpha"};
  for (int i = 0; i < 4; ++i) {
    t.addRow(QString::fromLatin1(names[i]));
    t.setCell(i, 1, QString::number(10 - i * 3));  // 10, 7, 4, 1
  }
  // With no column or direction set, column 0 is sorted ascending. "Alpha" and "alpha" count as
  // equal and stay in the order they were added.
  t.sort();
  EXPECT_EQ(t.cell(0, 0), QStringLiteral("Alpha"));  // ignoring case, stable
  EXPECT_EQ(t.cell(1, 0), QStringLiteral("alpha"));
  t.setSortedColumn(1);
  t.setColumnSortDirection(1, CellTable::Descending);
  // Returning false leaves a column to the table's own order. The result is given as for ascending
  // and the table turns it round: 10 against 1 gives 9, so 10 would come last, but Descending puts
  // it first.
  t.setRowComparator([&](int a, int b, int column, int& result) {
    if (column != 1) return false;
    result = t.cell(a, 1).toInt() - t.cell(b, 1).toInt();
    return true;
  });
  t.sort();
  EXPECT_EQ(t.cell(0, 1), QStringLiteral("10"));
  EXPECT_EQ(t.cell(3, 1), QStringLiteral("1"));
}

namespace {

// 64 rows in four groups of equal keys, each row marked with its first place:
// enough rows that an unstable sort would reorder equal ones.
CellTable groupedRows() {
  CellTable t(2);
  for (int i = 0; i < 64; ++i) {
    // Rows 0, 1, 2 and 3 get the keys 7, 3, 9 and 5, and so on in fours. Sorted ascending, the
    // table must start with the 3s, marked 1, 5, 9 and up to 61.
    t.addRow(QString::number(i % 4 == 0 ? 7 : i % 4 == 1 ? 3 : i % 4 == 2 ? 9 : 5));
    t.setCell(i, 1, QString::number(i));
  }
  return t;
}

void expectEqualKeysKeepTheirOrder(const CellTable& t, int direction) {
  // Comparing neighbours is enough to prove the order of the whole table.
  for (int r = 1; r < t.rowCount(); ++r) {
    const int before = t.cell(r - 1, 0).toInt();
    const int here = t.cell(r, 0).toInt();
    // Among equal keys the mark must rise in both directions, so a descending sort cannot be an
    // ascending one read backwards. Between unlike keys, 3 before 5 is right only for ascending
    // and 5 before 3 only for descending.
    if (before == here)
      EXPECT_LT(t.cell(r - 1, 1).toInt(), t.cell(r, 1).toInt()) << "row " << r;
    else
      EXPECT_EQ(before < here, direction == CellTable::Ascending) << "row " << r;
  }
}

}  // namespace

TEST(CellTable, EqualKeysKeepTheirOrderInEveryWayOfSorting) {
  enum class Way { Text, Comparator, SortKey };
  for (const Way way : {Way::Text, Way::Comparator, Way::SortKey}) {
    for (const int direction : {int(CellTable::Ascending), int(CellTable::Descending)}) {
      // The checks sit in a helper, so a failure there would not say which way and direction it
      // belongs to without this.
      SCOPED_TRACE(testing::Message() << "way " << int(way) << ", direction " << direction);
      // A new table for each round keeps the comparator or key of one way from deciding the sort
      // of the next.
      CellTable t = groupedRows();
      if (way == Way::Comparator)
        t.setRowComparator([&t](int a, int b, int column, int& result) {
          result = t.cell(a, column).toInt() - t.cell(b, column).toInt();
          return true;
        });
      if (way == Way::SortKey)
        t.setSortKey([&t](int row, int column, double& key) {
          key = t.cell(row, column).toDouble();
          return true;
        });
      t.setColumnSortDirection(0, direction);
      t.sort();
      expectEqualKeysKeepTheirOrder(t, direction);
    }
  }
}

TEST(CellTable, RemovingRowsWhereKeepsTheOrderAndHiddenCellsOfTheRest) {
  CellTable t(2, 4);
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    t.addRow(QString::fromLatin1(name));
    // lastIndex is the row just added. Column 9 lies beyond both sizes given to the constructor,
    // so this text is a hidden cell that must move along with its row.
    t.setCell(t.lastIndex(), 9, QStringLiteral("hidden ") + QString::fromLatin1(name));
  }
  std::vector<int> asked;
  int resets = 0;
  t.addObserver([&](const CellTable::Change& c) { resets += c.kind == CellTable::Change::Reset; });
  // The question reads the table while it is being asked, so rows may not move until all answers
  // are in. Had "b" gone at once, row 2 would be "d" and "c" would be passed over.
  t.removeRowsWhere([&](int row) {
    asked.push_back(row);
    return t.cell(row, 0) == QStringLiteral("b") || t.cell(row, 0) == QStringLiteral("d");
  });
  EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 3, 4}));  // each row once, as it stood
  ASSERT_EQ(t.rowCount(), 3);
  EXPECT_EQ(t.cell(0, 0) + t.cell(1, 0) + t.cell(2, 0), QStringLiteral("ace"));
  EXPECT_EQ(t.cell(2, 9), QStringLiteral("hidden e"));
  // Two rows went, but observers hear of it once, as a reset.
  EXPECT_EQ(resets, 1);
  t.removeRowsWhere([](int) { return false; });
  EXPECT_EQ(resets, 1);  // nothing removed, nothing told
  t.removeRowsWhere([](int) { return true; });
  EXPECT_EQ(t.rowCount(), 0);
}

TEST(CellTable, ARowAddedWholeKeepsItsDenseAndHiddenCells) {
  CellTable t(2, 3);
  t.addRow(QStringLiteral("first"));
  // The table keeps three cells of a row together, so "far" at column 3 becomes a hidden cell; it
  // must read and change like one set by setCell.
  std::vector<QString> cells{QStringLiteral("a"), QString(), QStringLiteral("c"), QStringLiteral("far"), QString()};
  t.addRowCells(std::move(cells));
  EXPECT_EQ(t.lastIndex(), 1);
  EXPECT_EQ(t.cell(1, 0), QStringLiteral("a"));
  EXPECT_EQ(t.cell(1, 2), QStringLiteral("c"));
  EXPECT_EQ(t.cell(1, 3), QStringLiteral("far"));
  EXPECT_EQ(t.cell(1, 4), QString());
  t.setCell(1, 3, QStringLiteral("changed"));
  EXPECT_EQ(t.cell(1, 3), QStringLiteral("changed"));
  // An empty list still adds a row, with empty cells.
  t.addRowCells({});
  EXPECT_EQ(t.rowCount(), 3);
  EXPECT_EQ(t.cell(2, 0), QString());
}

TEST(CellTable, ReplacingAllRowsRefillsEveryRowAndTellsOnce) {
  CellTable t(2, 3);
  for (const char* name : {"a", "b", "c"}) {
    t.addRow(QString::fromLatin1(name));
    t.setCell(t.lastIndex(), 2, QStringLiteral("old"));
    t.setCell(t.lastIndex(), 7, QStringLiteral("old hidden"));
  }
  int resets = 0, others = 0;
  t.addObserver([&](const CellTable::Change& c) { (c.kind == CellTable::Change::Reset ? resets : others) += 1; });
  // What each refill finds of the rows before: their cells, or nothing for a new row.
  const std::vector<std::vector<QString>> before[] = {
      {{"a", "", "old"}, {"b", "", "old"}},
      {{"0", "", ""}, {"1", "", ""}, {}, {}},
  };
  for (int count : {2, 4}) {
    std::vector<std::vector<QString>> found;
    // The cells handed in still hold what the row had before, without its hidden ones. The first
    // refill, of 2 rows, finds "a" and "b" with "old"; the second, of 4, finds the rows "0" and
    // "1" and then two empty lists for the new rows.
    t.replaceAllRows(count, [&found](int row, std::vector<QString>& cells) {
      found.push_back(cells);
      cells = {QString::number(row), QString(), QString(), QStringLiteral("far")};
    });
    // Whole division picks the list: 2 / 4 is 0 and 4 / 4 is 1.
    EXPECT_EQ(found, before[count / 4]);
    ASSERT_EQ(t.rowCount(), count);
    for (int row = 0; row < count; ++row) {
      EXPECT_EQ(t.cell(row, 0), QString::number(row));
      EXPECT_EQ(t.cell(row, 2), QString());
      EXPECT_EQ(t.cell(row, 3), QStringLiteral("far"));
      // The refill gave nothing for column 7, so the "old hidden" written there earlier must be
      // gone.
      EXPECT_EQ(t.cell(row, 7), QString());
      // "far" is read through cell only; rowCells stops at the three cells kept together.
      EXPECT_EQ(t.rowCells(row).size(), 3u);
    }
  }
  EXPECT_EQ(resets, 2);
  EXPECT_EQ(others, 0);
  // Row 4 is one past the last of four rows and gives an empty span.
  EXPECT_TRUE(t.rowCells(4).empty());
}

TEST(CellTable, RevisionChangesWithEveryChangeAndIsNeverShared) {
  CellTable t(2);
  std::vector<quint64> seen{t.revision()};
  const std::function<void()> changes[] = {
      [&] { t.addRow(QStringLiteral("a")); },
      [&] { t.setCell(0, 1, QStringLiteral("b")); },
      [&] { t.addRowCells({QStringLiteral("c")}); },
      [&] { t.insertRow(0); },
      [&] { t.sort(); },
      [&] { t.removeRowsWhere([](int r) { return r == 0; }); },
      [&] { t.removeRow(0); },
      [&] { t.removeAllRows(); },
  };
  // The steps run in order on one table, which is why each has something to change: there are
  // three rows after insertRow, two after removeRowsWhere, one after removeRow and none at the
  // end. The new revision is compared with all earlier ones, so going back to an old number fails
  // too.
  for (const auto& change : changes) {
    change();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), t.revision()), 0);
    seen.push_back(t.revision());
  }
  const quint64 before = t.revision();
  t.setCell(5, 0, QStringLiteral("outside"));
  EXPECT_EQ(t.revision(), before);  // nothing changed
  const CellTable copy = t;
  // A copy holds the same cells but has a revision of its own, so equal revisions cannot come from
  // two tables.
  EXPECT_NE(copy.revision(), t.revision());
}

namespace {
QStringList sortedFirstCells(const QStringList& texts, int direction = CellTable::Ascending) {
  CellTable t;
  for (const QString& text : texts) t.addRow(text);
  t.setSortedColumn(0);
  t.setColumnSortDirection(0, direction);
  t.sort();
  QStringList order;
  for (int r = 0; r < t.rowCount(); ++r) order << t.cell(r, 0);
  return order;
}

// Sets the program's locale for one test.
class LocaleScope {
 public:
  // previous_ is built before this body runs, and a default QLocale is a copy of the current
  // default, so it has kept the old locale by the time the new one is set.
  explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
  ~LocaleScope() { QLocale::setDefault(previous_); }

 private:
  QLocale previous_;
};
}  // namespace

TEST(CellTable, TextsSortInTheLocalesCollationIgnoringCase) {
  const QStringList names = {
      QStringLiteral("Zed"),   QString::fromUtf8("Åsa"), QStringLiteral("alder"), QString::fromUtf8("Émerald Isle"),
      QStringLiteral("Birch"), QStringLiteral("eagle"),  QStringLiteral("Alder")};
  {
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // "alder" comes before "Alder" only because it was added first. "Åsa" sorts as an A and
    // follows them, l coming before s.
    EXPECT_EQ(sortedFirstCells(names),
              QStringList({QStringLiteral("alder"), QStringLiteral("Alder"), QString::fromUtf8("Åsa"),
                           QStringLiteral("Birch"), QStringLiteral("eagle"), QString::fromUtf8("Émerald Isle"),
                           QStringLiteral("Zed")}));
  }
  {
    // Without a language of its own the order is still that of letters, not of codes.
    LocaleScope c(QLocale::c());
    // Place 2 is right after the two alders. By character codes Å would follow all the plain
    // letters and stand at 5.
    EXPECT_EQ(sortedFirstCells(names).indexOf(QString::fromUtf8("Åsa")), 2);
  }
  {
    // Swedish has Å as a letter of its own after Z.
    LocaleScope swedish(QLocale(QLocale::Swedish, QLocale::Sweden));
    EXPECT_EQ(sortedFirstCells(names).last(), QString::fromUtf8("Åsa"));
  }
}

TEST(CellTable, NumbersSortByValueBeforeTextsWithEmptyCellsLastEitherWay) {
  const struct {
    QStringList cells, ascending, descending;
  } cases[] = {
      {{"10", "100", "11", "9", "10.5", "101"},
       {"9", "10", "10.5", "11", "100", "101"},
       {"101", "100", "11", "10.5", "10", "9"}},
      {{"60", "-3", " 7 ", "59.5", "+2"}, {"-3", "+2", " 7 ", "59.5", "60"}, {"60", "59.5", " 7 ", "+2", "-3"}},
      // Texts keep their collation ignoring case, leading digits or not.
      {{"12", "", "b", "3", "A", "4.5x", ""},
       {"3", "12", "4.5x", "A", "b", "", ""},
       {"12", "3", "b", "A", "4.5x", "", ""}},
      // Equal values keep their order; what reads as no finite number is text.
      {{"10.0", "inf", "10", "nan", "1,000", "5"},
       {"5", "10.0", "10", "1,000", "inf", "nan"},
       {"10.0", "10", "5", "nan", "inf", "1,000"}},
  };
  // The order of the text cells depends on the locale, so it is fixed for all cases.
  LocaleScope english(QLocale(QLocale::English, QLocale::UnitedKingdom));
  for (const auto& c : cases) {
    EXPECT_EQ(sortedFirstCells(c.cells), c.ascending) << c.cells.join(u'|').toStdString();
    // Descending is not the ascending list reversed. Numbers stay ahead of texts and empty cells
    // stay last; only the order within numbers and within texts turns round. "10.0" stays before
    // "10" both ways because their values are equal.
    EXPECT_EQ(sortedFirstCells(c.cells, CellTable::Descending), c.descending) << c.cells.join(u'|').toStdString();
  }
}

namespace {
// Every cell of the table as text, row by row, with rowCells' cells.
QStringList everyCell(const CellTable& t, int columns) {
  QStringList out;
  for (int row = 0; row < t.rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < columns; ++column) {
      // cellView and cell must agree on each cell, hidden and empty ones included.
      EXPECT_EQ(t.cellView(row, column), t.cell(row, column));
      cells << t.cell(row, column);
    }
    // The span is copied into a list at once, as it is good only until the table changes. Keeping
    // it in brackets beside the single cells makes a difference in either way of reading show up.
    const std::span<const QString> array = t.rowCells(row);
    QStringList arrayCells(array.begin(), array.end());
    out << cells.join(u'|') + QStringLiteral(" [") + arrayCells.join(u'|') + u']';
  }
  return out;
}
}  // namespace

TEST(CellTable, SharedTextsHoldTheSameCellsAsTextsThroughEveryChange) {
  // Each step works on what the ones before left. The two "a" rows and the "4" in two rows are
  // texts that shared storage may hold once, so clearing the "4" of row 2 must leave the one in
  // row 1.
  const std::function<void(CellTable&)> steps[] = {
      [](CellTable& t) {
        for (const char* name : {"b", "a", "c", "a"}) t.addRow(QString::fromLatin1(name));
      },
      [](CellTable& t) { t.setCell(1, 5, QStringLiteral("4")); },
      [](CellTable& t) { t.setCell(2, 5, QStringLiteral("4")); },
      [](CellTable& t) { t.setCell(2, 5, QString()); },
      [](CellTable& t) { t.setCell(0, 9, QStringLiteral("far")); },
      [](CellTable& t) {
        t.addRowCells({QStringLiteral("d"), QString(), QStringLiteral("Y"), QStringLiteral("x")});
      },
      [](CellTable& t) { t.insertRow(1, QStringLiteral("e")); },
      [](CellTable& t) { t.sort(); },
      [](CellTable& t) { t.moveRow(0, 3); },
      [](CellTable& t) { t.removeRow(2); },
      [](CellTable& t) { t.removeRowsWhere([&t](int row) { return t.cell(row, 0) == QStringLiteral("a"); }); },
      [](CellTable& t) {
        t.replaceAllRows(3, [](int row, std::vector<QString>& cells) {
          cells = {QString::number(row), QStringLiteral("Y"), QString(), QString(), QStringLiteral("hidden")};
        });
      },
      [](CellTable& t) { t.removeAllRows(); },
      [](CellTable& t) { t.addRow(QStringLiteral("again")); },
  };
  CellTable texts(2, 4);
  CellTable shared(2, 4, CellTable::Storage::SharedTexts);
  int step = 0;
  for (const auto& change : steps) {
    change(texts);
    change(shared);
    // Ten columns reach as far as "far" in column 9. Comparing after each step names the first one
    // at which the two storages part.
    EXPECT_EQ(everyCell(shared, 10), everyCell(texts, 10)) << "after step " << step;
    ++step;
  }
}

TEST(CellTable, SharedTextsRowCellsStayUntilTheTableChanges) {
  CellTable t(3, 0, CellTable::Storage::SharedTexts);
  t.addRowCells({QStringLiteral("a"), QStringLiteral("4"), QStringLiteral("Y")});
  t.addRowCells({QStringLiteral("b"), QStringLiteral("4")});
  // Both spans are held at once: asking for row 1 must not disturb the cells already given out for
  // row 0.
  const std::span<const QString> first = t.rowCells(0);
  const std::span<const QString> second = t.rowCells(1);
  ASSERT_EQ(first.size(), 3u);
  // Only two cells were added to this row, so its span has two although the table has three
  // columns.
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(first[0] + first[1] + first[2], QStringLiteral("a4Y"));
  EXPECT_EQ(second[0] + second[1], QStringLiteral("b4"));
  EXPECT_EQ(t.rowCells(0).data(), first.data());  // asked again, the same cells
  // Both rows hold the text "4", and writing to one may not reach the other. The spans are asked
  // for anew afterwards, since the change ends the old ones.
  t.setCell(1, 1, QStringLiteral("5"));
  EXPECT_EQ(t.rowCells(1)[1], QStringLiteral("5"));
  EXPECT_EQ(t.rowCells(0)[1], QStringLiteral("4"));
}

TEST(CellTable, SharedTextsWrittenOverManyTimesKeepEveryOtherCell) {
  // Enough distinct texts written over one cell that those no cell holds
  // any more are let go, renumbering the rest.
  CellTable t(4, 0, CellTable::Storage::SharedTexts);
  for (int row = 0; row < 50; ++row) {
    // These texts repeat, seven names and five numbers over 50 rows, so many rows depend on the
    // same text being kept.
    t.addRow(QStringLiteral("Player %1").arg(row % 7));
    t.setCell(row, 1, QString::number(row % 5));
  }
  int n = 0;
  // The rows are written in turn, each text being new, so at most 50 of the 100000 are still held
  // at the end.
  for (; n < 100000; ++n) t.setCell(n % 50, 2, QStringLiteral("text %1").arg(n));
  // Texts that come after many no cell holds any more.
  for (int row = 0; row < 50; ++row) t.setCell(row, 3, QStringLiteral("comment %1").arg(row));
  // n goes on from 100000 instead of starting again, which keeps the texts distinct while the
  // comments now lie between old and new ones.
  for (; n < 140000; ++n) t.setCell(n % 50, 2, QStringLiteral("text %1").arg(n));
  for (int row = 0; row < 50; ++row) {
    EXPECT_EQ(t.cell(row, 0), QStringLiteral("Player %1").arg(row % 7));
    EXPECT_EQ(t.cell(row, 1), QString::number(row % 5));
    // 140000 divides by 50, so the last round began at 139950 with row 0; row 3, for one, ends
    // with "text 139953".
    EXPECT_EQ(t.cell(row, 2), QStringLiteral("text %1").arg(140000 - 50 + row));
    EXPECT_EQ(t.rowCells(row)[3], QStringLiteral("comment %1").arg(row));
  }
  const CellTable copy = t;
  EXPECT_EQ(everyCell(copy, 4), everyCell(t, 4));
}
