/*
 * Drives the View Options window of the scorecard list through the menu and real clicks, then
 * compares the stored column positions, the column count and the widths. Okay must number the
 * ticked columns and update the list, while Cancel and Escape must change nothing. The tests share
 * one main window and its preferences, so they restore the default view before counting on it. A
 * closed options window is deleted later, through an event that the tests deliver themselves
 * before opening the next.
 */
#include <QCheckBox>
#include <QPushButton>
#include <QStyleOptionViewItem>

#include "prefs_fixture.h"
#include "shell/menu_bar.h"

namespace preferences_test {
namespace {

namespace sc = records::scorecard;

// The optional boxes in numbering order.
enum Box { NetScore, Handicap, Out, In, PartRound, Stableford, Tournament };

QString heading(int column) {
  return w().scorecardList()->model().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

// Listed in the order of Box, so a Box value also indexes this array. Zero means hidden; another
// value is the column's index in the list, where the four fixed columns take 0 to 3.
std::array<int, 7> positions() {
  const preferences_file::PreferenceSet& s = w().records().prefs;
  return {s.columnNetScore,  s.columnHandicap,   s.columnOut,       s.columnIn,
          s.columnPartRound, s.columnStableford, s.columnTournament};
}

// The reference is good until the closed window's deferred deletion has run. EXPECT is used
// because ASSERT needs a function that returns void.
ListViewOptionsWindow& openOptions() {
  shell::Menu::instance().dispatch(shell::Command::ScorecardListViewOptions);
  ListViewOptionsWindow* options = ListViewOptionsWindow::openWindow();
  EXPECT_NE(options, nullptr);
  return *options;
}

// A failed ASSERT here leaves just this helper, and the calling test goes on.
void restoreDefaultView() {
  QApplication::setActiveWindow(&w());
  ASSERT_TRUE(shell::Menu::instance().dispatch(shell::Command::RestoreDefaultScorecardView));
}

TEST_F(PrefsTest, OkayNumbersTheChosenColumnsInTableOrderAndSetsCountAndWidths) {
  start();
  addRound(QString(), 4);
  w().records().scorecards.setCell(0, sc::Tournament, QStringLiteral("Spring Cup"));
  w().filterRounds();
  // Five columns keep the default widths. Other counts share 99% equally: 99 / 4 = 24.75, 99 / 6 =
  // 16.5, 99 / 7 = 14.142857 and 99 / 11 = 9. The string has eleven entries however many columns
  // are shown.
  const QString unchanged = preferences_file::kDefaultColumnWidths;
  auto equal = [](const char* width) { return QString::fromLatin1(width).repeated(11); };
  const struct {
    const char* what;
    std::vector<Box> ticked;  // in the order clicked
    std::array<int, 7> positions;
    int columns;
    QString widths;
  } cases[] = {
      {"nothing", {}, {0, 0, 0, 0, 0, 0, 0}, 4, equal("24.75%,")},
      {"only Tournament", {Tournament}, {0, 0, 0, 0, 0, 0, 4}, 5, unchanged},
      {"H/cap instead of Net", {Handicap}, {0, 4, 0, 0, 0, 0, 0}, 5, unchanged},
      {"Stableford clicked before Out", {Stableford, Out}, {0, 0, 4, 0, 0, 5, 0}, 6, equal("16.5%,")},
      {"three", {In, PartRound, NetScore}, {4, 0, 0, 5, 6, 0, 0}, 7, equal("14.1428571428571%,")},
      {"everything",
       {Tournament, Stableford, PartRound, In, Out, Handicap, NetScore},
       {4, 5, 6, 7, 8, 9, 10},
       11,
       equal("9%,")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    restoreDefaultView();
    ListViewOptionsWindow& options = openOptions();
    EXPECT_TRUE(options.isModal());
    EXPECT_EQ(options.windowTitle(), QStringLiteral("View Options"));
    // The default view has Net ticked, so it is cleared first and each case lists its full choice.
    // For Stableford clicked before Out, Out still gets 4 and Stableford 5, because numbering
    // follows the table and not the clicks.
    setTicked(options.optionalBoxes()[NetScore], false);
    for (Box box : c.ticked) setTicked(options.optionalBoxes()[box], true);
    QTest::mouseClick(options.okayButton(), Qt::LeftButton);
    EXPECT_EQ(ListViewOptionsWindow::openWindow(), nullptr);
    EXPECT_EQ(positions(), c.positions);
    EXPECT_EQ(w().scorecardList()->columnCount(), c.columns);
    EXPECT_EQ(w().scorecardList()->columnWidths(), c.widths);
    // The list shows the chosen columns at once.
    if (c.positions[1]) {
      EXPECT_EQ(heading(c.positions[1]), QStringLiteral("H/cap"));
      EXPECT_EQ(w().visibleRounds().cell(0, c.positions[1]), QStringLiteral("10"));
    }
    // The stored position serves directly as the column index for both the heading and the cell.
    if (c.positions[6]) {
      EXPECT_EQ(heading(c.positions[6]), QStringLiteral("Tournament"));
      EXPECT_EQ(w().visibleRounds().cell(0, c.positions[6]), QStringLiteral("Spring Cup"));
    }
    if (c.positions[5]) {
      EXPECT_EQ(heading(c.positions[5]), QStringLiteral("S/ford"));
    }
    // Deletes the closed window now, so the next case does not meet it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(PrefsTest, TheBoxesShowTheStoredChoiceAndRestoreDefaultLeavesOnlyNet) {
  start();
  preferences_file::PreferenceSet& s = w().records().prefs;
  s.columnNetScore = 0;
  s.columnOut = 9;  // beyond the list's columns
  s.columnTournament = 4;
  {
    ListViewOptionsWindow& options = openOptions();
    const auto boxes = options.optionalBoxes();
    // In the order of Box: Out and Tournament. Out is ticked although its position 9 lies outside
    // the list, so the box reflects the stored number and not what is visible.
    const std::array<bool, 7> expected = {false, false, true, false, false, false, true};
    for (size_t k = 0; k < boxes.size(); ++k) EXPECT_EQ(boxes[k]->isChecked(), expected[k]) << k;
    const QStringList fixed = {"Player", "Date", "Course", "Score"};
    const auto fixedBoxes = options.fixedBoxes();
    for (size_t k = 0; k < fixedBoxes.size(); ++k) {
      EXPECT_EQ(fixedBoxes[k]->text(), fixed[int(k)]);
      EXPECT_TRUE(fixedBoxes[k]->isChecked());
      // The four fixed columns are shown ticked but cannot be switched off.
      EXPECT_FALSE(fixedBoxes[k]->isEnabled());
    }
    QTest::mouseClick(options.cancelButton(), Qt::LeftButton);
  }
  restoreDefaultView();
  // The outer parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(positions(), (std::array<int, 7>{4, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(w().scorecardList()->columnCount(), 5);
  ListViewOptionsWindow& options = openOptions();
  const auto boxes = options.optionalBoxes();
  for (size_t k = 0; k < boxes.size(); ++k) EXPECT_EQ(boxes[k]->isChecked(), k == 0) << k;
}

TEST_F(PrefsTest, CancelAndEscapeLeaveTheColumnsAsTheyWere) {
  start();
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "Cancel");
    restoreDefaultView();
    // Read after the restore, so it is the state that leaving the window must preserve.
    const QString widths = w().scorecardList()->columnWidths();
    ListViewOptionsWindow& options = openOptions();
    // Three boxes are changed, one off and two on, so a choice that slipped through would show in
    // both positions and count.
    setTicked(options.optionalBoxes()[NetScore], false);
    setTicked(options.optionalBoxes()[In], true);
    setTicked(options.optionalBoxes()[Tournament], true);
    if (escape)
      QTest::keyClick(&options, Qt::Key_Escape);
    else
      QTest::mouseClick(options.cancelButton(), Qt::LeftButton);
    EXPECT_EQ(ListViewOptionsWindow::openWindow(), nullptr);
    EXPECT_EQ(positions(), (std::array<int, 7>{4, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(w().scorecardList()->columnCount(), 5);
    EXPECT_EQ(w().scorecardList()->columnWidths(), widths);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Opened anew to show that the boxes are filled from the stored columns and that the abandoned
    // clicks are gone.
    ListViewOptionsWindow& again = openOptions();
    EXPECT_TRUE(again.optionalBoxes()[NetScore]->isChecked());
    EXPECT_FALSE(again.optionalBoxes()[In]->isChecked());
    QTest::mouseClick(again.cancelButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(PrefsTest, WithEveryColumnShownTheDateShowsWholeAndTheOthersShareTheRest) {
  start();
  addRound(QString(), 4);
  w().records().scorecards.setCell(0, sc::Date, QStringLiteral("2025-12-31"));
  w().filterRounds();
  w().resize(1000, 600);
  ListViewOptionsWindow& options = openOptions();
  for (QCheckBox* box : options.optionalBoxes()) setTicked(box, true);
  QTest::mouseClick(options.okayButton(), Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  platform::ListBox& list = *w().scorecardList();
  ASSERT_EQ(list.columnCount(), 11);
  // The stored widths are equal; the wider Date column checked below exists just in the widths on
  // screen.
  EXPECT_EQ(list.columnWidths(), QStringLiteral("9%,").repeated(11));
  QStyleOptionViewItem option;
  option.initFrom(&list);
  option.font = list.font();
  option.fontMetrics = QFontMetrics(option.font);
  // The delegate's size hint, taken with the list's own font, is the width the full date needs.
  // Column 1 is Date.
  EXPECT_GE(list.columnWidth(1), list.itemDelegate()->sizeHint(option, list.model().index(0, 1)).width());
  int sum = 0;
  for (int c = 0; c < 11; ++c) sum += list.columnWidth(c);
  // The extra room for Date must come from the other columns, not from widening the list past its
  // viewport.
  EXPECT_LE(sum, list.viewport()->width());
  // Column 1 is left out because it may be wider. One pixel of difference is allowed, as the
  // remaining width need not divide evenly by ten.
  for (int c : {2, 3, 4, 5, 6, 7, 8, 9, 10}) EXPECT_NEAR(list.columnWidth(c), list.columnWidth(0), 1) << c;
}

}  // namespace
}  // namespace preferences_test
