/*
 * Shows a CellTable as a single-selection list with its own column layout, focus display, row
 * dragging and key handling. The table holds the data: edits and sorts go to it, its observers
 * tell CellTableModel, and the model's signals make ListBox measure and lay out columns again.
 * Changes made within a bulk are gathered into one signal at its end. Widths are worked out from
 * the width text, the measured cell texts and the viewport, so a change in one of these leads back
 * to applyColumnWidths. Handlers set by the owner can take over clicks, header presses and keys
 * before the list acts.
 */
#include "platform/list_box.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>
#include <cmath>
#include <span>

namespace platform {

// ---- model -----------------------------------------------------------------

CellTableModel::CellTableModel(CellTable& table, QObject* parent) : QAbstractTableModel(parent), table_(table) {
  table_.addObserver([this](const CellTable::Change& change) { onChange(change); });
}

// Cells have no children, so a valid parent reports no rows; views rely on this for a flat table.
int CellTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : table_.rowCount(); }

int CellTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : table_.columnCount(); }

QVariant CellTableModel::data(const QModelIndex& index, int role) const {
  // The table changes before the views hear of it, and in a bulk well before, so a view may still
  // ask for a row that is gone.
  if (!index.isValid() || !table_.isValidRow(index.row())) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return table_.cell(index.row(), index.column());
    case Qt::FontRole:
      if (isCellBold(index.row(), index.column())) {
        // Only the bold attribute is set on this font; the delegate fills in family and size from
        // the view's own font.
        QFont font;
        font.setBold(true);
        return font;
      }
      return {};
    case Qt::TextAlignmentRole: {
      const auto it = alignments_.find(index.column());
      // Alignments are stored for the horizontal direction, and vertical centring is added here.
      return it == alignments_.end() ? QVariant(int(Qt::AlignLeft | Qt::AlignVCenter))
                                     : QVariant(int(*it | Qt::AlignVCenter));
    }
    default: return {};
  }
}

QVariant CellTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return headings_.value(section);
}

void CellTableModel::setHeading(int column, const QString& text) {
  headings_[column] = text;
  emit headerDataChanged(Qt::Horizontal, column, column);
}

void CellTableModel::setCellBold(int row, int column, bool bold) {
  if (bold)
    bold_.insert(cellKey(row, column));
  else
    bold_.remove(cellKey(row, column));
  // A mark for a row that doesn't exist is kept but not signalled, as there is no cell to redraw.
  if (bulk_ == 0 && table_.isValidRow(row)) emit dataChanged(index(row, column), index(row, column));
}

void CellTableModel::setColumnBold(int column, bool bold) {
  if (bold)
    boldColumns_.insert(column);
  else
    boldColumns_.remove(column);
  if (bulk_ == 0 && table_.rowCount() > 0) emit dataChanged(index(0, column), index(table_.rowCount() - 1, column));
}

QSet<int> CellTableModel::boldColumns() const {
  QSet<int> columns = boldColumns_;
  // The low 32 bits of a cell key are its column. The result holds wholly bold columns and those
  // with at least one bold cell, which lets measureWholeColumns skip the lookup per cell in the
  // others.
  for (const quint64 key : bold_) columns.insert(int(quint32(key)));
  return columns;
}

void CellTableModel::setColumnAlignment(int column, Qt::Alignment alignment) {
  alignments_[column] = alignment;
  if (bulk_ == 0 && table_.rowCount() > 0) emit dataChanged(index(0, column), index(table_.rowCount() - 1, column));
}

void CellTableModel::endBulk() {
  // Bulks nest: only the end of the outermost one signals, and only if something changed. A
  // hundred cell edits in a bulk thus cost one dataChanged.
  if (--bulk_ > 0 || !dirty_) return;
  dirty_ = false;
  // A reset makes views drop their selection and positions, so it is kept for bulks that changed
  // more than texts.
  if (structural_) {
    structural_ = false;
    beginResetModel();
    endResetModel();
  } else if (table_.rowCount() > 0) {
    // Only texts changed: the rows and the selection stay.
    emit dataChanged(index(0, 0), index(table_.rowCount() - 1, table_.columnCount() - 1));
  }
}

