// Data files reached through links, and names that hold no file.
#include <sys/stat.h>
#include <unistd.h>

#include "not_a_file.h"
#include "platform/cell_table.h"
#include "store/data_files.h"
#include "store/records.h"
#include "store_fixture.h"

namespace {

using namespace data_files;
using platform::CellTable;
using store_test::NotAFile;
using store_test::StoreTest;
using store_test::textEntry;

QByteArray roundsFile(int records) {
  QByteArray b =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
      "\t<key>NumberOfScorecards</key>\n\t<integer>" +
      QByteArray::number(records) + "</integer>\n";
  for (int n = 1; n <= records; ++n)
    b += "\t<key>CourseText-" + QByteArray::number(n) + "</key>\n\t<string>Links " + QByteArray::number(n) +
         "</string>\n";
  return b + "</dict>\n</plist>\n";
}

QByteArray contentsOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct stat statOf(const QString& path) {
  struct stat st {};
  EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
  return st;
}

using LinkedFiles = StoreTest;

// With the Preferences folder itself a link (~/.config to real/cfg), a
// scorecards file linked to "../shared/scorecards.plist" is the file
// real/shared/scorecards.plist, as the system reads it, not
// ~/shared/scorecards.plist. The save writes that file, with its mode, owner
// and group, and the link stays.
TEST_F(LinkedFiles, ASaveThroughALinkedFolderWritesTheFileTheSystemReads) {
  const QString root = prefs.folder();
  for (const char* folder : {"real/cfg", "real/shared", "home/shared"}) ASSERT_TRUE(QDir(root).mkpath(folder));
  ASSERT_EQ(::symlink("../real/cfg", QFile::encodeName(root + "/home/.config").constData()), 0);
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + "/home/.config"));
  const QString target = root + "/real/shared/scorecards.plist";
  {
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(roundsFile(3));
  }
  const bool asRoot = ::geteuid() == 0;
  ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
  if (asRoot) {
    ASSERT_EQ(::chown(QFile::encodeName(target).constData(), 12345, 23456), 0);
  }
  const QString link = root + "/real/cfg/" + kScorecardsFile;
  ASSERT_EQ(::symlink("../shared/scorecards.plist", QFile::encodeName(link).constData()), 0);

  CellTable read(records::kScorecardCells);
  const Opening opening = openRoundsAtStart(read, seen);
  ASSERT_EQ(opening.from(), Opening::From::Current);
  ASSERT_EQ(read.rowCount(), 3);
  read.addRow(QStringLiteral("New"));
  for (int save = 0; save < 2; ++save) {
    const QByteArray before = contentsOf(target);
    const store::SaveOutcome outcome = saveRounds(read, seen);
    ASSERT_TRUE(outcome) << save;
    EXPECT_TRUE(outcome.messages.isEmpty()) << outcome.messages.join('\n').toStdString();
    plist::Dictionary entries;
    ASSERT_TRUE(xml_dictionary::loadXml(entries, target));
    ASSERT_NE(textEntry(entries, "CourseText-4"), nullptr) << save;
    EXPECT_EQ(*textEntry(entries, "CourseText-4"), "New");
    EXPECT_EQ(store_test::linkText(link), "../shared/scorecards.plist");
    EXPECT_EQ(contentsOf(root + "/real/cfg/" + kScorecardsBackupFile), before) << save;
    EXPECT_TRUE(QDir(root + "/home/shared").isEmpty()) << save;
    EXPECT_EQ(QDir(root + "/real/shared").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("scorecards.plist")});
    EXPECT_EQ(statOf(target).st_mode & 07777, 0640u);
    if (asRoot) {
      EXPECT_EQ(statOf(target).st_uid, 12345u);
      EXPECT_EQ(statOf(target).st_gid, 23456u);
    }
  }
  seen = FilesSeen();
  CellTable next(records::kScorecardCells);
  EXPECT_EQ(openRoundsAtStart(next, seen).from(), Opening::From::Current);
  EXPECT_EQ(next.rowCount(), 4);
}

class NotAFileAtADataName : public StoreTest, public ::testing::WithParamInterface<store_test::NotAFileCase> {
 protected:
  QString elsewhere() const { return prefs.path(QStringLiteral("elsewhere/thing")); }
};

