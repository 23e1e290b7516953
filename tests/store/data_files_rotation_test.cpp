// The automatic backup of the courses and scorecards files.
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/cell_table.h"
#include "platform/file_codes.h"
#include "store/data_files.h"
#include "store/file_replacement.h"
#include "store/records.h"
#include "store_fixture.h"

namespace {

using namespace data_files;
using platform::CellTable;
using store_test::StoreTest;
using store_test::textEntry;

// Rows share one course name and have non-empty scores and comments for 18 holes. A score is the
// hole number modulo 7, plus 1: hole 3 gives 4, hole 7 gives 1. The comments make the file big
// enough for the failed-write test, where 20 rounds carry 360 comments, over 12,000 characters.
CellTable roundsNamed(const QString& course, int count = 1) {
  CellTable t(records::kScorecardCells);
  for (int i = 0; i < count; ++i) {
    // The table starts empty, so the row added here has index i, which the setCell calls rely on.
    t.addRow(course);
    for (int h = 1; h <= 18; ++h) {
      t.setCell(i, records::scorecard::score(h), QString::number(h % 7 + 1));
      t.setCell(i, records::scorecard::comment(h),
                QStringLiteral("a long comment on hole %1 of round %2").arg(h).arg(i));
    }
  }
  return t;
}

// Holds one record with just its course name. The single row tells this file from the 600-round
// files of the kill test.
QByteArray validRoundsFile(const char* course) {
  return QByteArray(
             "<plist version=\"1.0\"><dict><key>NumberOfScorecards</key><integer>1</integer>"
             "<key>CourseText-1</key><string>") +
         course + "</string></dict></plist>\n";
}

// Cut off inside the tag that opens the count's value, before any record, so there is nothing to
// read from it. Text appended to it leaves it unreadable but gives distinct bytes to compare.
const QByteArray kDamaged = "<plist version=\"1.0\"><dict><key>NumberOfScorecards</key><inte";

QByteArray contentsOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Compares kept-aside files by content, in the order keptAsideFiles lists them. A file that cannot
// be opened adds an empty entry, so the comparison fails.
QByteArrayList keptAsideContents() {
  QByteArrayList contents;
  for (const QString& path : keptAsideFiles(kScorecardsFile)) contents.append(contentsOf(path));
  return contents;
}

// An absent optional means that file does not exist. A case that sets either flag must also give a
// current file, because the test then dereferences it.
struct RotationCase {
  const char* what;
  std::optional<QByteArray> current;  // before the save
  std::optional<QByteArray> backup;
  // after the save: the backup holds the old current file, or stays as it was
  bool backupBecomesOldCurrent;
  bool oldCurrentPutAside;
  // an unreadable file an earlier save kept aside
  std::optional<QByteArray> keptEarlier = std::nullopt;
};

void PrintTo(const RotationCase& c, std::ostream* os) { *os << c.what; }

// The TEST_F tests below use this fixture too. They must not call GetParam(), which has a value in
// TEST_P tests alone.
class Rotation : public StoreTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(Rotation, TheNewFileIsWrittenAndThePreviousOneKeptWhereItBelongs) {
  const RotationCase& c = GetParam();
  if (c.keptEarlier) {
    prefs.write(kScorecardsFile, *c.keptEarlier);
    ASSERT_TRUE(saveRounds(roundsNamed(QStringLiteral("Between")), seen));
    QFile::remove(prefs.path(kScorecardsFile));
    QFile::remove(prefs.path(kScorecardsBackupFile));
    // Without the reset, the file written next would count as changed by another program since the
    // "Between" save, and a readable one would be kept aside instead of becoming the backup.
    seen = FilesSeen();  // a later run
  }
  if (c.current) prefs.write(kScorecardsFile, *c.current);
  if (c.backup) prefs.write(kScorecardsBackupFile, *c.backup);

  ASSERT_TRUE(saveRounds(roundsNamed(QStringLiteral("New")), seen));
  EXPECT_TRUE(ui.messages.isEmpty());
  EXPECT_EQ(*textEntry(entriesOf(kScorecardsFile), "CourseText-1"), "New");
  EXPECT_EQ(platform::fileTypeCode(prefs.path(kScorecardsFile)), QStringLiteral("TbRd"));
  EXPECT_EQ(platform::fileCreatorCode(prefs.path(kScorecardsFile)), QStringLiteral("TbBk"));

