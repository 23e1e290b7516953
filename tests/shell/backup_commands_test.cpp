/*
 * Checks the command that backs up the course or scorecard file by hand. createBackup first runs
 * the writer it is given, then asks for a folder and adds a copy of the live file there under the
 * backup name, without replacing anything. The tests queue folder answers in the fixture's ui, run
 * the command, and read back the requests, beeps and messages it recorded along with the files on
 * disk. Courses and scorecards differ when the name is taken: the first asks again, the second
 * stops.
 */
#include <QDir>
#include <QTemporaryDir>

#include "platform/cell_table.h"
#include "platform/file_codes.h"
#include "shell/backup_commands.h"
#include "store/data_files.h"
#include "store/manual_backup.h"
#include "store/records.h"
#include "store/store_fixture.h"

namespace {

using namespace backups;
using platform::CellTable;
using shell::createBackup;
using store_test::StoreTest;

const QString kExists =
    QStringLiteral("A backup already exists in this location, please choose an alternative location.");
const QString kFailed = QStringLiteral("The backup could not be created in this location.");

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A fatal assertion needs a void function, and it leaves only this helper, not the calling test.
// The file is closed on return, so the bytes can be read back at once.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Starts each test with one course and one round in memory, no saves counted and an empty target
// folder, which QTemporaryDir removes afterwards. Nothing is on disk as a live file until a writer
// runs.
class ManualBackup : public StoreTest {
 protected:
  ManualBackup() {
    courses.addRow(QStringLiteral("Links"));
    rounds.addRow(QStringLiteral("Links"));
  }
  // The live-file writers, counting their runs.
  std::function<bool()> saveCourses() {
    // The count goes up before the save is tried, so it tells how often the command called the
    // writer, whatever came of it. The lambda holds this and must not outlive the fixture.
    return [this] {
      ++saves;
      return data_files::saveCourses(courses, seen).saved();
    };
  }
  std::function<bool()> saveRounds() {
    return [this] {
      ++saves;
      return data_files::saveRounds(rounds, seen).saved();
    };
  }
  // Hidden entries are included so that a leftover temporary file would show up. Sorting by name
  // lets tests compare against a fixed list.
  QStringList listing(const QString& folder) const {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }

  CellTable courses{records::kCourseCells};
  CellTable rounds{records::kScorecardCells};
  int saves = 0;
  QTemporaryDir target;
};

TEST_F(ManualBackup, CancellingStillLeavesAFreshLiveFile) {
  // No folder answer is queued, which stands for cancelling the dialog. The writer must have run
  // by then, so the live file exists although no copy was made.
  createBackup(Kind::Courses, saveCourses());
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(prefs.exists(data_files::kCoursesFile));
  ASSERT_EQ(ui.folderRequests.size(), 1u);
  const platform::FolderRequest& r = ui.folderRequests[0];
  EXPECT_EQ(r.title, QStringLiteral("Select Backup Location"));
  EXPECT_EQ(r.actionCaption, QStringLiteral("Select"));
  EXPECT_EQ(r.prompt, QStringLiteral("Select the location where the backup of your course data will be created."));
  EXPECT_TRUE(QFileInfo(r.initialFolder).isDir());
  // The fixed start folder can be checked only on a machine that has it; elsewhere any existing
  // folder will do.
  if (QFileInfo(QStringLiteral("/Documents")).isDir()) {
    EXPECT_EQ(r.initialFolder, QStringLiteral("/Documents"));
  }
  EXPECT_TRUE(ui.messages.isEmpty());
  EXPECT_EQ(ui.beeps, 0);
}

TEST_F(ManualBackup, ACopyOfTheLiveFileIsAddedUnderTheBackupName) {
  // Both backups go into the same folder, which shows that one does not block the other. The
  // requests pile up over the two passes, so index 1 below is the scorecards prompt.
  for (const Kind kind : {Kind::Courses, Kind::Scorecards}) {
    ui.folderAnswers.push_back(target.path());
    createBackup(kind, kind == Kind::Courses ? saveCourses() : saveRounds());
    const QString live = prefs.path(kind == Kind::Courses ? data_files::kCoursesFile : data_files::kScorecardsFile);
    const QString copy = target.filePath(kind == Kind::Courses ? kCoursesBackupName : kScorecardsBackupName);
    EXPECT_EQ(readFile(copy), readFile(live));
    EXPECT_EQ(platform::fileTypeCode(copy), QStringLiteral("TbRd"));
    EXPECT_EQ(platform::fileCreatorCode(copy), QStringLiteral("TbBk"));
  }
  EXPECT_EQ(ui.folderRequests[1].prompt,
            QStringLiteral("Select the location where the backup of your scorecards will be created."));
  EXPECT_EQ(listing(target.path()), (QStringList{kCoursesBackupName, kScorecardsBackupName}));
  EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(ManualBackup, AnExistingCoursesBackupAsksAgainAfterSavingOnceMore) {
  QTemporaryDir second;
  writeFile(target.filePath(kCoursesBackupName), "older backup");
  // The first folder already holds the backup name and the second is free. The whole round
  // repeats, writer included, hence two saves and two folder requests with the beep and message
  // between them.
  ui.folderAnswers = {target.path(), second.path()};
  createBackup(Kind::Courses, saveCourses());
  EXPECT_EQ(saves, 2);
  EXPECT_EQ(ui.events, (QStringList{QStringLiteral("chooseFolder"), QStringLiteral("beep"),
                                    QStringLiteral("message: ") + kExists, QStringLiteral("chooseFolder")}));
  EXPECT_EQ(readFile(target.filePath(kCoursesBackupName)), QByteArray("older backup"));
  EXPECT_EQ(readFile(second.filePath(kCoursesBackupName)), prefs.read(data_files::kCoursesFile));
}

TEST_F(ManualBackup, AnExistingScorecardsBackupEndsTheCommand) {
  QTemporaryDir second;
  QDir(target.path()).mkdir(kScorecardsBackupName);  // any item of that name counts
  // The second answer is there to be left unused: one request and an empty second folder show that
  // the scorecards command does not ask again.
  ui.folderAnswers = {target.path(), second.path()};
  createBackup(Kind::Scorecards, saveRounds());
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_EQ(ui.messages, QStringList{kExists});
  EXPECT_EQ(ui.folderRequests.size(), 1u);
  EXPECT_TRUE(listing(second.path()).isEmpty());
}

TEST_F(ManualBackup, ADanglingLinkOfTheBackupNameIsNotReplaced) {
  // The link points to a file that does not exist. A plain existence check follows links and would
  // call the name free, so the command has to notice the link itself.
  ASSERT_TRUE(QFile::link(target.filePath(QStringLiteral("gone")), target.filePath(kScorecardsBackupName)));
  ui.folderAnswers = {target.path()};
  createBackup(Kind::Scorecards, saveRounds());
  EXPECT_EQ(ui.messages, QStringList{kExists});
  EXPECT_TRUE(QFileInfo(target.filePath(kScorecardsBackupName)).isSymLink());
}

TEST_F(ManualBackup, AFolderHoldingTheOtherBackupAndAnOldLiveCopyKeepsThem) {
  // Only the name of the backup being made counts as taken. The other kind's backup and a file
  // with the live name must come through unchanged.
  writeFile(target.filePath(kScorecardsBackupName), "scorecards backup");
  writeFile(target.filePath(data_files::kCoursesFile), "old live copy");
  ui.folderAnswers = {target.path()};
  createBackup(Kind::Courses, saveCourses());
  EXPECT_TRUE(ui.messages.isEmpty());
  EXPECT_EQ(readFile(target.filePath(kScorecardsBackupName)), QByteArray("scorecards backup"));
  EXPECT_EQ(readFile(target.filePath(data_files::kCoursesFile)), QByteArray("old live copy"));
  EXPECT_EQ(readFile(target.filePath(kCoursesBackupName)), prefs.read(data_files::kCoursesFile));
}

TEST_F(ManualBackup, ThePreferencesFolderItselfGetsTheBackupBesideTheLiveFile) {
  // Source and copy share a folder here, which works because the backup name differs from the live
  // name.
  ui.folderAnswers = {prefs.folder()};
  createBackup(Kind::Courses, saveCourses());
  EXPECT_TRUE(prefs.exists(data_files::kCoursesFile));
  EXPECT_EQ(prefs.read(kCoursesBackupName), prefs.read(data_files::kCoursesFile));
  EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(ManualBackup, ACopyThatCannotBeMadeIsReported) {
  writeFile(target.filePath(QStringLiteral("plain")), "x");
  // "plain" is a file, so nothing can be created beneath it and the copy has to fail. The check
  // skips the first event, the folder request.
  ui.folderAnswers = {target.filePath(QStringLiteral("plain/sub"))};
  createBackup(Kind::Courses, saveCourses());
  EXPECT_EQ(ui.events.mid(1), (QStringList{QStringLiteral("beep"), QStringLiteral("message: ") + kFailed}));
}

TEST_F(ManualBackup, ACopyCutShortByAFullDiskIsReportedAndLeavesNothing) {
  // The names alone come to 1390 characters, well past the 512-byte limit set below, so the copy
  // breaks off part way.
  for (int i = 0; i < 50; ++i) rounds.addRow(QStringLiteral("A course with a long name %1").arg(i));
  ASSERT_TRUE(data_files::saveRounds(rounds, seen));
  const int code = store_test::runWithFileSizeLimit(512, [&] {
    ui.folderAnswers = {target.path()};
    // The live file was saved before the limit applied, and this writer does nothing, so the copy
    // is the step that meets the limit. The message is checked inside the limited call and handed
    // out as its code, 0 for the expected one.
    createBackup(Kind::Scorecards, [] { return true; });
    return ui.messages == QStringList{kFailed} ? 0 : 1;
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(listing(target.path()).isEmpty());
}

TEST_F(ManualBackup, AFailedSaveStillCopiesTheLiveFileThatExists) {
  ASSERT_TRUE(data_files::saveCourses(courses, seen));
  ui.folderAnswers = {target.path()};
  // The writer reports failure, but the file saved just before is still there. The command goes by
  // the file, not by the writer's result, and shows no message.
  createBackup(Kind::Courses, [] { return false; });
  EXPECT_EQ(readFile(target.filePath(kCoursesBackupName)), prefs.read(data_files::kCoursesFile));
  EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(ManualBackup, NoLiveFileAtAllIsReported) {
  ui.folderAnswers = {target.path()};
  // With a failed writer and no earlier save there is nothing to copy. The user gets the general
  // failure message and the folder stays empty.
  createBackup(Kind::Scorecards, [] { return false; });
  EXPECT_EQ(ui.messages, QStringList{kFailed});
  EXPECT_TRUE(listing(target.path()).isEmpty());
}

TEST_F(ManualBackup, CopyWithoutReplacingRefusesAnExistingDestination) {
  const QString source = target.filePath(QStringLiteral("source"));
  const QString destination = target.filePath(QStringLiteral("destination"));
  writeFile(source, "new");
  writeFile(destination, "old");
  // Calls the copy step directly. Besides keeping the old bytes, a refusal must leave the source
  // in place and no extra file behind.
  EXPECT_FALSE(copyWithoutReplacing(source, destination));
  EXPECT_EQ(readFile(destination), QByteArray("old"));
  EXPECT_EQ(listing(target.path()), (QStringList{QStringLiteral("destination"), QStringLiteral("source")}));
}

}  // namespace