void CellTableModel::onChange(const CellTable::Change& change) {
  // Marks on single cells are keyed by row number. After these changes a number may stand for
  // another row, so the marks are dropped; marks on whole columns stay valid.
  if (change.kind == CellTable::Change::Reset || change.kind == CellTable::Change::RowRemoved ||
      change.kind == CellTable::Change::RowMoved)
    bold_.clear();
  if (bulk_ > 0) {
    dirty_ = true;
    // One change of another kind is enough to turn the whole bulk into a reset at its end.
    if (change.kind != CellTable::Change::CellChanged) structural_ = true;
    return;
  }
  if (change.kind == CellTable::Change::CellChanged) {
    // A change in a column beyond those shown has no model index, so it is not passed on.
    if (change.column < table_.columnCount())
      emit dataChanged(index(change.row, change.column), index(change.row, change.column));
    return;
  }
  // The table has already changed: a reset keeps every view consistent.
  beginResetModel();
  endResetModel();
}

// ---- keys ------------------------------------------------------------------

QString keyText(int qtKey, const QString& text) {
  switch (qtKey) {
    case Qt::Key_Up: return QString(QChar(keys::Up));
    case Qt::Key_Down: return QString(QChar(keys::Down));
    case Qt::Key_Left: return QString(QChar(keys::Left));
    case Qt::Key_Right: return QString(QChar(keys::Right));
    case Qt::Key_Return: return QString(QChar(keys::Return));
    case Qt::Key_Enter: return QString(QChar(keys::Enter));
    case Qt::Key_Tab: return QString(QChar(keys::Tab));
    case Qt::Key_Backspace: return QString(QChar(keys::Backspace));
    case Qt::Key_Delete: return QString(QChar(keys::Delete));
    case Qt::Key_Escape: return QString(QChar(keys::Escape));
    // Other keys give the first character they type, or an empty text for keys that type nothing,
    // such as Shift.
    default: return text.left(1);
  }
}

SelectionColours unfocusedSelectionColours(const QPalette& palette) {
  const QColor inactive = palette.color(QPalette::Inactive, QPalette::Highlight);
  // Some palettes use the same highlight with and without focus. The inactive colours serve only
  // if they differ.
  if (inactive != palette.color(QPalette::Active, QPalette::Highlight))
    return {inactive, palette.color(QPalette::Inactive, QPalette::HighlightedText)};
  // Otherwise the window colour is darkened by dividing its brightness by 1.18: a grey of 236
  // becomes about 200.
  return {palette.color(QPalette::Active, QPalette::Window).darker(118),
          palette.color(QPalette::Active, QPalette::Text)};
}

// ---- view ------------------------------------------------------------------

namespace {
// A heading that does not fit its section ends in "…", as cells do. (The
// header's own elision measures the whole header, not the section.)
class ElidingHeader : public QHeaderView {
 public:
  using QHeaderView::QHeaderView;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
    if (!rect.isValid()) return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    // Read afresh from the model, so that the cut below starts from the whole heading.
    option.text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    // The label's room leaves out the section's margins and any sort arrow.
    const QRect label = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this);
    option.text = option.fontMetrics.elidedText(option.text, Qt::ElideRight, label.width());
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
  }
};

