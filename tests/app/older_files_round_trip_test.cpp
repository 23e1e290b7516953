/*
 * Takes a golfer's older files through a first start and close, then reads the current files back
 * without the window and starts once more. The older files are built as resource forks in a
 * temporary Preferences folder. The order matters: they must be in place before the first start,
 * and that window must have ended before the saved files are read.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "app/start_up.h"
#include "platform/cell_table.h"
#include "platform/preferences_folder.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "store/data_files.h"
#include "store/preferences_file.h"
#include "store/records.h"
#include "store/xml_preferences.h"
#include "support/main_window_run.h"
#include "support/recording_interaction.h"
#include "support/resource_fork_builder.h"
#include "support/temp_preferences.h"

namespace {

using testsupport::ForkBuilder;
namespace co = records::course;
namespace sc = records::scorecard;

// Gives the cells in row order, so one comparison checks the row count, the values and the
// sorting.
QStringList column(const platform::CellTable& table, int column) {
  QStringList cells;
  for (int row = 0; row < table.rowCount(); ++row) cells.append(table.cell(row, column));
  return cells;
}

// A golfer's older files in "TeeBrook Files": the courses of version 5.0,
// the rounds of version 4.5, both as a Mac copy leaves them.
TEST(OlderFilesRoundTrip, OlderRecordsAreShownAndKeptInTheCurrentFiles) {
  testsupport::TempPreferences prefs;
  testsupport::RecordingInteraction ui;
  const QString folder = prefs.path(QStringLiteral("TeeBrook Files"));
  ForkBuilder courses;
  for (const int base : {1000, 2000}) {
    // Each course gets three runs of eighteen texts: 4 for k up to 18, 350 up to 36, then 1 to 18.
    // For k = 54 the text is 54 - 36 = 18, the stroke index expected for hole 18 below.
    for (int k = 1; k <= 54; ++k) courses.text(base + k, QByteArray::number(k <= 18 ? 4 : k <= 36 ? 350 : k - 36));
  }
  courses.text(1000, "Westward Ho").text(2000, "Brora");
  testsupport::placeMacFile(folder, QStringLiteral("TeeBrook Courses"), courses.build());
  ForkBuilder rounds;
  // Two rounds of 62 texts, numbered from 0 and from 100, start out empty; the lines below fill in
  // a few. The scores of holes 1 to 18 go to 5 to 22 and 105 to 122.
  for (int k = 0; k < 62; ++k) rounds.text(k, "").text(100 + k, "");
  rounds.text(0, "Brora").text(1, "2003-07-01").text(2, "Sam").text(100, "Westward Ho").text(102, "Sam");
  for (int h = 1; h <= 18; ++h) rounds.text(4 + h, "5").text(104 + h, "4");
  testsupport::placeMacFile(folder, QStringLiteral("TeeBrook Rounds"), rounds.build(), "TbRd",
                            testsupport::ForkPlace::NetatalkFolder);

  testsupport::placeMacFile(folder, QStringLiteral("TeeBrook Preferences"),
                            ForkBuilder().text(7006, "Sam").text(7004, "False").build());

  shell::installApplicationHandlers();
  app::registerWindowServices();
  {
    shell::MainWindow& w = testsupport::startMainWindow();
    // Westward Ho was put in first, at 1000, yet Brora is expected first: the courses are shown
    // sorted by name.
    EXPECT_EQ(column(w.records().courses, co::Name), QStringList({"Brora", "Westward Ho"}));
    EXPECT_EQ(w.courseList()->table().rowCount(), 2);
    EXPECT_EQ(w.visibleRounds().rowCount(), 2);
    EXPECT_EQ(w.records().scorecards.cell(0, sc::score(1)), QStringLiteral("5"));
    EXPECT_EQ(w.records().prefs.defaultPlayerName, QStringLiteral("Sam"));
    EXPECT_TRUE(ui.messages.isEmpty());
    testsupport::endMainWindow();
  }
  platform::CellTable savedCourses(records::kCourseCells), savedRounds(records::kScorecardCells);
  data_files::FilesSeen seen;
  ASSERT_TRUE(data_files::openCoursesV60(savedCourses, QString(), seen));
  ASSERT_TRUE(data_files::openRoundsV60(savedRounds, QString(), seen));
  EXPECT_EQ(column(savedCourses, co::Name), QStringList({"Brora", "Westward Ho"}));
  EXPECT_EQ(savedCourses.cell(1, co::strokeIndex(18)), QStringLiteral("18"));
  EXPECT_EQ(column(savedRounds, sc::Course), QStringList({"Brora", "Westward Ho"}));
  EXPECT_EQ(savedRounds.cell(1, sc::score(18)), QStringLiteral("4"));
  preferences_file::PreferenceSet savedSettings;
  // Set to true beforehand, so that the false expected below can only come from the saved file.
  savedSettings.showConfirms = true;
  preferences_file::ViewState savedView;
  preferences_file::openPreferencesV60(savedSettings, savedView);
  EXPECT_EQ(savedSettings.defaultPlayerName, QStringLiteral("Sam"));
  EXPECT_FALSE(savedSettings.showConfirms);

  // From now on the current files are read; the older ones stay as they were.
  shell::MainWindow& again = testsupport::startMainWindow();
  // Still two of each: a second start must not add the older records to the current ones again.
  EXPECT_EQ(again.records().courses.rowCount(), 2);
  EXPECT_EQ(again.records().scorecards.rowCount(), 2);
  testsupport::endMainWindow();
  EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/TeeBrook Courses")));
}

}  // namespace
