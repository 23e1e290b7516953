/*
 * Runs the store side of the backup commands against a temporary folder and checks outcomes,
 * copied bytes and callbacks. One test writes a backup before and after a live file exists, then
 * again over the first, so its steps depend on their order. The other hands recovery several paths
 * and records which callback each one reaches.
 */
#include <QDir>
#include <QTemporaryDir>

#include "platform/cell_table.h"
#include "store/backup_recovery.h"
#include "store/data_files.h"
#include "store/manual_backup.h"
#include "store/records.h"
#include "store_fixture.h"

namespace {

using namespace backups;
using store_test::StoreTest;

// The store's half of the backup commands: paths in, outcomes out, nothing
// asked or shown.
class BackupFiles : public StoreTest {
 protected:
  QTemporaryDir target;
};

TEST_F(BackupFiles, WritingABackupReturnsWhatHappenedAndAsksNothing) {
  platform::CellTable courses{records::kCourseCells};
  courses.addRow(QStringLiteral("Links"));

  EXPECT_EQ(writeBackup(Kind::Courses, target.path()), BackupOutcome::Failed);  // no live file yet
  // A failed write must not be remembered as the last backup folder; the success below does change
  // it.
  EXPECT_NE(lastBackupFolder(), target.path());

  ASSERT_TRUE(data_files::saveCourses(courses, seen));
  EXPECT_EQ(writeBackup(Kind::Courses, target.path()), BackupOutcome::Made);
  EXPECT_EQ(lastBackupFolder(), target.path());
  // The backup is a byte-for-byte copy of the live file. A copy that cannot be opened gives an
  // empty array and so fails the comparison.
  EXPECT_EQ(prefs.read(data_files::kCoursesFile), [&] {
    QFile f(QDir(target.path()).filePath(kCoursesBackupName));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }());

  EXPECT_EQ(writeBackup(Kind::Courses, target.path()), BackupOutcome::AlreadyThere);
  EXPECT_EQ(writeBackup(Kind::Scorecards, target.path() + QStringLiteral("/missing")), BackupOutcome::Failed);
  EXPECT_TRUE(ui.events.isEmpty());
}

TEST_F(BackupFiles, RecoveryReadsByNameAndRefusesOtherNames) {
  QStringList read;
  RecoveryActions actions;
  actions.readBackup = [&](const QString& name) { read << QStringLiteral("backup ") + name; };
  actions.readOlderFile = [&](const QString& path) { read << QStringLiteral("older ") + path; };
  // The test creates none of these three files, so the name alone decides, and letter case does
  // not matter.
  const QString older = target.filePath(QStringLiteral("teebrook courses"));
  const QString backupHere = prefs.path(QStringLiteral("TEEBROOK COURSES BACKUP"));
  const QString other = target.filePath(QStringLiteral("Teebrook Courses Copy"));

  EXPECT_EQ(recoveryNames(Kind::Courses), (QStringList{kCoursesBackupName, kOlderCoursesName}));
  EXPECT_EQ(recoveryNames(Kind::Scorecards), (QStringList{kScorecardsBackupName, kOlderScorecardsName}));
  EXPECT_EQ(recoverFrom(Kind::Courses, older, actions), RecoveryOutcome::Read);
  EXPECT_EQ(recoverFrom(Kind::Courses, backupHere, actions), RecoveryOutcome::Read);
  EXPECT_EQ(recoverFrom(Kind::Courses, other, actions), RecoveryOutcome::Refused);
  EXPECT_EQ(recoverFrom(Kind::Scorecards, older, actions), RecoveryOutcome::Refused);
  // The older file arrives with its whole path, the backup by its name alone, and the two refusals
  // call nothing.
  EXPECT_EQ(read, (QStringList{QStringLiteral("older ") + older, QStringLiteral("backup TEEBROOK COURSES BACKUP")}));
  EXPECT_TRUE(ui.events.isEmpty());
}

}  // namespace
