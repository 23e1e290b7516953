// The working list as the user sees it: sorted by a heading, its figures and
// dates whole.
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QTest>

#include "statistics_window_fixture.h"

namespace statistics_test {
namespace {

void pressHeading(StatisticsWindow& s, int column) {
  QHeaderView* header = s.scorecardsList()->horizontalHeader();
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, 5));
}

TEST_F(StatisticsWindowTest, FigureHeadingsSortByValueWithEmptyCellsLast) {
  // Rounds 5-8 of one stroke cell each; rounds 2-4 have no strokes, round 0 a 4.
  for (const auto& [handicap, strokes] : {std::pair{"5", "100"}, {"6", "10.5"}, {"7", "11"}, {"8", "9"}})
    addRound(main().records().scorecards,
             {{sc::Handicap, handicap}, {sc::Course, "Brook Park"}, {sc::score(1), strokes}});
  StatisticsWindow& s = open();
  ASSERT_EQ(rounds(s), (QStringList{"0", "2", "3", "4", "5", "6", "7", "8"}));

  pressHeading(s, statistics::kTotalColumn);
  EXPECT_EQ(rounds(s), (QStringList{"2", "3", "4", "0", "8", "6", "7", "5"}));
  EXPECT_EQ(columnOf(s.workingList(), statistics::kTotalColumn),
            (QStringList{"0", "0", "0", "4", "9", "10.5", "11", "100"}));

  pressHeading(s, wl::strokes(1));
  EXPECT_EQ(rounds(s), (QStringList{"0", "8", "6", "7", "5", "2", "3", "4"}));
  pressHeading(s, wl::strokes(1));
  EXPECT_EQ(rounds(s), (QStringList{"5", "7", "6", "8", "0", "2", "3", "4"}));
}

TEST_F(StatisticsWindowTest, FiguresAndDatesShowWholeAndOtherColumnsKeepTheirWidths) {
  // Strokes with fractions on the first nine, an abbreviated date.
  platform::CellTable& store = main().records().scorecards;
  const int round = addRound(store, {{sc::Handicap, "5"},
                                     {sc::Course, "Brook Park"},
                                     {sc::Date, "Sep 30, 2026"},
                                     {sc::Player, "Bartholomew Featherstonehaugh"}});
  for (int hole = 1; hole <= 18; ++hole) store.setCell(round, sc::score(hole), hole <= 9 ? "11.25" : "4.5");
  StatisticsWindow& s = open();
  platform::ListBox& list = *s.scorecardsList();
  ASSERT_EQ(s.workingList().cell(4, statistics::kOutColumn), QStringLiteral("101.25"));

  // The width a cell needs not to be elided, as the list's delegate sizes it.
  QStyleOptionViewItem option;
  option.initFrom(&list);
  option.font = list.font();
  option.fontMetrics = QFontMetrics(option.font);
  for (int column = 0; column < statistics::kWorkingListShownColumns; ++column) {
    if (!statistics::isShownWholeColumn(column)) continue;
    for (int row = 0; row < s.workingList().rowCount(); ++row)
      EXPECT_LE(list.itemDelegate()->sizeHint(option, list.model().index(row, column)).width(),
                list.columnWidth(column))
          << "row " << row << ", column " << column << ": " << s.workingList().cell(row, column).toStdString();
  }
  EXPECT_EQ(list.columnWidth(wl::Course), 98);
  EXPECT_EQ(list.columnWidth(wl::Player), 52);  // a name may still end in "…"
  for (int hole = 10; hole <= 18; ++hole) EXPECT_EQ(list.columnWidth(wl::strokes(hole)), 25) << hole;
  EXPECT_GT(list.columnWidth(statistics::kOutColumn), 28);
}

}  // namespace
}  // namespace statistics_test