  // Where both files existed and the current one was readable, the first branch applies and the
  // old backup must be gone. The last branch checks that a damaged file does not become a backup
  // where there was none.
  if (c.backupBecomesOldCurrent)
    EXPECT_EQ(prefs.read(kScorecardsBackupFile), *c.current);
  else if (c.backup)
    EXPECT_EQ(prefs.read(kScorecardsBackupFile), *c.backup);
  else
    EXPECT_FALSE(prefs.exists(kScorecardsBackupFile));

  // Kept-aside files are never replaced: each has a name of its own.
  QByteArrayList kept;
  // The order matters: with two damaged files, the one ending in "first" is expected before the
  // one ending in "second".
  if (c.keptEarlier) kept.append(*c.keptEarlier);
  if (c.oldCurrentPutAside) kept.append(*c.current);
  EXPECT_EQ(keptAsideContents(), kept);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Rotation,
    ::testing::Values(RotationCase{"first save", std::nullopt, std::nullopt, false, false},
                      RotationCase{"no current file, old backup", std::nullopt, validRoundsFile("Old backup"), false,
                                   false},
                      RotationCase{"readable current", validRoundsFile("Previous"), std::nullopt, true, false},
                      RotationCase{"readable current replaces backup", validRoundsFile("Previous"),
                                   validRoundsFile("Old backup"), true, false},
                      RotationCase{"damaged current", kDamaged, validRoundsFile("Old backup"), false, true},
                      RotationCase{"damaged current, no backup", kDamaged, std::nullopt, false, true},
                      RotationCase{"second damaged current", kDamaged + "second", validRoundsFile("Old backup"), false,
                                   true, kDamaged + "first"},
                      RotationCase{"readable current, a damaged one kept before", validRoundsFile("Previous"),
                                   validRoundsFile("Old backup"), true, false, kDamaged}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores here, so "damaged current, no
      // backup" becomes "damaged_current__no_backup". Case names must stay distinct after this
      // change.
      std::string n = info.param.what;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(Rotation, TwoSavesLeaveTheFirstSavesFileAsTheBackup) {
  ASSERT_TRUE(saveCourses(CellTable(records::kCourseCells), seen));
  CellTable one(records::kCourseCells);
  one.addRow(QStringLiteral("First"));
  ASSERT_TRUE(saveCourses(one, seen));
  // This is the second save's file, the one with the course "First"; the save before it wrote an
  // empty table. It is read now because the next save turns it into the backup.
  const QByteArray firstSave = prefs.read(kCoursesFile);
  CellTable two(records::kCourseCells);
  two.addRow(QStringLiteral("Second"));
  ASSERT_TRUE(saveCourses(two, seen));
  EXPECT_EQ(prefs.read(kCoursesBackupFile), firstSave);
  EXPECT_EQ(platform::fileTypeCode(prefs.path(kCoursesBackupFile)), QStringLiteral("TbRd"));
}

TEST_F(Rotation, AnEntryThatBecameEmptyLeavesNothingBehind) {
  CellTable rounds = roundsNamed(QStringLiteral("Links"));
  ASSERT_TRUE(saveRounds(rounds, seen));
  // Row 0 is record 1 in the file, so hole 3 of this row is the entry "Scores3-1". It must be
  // absent after the save, not stored as an empty string.
  rounds.setCell(0, records::scorecard::score(3), QString());
  ASSERT_TRUE(saveRounds(rounds, seen));
  EXPECT_EQ(textEntry(entriesOf(kScorecardsFile), "Scores3-1"), nullptr);
}

TEST_F(Rotation, TheFolderIsCreatedOnTheFirstSave) {
  const QString nested = prefs.folder() + QStringLiteral("/fresh/Preferences");
  qputenv("XDG_CONFIG_HOME", nested.toUtf8());
  // The result is held so that the environment variable is put back before anything is checked.
  const bool saved = saveCourses(CellTable(records::kCourseCells), seen).saved();
  qputenv("XDG_CONFIG_HOME", prefs.folder().toUtf8());
  EXPECT_TRUE(saved);
  EXPECT_TRUE(QFileInfo(nested + QLatin1Char('/') + kCoursesFile).isFile());
}

// A write that fails half-way (a full disk) touches neither file.
TEST_F(Rotation, AFailedWriteLeavesTheCurrentFileAndTheBackupAsTheyWere) {
  // A readable current file would become the backup and a damaged one would be kept aside. Neither
  // may happen until the new file is written in full, so both kinds are tried.
  for (const bool currentReadable : {true, false}) {
    const QByteArray current = currentReadable ? validRoundsFile("Previous") : kDamaged;
    prefs.write(kScorecardsFile, current);
    prefs.write(kScorecardsBackupFile, validRoundsFile("Old backup"));
    const QStringList listing = folderListing();
    const CellTable rounds = roundsNamed(QStringLiteral("New"), 20);

    // The save runs in a child process whose files may not grow past 1024 bytes. Its messages and
    // outcome do not reach this process, so they are judged inside and returned as a code.
    const int code = store_test::runWithFileSizeLimit(1024, [&] {
      const store::SaveOutcome outcome = saveRounds(rounds, seen);
      return !outcome && outcome.failures.size() == 1 &&
                     outcome.failures[0].message == xml_preferences::kMsgSaveFailed && ui.messages.isEmpty()
                 ? 0
                 : 1;
    });
    EXPECT_EQ(code, 0) << "save reported its failure";
    EXPECT_EQ(prefs.read(kScorecardsFile), current);
    EXPECT_EQ(prefs.read(kScorecardsBackupFile), validRoundsFile("Old backup"));
    EXPECT_EQ(folderListing(), listing) << "no partial file left behind";
  }
}

TEST_F(Rotation, AFailedWriteIsReportedOnce) {
  // A folder where the new file would be made.
  QDir(prefs.folder()).mkpath(kCoursesFile + QStringLiteral(".new/inside"));
  const store::SaveOutcome outcome = saveCourses(CellTable(records::kCourseCells), seen);
  EXPECT_FALSE(outcome);
  ASSERT_EQ(outcome.failures.size(), 1);
  EXPECT_EQ(outcome.failures[0].path, prefs.path(kCoursesFile));
  EXPECT_EQ(outcome.failures[0].message, xml_preferences::kMsgSaveFailed);
  EXPECT_TRUE(ui.messages.isEmpty()) << "the caller tells it";
}

// The step of a save at which the child below is killed, counted from 1.
int killAtStep = 0;
// Both counters are changed in the forked child alone, so every child starts counting from 0
// again.
int stepsTaken = 0;

void killHere(const char*) {
  // SIGKILL cannot be caught, so no destructor or cleanup code runs after it.
  if (++stepsTaken == killAtStep) raise(SIGKILL);
}

// A save killed after any of its steps leaves a complete current file (the
// previous one or the new one) and a complete backup, and the next start
// reads one of them in full. The new file takes more than one write.
TEST_F(Rotation, AKillAtAnyStepOfASaveLeavesACompleteCurrentFile) {
  constexpr int kRounds = 600;
  const CellTable previous = roundsNamed(QStringLiteral("Previous"), kRounds);
  const CellTable next = roundsNamed(QStringLiteral("New"), kRounds);
  for (const bool damagedCurrent : {false, true}) {
    bool finished = false;
    // Raises the step until a child exits by itself. If a save had 5 steps, children 1 to 5 would
    // be killed and the sixth would finish, ending the loop.
    for (int step = 1; !finished; ++step) {
      for (const QString& name : folderListing()) QFile::remove(prefs.path(name));
      ASSERT_TRUE(saveRounds(previous, seen));
      if (damagedCurrent) prefs.write(kScorecardsFile, kDamaged);
      prefs.write(kScorecardsBackupFile, validRoundsFile("Old backup"));
      const QByteArray before = prefs.read(kScorecardsFile);

      const pid_t child = fork();
      if (child == 0) {
        killAtStep = step;
        files::setStepHook(killHere);
        // _exit leaves without running the test program's own exit handlers in the child.
        _exit(saveRounds(next, seen) ? 0 : 1);
      }
      int status = 0;
      waitpid(child, &status, 0);
      finished = WIFEXITED(status);
      const std::string at = (damagedCurrent ? "damaged, step " : "readable, step ") + std::to_string(step);
      if (finished) {
        EXPECT_EQ(WEXITSTATUS(status), 0) << at;
      }

      const QByteArray current = prefs.read(kScorecardsFile);
      CellTable read(records::kScorecardCells);
      const bool replaced = current != before;
      // An unreplaced file equals the bytes from before, so it needs no check. In a replaced one,
      // the full row count and the last row show that its end was written.
      if (replaced) {
        ASSERT_TRUE(openRoundsV60(read, QString(), seen)) << at;
        EXPECT_EQ(read.rowCount(), kRounds) << at;
        EXPECT_EQ(read.cell(kRounds - 1, 0), QStringLiteral("New")) << at;
      }
      const QByteArray backup = prefs.read(kScorecardsBackupFile);
      // Before the replacement, a readable file may or may not be the backup yet; afterwards it
      // must be. A damaged one must leave the old backup alone at every step.
      if (damagedCurrent || !replaced) {
        EXPECT_TRUE(backup == validRoundsFile("Old backup") || (!damagedCurrent && backup == before)) << at;
      } else {
        EXPECT_EQ(backup, before) << at;
      }
      if (damagedCurrent && replaced) {
        EXPECT_EQ(keptAsideContents(), QByteArrayList{kDamaged}) << at;
      }

      // The next run reads a whole file, and its save clears what was left.
      ui.messages.clear();
      CellTable started(records::kScorecardCells);
      const Opening opening = openRoundsAtStart(started, seen);
      EXPECT_NE(opening.from(), Opening::From::Neither) << at;
      // 600 rows come from a complete current file, and 1 row from the old backup when the current
      // file is still the damaged one.
      EXPECT_TRUE(started.rowCount() == kRounds || started.rowCount() == 1) << at;
      ASSERT_TRUE(saveRounds(next, seen)) << at;
      for (const QString& name : folderListing()) EXPECT_FALSE(name.endsWith(QStringLiteral(".new"))) << at;
    }
  }
}

// Whether the previous file reads is taken from this run's own read or
// write of it while its identity is unchanged; a changed file is read again.
TEST_F(Rotation, APreviousFileIsCheckedAgainOnlyWhenItHasChanged) {
  ASSERT_TRUE(saveRounds(roundsNamed(QStringLiteral("First")), seen));
  const QByteArray path = QFile::encodeName(prefs.path(kScorecardsFile));
  struct stat written {};
  ASSERT_EQ(::stat(path.constData(), &written), 0);
  // Damaged in place, with its size and modification time as written.
  QByteArray damaged = prefs.read(kScorecardsFile);
  // The replacement has the same length, so the file size does not change.
  damaged.replace("<dict>", "<dicx>");
  {
    // ReadWrite does not truncate or replace the file, so it stays the same file on disk.
    QFile f(prefs.path(kScorecardsFile));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_EQ(f.write(damaged), damaged.size());
  }
  const timespec times[2] = {written.st_atim, written.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);

  // The damaged bytes become the backup, which shows that the file was not parsed again: a new
  // read would have kept it aside.
  ASSERT_TRUE(saveRounds(roundsNamed(QStringLiteral("Second")), seen));
  EXPECT_EQ(prefs.read(kScorecardsBackupFile), damaged) << "taken as the file this run wrote";
  EXPECT_TRUE(keptAsideFiles(kScorecardsFile).isEmpty());

  prefs.write(kScorecardsFile, damaged);
  ASSERT_TRUE(saveRounds(roundsNamed(QStringLiteral("Third")), seen));
  // The backup already holds these bytes from the save before, so this list is what shows the new
  // read.
  EXPECT_EQ(keptAsideContents(), QByteArrayList{damaged}) << "changed, so read again";
  EXPECT_EQ(prefs.read(kScorecardsBackupFile), damaged);
}

}  // namespace