class BackgroundDelegate : public QStyledItemDelegate {
 public:
  explicit BackgroundDelegate(ListBox* list) : QStyledItemDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt(option);
    // Keeps the style from drawing a focus frame round a single cell; the list draws one round all
    // rows in paintFocusFrame.
    opt.state &= ~QStyle::State_HasFocus;
    // The list with the keyboard focus shows its selection in the highlight;
    // any other list shows which row it holds in the unfocused colours.
    if ((opt.state & QStyle::State_Selected) && !list_->hasFocus()) {
      const SelectionColours unfocused = unfocusedSelectionColours(opt.palette);
      // The style picks the group by whether the window is active, so both must be changed for the
      // same look in either case.
      for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        opt.palette.setColor(group, QPalette::Highlight, unfocused.background);
        opt.palette.setColor(group, QPalette::HighlightedText, unfocused.text);
      }
    }
    if (list_->cellBackgroundPainter()) {
      painter->save();
      // The background painter works in cell coordinates with (0, 0) at the top left, and the clip
      // keeps it out of neighbouring cells. The restore puts back the state the base class
      // expects.
      painter->translate(option.rect.topLeft());
      painter->setClipRect(QRect(QPoint(0, 0), option.rect.size()));
      const bool handled = list_->cellBackgroundPainter()(*painter, option.rect.size(), index.row(), index.column());
      painter->restore();
      // A painter that returns true has shown the selection its own way. With the flag left on,
      // the style would lay its highlight over that background. The text is still drawn below.
      if (handled) opt.state &= ~QStyle::State_Selected;
    }
    QStyledItemDelegate::paint(painter, opt, index);
  }

 private:
  ListBox* list_;
};
}  // namespace

ListBox::ListBox(CellTable& table, QWidget* parent) : QTableView(parent), table_(table) {
  // Told before the model, which may reset the view at once.
  table_.addObserver([this](const CellTable::Change& change) {
    // A sort or a move leaves the same texts in the columns, so the widest ones are unchanged and
    // the costly measuring can be skipped on the reset that follows.
    if (change.kind != CellTable::Change::Sorted && change.kind != CellTable::Change::RowMoved) cellsChanged_ = true;
  });
  model_ = new CellTableModel(table_, this);
  // Replaced before the settings and connections below, which would otherwise go to the header
  // that is thrown away.
  setHorizontalHeader(new ElidingHeader(Qt::Horizontal, this));
  setModel(model_);
  setItemDelegate(new BackgroundDelegate(this));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setShowGrid(false);
  setWordWrap(false);
  setTabKeyNavigation(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  verticalHeader()->hide();
  // The minimum first: a default below the minimum would be raised to it.
  verticalHeader()->setMinimumSectionSize(1);
  applyRowHeight();
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setMinimumSectionSize(0);
  horizontalHeader()->setStretchLastSection(false);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &ListBox::headerClicked);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { userResizedColumn(); });
  connect(model_, &QAbstractItemModel::modelReset, this, [this] {
    if (cellsChanged_)
      measureWholeColumns();
    else
      applyColumnWidths();
    updateSortIndicator();
  });
  connect(model_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
    // Bold marks arrive here too, and bold text is wider. One call measures all the columns, so
    // the first hit ends the search.
    for (int c : wholeColumns_) {
      if (c >= from.column() && c <= to.column()) {
        measureWholeColumns();
        return;
      }
    }
  });
  // setModel created this selection model, so the connection has to come after it.
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (changeHandler_ && !quietSelection_) changeHandler_();
  });
}

