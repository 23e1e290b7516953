// What a list draws: headings and cells elided at the right, the focus frame
// of the focused list, rows high enough for their font, columns that widen
// to show their cells whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTest>
#include <memory>

#include "platform/fonts.h"
#include "platform/list_box.h"

namespace {

using platform::CellTable;
using platform::ListBox;

// Records the heading labels and item texts the style is asked to draw.
class DrawRecorder : public QProxyStyle {
 public:
  DrawRecorder() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  struct Heading {
    QString text;
    QRect room;
    QFontMetrics metrics;
  };
  mutable std::vector<Heading> headings;
  mutable std::vector<QStyleOptionViewItem> items;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option); header && element == CE_HeaderLabel)
      headings.push_back({header->text, header->rect, header->fontMetrics});
    if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option); item && element == CE_ItemViewItem)
      items.push_back(*item);
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

int differingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  return count;
}

QImage shotOf(QWidget& widget) { return widget.grab().toImage(); }

TEST(ListBoxDrawing, HeadingsAndCellsThatDoNotFitEndInAnEllipsis) {
  const struct {
    QString heading;
    int width;
    bool sorted;
    bool whole;
  } cases[] = {
      {"Tournament", 44, false, false}, {"Player", 30, false, false},
      {"Net", 44, false, true},         {"Total", 56, true, true},  // beside the sort arrow
      {"Total", 42, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading.toStdString() + " in " + std::to_string(c.width));
    DrawRecorder recorder;  // outlives the list that draws with it
    CellTable table(2);
    table.addRow(QStringLiteral("Bartholomew Featherstonehaugh"));
    table.setCell(0, 1, QStringLiteral("Autumn Invitational"));
    ListBox list(table);
    list.setStyle(&recorder);
    list.horizontalHeader()->setStyle(&recorder);
    list.setHasHeading(true);
    list.setShowsSortIndicator(true);
    list.setHeading(0, c.heading);
    list.setHeading(1, QStringLiteral("Other"));
    list.model().setColumnAlignment(1, Qt::AlignHCenter);
    list.setColumnWidths(QString::number(c.width) + QStringLiteral(",40"));
    list.table().setSortedColumn(c.sorted ? 0 : 1);
    list.pressHeader(c.sorted ? 0 : 1);
    list.resize(200, 80);
    shotOf(list);

    const auto heading = std::find_if(recorder.headings.begin(), recorder.headings.end(),
                                      [&](const auto& h) { return h.text.startsWith(c.heading.left(1)); });
    ASSERT_NE(heading, recorder.headings.end());
    EXPECT_LE(heading->metrics.horizontalAdvance(heading->text), heading->room.width()) << heading->text.toStdString();
    if (c.whole) {
      EXPECT_EQ(heading->text, c.heading);
    } else {
      EXPECT_TRUE(heading->text.endsWith(QChar(0x2026))) << heading->text.toStdString();
      EXPECT_TRUE(c.heading.startsWith(heading->text.chopped(1))) << heading->text.toStdString();
      EXPECT_GE(heading->text.size(), 2);
    }
    // The cells, left-aligned and centred, elide at the right too.
    ASSERT_EQ(recorder.items.size(), 2u);
    for (const auto& item : recorder.items) {
      EXPECT_EQ(item.textElideMode, Qt::ElideRight);
      EXPECT_FALSE(item.features & QStyleOptionViewItem::WrapText);
    }
  }
}

TEST(ListBoxDrawing, TheFocusedListShowsTheStylesFocusFrameAlongItsEdges) {
  CellTable table(1);
  for (const char* name : {"Ann", "Bob"}) table.addRow(QString::fromLatin1(name));
  QWidget window;
  ListBox list(table, &window);
  list.setGeometry(10, 10, 160, 120);
  window.resize(180, 140);
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  list.clearFocus();
  ASSERT_FALSE(list.hasFocus());
  const QImage plain = list.viewport()->grab().toImage();
  list.setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(list.hasFocus());
  const QImage focused = list.viewport()->grab().toImage();
  ASSERT_EQ(plain.size(), focused.size());

  const int w = plain.width() / int(plain.devicePixelRatio());
  const int h = plain.height() / int(plain.devicePixelRatio());
  const double ratio = plain.devicePixelRatio();
  auto differs = [&](QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        count += plain.pixel(QPointF(x * ratio, y * ratio).toPoint()) !=
                 focused.pixel(QPointF(x * ratio, y * ratio).toPoint());
    return count;
  };
  // A frame on every side: the left, right, top and bottom bands of the rows' area.
  EXPECT_GT(differs(QRect(0, 8, 3, h - 16)), 0);
  EXPECT_GT(differs(QRect(w - 3, 8, 3, h - 16)), 0);
  EXPECT_GT(differs(QRect(8, 0, w - 16, 3)), 0);
  EXPECT_GT(differs(QRect(8, h - 3, w - 16, 3)), 0);
  // Inside the frame the rows and the empty area keep their own colours.
  EXPECT_EQ(differs(QRect(4, 4, w - 8, h - 8)), 0);

  window.hide();
}

