#pragma once
#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class QCollator;

namespace platform {

// Texts in the order of the user's language, ignoring case; without a
// language of its own (the "C" locale) English order, so that accented
// letters still sort with their base letters. Every list sorts its texts so.
const QCollator& textOrder();

// The data half of a multi-column list control: rows of text cells, with
// cells beyond the visible column count kept as hidden columns. It needs no
// widget; a list widget observes it and shows its visible columns.
class CellTable {
 public:
  enum SortDirection { Descending = -1, NoSort = 0, Ascending = 1 };

  // Row-comparison hook: returns true when it compared rows a and b on the
  // column, with result < 0, 0 or > 0; false leaves the text comparison.
  using RowComparator = std::function<bool(int a, int b, int column, int& result)>;
  // Sort-key hook: true when the row's order on the column is given by a
  // number (worked out once per row per sort), which then orders the rows in
  // place of the comparison hook.
  using SortKey = std::function<bool(int row, int column, double& key)>;

  struct Change {
    enum Kind { Reset, RowInserted, RowRemoved, RowMoved, CellChanged, Sorted, Columns } kind;
    int row = -1;
    int column = -1;
  };
  using Observer = std::function<void(const Change&)>;

  // How the cells of a row's array are held: as texts, or as numbers of
  // texts the table keeps once each (4 bytes a cell in place of 24), for a
  // large table whose cells repeat a few texts; its rows' cells are then
  // made texts only when rowCells asks for them.
  enum class Storage { Texts, SharedTexts };

  // Cells below `denseCells` (at least the column count) are held in an
  // array per row; the few hidden cells beyond are held apart, so a view row
  // with one far hidden cell costs two strings, not a hundred.
  explicit CellTable(int columnCount = 1, int denseCells = 0, Storage storage = Storage::Texts);

  int columnCount() const { return columnCount_; }
  void setColumnCount(int count);

  int rowCount() const { return int(rows_.size()); }
  // The row that the last addRow or insertRow made; -1 before any.
  int lastIndex() const { return lastIndex_; }

  // Reading a cell outside the table gives the empty text.
  QString cell(int row, int column) const;
  // The same text itself, valid until the table next changes: a copy into a
  // cell that shares it already can be skipped.
  const QString& cellText(int row, int column) const;
  // The same text without a copy, valid until the table next changes.
  QStringView cellView(int row, int column) const;
  // The cells of a row held in its array, from column 0 on; it may stop
  // short of the column count, the rest being empty. Valid until the table
  // next changes.
  std::span<const QString> rowCells(int row) const;
  // Writing outside the rows is ignored; columns grow as needed.
  void setCell(int row, int column, const QString& text);

  void addRow(const QString& firstCell = QString());
  // Adds a row holding `cells` from column 0 on, in one step.
  void addRowCells(std::vector<QString> cells);
  void insertRow(int row, const QString& firstCell = QString());
  void removeRow(int row);
  // Removes every row that `rejected` (given the row as it stood before any
  // removal) is true for, in one pass; the rest keep their order.
  void removeRowsWhere(const std::function<bool(int row)>& rejected);
  // Takes a row out and puts it back so that it becomes row `to`.
  void moveRow(int from, int to);
  void removeAllRows();
  // Makes the table `count` rows at once, `fill` leaving row r's cells from
  // column 0 on in `cells`. On the call `cells` holds what that row held
  // before, if anything, so that a cell already holding its new text need not
  // be written; refilling a large table so allocates and copies little.
  void replaceAllRows(int count, const std::function<void(int row, std::vector<QString>& cells)>& fill);
  bool isValidRow(int row) const { return row >= 0 && row < rowCount(); }

  void setRowComparator(RowComparator comparator) { comparator_ = std::move(comparator); }
  void setSortKey(SortKey key) { sortKey_ = std::move(key); }
  int sortedColumn() const { return sortedColumn_; }
  void setSortedColumn(int column) { sortedColumn_ = column; }
  int columnSortDirection(int column) const;
  void setColumnSortDirection(int column, int direction);
  // Sorts the rows by the sorted column in that column's direction, stably:
  // by the sort key or the comparison hook where they answer, else by the
  // cells. Cells that read as numbers (all of the text, spaces trimmed, a
  // decimal number with "." as the point) go first, by value; other texts
  // follow in the locale's collation ignoring case, and empty cells come
  // last. Descending turns the order round within each of these three
  // groups, so numbers always come before texts and empty cells last.
  void sort();

  void addObserver(Observer observer) { observers_.push_back(std::move(observer)); }

  // Changes with every change of the rows or cells and is never taken twice,
  // by this table or any other (a copy takes a new one): what was worked out
  // from a table still holds while the table and its revision are the same.
  quint64 revision() const { return revision_.value; }

 private:
  void notify(Change::Kind kind, int row = -1, int column = -1);

  int columnCount_;
  int lastIndex_ = -1;
  int sortedColumn_ = 0;
  std::vector<int> directions_;
  struct Row {
    // The array: the cells themselves, or with shared texts the numbers of
    // the cells' texts (0 the empty text) and, once rowCells has asked for
    // them, their texts until the table next changes.
    mutable std::vector<QString> cells;
    std::vector<std::uint32_t> textNumbers;
    std::vector<std::pair<int, QString>> hidden;
  };
  // Moves a row's cells past the array's width to its hidden cells.
  void keepHiddenApart(Row& row) const;
  // Turns the cells of a row's array into numbers of shared texts.
  void shareTexts(Row& row);
  // Where with shared texts a row holds its array's cell `column`; null
  // when past its array.
  const std::uint32_t* textNumberOf(const Row& row, int column) const {
    return size_t(column) < row.textNumbers.size() ? &row.textNumbers[size_t(column)] : nullptr;
  }
  const QString& sharedText(std::uint32_t number) const { return sharedTexts_[number - 1]; }
  std::uint32_t numberOfText(const QString& text);
  // Counts texts of cells written over or removed; once they may be many,
  // the texts no cell holds are let go.
  void dropTexts(size_t count);
  void dropTextsOf(const Row& row);
  void keepOnlyHeldTexts();
  void forgetSharedTexts();

  int denseCells_;
  bool sharedStorage_;
  std::vector<Row> rows_;
  // Shared texts: text number n is sharedTexts_[n - 1].
  std::vector<QString> sharedTexts_;
  QHash<QString, std::uint32_t> textNumbers_;
  // The numbers of texts lately given, by where their characters lie: a
  // text copied from a cell is found without hashing it.
  struct RecentText {
    const QChar* characters = nullptr;
    std::uint32_t number = 0;
  };
  std::vector<RecentText> recentTexts_;
  size_t droppedTexts_ = 0;
  mutable bool cellsMade_ = false;
  RowComparator comparator_;
  SortKey sortKey_;
  std::vector<Observer> observers_;

  struct Revision {
    static quint64 next();
    quint64 value = next();
    Revision() = default;
    Revision(const Revision&) : value(next()) {}
    Revision& operator=(const Revision&) {
      value = next();
      return *this;
    }
  };
  Revision revision_;
};

}  // namespace platform
