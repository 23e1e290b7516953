// Files read only with repairs, files changed by another program, files of
// odd modes and huge files: no record is lost and the user is told.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "platform/cell_table.h"
#include "store/data_files.h"
#include "store/opening_report.h"
#include "store/records.h"
#include "store/xml_dictionary.h"
#include "store_fixture.h"

namespace {

using namespace data_files;
using platform::CellTable;
using store_test::StoreTest;
using store_test::textEntry;

// A file with the count entry `count` (none when empty) and records 1 to
// `records`, each holding only its first cell, "Links <n>"; `extra` goes
// before the end of the dictionary.
QByteArray fileOf(const char* countKey, const char* nameKey, const QByteArray& count, int records,
                  const QByteArray& extra = {}) {
  QByteArray b = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
  if (!count.isEmpty()) b += "\t<key>" + QByteArray(countKey) + "</key>\n\t" + count + "\n";
  for (int n = 1; n <= records; ++n)
    b += "\t<key>" + QByteArray(nameKey) + QByteArray::number(n) + "</key>\n\t<string>Links " + QByteArray::number(n) +
         "</string>\n";
  return b + extra + "</dict>\n</plist>\n";
}

QByteArray roundsFile(const QByteArray& count, int records, const QByteArray& extra = {}) {
  return fileOf("NumberOfScorecards", "CourseText-", count, records, extra);
}

QByteArray roundsFile(int count, int records) {
  return roundsFile("<integer>" + QByteArray::number(count) + "</integer>", records);
}

QByteArray coursesFile(int count, int records) {
  return fileOf("NumberOfCourses", "CourseName-", "<integer>" + QByteArray::number(count) + "</integer>", records);
}

QByteArray contentsOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString quoted(const QString& path) { return QStringLiteral("\u201C") + path + QStringLiteral("\u201D"); }

mode_t modeOf(const QString& path) {
  struct stat st {};
  EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
  return st.st_mode & 07777;
}

using RepairedFile = StoreTest;

// One flipped bit makes a count of 1000 read 0000: every record is still
// read, the user told, the original kept aside, and the good automatic
// backup is left as it was.
TEST_F(RepairedFile, ACountOfZeroOverTheRecordsReadsThemAllAndKeepsTheBackup) {
  const QByteArray damaged = roundsFile(0, 120);
  const QByteArray goodBackup = roundsFile(2, 2);
  prefs.write(kScorecardsFile, damaged);
  prefs.write(kScorecardsBackupFile, goodBackup);

  CellTable read(records::kScorecardCells);
  const Opening opening = openRoundsAtStart(read, seen);
  EXPECT_EQ(opening.from(), Opening::From::Current);
  ASSERT_EQ(read.rowCount(), 120);
  EXPECT_EQ(read.cell(119, 0), QStringLiteral("Links 120"));
  EXPECT_EQ(opening.current, Opening::FileState::ReadWithRepairs);
  const QStringList kept = keptAsideFiles(kScorecardsFile);
  ASSERT_EQ(kept.size(), 1);
  EXPECT_TRUE(QFileInfo(kept[0]).fileName().startsWith(kScorecardsFile + QStringLiteral(".damaged-")));
  EXPECT_EQ(contentsOf(kept[0]), damaged);
  EXPECT_EQ(openingReport(Opening{}, opening),
            QStringLiteral("The TeeBrook scorecards file was damaged. 120 scorecards were read from it. The damaged "
                           "file was kept as ") +
                quoted(kept[0]) + QLatin1Char('.'));

  // Two closes and a start later, the records are all there.
  ASSERT_TRUE(saveRounds(read, seen));
  EXPECT_EQ(prefs.read(kScorecardsBackupFile), goodBackup);
  EXPECT_EQ(keptAsideFiles(kScorecardsFile), kept) << "kept once";
  seen = FilesSeen();
  CellTable second(records::kScorecardCells);
  const Opening again = openRoundsAtStart(second, seen);
  EXPECT_EQ(again.current, Opening::FileState::Read);
  EXPECT_EQ(second.rowCount(), 120);
  ASSERT_TRUE(saveRounds(second, seen));
  CellTable fromBackup(records::kScorecardCells);
  EXPECT_TRUE(openRoundsV60(fromBackup, kScorecardsBackupFile, seen));
  EXPECT_EQ(fromBackup.rowCount(), 120);
}

// A backup read in place of a missing file with repairs is kept aside too.
TEST_F(RepairedFile, ABackupReadWithRepairsIsKeptAsideAndNamed) {
  const QByteArray damaged = roundsFile(0, 3);
  prefs.write(kScorecardsBackupFile, damaged);
  CellTable read(records::kScorecardCells);
  const Opening opening = openRoundsAtStart(read, seen);
  EXPECT_EQ(opening.from(), Opening::From::Backup);
  EXPECT_EQ(read.rowCount(), 3);
  EXPECT_EQ(opening.backup, Opening::FileState::ReadWithRepairs);
  const QStringList kept = keptAsideFiles(kScorecardsBackupFile);
  ASSERT_EQ(kept.size(), 1);
  EXPECT_EQ(contentsOf(kept[0]), damaged);
  EXPECT_EQ(openingReport(Opening{}, opening),
            QStringLiteral("The TeeBrook scorecards file could not be located. The most recent automatic backup "
                           "file was used instead. That backup file was damaged. 3 scorecards were read from it. The "
                           "damaged file was kept as ") +
                quoted(kept[0]) + QLatin1Char('.'));
}

struct RepairCase {
  const char* what;
  bool courses;
  QByteArray bytes;
  int rows;
  bool repaired;
};

void PrintTo(const RepairCase& c, std::ostream* os) { *os << c.what; }

class Repairs : public StoreTest, public ::testing::WithParamInterface<RepairCase> {};

// A file read with repairs is kept aside at start and never becomes the
// automatic backup; a file read as it is becomes the backup at the close.
TEST_P(Repairs, DecideWhetherTheFileBecomesTheBackup) {
  const RepairCase& c = GetParam();
  const QString current = c.courses ? kCoursesFile : kScorecardsFile;
  const QString backup = c.courses ? kCoursesBackupFile : kScorecardsBackupFile;
  const QByteArray oldBackup = c.courses ? coursesFile(1, 1) : roundsFile(1, 1);
  prefs.write(current, c.bytes);
  prefs.write(backup, oldBackup);

  CellTable read(c.courses ? records::kCourseCells : records::kScorecardCells);
  const Opening opening = c.courses ? openCoursesAtStart(read, seen) : openRoundsAtStart(read, seen);
  EXPECT_EQ(opening.from(), Opening::From::Current);
  EXPECT_EQ(read.rowCount(), c.rows);
  EXPECT_EQ(opening.recordsRead, c.rows);
  EXPECT_EQ(opening.current, c.repaired ? Opening::FileState::ReadWithRepairs : Opening::FileState::Read);
  EXPECT_EQ(openingReport(Opening{}, opening).isEmpty(), !c.repaired);

  ASSERT_TRUE(c.courses ? saveCourses(read, seen) : saveRounds(read, seen));
  EXPECT_EQ(prefs.read(backup), c.repaired ? oldBackup : c.bytes);
  const QStringList kept = keptAsideFiles(current);
  ASSERT_EQ(kept.size(), c.repaired ? 1 : 0);
  if (c.repaired) {
    EXPECT_EQ(contentsOf(kept[0]), c.bytes);
  }

  // Unread in this run, the file is judged at the save alone.
  prefs.write(current, c.bytes);
  prefs.write(backup, oldBackup);
  seen = FilesSeen();
  ASSERT_TRUE(c.courses ? saveCourses(read, seen) : saveRounds(read, seen));
  EXPECT_EQ(prefs.read(backup), c.repaired ? oldBackup : c.bytes);
  EXPECT_EQ(keptAsideFiles(current).size(), c.repaired ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Repairs,
    ::testing::Values(RepairCase{"count_of_zero", false, roundsFile(0, 120), 120, true},
                      RepairCase{"count_one_short", false, roundsFile(119, 120), 120, true},
                      RepairCase{"count_as_written", false, roundsFile(120, 120), 120, false},
                      // The writer stores nothing for a scorecard whose cells are all empty.
                      RepairCase{"scorecard_count_beyond_the_records", false, roundsFile(5, 3), 3, false},
                      RepairCase{"course_count_beyond_the_records", true, coursesFile(5, 3), 3, true},
                      RepairCase{"course_count_as_written", true, coursesFile(3, 3), 3, false},
                      RepairCase{"negative_count", false, roundsFile(-5, 3), 3, true},
                      RepairCase{"no_count", false, roundsFile(QByteArray(), 3), 3, true},
                      RepairCase{"no_count_no_records", false, roundsFile(QByteArray(), 0), 0, false},
                      RepairCase{"replaced_character", false,
                                 roundsFile(2, 2).replace("Links 1",
                                                          "Links\x01"
                                                          "1"),
                                 2, true},
                      RepairCase{
                          "value_of_the_wrong_kind", false,
                          roundsFile("<integer>2</integer>", 2, "\t<key>DateText-1</key>\n\t<integer>5</integer>\n"), 2,
                          true}),
    [](const auto& info) { return std::string(info.param.what); });

class Modes : public StoreTest, public ::testing::WithParamInterface<mode_t> {};

// The new file keeps the old one's mode, but is always readable and
// writable by its owner (checked on the mode bits: the tests may run as root).
TEST_P(Modes, ASavedFileIsReadableAndWritableByItsOwner) {
  const mode_t old = GetParam();
  const mode_t expected = old | 0600;
  prefs.write(kScorecardsFile, roundsFile(1, 1));
  ASSERT_EQ(::chmod(QFile::encodeName(prefs.path(kScorecardsFile)).constData(), old), 0);
  CellTable rounds(records::kScorecardCells);
  rounds.addRow(QStringLiteral("New"));
  ASSERT_TRUE(saveRounds(rounds, seen));
  EXPECT_EQ(modeOf(prefs.path(kScorecardsFile)), expected);

  const QString preferences = prefs.path(QStringLiteral("preferences.plist"));
  ASSERT_TRUE(xml_dictionary::saveXml(plist::Dictionary(), preferences));
  ASSERT_EQ(::chmod(QFile::encodeName(preferences).constData(), old), 0);
  ASSERT_TRUE(xml_dictionary::saveXml(plist::Dictionary(), preferences));
  EXPECT_EQ(modeOf(preferences), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Modes, ::testing::Values(0200, 0000, 0400, 0220, 0640, 0644, 0755),
                         [](const auto& info) {
                           return "mode_0" + std::to_string(info.param / 64) + std::to_string(info.param / 8 % 8) +
                                  std::to_string(info.param % 8);
                         });

// An unreadable file that cannot even be opened at start (here: no file
// descriptor left) is kept aside once in the run, not once more by the close.
TEST_F(RepairedFile, AFileThatCannotBeOpenedIsKeptAsideOnce) {
  prefs.write(kScorecardsFile, roundsFile(1, 1).left(60));
  const int kept = store_test::runWithFileSizeLimit(RLIM_INFINITY, [this] {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlimit none{0, limit.rlim_max};
    setrlimit(RLIMIT_NOFILE, &none);
    CellTable read(records::kScorecardCells);
    const Opening opening = openRoundsAtStart(read, seen);
    setrlimit(RLIMIT_NOFILE, &limit);
    if (opening.current != Opening::FileState::Unreadable || opening.currentKeptAs.isEmpty()) return 100;
    CellTable rounds(records::kScorecardCells);
    rounds.addRow(QStringLiteral("New"));
    if (!saveRounds(rounds, seen)) return 101;
    return int(keptAsideFiles(kScorecardsFile).size());
  });
  EXPECT_EQ(kept, 1);
}

struct ChangeCase {
  const char* what;
  bool thereAtStart;
  QByteArray writtenByOthers;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.what; }

class ChangedOnDisk : public StoreTest, public ::testing::WithParamInterface<ChangeCase> {};

// A file another program changed since this run read it is kept aside
// before the save, the user told where, and the backup left as it was.
TEST_P(ChangedOnDisk, IsKeptAsideBeforeTheSave) {
  const ChangeCase& c = GetParam();
  const QByteArray backup = roundsFile(1, 1);
  prefs.write(kScorecardsBackupFile, backup);
  if (c.thereAtStart) prefs.write(kScorecardsFile, roundsFile(3, 3));
  CellTable read(records::kScorecardCells);
  openRoundsAtStart(read, seen);
  prefs.write(kScorecardsFile, c.writtenByOthers);

  CellTable rounds(records::kScorecardCells);
  rounds.addRow(QStringLiteral("Ours"));
  const store::SaveOutcome saved = saveRounds(rounds, seen);
  ASSERT_TRUE(saved);
  EXPECT_TRUE(ui.messages.isEmpty()) << "the caller tells it";
  EXPECT_EQ(*textEntry(entriesOf(kScorecardsFile), "CourseText-1"), "Ours");
  EXPECT_EQ(prefs.read(kScorecardsBackupFile), backup);
  const QStringList kept = keptAsideFiles(kScorecardsFile);
  ASSERT_EQ(kept.size(), 1);
  EXPECT_TRUE(QFileInfo(kept[0]).fileName().startsWith(kScorecardsFile + QStringLiteral(".changed-")));
  EXPECT_EQ(contentsOf(kept[0]), c.writtenByOthers);
  EXPECT_EQ(saved.messages, QStringList{QStringLiteral("The TeeBrook scorecards file was changed by another program "
                                                       "while Teebrook was running. That version was kept as ") +
                                        quoted(kept[0]) + QLatin1Char('.')});

  // The file this run wrote is its own again.
  const store::SaveOutcome again = saveRounds(rounds, seen);
  ASSERT_TRUE(again);
  EXPECT_EQ(keptAsideFiles(kScorecardsFile), kept);
  EXPECT_TRUE(again.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangedOnDisk,
                         ::testing::Values(ChangeCase{"replaced", true, roundsFile(4, 4)},
                                           ChangeCase{"replaced_by_an_unreadable_file", true, "<plist"},
                                           ChangeCase{"made_where_there_was_none", false, roundsFile(4, 4)}),
                         [](const auto& info) { return std::string(info.param.what); });

// A backup read at start that another program changed is kept aside before
// the rotation replaces it.
TEST_F(RepairedFile, AChangedBackupIsKeptAsideBeforeItIsReplaced) {
  prefs.write(kScorecardsBackupFile, roundsFile(2, 2));
  CellTable read(records::kScorecardCells);
  ASSERT_EQ(openRoundsAtStart(read, seen).from(), Opening::From::Backup);
  ASSERT_TRUE(saveRounds(read, seen));  // a manual backup: there was no current file
  const QByteArray firstSave = prefs.read(kScorecardsFile);
  const QByteArray theirs = roundsFile(5, 5);
  prefs.write(kScorecardsBackupFile, theirs);

  const store::SaveOutcome saved = saveRounds(read, seen);
  ASSERT_TRUE(saved);
  EXPECT_EQ(prefs.read(kScorecardsBackupFile), firstSave);
  const QStringList kept = keptAsideFiles(kScorecardsBackupFile);
  ASSERT_EQ(kept.size(), 1);
  EXPECT_EQ(contentsOf(kept[0]), theirs);
  EXPECT_EQ(saved.messages, QStringList{QStringLiteral("The TeeBrook scorecards automatic backup file was changed by "
                                                       "another program while Teebrook was running. That version was "
                                                       "kept as ") +
                                        quoted(kept[0]) + QLatin1Char('.')});
  EXPECT_TRUE(saveRounds(read, seen).messages.isEmpty()) << "the backup the rotation made is this run's own";
}

// A good file extended with zeros to 2 GB (sparse: it costs nothing on disk)
// is damaged past its document: its records are read, the zeros never
// looked at, and the file is kept aside.
TEST_F(RepairedFile, AHugeSparseFileGivesTheRecordsOfItsDocument) {
  const QByteArray good = roundsFile(3, 3);
  prefs.write(kScorecardsFile, good);
  prefs.write(kScorecardsBackupFile, roundsFile(2, 2));
  constexpr off_t kSize = off_t(2) << 30;
  ASSERT_EQ(::truncate(QFile::encodeName(prefs.path(kScorecardsFile)).constData(), kSize), 0);

  CellTable read(records::kScorecardCells);
  const Opening opening = openRoundsAtStart(read, seen);
  EXPECT_EQ(opening.current, Opening::FileState::ReadWithRepairs);
  EXPECT_EQ(opening.from(), Opening::From::Current);
  EXPECT_EQ(read.rowCount(), 3);
  ASSERT_FALSE(opening.currentKeptAs.isEmpty());
  EXPECT_EQ(QFileInfo(opening.currentKeptAs).size(), kSize);
  EXPECT_TRUE(openingReport(Opening{}, opening)
                  .startsWith(QStringLiteral("The TeeBrook scorecards file was damaged. 3 scorecards were read")));
}

// The end of the document is looked for in the tail of the text alone: the
// rest of it is made unreadable memory here, which the check must not touch.
TEST(DocumentEnd, IsLookedForInTheTailAlone) {
  constexpr size_t kHead = size_t(64) << 20;
  constexpr size_t kTail = 8192;
  for (const bool endInTail : {false, true}) {
    const pid_t pid = fork();
    if (pid == 0) {
      char* region = static_cast<char*>(
          ::mmap(nullptr, kHead + kTail, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0));
      if (region == MAP_FAILED || ::mprotect(region + kHead, kTail, PROT_READ | PROT_WRITE) != 0) _exit(100);
      std::memset(region + kHead, ' ', kTail);
      if (endInTail) std::memcpy(region + kHead + kTail - 20, "</plist>", 8);
      region[kHead + kTail - 1] = 'x';
      const std::string_view text(region, kHead + kTail);
      const size_t kept = xml_dictionary::withoutStrayLastCharacter(text).size();
      _exit(kept == text.size() - (endInTail ? 1 : 0) ? 0 : 101);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "end in the tail: " << endInTail;
  }
}

struct UnusableCount {
  const char* what;
  bool courses;
  QByteArray count;  // the count entry's element; none when empty
};

void PrintTo(const UnusableCount& c, std::ostream* os) { *os << c.what; }

class CountThatCannotBeUsed : public StoreTest, public ::testing::WithParamInterface<UnusableCount> {};

// A count that cannot be used reads every record as a count below them
// does; the file is damaged and kept aside, the backup stays, and two runs
// later the backup holds every record.
TEST_P(CountThatCannotBeUsed, GivesEveryRecordAndTheBackupKeepsThem) {
  const UnusableCount& c = GetParam();
  const QString current = c.courses ? kCoursesFile : kScorecardsFile;
  const QString backup = c.courses ? kCoursesBackupFile : kScorecardsBackupFile;
  const QByteArray damaged = c.courses ? fileOf("NumberOfCourses", "CourseName-", c.count, 40)
                                       : fileOf("NumberOfScorecards", "CourseText-", c.count, 40);
  const QByteArray oldBackup = c.courses ? coursesFile(1, 1) : roundsFile(1, 1);
  prefs.write(current, damaged);
  prefs.write(backup, oldBackup);
  const auto start = [&](CellTable& table) {
    return c.courses ? openCoursesAtStart(table, seen) : openRoundsAtStart(table, seen);
  };
  const auto close = [&](const CellTable& table) {
    return c.courses ? saveCourses(table, seen) : saveRounds(table, seen);
  };
  const int cells = c.courses ? records::kCourseCells : records::kScorecardCells;

  CellTable first(cells);
  const Opening opening = start(first);
  EXPECT_EQ(opening.from(), Opening::From::Current);
  EXPECT_EQ(opening.current, Opening::FileState::ReadWithRepairs);
  ASSERT_EQ(first.rowCount(), 40);
  EXPECT_EQ(first.cell(39, 0), QStringLiteral("Links 40"));
  ASSERT_EQ(keptAsideFiles(current).size(), 1);
  EXPECT_EQ(contentsOf(keptAsideFiles(current)[0]), damaged);
  ASSERT_TRUE(close(first));
  EXPECT_EQ(prefs.read(backup), oldBackup);

  for (int run = 0; run < 2; ++run) {
    seen = FilesSeen();
    CellTable next(cells);
    EXPECT_EQ(start(next).current, Opening::FileState::Read);
    EXPECT_EQ(next.rowCount(), 40);
    ASSERT_TRUE(close(next));
  }
  CellTable fromBackup(cells);
  EXPECT_TRUE(c.courses ? openCoursesV60(fromBackup, backup, seen) : openRoundsV60(fromBackup, backup, seen));
  EXPECT_EQ(fromBackup.rowCount(), 40);
}

INSTANTIATE_TEST_SUITE_P(Cases, CountThatCannotBeUsed,
                         ::testing::Values(UnusableCount{"scorecards_minus_one", false, "<integer>-1</integer>"},
                                           UnusableCount{"scorecards_string", false, "<string>40</string>"},
                                           UnusableCount{"scorecards_missing", false, ""},
                                           UnusableCount{"courses_minus_one", true, "<integer>-1</integer>"},
                                           UnusableCount{"courses_string", true, "<string>40</string>"},
                                           UnusableCount{"courses_missing", true, ""}),
                         [](const auto& info) { return std::string(info.param.what); });

// A FIFO in place of a data or preferences file is never waited on: it is
// unreadable, the backup is read, and the save puts a file in its place.
// (Run in a child that an alarm ends, should the open wait after all.)
TEST_F(RepairedFile, AFifoInPlaceOfAFileIsUnreadableAtOnce) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(prefs.path(kScorecardsFile)).constData(), 0600), 0);
  ASSERT_EQ(::mkfifo(QFile::encodeName(prefs.path(QStringLiteral("preferences.plist"))).constData(), 0600), 0);
  prefs.write(kScorecardsBackupFile, roundsFile(2, 2));
  const int result = store_test::runWithFileSizeLimit(RLIM_INFINITY, [this] {
    alarm(10);
    CellTable read(records::kScorecardCells);
    const Opening opening = openRoundsAtStart(read, seen);
    if (opening.current != Opening::FileState::Unreadable || opening.from() != Opening::From::Backup ||
        read.rowCount() != 2)
      return 100;
    if (!openingReport(Opening{}, opening)
             .startsWith(QStringLiteral("The TeeBrook scorecards file could not be read. The most recent automatic "
                                        "backup file was used instead.")))
      return 101;
    if (!saveRounds(read, seen) || !QFileInfo(prefs.path(kScorecardsFile)).isFile()) return 102;
    plist::Dictionary entries;
    if (xml_dictionary::loadXml(entries, prefs.path(QStringLiteral("preferences.plist")))) return 103;
    return 0;
  });
  EXPECT_EQ(result, 0);
}

// A data file that is a symbolic link stays one: the save replaces the file
// it names, in that file's folder, and the previous content becomes the
// backup, a file of its own.
TEST_F(RepairedFile, ASymbolicLinkStaysALink) {
  QDir(prefs.folder()).mkdir(QStringLiteral("dotfiles"));
  const QString target = prefs.path(QStringLiteral("dotfiles/scorecards.plist"));
  const QByteArray previous = roundsFile(3, 3);
  prefs.write(QStringLiteral("dotfiles/scorecards.plist"), previous);
  const QString link = prefs.path(kScorecardsFile);
  ASSERT_EQ(::symlink("dotfiles/scorecards.plist", QFile::encodeName(link).constData()), 0);

  CellTable read(records::kScorecardCells);
  ASSERT_EQ(openRoundsAtStart(read, seen).from(), Opening::From::Current);
  read.addRow(QStringLiteral("New"));
  for (int save = 0; save < 2; ++save) {
    const QByteArray before = contentsOf(target);
    ASSERT_TRUE(saveRounds(read, seen));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), QFileInfo(target).absoluteFilePath()) << save;
    EXPECT_EQ(*textEntry(entriesOf(QStringLiteral("dotfiles/scorecards.plist")), "CourseText-4"), "New");
    EXPECT_EQ(prefs.read(kScorecardsBackupFile), before) << save;
    EXPECT_FALSE(QFileInfo(prefs.path(kScorecardsBackupFile)).isSymLink());
    EXPECT_EQ(QDir(prefs.folder() + QStringLiteral("/dotfiles")).entryList(QDir::Files),
              QStringList{QStringLiteral("scorecards.plist")});
  }
  EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(QLatin1Char('\n')).toStdString();

  // The preferences file too.
  const QString prefsLink = prefs.path(QStringLiteral("preferences.plist"));
  ASSERT_EQ(::symlink("dotfiles/preferences.plist", QFile::encodeName(prefsLink).constData()), 0);
  ASSERT_TRUE(xml_dictionary::saveXml(plist::Dictionary(), prefsLink));
  EXPECT_TRUE(QFileInfo(prefsLink).isSymLink());
  EXPECT_TRUE(QFileInfo(prefs.path(QStringLiteral("dotfiles/preferences.plist"))).isFile());
}

}  // namespace