TEST(ListBoxDrawing, RowsShowAccentedCapitalsAndDescendersWhole) {
  QFont large = QApplication::font();
  large.setPixelSize(20);
  const struct {
    const char* name;
    QFont font;
    int rowHeight;  // 0: the font's default
  } cases[] = {
      {"small font, 13-pixel rows", platform::smallSystemFont(), 13},
      {"system font, 13-pixel rows", QApplication::font(), 13},
      {"system font, default rows", QApplication::font(), 0},
      {"20-pixel font, 13-pixel rows", large, 13},
  };
  // A row as the list draws it, with one text in plain and one in bold.
  auto row = [](const QFont& font, int rowHeight, const char* text) {
    CellTable table(2);
    table.addRow(QString::fromUtf8(text));
    table.setCell(0, 1, QString::fromUtf8(text));
    ListBox list(table);
    list.setFont(font);
    if (rowHeight > 0) list.setRowHeight(rowHeight);
    list.model().setCellBold(0, 1, true);
    list.setColumnWidths(QStringLiteral("50%,50%"));
    list.resize(240, 100);
    return shotOf(list);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // What the marks and the tails add, seen in rows far higher than needed.
    const int marks = differingPixels(row(c.font, 60, "ZOË NG"), row(c.font, 60, "ZOE NG"));
    const int tails = differingPixels(row(c.font, 60, "gjpqy"), row(c.font, 60, "aouvx"));
    ASSERT_GT(marks, 0);
    EXPECT_EQ(differingPixels(row(c.font, c.rowHeight, "ZOË NG"), row(c.font, c.rowHeight, "ZOE NG")), marks);
    EXPECT_EQ(differingPixels(row(c.font, c.rowHeight, "gjpqy"), row(c.font, c.rowHeight, "aouvx")), tails);
  }
}

TEST(ListBoxDrawing, ColumnsShownWholeWidenForTheirWidestCellAndNoFurther) {
  CellTable table(3);
  ListBox list(table);
  list.setFont(platform::smallSystemFont());
  list.setColumnWidths(QStringLiteral("40,25,28"));
  list.setColumnsShownWhole({1, 2});
  list.resize(300, 120);
  auto fill = [&](const QStringList& figures) {
    ListBox::BulkUpdate bulk(list);
    table.removeAllRows();
    for (const QString& figure : figures) {
      table.addRowCells({QStringLiteral("A long course name"), figure, figure});
      list.model().setCellBold(table.lastIndex(), 2, true);
    }
  };
  // The width a cell needs not to be elided, as the list's delegate sizes it.
  auto needed = [&](int row, int column) {
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.font = list.font();
    option.fontMetrics = QFontMetrics(option.font);
    return list.itemDelegate()->sizeHint(option, list.model().index(row, column)).width();
  };

  fill({"4", "12"});
  EXPECT_EQ(list.columnWidth(0), 40);
  EXPECT_EQ(list.columnWidth(1), 25);  // the given widths where the cells fit
  EXPECT_EQ(list.columnWidth(2), 28);

  fill({"4", "101.25", "9"});
  EXPECT_EQ(list.columnWidth(0), 40);  // text columns elide
  for (int column : {1, 2}) {
    EXPECT_GE(list.columnWidth(column), needed(1, column)) << column;
    EXPECT_LE(list.columnWidth(column), needed(1, column) + 2) << column;
  }
  EXPECT_GT(list.columnWidth(2), list.columnWidth(1));  // the bold cell is wider
  const int widened = list.columnWidth(1);
  table.setSortedColumn(1);
  table.sort();
  EXPECT_EQ(list.columnWidth(1), widened);  // a sort keeps the cells and their widths
  table.setCell(0, 1, QStringLiteral("123456.75"));
  EXPECT_GE(list.columnWidth(1), needed(0, 1));  // a cell changed on its own

  fill({"7"});
  EXPECT_EQ(list.columnWidth(1), 25);
  EXPECT_EQ(list.columnWidth(2), 28);
}

TEST(ListBoxDrawing, AColumnShownWholeFirstTakesItsRoomFromTheOthers) {
  CellTable table(4);
  ListBox list(table);
  list.setFont(platform::smallSystemFont());
  list.setColumnWidths(QStringLiteral("25%,25%,25%,25%"));
  list.setColumnsShownWhole({1}, ListBox::WholeColumnRoom::TakenFromOthers);
  list.resize(240, 120);
  list.show();
  const int room = list.viewport()->width();
  auto fill = [&](const QString& date) {
    table.removeAllRows();
    table.addRowCells(
        {QStringLiteral("A long player name"), date, QStringLiteral("A long course name"), QStringLiteral("72")});
  };
  auto widths = [&] {
    std::vector<int> all;
    for (int c = 0; c < table.columnCount(); ++c) all.push_back(list.columnWidth(c));
    return all;
  };

  fill(QStringLiteral("6/15/08"));
  const std::vector<int> given = widths();
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(given[size_t(c)], room / 4, 1) << c;  // it fits: the given widths

  fill(QStringLiteral("Wednesday, December 31, 2025"));
  const std::vector<int> shared = widths();
  QStyleOptionViewItem option;
  option.initFrom(&list);
  option.font = list.font();
  option.fontMetrics = QFontMetrics(option.font);
  const int needed = list.itemDelegate()->sizeHint(option, list.model().index(0, 1)).width();
  ASSERT_GT(needed, room / 4);
  EXPECT_GE(shared[1], needed);
  EXPECT_LE(shared[1], needed + 2);
  EXPECT_EQ(shared[0] + shared[1] + shared[2] + shared[3], room);  // nothing to scroll to
  EXPECT_NEAR(shared[0], shared[2], 1);
  EXPECT_NEAR(shared[0], shared[3], 1);

  // Narrower than the date alone: the date still shows whole.
  list.resize(needed / 2, 120);
  EXPECT_GE(list.columnWidth(1), needed);
  EXPECT_EQ(list.columnWidth(0) + list.columnWidth(2) + list.columnWidth(3), 0);
}

}  // namespace