int ListBox::listIndex() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  // -1 stands for no selection, and setListIndex takes it to clear one.
  return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBox::setListIndex(int row) {
  if (row < 0 || row >= table_.rowCount()) {
    selectionModel()->clearSelection();
    return;
  }
  // Selecting the row already selected does nothing: no change is reported and the list doesn't
  // scroll.
  if (listIndex() == row) return;
  selectionModel()->select(model_->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  // The row was selected by the line above. NoUpdate moves just the current index, from which the
  // arrow keys go on, so the selection changes once.
  selectionModel()->setCurrentIndex(model_->index(row, 0), QItemSelectionModel::NoUpdate);
  scrollTo(model_->index(row, 0));
}

void ListBox::setHasHeading(bool on) { horizontalHeader()->setVisible(on); }

void ListBox::setColumnCount(int count) {
  // The rows stay as they are, so the selected one stays selected, quietly.
  const int selected = listIndex();
  table_.setColumnCount(count);
  applyColumnWidths();
  // A model reset drops the selection without a selectionChanged signal. Restoring it would send
  // one, so quietSelection_ holds the change handler back.
  if (selected >= 0 && listIndex() != selected) {
    quietSelection_ = true;
    setListIndex(selected);
    quietSelection_ = false;
  }
}

void ListBox::setColumnWidths(const QString& widths) {
  widths_ = widths;
  applyColumnWidths();
}

void ListBox::setColumnsShownWhole(std::vector<int> columns, WholeColumnRoom room) {
  wholeColumns_ = std::move(columns);
  wholeRoom_ = room;
  measureWholeColumns();
}

void ListBox::measureWholeColumns() {
  // The flag is cleared here, so resets caused by sorting go straight to applyColumnWidths until
  // the cells change again.
  cellsChanged_ = false;
  if (wholeColumns_.empty()) {
    wholeWidths_.clear();
    applyColumnWidths();
    return;
  }
  const size_t count = wholeColumns_.size();
  wholeWidths_.assign(count, 0);
  const QSet<int> boldColumns = model_->boldColumns();
  std::vector<char> mayBeBold(count);
  for (size_t k = 0; k < count; ++k) mayBeBold[k] = boldColumns.contains(wholeColumns_[k]);
  for (int bold = 0; bold < 2; ++bold) {
    // Slot 0 measures plain text and slot 1 bold. They are kept between calls, and changeEvent
    // drops them when the font or style changes.
    if (textWidths_[bold]) continue;
    QFont cellFont = font();
    cellFont.setBold(bold == 1);
    textWidths_[bold] = std::make_unique<TextWidths>(cellFont);
  }
  // Row by row, each row's cells read together.
  for (int row = 0; row < table_.rowCount(); ++row) {
    const std::span<const QString> cells = table_.rowCells(row);
    for (size_t k = 0; k < count; ++k) {
      const int column = wholeColumns_[k];
      const QStringView text =
          size_t(column) < cells.size() ? QStringView(cells[size_t(column)]) : table_.cellView(row, column);
      // A column with no text at all keeps width 0, gets no margin below and so does not widen.
      if (text.isEmpty()) continue;
      // The flag per column comes first and spares a lookup for each cell of columns without bold.
      const bool bold = mayBeBold[k] && model_->isCellBold(row, column);
      wholeWidths_[k] = std::max(wholeWidths_[k], textWidths_[bold ? 1 : 0]->width(text));
    }
  }
  // The item text is drawn inside the focus frame's margin and a pixel more
  // at either side; one pixel more covers a width rounded down.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  // With a style margin of 2, margin is 3, and a text 40 wide needs 40 + 6 + 1 = 47 pixels.
  for (int& width : wholeWidths_)
    if (width > 0) width += 2 * margin + 1;
  applyColumnWidths();
}

void ListBox::setRowHeight(int height) {
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // At least 1, because applyRowHeight reads 0 or less as not set and goes by the font instead.
  rowHeight_ = std::max(1, height);
  applyRowHeight();
}

void ListBox::applyRowHeight() {
  const int wanted = rowHeight_ > 0 ? rowHeight_ : fontMetrics().height() + 6;
  // A height too small for the font is raised, whatever setRowHeight asked for.
  verticalHeader()->setDefaultSectionSize(std::max(wanted, rowHeightForFont(font())));
}

// Turns widths_ into pixels: percentages of the viewport, plain pixels, and equal shares of the
// rest for "*", absent or unreadable entries. In a list 300 wide, "50%,60,*" gives 150, 60 and 90.
// Columns shown whole are then widened, room is taken back from the others if wholeRoom_ says so,
// and small rounding excess is cut.
void ListBox::applyColumnWidths() {
  const int columns = table_.columnCount();
  const int total = std::max(1, viewport()->width());
  // Empty entries are dropped, not counted: in "50%,,60" the 60 belongs to the second column.
  const QStringList parts = widths_.split(u',', Qt::SkipEmptyParts);
  std::vector<int> sizes(size_t(columns), -1);
  int used = 0;
  int unspecified = 0;
  for (int c = 0; c < columns; ++c) {
    const QString part = c < parts.size() ? parts[c].trimmed() : QStringLiteral("*");
    bool ok = false;
    if (part.endsWith(u'%')) {
      const double percent = part.chopped(1).toDouble(&ok);
      if (ok) sizes[size_t(c)] = int(std::lround(std::clamp(percent, 0.0, 100.0) * total / 100.0));
    } else if (part != QStringLiteral("*")) {
      const int pixels = part.toInt(&ok);
      if (ok) sizes[size_t(c)] = std::clamp(pixels, 0, 10000);
    }
    // -1 still marks a column without a width of its own; a given width of 0 is kept and hides the
    // column.
    if (sizes[size_t(c)] < 0)
      ++unspecified;
    else
      used += sizes[size_t(c)];
  }
  // The division rounds down, so 100 pixels over three columns give 33 each and one stays free.
  // When the given widths fill the list, the share is 0.
  const int share = unspecified ? std::max(0, total - used) / unspecified : 0;
  for (int c = 0; c < columns; ++c)
    if (sizes[size_t(c)] < 0) sizes[size_t(c)] = share;
  // A column widened for its cells is not cut back below.
  std::vector<char> widened(size_t(columns), 0);
  // Both lengths are checked because setColumnsShownWhole replaces the columns before their widths
  // are measured.
  for (size_t k = 0; k < wholeColumns_.size() && k < wholeWidths_.size(); ++k) {
    const int c = wholeColumns_[k];
    if (c < 0 || c >= columns) continue;
    const int whole = wholeWidths_[k];
    if (whole > sizes[size_t(c)]) {
      sizes[size_t(c)] = whole;
      widened[size_t(c)] = 1;
    }
  }
  int sum = 0;
  for (int size : sizes) sum += size;
  int widenedSum = 0;
  for (int c = 0; c < columns; ++c)
    if (widened[size_t(c)]) widenedSum += sizes[size_t(c)];
  // Only a column widened to show whole takes room from the others.
  if (wholeRoom_ == WholeColumnRoom::TakenFromOthers && sum > total && widenedSum > 0) {
    const qint64 given = sum - widenedSum;
    // If the widened columns alone exceed the list, nothing is left: the others shrink to 0 and
    // the list scrolls sideways.
    const qint64 left = std::max(0, total - widenedSum);
    // Each column's right edge scaled, so that the rounded widths add up.
    qint64 givenSoFar = 0;
    int edge = 0;
    for (int c = 0; c < columns && given > 0; ++c) {
      if (widened[size_t(c)]) continue;
      givenSoFar += sizes[size_t(c)];
      // Adding half of given rounds to the nearest pixel. Three columns of 30 squeezed into 50 get
      // edges 17, 33 and 50, so widths 17, 16 and 17, which add up to 50.
      const int next = int((givenSoFar * left + given / 2) / given);
      sizes[size_t(c)] = next - edge;
      edge = next;
    }
    sum = widenedSum + edge;
  }
  // Rounded percentages may add up to a pixel or two more than the list holds.
  for (int c = columns - 1; c >= 0 && sum > total && sum - total <= columns; --c) {
    // In a list 100 wide, "33.5%,33.5%,33%" rounds to 34, 34 and 33, one too many, and the last
    // column is cut to 32. An excess larger than the number of columns is taken as wanted and left
    // to the scroll bar.
    if (widened[size_t(c)]) continue;
    const int cut = std::min(sizes[size_t(c)], sum - total);
    sizes[size_t(c)] -= cut;
    sum -= cut;
  }
  // setColumnWidth emits sectionResized. Without the flag userResizedColumn would take the layout
  // for a drag and overwrite widths_.
  applyingWidths_ = true;
  for (int c = 0; c < columns; ++c) setColumnWidth(c, sizes[size_t(c)]);
  applyingWidths_ = false;
}

void ListBox::userResizedColumn() {
  // A list with no width text keeps none, so a drag there lasts until the next layout.
  if (applyingWidths_ || widths_.isEmpty()) return;
  const int total = std::max(1, viewport()->width());
  QStringList parts;
  for (int c = 0; c < table_.columnCount(); ++c)
    parts.append(QString::number(std::lround(columnWidth(c) * 100.0 / total)) + QLatin1Char('%'));
  // The drag is stored as percentages, also for columns given in pixels or "*", so the proportions
  // survive a resize. A column 75 wide in a list of 300 becomes "25%".
  widths_ = parts.join(u',');
}

void ListBox::pressHeader(int column) {
  table_.setSortedColumn(column);
  table_.sort();
  updateSortIndicator();
}

void ListBox::setShowsSortIndicator(bool on) {
  horizontalHeader()->setSortIndicatorShown(on);
  updateSortIndicator();
}

void ListBox::updateSortIndicator() {
  QHeaderView* header = horizontalHeader();
  if (!header->isSortIndicatorShown()) return;
  const int column = table_.sortedColumn();
  header->setSortIndicator(
      column, table_.columnSortDirection(column) == CellTable::Descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void ListBox::headerClicked(int column) {
  // A click on the column already sorted flips its direction. This happens before the handler is
  // asked, so the handler finds the new direction in the table.
  if (column == table_.sortedColumn())
    table_.setColumnSortDirection(column, table_.columnSortDirection(column) == CellTable::Descending
                                              ? CellTable::Ascending
                                              : CellTable::Descending);
  // A handler that returns true has dealt with the click itself; just the arrow is brought up to
  // date.
  if (headerPressedHandler_ && headerPressedHandler_(column)) {
    updateSortIndicator();
    return;
  }
  pressHeader(column);
}

void ListBox::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  // A press beside the rows takes the focus and leaves the selection alone.
  if (!index.isValid()) {
    event->accept();
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);
    return;
  }
  if (cellClickHandler_) {
    const QRect cell = visualRect(index);
    const QPoint p = event->position().toPoint();
    // The handler gets the position within the cell. If it returns true, the press neither selects
    // the row nor starts a drag.
    if (cellClickHandler_(index.row(), index.column(), p.x() - cell.left(), p.y() - cell.top())) {
      event->accept();
      return;
    }
  }
  QTableView::mousePressEvent(event);
  // The base class has selected the row by now, so a drag begins with its row selected.
  if (rowsDraggable_ && event->button() == Qt::LeftButton) {
    dragRow_ = index.row();
    dragStart_ = event->position().toPoint();
  }
}

void ListBox::mouseMoveEvent(QMouseEvent* event) {
  if (dragRow_ < 0 || !(event->buttons() & Qt::LeftButton)) {
    QTableView::mouseMoveEvent(event);
    return;
  }
  const QPoint p = event->position().toPoint();
  // dropPlace_ turns from -1 to a place once the pointer has gone far enough, and from then on the
  // distance no longer counts. Smaller movements remain a plain click.
  if (dropPlace_ < 0 && (p - dragStart_).manhattanLength() < QApplication::startDragDistance()) return;
  // Past the top or bottom edge the list scrolls a row at a time.
  if (p.y() < 0)
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  else if (p.y() >= viewport()->height())
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  // Worked out after scrolling, since that changes which row lies under the pointer.
  dropPlace_ = dropPlaceAt(p.y());
  viewport()->update();
  event->accept();
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
  if (dropPlace_ < 0) {
    dragRow_ = -1;
    QTableView::mouseReleaseEvent(event);
    return;
  }
  const int from = dragRow_;
  // dropPlace_ counts gaps with the dragged row still in the list. Row 1 dropped in gap 4 ends at
  // 3, because the rows after it move up; gaps 1 and 2 both leave it where it is.
  const int to = dropPlace_ > from ? dropPlace_ - 1 : dropPlace_;
  endRowDrag();
  event->accept();
  // The table may have lost rows during the drag, so the row is checked again.
  if (to == from || !table_.isValidRow(from)) return;
  table_.moveRow(from, to);
  // A reset of the model drops the selection, so the moved row is selected at its new place.
  setListIndex(to);
}

// Returns the gap for a height, from 0 above the first row to the row count below the last. With
// rows 20 high and no scrolling, 25 lies in the upper half of row 1 and gives 1, while 35 gives 2.
int ListBox::dropPlaceAt(int y) const {
  const int rows = table_.rowCount();
  if (rows == 0 || y < 0) return 0;
  const int row = rowAt(y);
  if (row < 0) return y < rowViewportPosition(0) ? 0 : rows;
  return y < rowViewportPosition(row) + rowHeight(row) / 2 ? row : row + 1;
}

void ListBox::endRowDrag() {
  dragRow_ = -1;
  dropPlace_ = -1;
  viewport()->update();
}

void ListBox::paintEvent(QPaintEvent* event) {
  // The rows are painted first; the focus frame and the drop line go over them.
  QTableView::paintEvent(event);
  if (hasFocus()) paintFocusFrame();
  if (dropPlace_ < 0) return;
  // The drop indicator: a line between the rows where the row would go.
  const int rows = table_.rowCount();
  const int y =
      dropPlace_ < rows ? rowViewportPosition(dropPlace_) : rowViewportPosition(rows - 1) + rowHeight(rows - 1) - 1;
  QPainter painter(viewport());
  painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), 2));
  painter.drawLine(0, y, viewport()->width(), y);
}

