/*
 * Keeps a table of text cells as rows and tells observers about changes to rows and cells. Columns
 * below denseCells_ lie in a vector, later ones as pairs of column and text in `hidden`. Under
 * SharedTexts the dense cells are numbers into one list of distinct texts: numberOfText gives them
 * out, dropTexts counts cells that let one go, and keepOnlyHeldTexts shortens the list and
 * renumbers the rows. Methods that change rows finish their work before notify, which renews the
 * revision and frees the cells rowCells made.
 */
#include "platform/cell_table.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>

namespace platform {

namespace {
// Texts of cells written over or removed before the texts no cell holds are
// let go, at the least.
constexpr size_t kLeastDroppedTexts = 65536;
// Must stay a power of two, because recentSlot masks with this number less one.
constexpr size_t kRecentTexts = 256;

// Picks a slot from the address of the characters, not their content, so a lookup need not read
// the text. The shifts leave out the lowest bits, which differ little between aligned addresses.
size_t recentSlot(const QChar* characters) {
  const auto bits = reinterpret_cast<std::uintptr_t>(characters);
  return size_t((bits >> 4) ^ (bits >> 12)) & (kRecentTexts - 1);
}
}  // namespace

// The dense part covers at least the starting columns: 3 columns with denseCells 0 give 3 dense
// cells, and column 5 goes to `hidden`. The boundary stays put when setColumnCount changes the
// count.
CellTable::CellTable(int columnCount, int denseCells, Storage storage)
    : columnCount_(std::max(1, columnCount)),
      denseCells_(std::max(columnCount_, denseCells)),
      sharedStorage_(storage == Storage::SharedTexts) {}

void CellTable::setColumnCount(int count) {
  columnCount_ = std::max(1, count);
  notify(Change::Columns);
}

// The view points into the table's own text, so use it before the table changes again.
QStringView CellTable::cellView(int row, int column) const {
  if (!isValidRow(row) || column < 0) return {};
  const Row& r = rows_[size_t(row)];
  if (column < denseCells_) {
    if (sharedStorage_) {
      const std::uint32_t* number = textNumberOf(r, column);
      return number && *number ? QStringView(sharedText(*number)) : QStringView();
    }
    return size_t(column) < r.cells.size() ? QStringView(r.cells[size_t(column)]) : QStringView();
  }
  for (const auto& [index, text] : r.hidden)
    if (index == column) return text;
  return {};
}

// Gives the dense cells only. With shared storage the texts are made at the first request, which
// the differing sizes reveal, and they last until the next notify; the span must not be kept
// beyond that.
std::span<const QString> CellTable::rowCells(int row) const {
  if (!isValidRow(row)) return {};
  const Row& r = rows_[size_t(row)];
  if (sharedStorage_ && r.cells.size() != r.textNumbers.size()) {
    r.cells.reserve(r.textNumbers.size());
    for (const std::uint32_t number : r.textNumbers) r.cells.push_back(number ? sharedText(number) : QString());
    cellsMade_ = true;
  }
  return r.cells;
}

QString CellTable::cell(int row, int column) const { return cellText(row, column); }

const QString& CellTable::cellText(int row, int column) const {
  static const QString empty;
  if (!isValidRow(row) || column < 0) return empty;
  const Row& r = rows_[size_t(row)];
  if (column < denseCells_) {
    if (sharedStorage_) {
      const std::uint32_t* number = textNumberOf(r, column);
      return number && *number ? sharedText(*number) : empty;
    }
    return size_t(column) < r.cells.size() ? r.cells[size_t(column)] : empty;
  }
  for (const auto& [index, text] : r.hidden)
    if (index == column) return text;
  return empty;
}

void CellTable::setCell(int row, int column, const QString& text) {
  if (!isValidRow(row) || column < 0) return;
  Row& r = rows_[size_t(row)];
  if (column < denseCells_ && sharedStorage_) {
    if (size_t(column) >= r.textNumbers.size()) {
      // Cells past the end of the row already read as empty, so nothing is stored and no change is
      // announced.
      if (text.isEmpty()) return;
      r.textNumbers.resize(size_t(column) + 1);
    }
    std::uint32_t& number = r.textNumbers[size_t(column)];
    const std::uint32_t old = number;
    // The new number must be in the row before dropTexts runs, since that may renumber the rows
    // and would otherwise miss it.
    number = numberOfText(text);
    if (old != 0 && old != number) dropTexts(1);
  } else if (column < denseCells_) {
    if (size_t(column) >= r.cells.size()) {
      if (text.isEmpty()) return;
      r.cells.resize(size_t(column) + 1);
    }
    r.cells[size_t(column)] = text;
  } else {
    auto it = std::find_if(r.hidden.begin(), r.hidden.end(), [column](const auto& c) { return c.first == column; });
    if (it != r.hidden.end())
      it->second = text;
    else if (!text.isEmpty())
      r.hidden.emplace_back(column, text);
  }
  notify(Change::CellChanged, row, column);
}

void CellTable::addRow(const QString& firstCell) { insertRow(rowCount(), firstCell); }

void CellTable::addRowCells(std::vector<QString> cells) {
  Row r;
  r.cells = std::move(cells);
  // Must come before shareTexts, which numbers whatever is left in `cells` and then empties it.
  keepHiddenApart(r);
  shareTexts(r);
  rows_.push_back(std::move(r));
  lastIndex_ = rowCount() - 1;
  notify(Change::RowInserted, lastIndex_);
}

// Moves the non-empty cells past the dense part into `hidden`: with 16 dense cells, a text at
// index 20 becomes the pair (20, text).
void CellTable::keepHiddenApart(Row& row) const {
  if (row.cells.size() <= size_t(denseCells_)) return;
  for (size_t column = size_t(denseCells_); column < row.cells.size(); ++column)
    if (!row.cells[column].isEmpty()) row.hidden.emplace_back(int(column), std::move(row.cells[column]));
  row.cells.resize(size_t(denseCells_));
}

void CellTable::shareTexts(Row& row) {
  if (!sharedStorage_) return;
  row.textNumbers.resize(row.cells.size());
  for (size_t column = 0; column < row.cells.size(); ++column)
    row.textNumbers[column] = numberOfText(row.cells[column]);
  // Swapping with a new vector releases the memory, which clear() would keep reserved.
  std::vector<QString>().swap(row.cells);
}

// Returns the text's place in sharedTexts_ plus one; 0 is left for the empty text. A text whose
// characters were met lately is found by address, others through the hash, and a text not yet
// known is added.
std::uint32_t CellTable::numberOfText(const QString& text) {
  if (text.isEmpty()) return 0;
  if (recentTexts_.empty()) recentTexts_.resize(kRecentTexts);
  // An address alone proves nothing, as freed memory can be used again. The match counts only
  // while the numbered text still has these characters at this address and the same length.
  RecentText& recent = recentTexts_[recentSlot(text.constData())];
  // A number still naming a text with these very characters names this text.
  if (recent.characters == text.constData() && recent.number != 0 &&
      sharedText(recent.number).constData() == text.constData() && sharedText(recent.number).size() == text.size())
    return recent.number;
  std::uint32_t number = textNumbers_.value(text, 0);
  if (number == 0) {
    sharedTexts_.push_back(text);
    number = std::uint32_t(sharedTexts_.size());
    textNumbers_.insert(text, number);
  }
  recent = {sharedText(number).constData(), number};
  return number;
}

void CellTable::dropTextsOf(const Row& row) {
  if (sharedStorage_)
    dropTexts(size_t(std::count_if(row.textNumbers.begin(), row.textNumbers.end(), [](auto n) { return n != 0; })));
}

// Counts cells that let go of a text, even when other cells still hold it, so the count is an
// upper estimate. With 200000 shared texts the clean-up starts at 100000; with few texts it waits
// for 65536.
void CellTable::dropTexts(size_t count) {
  droppedTexts_ += count;
  // Up to one in two of the texts may be held by no cell before they go.
  if (droppedTexts_ >= std::max(kLeastDroppedTexts, sharedTexts_.size() / 2)) keepOnlyHeldTexts();
}

// Marks the numbers in use, closes the gaps and rewrites the rows. If texts 1 and 3 are held and 2
// is not, 3 becomes 2. Entry 0 stays 0, so empty cells remain empty.
void CellTable::keepOnlyHeldTexts() {
  droppedTexts_ = 0;
  std::vector<std::uint32_t> renumbered(sharedTexts_.size() + 1, 0);
  for (const Row& r : rows_)
    for (const std::uint32_t number : r.textNumbers)
      if (number) renumbered[number] = 1;
  std::vector<QString> kept;
  textNumbers_.clear();
  for (size_t number = 1; number < renumbered.size(); ++number) {
    if (!renumbered[number]) continue;
    kept.push_back(std::move(sharedTexts_[number - 1]));
    renumbered[number] = std::uint32_t(kept.size());
    textNumbers_.insert(kept.back(), renumbered[number]);
  }
  sharedTexts_ = std::move(kept);
  for (Row& r : rows_)
    for (std::uint32_t& number : r.textNumbers) number = renumbered[number];
  // The remembered numbers belong to the old numbering and could now lie past the end of the list.
  std::fill(recentTexts_.begin(), recentTexts_.end(), RecentText{});
}

// Call only when no row holds a number any more, as in removeAllRows after the rows are cleared.
void CellTable::forgetSharedTexts() {
  sharedTexts_.clear();
  textNumbers_.clear();
  std::fill(recentTexts_.begin(), recentTexts_.end(), RecentText{});
  droppedTexts_ = 0;
}

void CellTable::insertRow(int row, const QString& firstCell) {
  // A position outside the table is moved to the nearest end: -1 inserts at the top.
  row = std::clamp(row, 0, rowCount());
  Row r;
  if (sharedStorage_) {
    r.textNumbers.push_back(numberOfText(firstCell));
  } else {
    r.cells.reserve(size_t(std::min(denseCells_, 16)));
    r.cells.push_back(firstCell);
  }
  rows_.insert(rows_.begin() + row, std::move(r));
  lastIndex_ = row;
  notify(Change::RowInserted, row);
}

void CellTable::removeRow(int row) {
  if (!isValidRow(row)) return;
  // Needs the row's numbers, so it comes before the erase.
  dropTextsOf(rows_[size_t(row)]);
  rows_.erase(rows_.begin() + row);
  notify(Change::RowRemoved, row);
}

void CellTable::removeRowsWhere(const std::function<bool(int row)>& rejected) {
  std::vector<char> gone(rows_.size());
  bool any = false;
  for (size_t r = 0; r < rows_.size(); ++r) {
    // The question is put for all rows before one moves, so `rejected` sees the original indexes
    // and an unchanged table.
    gone[r] = rejected(int(r));
    any = any || gone[r];
  }
  if (!any) return;
  size_t kept = 0;
  for (size_t r = 0; r < rows_.size(); ++r) {
    if (gone[r]) {
      dropTextsOf(rows_[r]);
      continue;
    }
    // Rows kept close up over the gaps in their old order; a row already in place is not moved
    // onto itself.
    if (kept != r) rows_[kept] = std::move(rows_[r]);
    ++kept;
  }
  rows_.resize(kept);
  notify(Change::Reset);
}

// `to` is the row's final position: moving 1 to 3 in A B C D E gives A C D B E.
void CellTable::moveRow(int from, int to) {
  if (!isValidRow(from) || !isValidRow(to) || from == to) return;
  const auto first = rows_.begin();
  if (from < to)
    std::rotate(first + from, first + from + 1, first + to + 1);
  else
    std::rotate(first + to, first + from, first + from + 1);
  notify(Change::RowMoved, to);
}

void CellTable::removeAllRows() {
  rows_.clear();
  forgetSharedTexts();
  notify(Change::Reset);
}

void CellTable::replaceAllRows(int count, const std::function<void(int row, std::vector<QString>& cells)>& fill) {
  rows_.resize(size_t(std::max(count, 0)));
  for (size_t r = 0; r < rows_.size(); ++r) {
    Row& row = rows_[r];
    row.hidden.clear();
    row.textNumbers.clear();
    // `cells` may still hold the row's former texts, so `fill` has to replace them and not just
    // append.
    fill(int(r), row.cells);
    keepHiddenApart(row);
    shareTexts(row);
  }
  // Texts of the former rows stay in the list during the loop and are removed here in one pass.
  if (sharedStorage_) keepOnlyHeldTexts();
  notify(Change::Reset);
}

int CellTable::columnSortDirection(int column) const {
  if (column < 0 || size_t(column) >= directions_.size()) return Ascending;
  return directions_[size_t(column)];
}

void CellTable::setColumnSortDirection(int column, int direction) {
  if (column < 0) return;
  if (size_t(column) >= directions_.size()) directions_.resize(size_t(column) + 1, Ascending);
  directions_[size_t(column)] = direction;
}

// One collator per thread, rebuilt when the default locale has changed. `made` is needed because
// madeFor starts as the C locale, which may also be the current one at the first call.
const QCollator& textOrder() {
  static thread_local QLocale madeFor(QLocale::C);
  static thread_local QCollator collator;
  static thread_local bool made = false;
  const QLocale current;
  if (!made || current != madeFor) {
    madeFor = current;
    collator = QCollator(current.language() == QLocale::C ? QLocale(QLocale::English) : current);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    made = true;
  }
  return collator;
}

namespace {
// The cells' own order (see sort()), each cell worked out once.
class CellOrder {
 public:
  explicit CellOrder(int direction) : direction_(direction) {}

