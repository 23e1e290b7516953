#include <QCheckBox>
#include <QPushButton>

#include "prefs_fixture.h"
#include "shell/menu_bar.h"

namespace prefstest {
namespace {

namespace sc = records::scorecard;

QString heading(int column) {
  return w().AbbScorecardListbox->model().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

std::array<int, 7> positions() {
  const prefsfile::PreferenceSet& s = w().records().prefs;
  return {s.pColumnNetScore,  s.pColumnHandicap,   s.pColumnOut,       s.pColumnIn,
          s.pColumnPartRound, s.pColumnStableford, s.pColumnTournament};
}

wListViewOptions& openOptions() {
  shell::Menu::instance().dispatch(QStringLiteral("ViewScorecardListViewOptions"));
  wListViewOptions* options = wListViewOptions::openWindow();
  EXPECT_NE(options, nullptr);
  return *options;
}

void restoreDefaultView() {
  QApplication::setActiveWindow(&w());
  ASSERT_TRUE(shell::Menu::instance().dispatch(QStringLiteral("ViewRestoreDefaultScorecardView")));
}

TEST_F(PrefsTest, OkayNumbersTheChosenColumnsInTableOrderAndSetsCountAndWidths) {
  start();
  addRound(QString(), 4);
  w().records().scorecards.setCell(0, sc::Tournament, QStringLiteral("Spring Cup"));
  w().mFilterRounds();
  const QString unchanged = prefsfile::kDefaultColumnWidths;
  auto equal = [](const char* width) { return QString::fromLatin1(width).repeated(11); };
  const struct {
    const char* what;
    std::vector<QCheckBox * wListViewOptions::*> ticked;  // in the order clicked
    std::array<int, 7> positions;
    int columns;
    QString widths;
  } cases[] = {
      {"nothing", {}, {0, 0, 0, 0, 0, 0, 0}, 4, equal("24.75%,")},
      {"only Tournament", {&wListViewOptions::cTournament}, {0, 0, 0, 0, 0, 0, 4}, 5, unchanged},
      {"H/cap instead of Net", {&wListViewOptions::cHandicap}, {0, 4, 0, 0, 0, 0, 0}, 5, unchanged},
      {"Stableford clicked before Out",
       {&wListViewOptions::cStableford, &wListViewOptions::cOut},
       {0, 0, 4, 0, 0, 5, 0},
       6,
       equal("16.5%,")},
      {"three",
       {&wListViewOptions::cIn, &wListViewOptions::cPartRound, &wListViewOptions::cNetScore},
       {4, 0, 0, 5, 6, 0, 0},
       7,
       equal("14.1428571428571%,")},
      {"everything",
       {&wListViewOptions::cTournament, &wListViewOptions::cStableford, &wListViewOptions::cPartRound,
        &wListViewOptions::cIn, &wListViewOptions::cOut, &wListViewOptions::cHandicap, &wListViewOptions::cNetScore},
       {4, 5, 6, 7, 8, 9, 10},
       11,
       equal("9%,")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    restoreDefaultView();
    wListViewOptions& options = openOptions();
    EXPECT_TRUE(options.isModal());
    EXPECT_EQ(options.windowTitle(), QStringLiteral("View Options"));
    options.cNetScore->setChecked(false);
    for (QCheckBox* wListViewOptions::*box : c.ticked) (options.*box)->click();
    options.PushButton1->click();
    EXPECT_EQ(wListViewOptions::openWindow(), nullptr);
    EXPECT_EQ(positions(), c.positions);
    EXPECT_EQ(w().AbbScorecardListbox->columnCount(), c.columns);
    EXPECT_EQ(w().AbbScorecardListbox->columnWidths(), c.widths);
    // The list shows the chosen columns at once.
    if (c.positions[1]) {
      EXPECT_EQ(heading(c.positions[1]), QStringLiteral("H/cap"));
      EXPECT_EQ(w().visibleRounds.cell(0, c.positions[1]), QStringLiteral("10"));
    }
    if (c.positions[6]) {
      EXPECT_EQ(heading(c.positions[6]), QStringLiteral("Tournament"));
      EXPECT_EQ(w().visibleRounds.cell(0, c.positions[6]), QStringLiteral("Spring Cup"));
    }
    if (c.positions[5]) {
      EXPECT_EQ(heading(c.positions[5]), QStringLiteral("S/ford"));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(PrefsTest, TheBoxesShowTheStoredChoiceAndRestoreDefaultLeavesOnlyNet) {
  start();
  prefsfile::PreferenceSet& s = w().records().prefs;
  s.pColumnNetScore = 0;
  s.pColumnOut = 9;  // beyond the list's columns
  s.pColumnTournament = 4;
  {
    wListViewOptions& options = openOptions();
    const auto boxes = options.optionalBoxes();
    const std::array<bool, 7> expected = {false, false, true, false, false, false, true};
    for (size_t k = 0; k < boxes.size(); ++k) EXPECT_EQ(boxes[k]->isChecked(), expected[k]) << k;
    for (const char* fixed : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"}) {
      auto* box = options.findChild<QCheckBox*>(QString::fromLatin1(fixed));
      ASSERT_NE(box, nullptr);
      EXPECT_TRUE(box->isChecked());
      EXPECT_FALSE(box->isEnabled());
    }
    options.PushButton2->click();
  }
  restoreDefaultView();
  EXPECT_EQ(positions(), (std::array<int, 7>{4, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(w().AbbScorecardListbox->columnCount(), 5);
  wListViewOptions& options = openOptions();
  const auto boxes = options.optionalBoxes();
  for (size_t k = 0; k < boxes.size(); ++k) EXPECT_EQ(boxes[k]->isChecked(), k == 0) << k;
}

TEST_F(PrefsTest, CancelAndEscapeLeaveTheColumnsAsTheyWere) {
  start();
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "Cancel");
    restoreDefaultView();
    const QString widths = w().AbbScorecardListbox->columnWidths();
    wListViewOptions& options = openOptions();
    options.cNetScore->setChecked(false);
    options.cIn->setChecked(true);
    options.cTournament->setChecked(true);
    if (escape)
      QTest::keyClick(&options, Qt::Key_Escape);
    else
      options.PushButton2->click();
    EXPECT_EQ(wListViewOptions::openWindow(), nullptr);
    EXPECT_EQ(positions(), (std::array<int, 7>{4, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(w().AbbScorecardListbox->columnCount(), 5);
    EXPECT_EQ(w().AbbScorecardListbox->columnWidths(), widths);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    wListViewOptions& again = openOptions();
    EXPECT_TRUE(again.cNetScore->isChecked());
    EXPECT_FALSE(again.cIn->isChecked());
    again.PushButton2->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace prefstest