void ListBox::paintFocusFrame() {
  // The style's focus frame along the edges of the rows' area, drawn as after
  // a move of the focus by keyboard (some styles draw it only then); the rows
  // inside keep their own colours.
  QStyleOptionFocusRect option;
  option.initFrom(this);
  option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
  option.rect = viewport()->rect();
  option.backgroundColor = palette().color(QPalette::Base);
  constexpr int band = 2;
  QPainter painter(viewport());
  // The clip leaves a ring two pixels wide, so a style that fills its focus frame can't cover the
  // rows.
  painter.setClipRegion(QRegion(option.rect) - QRegion(option.rect.adjusted(band, band, -band, -band)));
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QTableView::mouseDoubleClickEvent(event);
  if (indexAt(event->position().toPoint()).isValid() && doubleClickHandler_) doubleClickHandler_();
}

// The key handler is asked first and can swallow a key. Arrows then stop here if arrowKeysMove_ is
// off, and what remains goes to the table view.
void ListBox::keyPressEvent(QKeyEvent* event) {
  const QString key = keyText(event->key(), event->text());
  if (!key.isEmpty() && keyDownHandler_ && keyDownHandler_(key)) {
    event->accept();
    return;
  }
  const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
  if (arrow && !arrowKeysMove_) {
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Backspace ||
      event->key() == Qt::Key_Escape) {
    // Ignored events travel on to the parent, so a dialog can use Return and Escape for its
    // buttons.
    event->ignore();
    return;
  }
  QTableView::keyPressEvent(event);
}