  // Call once per row in row order, as sortsBefore takes row numbers as indexes into keys_. Blank
  // text counts as Empty, and infinite or not-a-number values are ordered as text.
  void add(const QString& text) {
    Key key{Empty, 0, -1};
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty()) {
      bool ok = false;
      const double value = numberReader().toDouble(trimmed, &ok);
      if (ok && std::isfinite(value)) {
        key = {Number, value, -1};
      } else {
        // Many cells share a text: each text gets its collation key once.
        auto found = textIndex_.constFind(text);
        if (found == textIndex_.constEnd()) {
          found = textIndex_.insert(text, int(texts_.size()));
          texts_.push_back(textOrder().sortKey(text));
        }
        key = {Text, 0, *found};
      }
    }
    keys_.push_back(key);
  }

  bool sortsBefore(int a, int b) const {
    const Key& x = keys_[size_t(a)];
    const Key& y = keys_[size_t(b)];
    // The group decides before the direction is looked at, so numbers come first and empty cells
    // last in descending order too.
    if (x.group != y.group) return x.group < y.group;
    int c = 0;
    if (x.group == Number)
      c = x.number < y.number ? -1 : (x.number > y.number ? 1 : 0);
    else if (x.group == Text)
      c = x.text == y.text ? 0 : texts_[size_t(x.text)].compare(texts_[size_t(y.text)]);
    return direction_ == CellTable::Descending ? c > 0 : c < 0;
  }

