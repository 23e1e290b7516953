#pragma once
// The widget half of the multi-column list control: a view over a CellTable.
#include <QAbstractTableModel>
#include <QHash>
#include <QSet>
#include <QTableView>
#include <functional>
#include <memory>
#include <vector>

#include "platform/cell_table.h"
#include "platform/list_metrics.h"

namespace platform {

class CellTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit CellTableModel(CellTable& table, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void setHeading(int column, const QString& text);
  void setCellBold(int row, int column, bool bold);
  // Every cell of the column bold, whatever rows the table comes to hold.
  void setColumnBold(int column, bool bold);
  void setColumnAlignment(int column, Qt::Alignment alignment);
  bool isCellBold(int row, int column) const {
    return boldColumns_.contains(column) || bold_.contains(cellKey(row, column));
  }
  // The columns holding a bold cell.
  QSet<int> boldColumns() const;

  // While held, changes of the table are gathered into one reset.
  void beginBulk() { ++bulk_; }
  void endBulk();

 private:
  void onChange(const CellTable::Change& change);
  static quint64 cellKey(int row, int column) { return (quint64(quint32(row)) << 32) | quint32(column); }

  CellTable& table_;
  QHash<int, QString> headings_;
  QHash<int, Qt::Alignment> alignments_;
  QSet<quint64> bold_;
  QSet<int> boldColumns_;
  int bulk_ = 0;
  bool dirty_ = false;
  bool structural_ = false;
};

// Key codes as the list events receive them, one character each.
namespace keys {
inline constexpr char16_t Backspace = 8, Tab = 9, Return = 13, Enter = 3, Escape = 27;
inline constexpr char16_t Left = 28, Right = 29, Up = 30, Down = 31, Delete = 127;
}  // namespace keys
QString keyText(int qtKey, const QString& text);

// The selection of a list without the keyboard focus: the palette's inactive
// highlight where the style gives one of its own, else a light grey with the
// plain text colour.
struct SelectionColours {
  QColor background;
  QColor text;
};
SelectionColours unfocusedSelectionColours(const QPalette& palette);

class ListBox : public QTableView {
  Q_OBJECT
 public:
  // Paints one cell's background with the painter's origin at the cell's top
  // left; true when it also handled the selection highlight.
  using BackgroundPainter = std::function<bool(QPainter& painter, const QSize& size, int row, int column)>;

  explicit ListBox(CellTable& table, QWidget* parent = nullptr);

  CellTable& table() { return table_; }
  const CellTable& table() const { return table_; }
  CellTableModel& model() { return *model_; }

  int listIndex() const;
  // -1 clears the selection. Raises the change event like a user's choice.
  void setListIndex(int row);

  void setHasHeading(bool on);
  void setHeading(int column, const QString& text) { model_->setHeading(column, text); }
  // Keeps the selected row selected without a change event.
  void setColumnCount(int count);
  int columnCount() const { return table_.columnCount(); }
  // Widths as the list reports them: comma-separated, each "N%", "N" pixels or "*".
  void setColumnWidths(const QString& widths);
  QString columnWidths() const { return widths_; }
  // Where a column widened to show its cells whole finds the room.
  enum class WholeColumnRoom {
    Added,           // the columns together grow wider than the list, which scrolls
    TakenFromOthers  // the other columns share what is left, in proportion to their widths
  };
  // These columns widen beyond their given widths until every cell shows
  // whole, in its own font; the others elide what does not fit.
  void setColumnsShownWhole(std::vector<int> columns, WholeColumnRoom room = WholeColumnRoom::Added);
  // The rows are never lower than the list's font needs (rowHeightForFont);
  // without a height of their own they are the font's height and 6 pixels.
  void setRowHeight(int height);

  // Sorts by `column` in that column's direction, as a press of its header from code.
  void pressHeader(int column);
  // The heading shows the sorted column and its direction.
  void setShowsSortIndicator(bool on);

  // Lets the arrow keys move the selection after the key handler (on by default).
  void setArrowKeysMoveSelection(bool on) { arrowKeysMove_ = on; }
  // Lets the user drag a row to another place in the list (off by default);
  // the moved row stays selected.
  void setRowsDraggable(bool on) { rowsDraggable_ = on; }

  // Events. Handlers returning bool consume the event when they return true.
  void setCellClickHandler(std::function<bool(int row, int column, int x, int y)> handler) {
    cellClickHandler_ = std::move(handler);
  }
  void setDoubleClickHandler(std::function<void()> handler) { doubleClickHandler_ = std::move(handler); }
  void setKeyDownHandler(std::function<bool(const QString& key)> handler) { keyDownHandler_ = std::move(handler); }
  void setChangeHandler(std::function<void()> handler) { changeHandler_ = std::move(handler); }
  void setGotFocusHandler(std::function<void()> handler) { gotFocusHandler_ = std::move(handler); }
  void setLostFocusHandler(std::function<void()> handler) { lostFocusHandler_ = std::move(handler); }
  // A user's press of a header; true when the handler sorted the list itself.
  void setHeaderPressedHandler(std::function<bool(int column)> handler) { headerPressedHandler_ = std::move(handler); }
  void setCellBackgroundPainter(BackgroundPainter painter) { cellBackgroundPainter_ = std::move(painter); }
  const BackgroundPainter& cellBackgroundPainter() const { return cellBackgroundPainter_; }

  class BulkUpdate {
   public:
    explicit BulkUpdate(ListBox& list) : list_(list) { list_.model_->beginBulk(); }
    ~BulkUpdate() { list_.model_->endBulk(); }

   private:
    ListBox& list_;
  };

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;

 private:
  std::function<bool(int row, int column, int x, int y)> cellClickHandler_;
  std::function<void()> doubleClickHandler_;
  std::function<bool(const QString& key)> keyDownHandler_;
  std::function<void()> changeHandler_;
  std::function<void()> gotFocusHandler_;
  std::function<void()> lostFocusHandler_;
  std::function<bool(int column)> headerPressedHandler_;
  BackgroundPainter cellBackgroundPainter_;
  void applyColumnWidths();
  // Measures what the columns shown whole need, then applies the widths.
  void measureWholeColumns();
  void applyRowHeight();
  void paintFocusFrame();
  void userResizedColumn();
  void headerClicked(int column);
  void updateSortIndicator();
  // The place a dragged row would go at viewport height y: 0 to rowCount.
  int dropPlaceAt(int y) const;
  void endRowDrag();

  CellTable& table_;
  CellTableModel* model_;
  QString widths_;
  std::vector<int> wholeColumns_;
  std::vector<int> wholeWidths_;  // what each of wholeColumns_ needs, as last measured
  WholeColumnRoom wholeRoom_ = WholeColumnRoom::Added;
  bool cellsChanged_ = true;                   // since they were measured; a sort changes none
  std::unique_ptr<TextWidths> textWidths_[2];  // plain and bold, made when needed
  int rowHeight_ = 0;                          // 0: the font's default
  bool applyingWidths_ = false;
  bool arrowKeysMove_ = true;
  bool hasFocus_ = false;
  bool quietSelection_ = false;
  bool rowsDraggable_ = false;
  int dragRow_ = -1;  // the row pressed, while the button is down
  QPoint dragStart_;
  int dropPlace_ = -1;  // while a row is being dragged
};

}  // namespace platform