// A current file that is no file is unreadable at the start and kept aside
// as it is (a folder moved, a link kept as the link); the backup is read,
// and the save puts a file in its place, leaving what a link leads to as it
// was.
TEST_P(NotAFileAtADataName, AtTheStartIsKeptAsideAndTheSaveWritesAFile) {
  const NotAFile kind = GetParam().kind;
  const QString current = prefs.path(kScorecardsFile);
  store_test::makeNotAFile(kind, current, elsewhere());
  prefs.write(kScorecardsBackupFile, roundsFile(2));

  CellTable read(records::kScorecardCells);
  const Opening opening = openRoundsAtStart(read, seen);
  EXPECT_EQ(opening.current, Opening::FileState::Unreadable);
  EXPECT_EQ(opening.from(), Opening::From::Backup);
  EXPECT_EQ(read.rowCount(), 2);
  ASSERT_FALSE(opening.currentKeptAs.isEmpty());
  EXPECT_EQ(keptAsideFiles(kScorecardsFile), QStringList{opening.currentKeptAs});
  store_test::expectUntouched(kind, opening.currentKeptAs, elsewhere());

  const store::SaveOutcome outcome = saveRounds(read, seen);
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome.messages.isEmpty()) << outcome.messages.join('\n').toStdString();
  EXPECT_EQ(store_test::typeAt(current), mode_t(S_IFREG));
  EXPECT_EQ(prefs.read(kScorecardsBackupFile), roundsFile(2));
  EXPECT_EQ(keptAsideFiles(kScorecardsFile), QStringList{opening.currentKeptAs});
}

// The same for a backup read at the start because the current file is
// missing.
TEST_P(NotAFileAtADataName, AsTheBackupAtTheStartIsKeptAside) {
  const NotAFile kind = GetParam().kind;
  store_test::makeNotAFile(kind, prefs.path(kCoursesBackupFile), elsewhere());

  CellTable read(records::kCourseCells);
  const Opening opening = openCoursesAtStart(read, seen);
  EXPECT_EQ(opening.current, Opening::FileState::Missing);
  EXPECT_EQ(opening.backup, Opening::FileState::Unreadable);
  ASSERT_FALSE(opening.backupKeptAs.isEmpty());
  EXPECT_EQ(keptAsideFiles(kCoursesBackupFile), QStringList{opening.backupKeptAs});
  store_test::expectUntouched(kind, opening.backupKeptAs, elsewhere());
  EXPECT_EQ(store_test::typeAt(prefs.path(kCoursesBackupFile)), 0u);

  read.addRow(QStringLiteral("Links"));
  ASSERT_TRUE(saveCourses(read, seen));
  EXPECT_EQ(store_test::typeAt(prefs.path(kCoursesFile)), mode_t(S_IFREG));
}

// The current file or its backup become no file while the program runs: the
// save keeps the name aside, says where, and writes a file there.
TEST_P(NotAFileAtADataName, AtTheSaveIsKeptAsideAndTold) {
  const NotAFile kind = GetParam().kind;
  for (const bool backup : {false, true}) {
    const QString name = backup ? kScorecardsBackupFile : kScorecardsFile;
    for (const QString& entry : folderListing())
      ASSERT_TRUE(QFileInfo(prefs.path(entry)).isDir() && !QFileInfo(prefs.path(entry)).isSymLink()
                      ? QDir(prefs.path(entry)).removeRecursively()
                      : QFile::remove(prefs.path(entry)));
    seen = FilesSeen();
    prefs.write(kScorecardsFile, roundsFile(3));
    prefs.write(kScorecardsBackupFile, roundsFile(1));
    CellTable read(records::kScorecardCells);
    ASSERT_EQ(openRoundsAtStart(read, seen).from(), Opening::From::Current);
    read.addRow(QStringLiteral("New"));
    ASSERT_TRUE(QFile::remove(prefs.path(name)));
    store_test::makeNotAFile(kind, prefs.path(name), elsewhere());

    const store::SaveOutcome outcome = saveRounds(read, seen);
    ASSERT_TRUE(outcome) << name.toStdString();
    const QStringList kept = keptAsideFiles(name);
    ASSERT_EQ(kept.size(), 1) << name.toStdString();
    EXPECT_EQ(
        outcome.messages,
        QStringList{QStringLiteral("The TeeBrook scorecards") +
                    (backup ? QStringLiteral(" automatic backup file") : QStringLiteral(" file")) +
                    QStringLiteral(" could not be read. It was kept as \u201C") + kept[0] + QStringLiteral("\u201D.")});
    store_test::expectUntouched(kind, kept[0], elsewhere());
    EXPECT_EQ(store_test::typeAt(prefs.path(name)), mode_t(S_IFREG)) << name.toStdString();
    EXPECT_EQ(entriesOf(kScorecardsFile).count(), 5u) << "the count and four records";
    // The previous file became the backup, where that name was the odd one.
    if (backup) {
      EXPECT_EQ(prefs.read(kScorecardsBackupFile), roundsFile(3));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, NotAFileAtADataName, ::testing::ValuesIn(store_test::kNotAFileCases),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