 private:
  // The order of these names is the order of the groups in a sorted column.
  enum Group { Number, Text, Empty };
  struct Key {
    Group group;
    double number;
    int text;  // index into texts_
  };

  static const QLocale& numberReader() {
    static const QLocale c = [] {
      QLocale locale = QLocale::c();
      // Makes "1,200" fail as a number, so it is sorted as text.
      locale.setNumberOptions(QLocale::RejectGroupSeparator);
      return locale;
    }();
    return c;
  }

  int direction_;
  std::vector<Key> keys_;
  std::vector<QCollatorSortKey> texts_;
  QHash<QString, int> textIndex_;
};
}  // namespace

// Orders a list of row indexes first and moves the rows once at the end. Number keys from sortKey_
// are used if each row has one; otherwise comparator_ is asked for each pair, and CellOrder
// settles the pairs it declines. The sorts are stable, so equal rows keep their order in both
// directions.
void CellTable::sort() {
  const int column = sortedColumn_;
  const int direction = columnSortDirection(column);
  if (rows_.size() < 2 || direction == NoSort) {
    notify(Change::Sorted);
    return;
  }
  std::vector<int> order(rows_.size());
  std::iota(order.begin(), order.end(), 0);
  std::vector<double> keys;
  double key = 0;
  // Row 0 serves as a probe, so the key vector is not allocated when the column has no number
  // keys.
  if (sortKey_ && sortKey_(0, column, key)) {
    keys.resize(rows_.size());
    keys[0] = key;
    for (size_t r = 1; r < rows_.size(); ++r) {
      if (!sortKey_(int(r), column, keys[r])) {
        // One row without a key discards them all, as keys and cell texts cannot be compared with
        // each other.
        keys.clear();
        break;
      }
    }
  }
  if (!keys.empty()) {
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      return direction == Descending ? keys[size_t(a)] > keys[size_t(b)] : keys[size_t(a)] < keys[size_t(b)];
    });
  } else {
    CellOrder cells(direction);
    for (int r = 0; r < rowCount(); ++r) cells.add(cell(r, column));
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      int c = 0;
      if (comparator_ && comparator_(a, b, column, c)) return direction == Descending ? c > 0 : c < 0;
      return cells.sortsBefore(a, b);
    });
  }
  std::vector<Row> sorted;
  sorted.reserve(rows_.size());
  for (int index : order) sorted.push_back(std::move(rows_[size_t(index)]));
  rows_ = std::move(sorted);
  notify(Change::Sorted);
}

// The counter is shared by all tables, so two tables do not get the same revision. Only distinct
// values matter, not the order of other memory accesses, so relaxed ordering is enough.
quint64 CellTable::Revision::next() {
  static std::atomic<quint64> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void CellTable::notify(Change::Kind kind, int row, int column) {
  // Renewed before the observers run, so they already see the new revision.
  revision_.value = Revision::next();
  // The flag spares a walk over the rows at each change when rowCells made nothing.
  if (cellsMade_) {
    // The texts rowCells made are let go with the change.
    for (Row& r : rows_) std::vector<QString>().swap(r.cells);
    cellsMade_ = false;
  }
  if (observers_.empty()) return;
  const Change change{kind, row, column};
  for (const auto& observer : observers_) observer(change);
}

}  // namespace platform