void ListBox::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  viewport()->update();
  if (hasFocus_) return;  // window activation brings the focus back, not a move
  // hasFocus_ is the list's own record and stays true while the window is inactive or a popup is
  // open. It is set even when no handler is called, so that a later loss is reported.
  hasFocus_ = true;
  // The focus a list was given before its window first showed arrives with
  // the activation; its owner has handled that focus already.
  if (event->reason() == Qt::ActiveWindowFocusReason) return;
  if (gotFocusHandler_) gotFocusHandler_();
}

void ListBox::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) viewport()->update();
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    // The stored widths belong to the old font and must go before measureWholeColumns runs.
    for (auto& widths : textWidths_) widths.reset();
    applyRowHeight();
    measureWholeColumns();
  }
}

void ListBox::focusOutEvent(QFocusEvent* event) {
  QTableView::focusOutEvent(event);
  viewport()->update();
  // The focus is expected back after these two, so hasFocus_ stays set and neither handler hears
  // of the interruption.
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
  if (!hasFocus_) return;
  hasFocus_ = false;
  if (lostFocusHandler_) lostFocusHandler_();
}

void ListBox::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  // Percentages and shares depend on the viewport's width, so they are worked out again.
  applyColumnWidths();
}

void ListBox::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  // Scrolling moves the drawn rows, focus frame and all: the frame is drawn anew.
  if (hasFocus()) viewport()->update();
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const {
  if (!index.isValid()) return QItemSelectionModel::NoUpdate;
  // The press has already selected. Ignoring moves and the release keeps the selection from
  // following the pointer over other rows.
  if (event && (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseMove))
    return QItemSelectionModel::NoUpdate;
  // Modifier keys play no part: a click with Ctrl selects the row like a plain one and does not
  // clear it.
  return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

}  // namespace platform
