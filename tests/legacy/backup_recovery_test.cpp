/*
 * Drives the two recover commands through a window with scripted chooser answers, then checks the
 * record tables, the chosen file and the Preferences folder. A test first puts backups on disk:
 * either a current-form file saved by the store and moved away, or an older file built as a
 * resource fork. It then queues paths in ui.fileAnswers and gives the command, in that order,
 * because the chooser is answered while the command runs. The ui object also collects requests,
 * messages and events across commands, so tests with several steps clear those lists or count on
 * their growth.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/preferences_folder.h"
#include "shell/menu_bar.h"
#include "store/backup_recovery.h"
#include "store/data_files.h"
#include "store/records.h"
#include "support/resource_fork_builder.h"
#include "window_fixture.h"

namespace {

using backups::Kind;
using testsupport::ForkBuilder;
namespace co = records::course;
namespace sc = records::scorecard;

// Compared letter for letter with the recorded message event, including the two spellings TeeBrook
// and Teebrook.
const QString kScorecardRefusal = QStringLiteral(
    "Please choose a valid scorecard backup file entitled 'TeeBrook Scorecards' or 'Teebrook Scorecards Backup'.");
const QString kCoursesRefusal = QStringLiteral(
    "Please choose a valid courses backup file entitled 'TeeBrook Courses' or 'Teebrook Courses Backup'.");

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray contentOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Recovery : public legacy_test::WindowTest {
 protected:
  // A current-form backup of records named `first`, `first` + "2", written
  // at `path` the way the manual backup leaves it.
  void writeBackup(Kind kind, const QString& path, const QString& first) {
    // The kind sets the width of the table, since courses and scorecards have different cell
    // counts.
    platform::CellTable table(kind == Kind::Courses ? records::kCourseCells : records::kScorecardCells);
    // With `first` as "Links" the rows are "Links" and "Links2", so recovering such a file adds
    // two records.
    for (const QString& name : {first, first + QLatin1Char('2')}) {
      table.addRow(name);
      // Cell 1 is the par of hole 1 in a course and the date in a scorecard; the tests read the
      // "5" back through co::par(1) and sc::Date.
      table.setCell(table.lastIndex(), 1, QStringLiteral("5"));
    }
    // The store saves under its own file name in the Preferences folder, so that is where the
    // finished file has to be fetched from.
    const QString current = kind == Kind::Courses ? data_files::kCoursesFile : data_files::kScorecardsFile;
    data_files::FilesSeen seen;
    // A failed ASSERT leaves only this helper; the calling test goes on after it.
    ASSERT_TRUE(kind == Kind::Courses ? data_files::saveCourses(table, seen) : data_files::saveRounds(table, seen));
    // Moving rather than copying leaves no store file behind in the Preferences folder.
    // QFile::rename does not overwrite, so `path` must still be free.
    ASSERT_TRUE(QFile::rename(prefs.path(current), path));
  }
  // A version 5.0 file holding one record whose first cell is `first`.
  void writeOlderFile(Kind kind, const QString& folder, const QString& name, const QByteArray& first) {
    ForkBuilder fork;
    // A course takes texts 1000 to 1054 and a scorecard texts 0 to 98, one text for each cell.
    const int base = kind == Kind::Courses ? 1000 : 0;
    const int cells = kind == Kind::Courses ? 55 : 99;
    for (int k = 0; k < cells; ++k) fork.text(base + k, QByteArray::number(k));
    // These two replace the first texts of the run. The tab in "4\t" is there to be cleaned: the
    // tests expect the cell to read "4 ".
    fork.text(base, first).text(base + 1, "4\t");
    testsupport::placeMacFile(folder, name, fork.build());
  }
  void recover(Kind kind) {
    if (kind == Kind::Courses)
      command(shell::Command::RecoverCourseBackup);
    else
      command(shell::Command::RecoverScorecardBackup);
  }
  // This is the window's live table, not a copy, so a row count needed for comparison must be
  // taken before the recovery.
  const platform::CellTable& listOf(Kind kind) {
    return kind == Kind::Courses ? window().records().courses : window().records().scorecards;
  }

  // Holds the backups a test offers, outside the Preferences folder, and is deleted with the
  // fixture.
  QTemporaryDir chosen;
};

// Names match in any letter case, and the name also decides how the file is read. The cases share
// one window, so the lists grow from case to case and the checks compare with counts taken just
// before each recovery.
TEST_F(Recovery, AcceptedNamesAppendTheirRecords) {
  const struct {
    Kind kind;
    const char* name;
    bool older;
  } cases[] = {
      {Kind::Scorecards, "Teebrook Scorecards Backup", false},
      {Kind::Scorecards, "TEEBROOK scorecards backup", false},
      {Kind::Scorecards, "TeeBrook Scorecards", true},
      {Kind::Scorecards, "teebrook scorecards", true},
      {Kind::Courses, "Teebrook Courses Backup", false},
      {Kind::Courses, "teebrook COURSES backup", false},
      {Kind::Courses, "TeeBrook Courses", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder for each case, because names that differ only in case would be the same file on
    // some file systems.
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromLatin1(c.name));
    if (c.older)
      writeOlderFile(c.kind, folder.path(), QString::fromLatin1(c.name), "Old\tLinks");
    else
      writeBackup(c.kind, path, QStringLiteral("Links"));
    const QByteArray before = contentOf(path);
    // Hidden files are listed too, so a left-over dot file would also show. The list is taken
    // after writeBackup has moved its own file out.
    const QStringList prefsBefore = QDir(prefs.folder()).entryList(QDir::Files | QDir::Hidden);
    const int rows = listOf(c.kind).rowCount();
    // Earlier cases left records with the same names. The second courses case, for example,
    // already finds the "Links" and "Links2" of the first, and only the difference of 2 counts.
    int namedBefore = 0;
    for (int row = 0; row < rows; ++row)
      namedBefore += c.older ? listOf(c.kind).cell(row, 0) == QStringLiteral("Old Links")
                             : listOf(c.kind).cell(row, 0).startsWith(QStringLiteral("Links"));
    ui.fileAnswers.push_back(path);
    recover(c.kind);

    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(ui.fileRequests[0].filter.typeCode, QStringLiteral("TbRd"));
    // Requests pile up, so they are cleared for the next case to find exactly one again.
    ui.fileRequests.clear();
    EXPECT_TRUE(ui.messages.isEmpty());
    const platform::CellTable& list = listOf(c.kind);
    // Rows from the old count onwards are the new ones. This holds for scorecards, which are
    // appended, and only their branch uses it.
    const QStringList added = [&] {
      QStringList names;
      for (int row = rows; row < list.rowCount(); ++row) names.append(list.cell(row, 0));
      return names;
    }();
    if (c.kind == Kind::Courses) {
      // The course list is sorted by name: find them by name.
      int found = 0;
      for (int row = 0; row < list.rowCount(); ++row) {
        const QString name = list.cell(row, co::Name);
        if (c.older ? name == QStringLiteral("Old Links") : name.startsWith(QStringLiteral("Links"))) {
          ++found;
          // The tab of the older file's "4\t" has become a blank.
          EXPECT_EQ(list.cell(row, co::par(1)), c.older ? QStringLiteral("4 ") : QStringLiteral("5"));
        }
      }
      EXPECT_EQ(found - namedBefore, c.older ? 1 : 2);
    } else {
      EXPECT_EQ(added, c.older ? QStringList{"Old Links"} : QStringList({"Links", "Links2"}));
      EXPECT_EQ(list.cell(list.rowCount() - 1, sc::Date), c.older ? QStringLiteral("4 ") : QStringLiteral("5"));
    }
    // The chosen file stays as it was, and nothing is left in the Preferences folder.
    EXPECT_EQ(contentOf(path), before);
    EXPECT_EQ(QDir(prefs.folder()).entryList(QDir::Files | QDir::Hidden), prefsBefore);
  }
}

// A wrong name costs a beep, a message and a new chooser, repeated until a name fits or the user
// cancels. The order of events is checked, not just their number.
TEST_F(Recovery, OtherNamesAreRefusedAndTheChooserComesBack) {
  const QString coursesBackup = chosen.filePath(QStringLiteral("Teebrook Courses Backup"));
  writeBackup(Kind::Courses, coursesBackup, QStringLiteral("Links"));
  const QString roundsBackup = chosen.filePath(QStringLiteral("Teebrook Scorecards Backup"));
  writeBackup(Kind::Scorecards, roundsBackup, QStringLiteral("Links"));
  const int rounds = window().records().scorecards.rowCount();

  // A courses backup offered for scorecards, then a cancel.
  ui.fileAnswers = {coursesBackup, std::nullopt};
  // The first answer is refused and the second cancels, so the events end with a chooser and no
  // record is added.
  command(shell::Command::RecoverScorecardBackup);
  EXPECT_EQ(ui.events, QStringList({"chooseOpenFile", "beep", "message: " + kScorecardRefusal, "chooseOpenFile"}));
  EXPECT_EQ(window().records().scorecards.rowCount(), rounds);

  // Any other name for courses, then the right file.
  ui.events.clear();
  const int courses = window().records().courses.rowCount();
  // The scorecards backup is valid in itself but of the other kind, so it is refused like the
  // unknown name. Three answers thus give three choosers with two refusals between them, and the
  // third file adds its two records.
  ui.fileAnswers = {chosen.filePath(QStringLiteral("Courses Backup.plist")), roundsBackup, coursesBackup};
  command(shell::Command::RecoverCourseBackup);
  EXPECT_EQ(ui.events, QStringList({"chooseOpenFile", "beep", "message: " + kCoursesRefusal, "chooseOpenFile", "beep",
                                    "message: " + kCoursesRefusal, "chooseOpenFile"}));
  EXPECT_EQ(window().records().courses.rowCount(), courses + 2);
}

// The chooser offers the two names of its kind and opens where the last
// manual backup went.
TEST_F(Recovery, TheChooserOffersItsNamesInTheFolderOfTheLastBackup) {
  QTemporaryDir backupFolder;
  // Answers the folder question of the backup command; both choosers below must open in this
  // folder.
  ui.folderAnswers.push_back(backupFolder.path());
  command(shell::Command::CreateScorecardBackup);
  ASSERT_TRUE(QFile::exists(backupFolder.filePath(QStringLiteral("Teebrook Scorecards Backup"))));
  // Both choosers are cancelled, since only what they were asked to offer matters here.
  ui.fileAnswers = {std::nullopt, std::nullopt};
  command(shell::Command::RecoverScorecardBackup);
  // The last backup was of scorecards, yet the courses chooser must open in the same folder: the
  // two kinds share it.
  command(shell::Command::RecoverCourseBackup);
  ASSERT_EQ(ui.fileRequests.size(), 2u);
  EXPECT_EQ(ui.fileRequests[0].acceptedNames,
            QStringList({QStringLiteral("Teebrook Scorecards Backup"), QStringLiteral("TeeBrook Scorecards")}));
  EXPECT_EQ(ui.fileRequests[1].acceptedNames,
            QStringList({QStringLiteral("Teebrook Courses Backup"), QStringLiteral("TeeBrook Courses")}));
  for (const platform::OpenFileRequest& request : ui.fileRequests)
    EXPECT_EQ(QDir(request.initialFolder).absolutePath(), QDir(backupFolder.path()).absolutePath());
}

// The older file has to be recovered first: the current-form recovery drops the course filter that
// the first half needs.
TEST_F(Recovery, CurrentFormBackupsOfScorecardsShowAllRoundsAndOlderFilesKeepTheFilter) {
  shell::MainWindow& w = window();
  const QString backup = chosen.filePath(QStringLiteral("Teebrook Scorecards Backup"));
  writeBackup(Kind::Scorecards, backup, QStringLiteral("Links"));
  writeOlderFile(Kind::Scorecards, chosen.path(), QStringLiteral("TeeBrook Scorecards"), "Links");
  // Row 0 is clicked next, so the list needs at least one course.
  ASSERT_GE(w.records().courses.rowCount(), 1);

  testsupport::clickRow(w.courseList(), 0);
  ASSERT_EQ(w.records().selectedCourse, 0);
  ui.fileAnswers.push_back(chosen.filePath(QStringLiteral("TeeBrook Scorecards")));
  command(shell::Command::RecoverScorecardBackup);
  EXPECT_EQ(w.records().selectedCourse, 0);

  ui.fileAnswers.push_back(backup);
  command(shell::Command::RecoverScorecardBackup);
  // A selectedCourse of -1 means no course is chosen, and the visible rounds then match the whole
  // store.
  EXPECT_EQ(w.records().selectedCourse, -1);
  EXPECT_EQ(w.visibleRounds().rowCount(), w.records().scorecards.rowCount());
}

TEST_F(Recovery, CoursesEndOnAllRoundsAndClearALeftOverCopyEvenWhenCancelled) {
  shell::MainWindow& w = window();
  const QString copy = backups::recoveryCopyName(Kind::Courses);
  prefs.write(copy, "left over");
  // A course is chosen first, so that the -1 below shows a change made by the command.
  testsupport::clickRow(w.courseList(), 0);
  ui.fileAnswers.push_back(std::nullopt);
  shell::Menu::instance().dispatch(shell::Command::RecoverCourseBackup);
  EXPECT_EQ(ui.fileRequests.size(), 1u);
  // The copy goes and the views are reset although the only chooser was cancelled and nothing was
  // read.
  EXPECT_FALSE(prefs.exists(copy));
  EXPECT_EQ(w.records().selectedCourse, -1);
  EXPECT_TRUE(w.allRoundsList()->hasFocus());
  EXPECT_EQ(w.visibleRounds().rowCount(), w.records().scorecards.rowCount());
  EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(Recovery, ABackupInThePreferencesFolderIsReadWhereItLies) {
  // A left-over copy of scorecards is ours too: it does not block the copy.
  prefs.write(backups::recoveryCopyName(Kind::Scorecards), "left over");
  const QString inPlace = prefs.path(QStringLiteral("Teebrook Scorecards Backup"));
  writeBackup(Kind::Scorecards, inPlace, QStringLiteral("Kept"));
  const QByteArray before = contentOf(inPlace);
  const QString elsewhere = chosen.filePath(QStringLiteral("Teebrook Scorecards Backup"));
  // This save passes through the Preferences folder as well, but under the store's file name, so
  // the backup at `inPlace` stays untouched.
  writeBackup(Kind::Scorecards, elsewhere, QStringLiteral("Other"));
  const int rows = window().records().scorecards.rowCount();

  // One answer for each of the two commands below.
  ui.fileAnswers = {inPlace, elsewhere};
  command(shell::Command::RecoverScorecardBackup);
  command(shell::Command::RecoverScorecardBackup);
  // Each backup holds two records: "Kept" and "Kept2" land at rows and rows + 1, "Other" and
  // "Other2" at rows + 2 and rows + 3.
  EXPECT_EQ(window().records().scorecards.rowCount(), rows + 4);
  EXPECT_EQ(window().records().scorecards.cell(rows, sc::Course), QStringLiteral("Kept"));
  EXPECT_EQ(window().records().scorecards.cell(rows + 2, sc::Course), QStringLiteral("Other"));
  EXPECT_EQ(contentOf(inPlace), before);
  EXPECT_FALSE(prefs.exists(backups::recoveryCopyName(Kind::Scorecards)));
}

// A backup whose markup breaks off after a value of the wrong kind: the
// type message, then the store's read message, then the views.
TEST_F(Recovery, ADamagedBackupTellsTheStoresMessagesInOrder) {
  const QString damaged = chosen.filePath(QStringLiteral("Teebrook Scorecards Backup"));
  // The count and the course name are whole, Scores1-1 is an integer where a string is expected,
  // and the text stops inside the tag after Scores2-1.
  testsupport::writeBytes(
      damaged,
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
      "<key>NumberOfScorecards</key><integer>1</integer><key>CourseText-1</key><string>Links</string>"
      "<key>Scores1-1</key><integer>5</integer><key>Scores2-1</key><str");
  const int rounds = window().records().scorecards.rowCount();
  ui.fileAnswers = {damaged};
  command(shell::Command::RecoverScorecardBackup);
  // There is no beep, because the file name is accepted and only the content fails.
  EXPECT_EQ(ui.events,
            (QStringList{QStringLiteral("chooseOpenFile"),
                         QStringLiteral("message: ") + xml_preferences::wrongTypeText(QStringLiteral("Scores1-1")),
                         QStringLiteral("message: ") + xml_preferences::kMsgUnreadable}));
  // The one record announced before the break is kept, even though the file could not be read to
  // its end.
  EXPECT_EQ(window().records().scorecards.rowCount(), rounds + 1);
  EXPECT_FALSE(prefs.exists(backups::recoveryCopyName(Kind::Scorecards)));
}

TEST_F(Recovery, UnreadableOrForklessFilesGiveNoRecords) {
  const QString damaged = chosen.filePath(QStringLiteral("Teebrook Scorecards Backup"));
  // Breaks off before the first key is complete, so unlike the damaged backup above it yields no
  // record.
  testsupport::writeBytes(damaged, "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>");
  const QString forkless = chosen.filePath(QStringLiteral("TeeBrook Courses"));
  testsupport::writeBytes(forkless, "data only");
  const QString shortFork = chosen.filePath(QStringLiteral("TeeBrook Scorecards"));
  {
    ForkBuilder fork;
    // Texts 0 to 97 are 98 cells, one short of the 99 a scorecard needs.
    for (int k = 0; k < 98; ++k) fork.text(k, "x");
    testsupport::placeMacFile(chosen.path(), QStringLiteral("TeeBrook Scorecards"), fork.build());
  }
  const int rounds = window().records().scorecards.rowCount();
  const int courses = window().records().courses.rowCount();

  ui.fileAnswers = {damaged, shortFork};
  command(shell::Command::RecoverScorecardBackup);
  EXPECT_EQ(ui.messages, QStringList{xml_preferences::kMsgUnreadable});
  EXPECT_FALSE(prefs.exists(backups::recoveryCopyName(Kind::Scorecards)));
  command(shell::Command::RecoverScorecardBackup);
  ui.fileAnswers = {forkless};
  command(shell::Command::RecoverCourseBackup);
  EXPECT_EQ(window().records().scorecards.rowCount(), rounds);
  EXPECT_EQ(window().records().courses.rowCount(), courses);
  // Still the single message from the damaged file: a fork that is too short and a file without a
  // fork add nothing and say nothing.
  EXPECT_EQ(ui.messages.size(), 1);
}

}  // namespace
