/*
 * Checks the order in which the rows of the visible list stand after a sort on one column. A test
 * builds a small table with listOf, sorts it and reads a column back as a list of texts. Numbers
 * are expected by value, words by letter without regard to case, and dates by calendar day in
 * whatever form they are written. Column and direction travel inside the table, while the current
 * time is passed in, because a date cell that cannot be read takes its place from that time.
 */
#include <gtest/gtest.h>

#include "platform/dates.h"
#include "shell/computed_columns.h"
#include "shell/row_order.h"
#include "shell_tables.h"

using namespace shell;

namespace {
// A visible list of one column of texts, each row's cell 99 its first index.
platform::CellTable listOf(int column, const QStringList& texts) {
  platform::CellTable visible(5);
  for (int i = 0; i < texts.size(); ++i) {
    visible.addRow(QStringLiteral("p%1").arg(i));
    visible.setCell(i, list_cell::StoreRow, QString::number(i));
    visible.setCell(i, column, texts[i]);
  }
  return visible;
}

QStringList column(const platform::CellTable& visible, int c) {
  QStringList texts;
  for (int i = 0; i < visible.rowCount(); ++i) texts << visible.cell(i, c);
  return texts;
}

// The sort reads its column and direction from the table, so both must be set before the call. The
// fixed default time keeps results independent of the day of the run.
void sortOn(platform::CellTable& visible, int c, int direction,
            const QDateTime& now = QDateTime(QDate(2010, 1, 1), QTime(12, 0))) {
  visible.setSortedColumn(c);
  visible.setColumnSortDirection(c, direction);
  sortScorecardList(visible, now);
}
}  // namespace

// Text order would fail each of these cases, since it puts "10" before "9". Cells that hold no
// number, such as "S" or an empty one, come after the numbers.
TEST(RowOrder, NumberColumnsSortByValue) {
  // Total, Net, H/cap, Out, In and a Stableford-points column as the list fills them.
  const struct {
    int column;
    QStringList texts, ascending;
  } cases[] = {
      {3, {"100", "72", "9", "85", "11", "10"}, {"9", "10", "11", "72", "85", "100"}},
      {4, {"60", "-3", "59.5", "100"}, {"-3", "59.5", "60", "100"}},
      {5, {"12.5", "", "3", "28"}, {"3", "12.5", "28", ""}},
      {6, {"40", "36", "100"}, {"36", "40", "100"}},
      {7, {"9", "10"}, {"9", "10"}},
      {8, {"36", "S", "", "4"}, {"4", "36", "S", ""}},
  };
  for (const auto& c : cases) {
    platform::CellTable visible = listOf(c.column, c.texts);
    sortOn(visible, c.column, platform::CellTable::Ascending);
    EXPECT_EQ(column(visible, c.column), c.ascending) << "column " << c.column;
  }
  // Descending order turns only the numbers round; the empty cell still comes last.
  platform::CellTable visible = listOf(3, {"72", "100", "", "9"});
  sortOn(visible, 3, platform::CellTable::Descending);
  EXPECT_EQ(column(visible, 3), (QStringList{"100", "72", "9", ""}));
  // 100 came from row 1, 72 from row 0, 9 from row 3 and the empty cell from row 2.
  EXPECT_EQ(column(visible, list_cell::StoreRow), (QStringList{"1", "0", "3", "2"}));  // hidden cells travel
}

// Column 4 again, but with words: "b10" comes before "B9" because 1 precedes 9, and "a" comes
// first only if case is ignored.
TEST(RowOrder, TextColumnsKeepTextOrder) {
  platform::CellTable visible = listOf(4, {"b10", "B9", "a"});
  sortOn(visible, 4, platform::CellTable::Ascending);
  EXPECT_EQ(column(visible, 4), (QStringList{"a", "b10", "B9"}));
}

TEST(RowOrder, DatesSortByDateWhateverTheirForm) {
  // The two locale-dependent texts are written under this locale and must be read back under it,
  // so it has to stay in force until the last sort.
  platform::ScopedDateLocale us(QLocale(QLocale::English, QLocale::UnitedStates));
  const QString shortForm = platform::shortDateText(QDate(2008, 3, 2));
  const QString abbreviated = platform::abbreviatedDateText(QDate(2007, 12, 24));
  platform::CellTable visible =
      listOf(list_cell::Date, {shortForm, "", "2007-06-15", abbreviated, "2007-06-15", "rain"});
  const QDateTime now(QDate(2010, 1, 1), QTime(12, 0));
  sortOn(visible, list_cell::Date, platform::CellTable::Ascending, now);
  // The empty cell and "rain" count as the time passed in, here 2010, and so follow the real
  // dates.
  EXPECT_EQ(column(visible, list_cell::Date),
            (QStringList{"2007-06-15", "2007-06-15", abbreviated, shortForm, "", "rain"}));
  EXPECT_EQ(visible.cell(0, list_cell::DateSortKey).toLongLong(), platform::totalSeconds(QDate(2007, 6, 15)));
  EXPECT_EQ(visible.cell(5, list_cell::DateSortKey).toLongLong(), platform::totalSeconds(now));

  sortOn(visible, list_cell::Date, platform::CellTable::Descending, now);
  // With equal keys these two keep their order in both directions.
  EXPECT_EQ(column(visible, list_cell::Date).first(2), (QStringList{"", "rain"}));
  EXPECT_EQ(column(visible, list_cell::Date).last(), QStringLiteral("2007-06-15"));
}

TEST(RowOrder, EqualDatesCompareEqual) {
  platform::CellTable visible = listOf(list_cell::Date, {"2008-01-05", "2008-01-05", "2008-01-04"});
  writeDateSortKeys(visible, QDateTime::currentDateTime());
  // Starting at 7 shows that the 0 below was really written by the call.
  int result = 7;
  ASSERT_TRUE(compareScorecardRows(visible, 0, 1, list_cell::Date, result));
  EXPECT_EQ(result, 0);
  ASSERT_TRUE(compareScorecardRows(visible, 0, 2, list_cell::Date, result));
  EXPECT_EQ(result, 1);
  // False means that the comparison leaves this column undecided; a date column returns true even
  // for equal rows.
  EXPECT_FALSE(compareScorecardRows(visible, 0, 2, list_cell::Player, result));
}
