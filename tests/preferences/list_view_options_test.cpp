#include <QCheckBox>
#include <QPushButton>

#include "prefs_fixture.h"
#include "shell/menu_bar.h"

namespace preferences_test {
namespace {

namespace sc = records::scorecard;

QString heading(int column) {
  return w().scorecardList()->model().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

std::array<int, 7> positions() {
  const preferences_file::PreferenceSet& s = w().records().prefs;
  return {s.columnNetScore,  s.columnHandicap,   s.columnOut,       s.columnIn,
          s.columnPartRound, s.columnStableford, s.columnTournament};
}

ListViewOptionsWindow& openOptions() {
  shell::Menu::instance().dispatch(shell::Command::ScorecardListViewOptions);
  ListViewOptionsWindow* options = ListViewOptionsWindow::openWindow();
  EXPECT_NE(options, nullptr);
  return *options;
}

void restoreDefaultView() {
  QApplication::setActiveWindow(&w());
  ASSERT_TRUE(shell::Menu::instance().dispatch(shell::Command::RestoreDefaultScorecardView));
}

TEST_F(PrefsTest, OkayNumbersTheChosenColumnsInTableOrderAndSetsCountAndWidths) {
  start();
  addRound(QString(), 4);
  w().records().scorecards.setCell(0, sc::Tournament, QStringLiteral("Spring Cup"));
  w().filterRounds();
  const QString unchanged = preferences_file::kDefaultColumnWidths;
  auto equal = [](const char* width) { return QString::fromLatin1(width).repeated(11); };
  const struct {
    const char* what;
    std::vector<QCheckBox * ListViewOptionsWindow::*> ticked;  // in the order clicked
    std::array<int, 7> positions;
    int columns;
    QString widths;
  } cases[] = {
      {"nothing", {}, {0, 0, 0, 0, 0, 0, 0}, 4, equal("24.75%,")},
      {"only Tournament", {&ListViewOptionsWindow::tournamentCheck_}, {0, 0, 0, 0, 0, 0, 4}, 5, unchanged},
      {"H/cap instead of Net", {&ListViewOptionsWindow::handicapCheck_}, {0, 4, 0, 0, 0, 0, 0}, 5, unchanged},
      {"Stableford clicked before Out",
       {&ListViewOptionsWindow::stablefordCheck_, &ListViewOptionsWindow::outCheck_},
       {0, 0, 4, 0, 0, 5, 0},
       6,
       equal("16.5%,")},
      {"three",
       {&ListViewOptionsWindow::inCheck_, &ListViewOptionsWindow::partRoundCheck_,
        &ListViewOptionsWindow::netScoreCheck_},
       {4, 0, 0, 5, 6, 0, 0},
       7,
       equal("14.1428571428571%,")},
      {"everything",
       {&ListViewOptionsWindow::tournamentCheck_, &ListViewOptionsWindow::stablefordCheck_,
        &ListViewOptionsWindow::partRoundCheck_, &ListViewOptionsWindow::inCheck_, &ListViewOptionsWindow::outCheck_,
        &ListViewOptionsWindow::handicapCheck_, &ListViewOptionsWindow::netScoreCheck_},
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
    options.netScoreCheck_->setChecked(false);
    for (QCheckBox* ListViewOptionsWindow::*box : c.ticked) (options.*box)->click();
    options.okayButton_->click();
    EXPECT_EQ(ListViewOptionsWindow::openWindow(), nullptr);
    EXPECT_EQ(positions(), c.positions);
    EXPECT_EQ(w().scorecardList()->columnCount(), c.columns);
    EXPECT_EQ(w().scorecardList()->columnWidths(), c.widths);
    // The list shows the chosen columns at once.
    if (c.positions[1]) {
      EXPECT_EQ(heading(c.positions[1]), QStringLiteral("H/cap"));
      EXPECT_EQ(w().visibleRounds().cell(0, c.positions[1]), QStringLiteral("10"));
    }
    if (c.positions[6]) {
      EXPECT_EQ(heading(c.positions[6]), QStringLiteral("Tournament"));
      EXPECT_EQ(w().visibleRounds().cell(0, c.positions[6]), QStringLiteral("Spring Cup"));
    }
    if (c.positions[5]) {
      EXPECT_EQ(heading(c.positions[5]), QStringLiteral("S/ford"));
    }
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
    const std::array<bool, 7> expected = {false, false, true, false, false, false, true};
    for (size_t k = 0; k < boxes.size(); ++k) EXPECT_EQ(boxes[k]->isChecked(), expected[k]) << k;
    for (const char* fixed : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"}) {
      auto* box = options.findChild<QCheckBox*>(QString::fromLatin1(fixed));
      ASSERT_NE(box, nullptr);
      EXPECT_TRUE(box->isChecked());
      EXPECT_FALSE(box->isEnabled());
    }
    options.cancelButton_->click();
  }
  restoreDefaultView();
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
    const QString widths = w().scorecardList()->columnWidths();
    ListViewOptionsWindow& options = openOptions();
    options.netScoreCheck_->setChecked(false);
    options.inCheck_->setChecked(true);
    options.tournamentCheck_->setChecked(true);
    if (escape)
      QTest::keyClick(&options, Qt::Key_Escape);
    else
      options.cancelButton_->click();
    EXPECT_EQ(ListViewOptionsWindow::openWindow(), nullptr);
    EXPECT_EQ(positions(), (std::array<int, 7>{4, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(w().scorecardList()->columnCount(), 5);
    EXPECT_EQ(w().scorecardList()->columnWidths(), widths);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ListViewOptionsWindow& again = openOptions();
    EXPECT_TRUE(again.netScoreCheck_->isChecked());
    EXPECT_FALSE(again.inCheck_->isChecked());
    again.cancelButton_->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace preferences_test
