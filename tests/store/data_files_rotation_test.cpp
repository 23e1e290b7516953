// The automatic backup of the courses and scorecards files.
#include "platform/cell_table.h"
#include "platform/file_codes.h"
#include "store/data_files.h"
#include "store/records.h"
#include "store_fixture.h"

namespace {

using namespace datafiles;
using platform::CellTable;
using storetest::StoreTest;
using storetest::textEntry;

CellTable roundsNamed(const QString& course, int count = 1) {
  CellTable t(records::kScorecardCells);
  for (int i = 0; i < count; ++i) {
    t.addRow(course);
    for (int h = 1; h <= 18; ++h) {
      t.setCell(i, records::scorecard::score(h), QString::number(h % 7 + 1));
      t.setCell(i, records::scorecard::comment(h), QStringLiteral("a long comment on hole %1 of round %2").arg(h).arg(i));
    }
  }
  return t;
}

QByteArray validRoundsFile(const char* course) {
  return QByteArray("<plist version=\"1.0\"><dict><key>NumberOfScorecards</key><integer>1</integer>"
                    "<key>CourseText-1</key><string>") +
         course + "</string></dict></plist>\n";
}

const QByteArray kDamaged = "<plist version=\"1.0\"><dict><key>NumberOfScorecards</key><inte";

struct RotationCase {
  const char* what;
  std::optional<QByteArray> current;  // before the save
  std::optional<QByteArray> backup;
  // after the save: the backup holds the old current file, or stays as it was
  bool backupBecomesOldCurrent;
  bool oldCurrentPutAside;
};

void PrintTo(const RotationCase& c, std::ostream* os) { *os << c.what; }

class Rotation : public StoreTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(Rotation, TheNewFileIsWrittenAndThePreviousOneKeptWhereItBelongs) {
  const RotationCase& c = GetParam();
  if (c.current) prefs.write(kScorecardsFile, *c.current);
  if (c.backup) prefs.write(kScorecardsBackupFile, *c.backup);

  ASSERT_TRUE(SaveRounds(roundsNamed(QStringLiteral("New"))));
  EXPECT_TRUE(ui.messages.isEmpty());
  EXPECT_EQ(*textEntry(entriesOf(kScorecardsFile), "CourseText-1"), "New");
  EXPECT_EQ(platform::fileTypeCode(prefs.path(kScorecardsFile)), QStringLiteral("TbRd"));
  EXPECT_EQ(platform::fileCreatorCode(prefs.path(kScorecardsFile)), QStringLiteral("TbBk"));

  if (c.backupBecomesOldCurrent)
    EXPECT_EQ(prefs.read(kScorecardsBackupFile), *c.current);
  else if (c.backup)
    EXPECT_EQ(prefs.read(kScorecardsBackupFile), *c.backup);
  else
    EXPECT_FALSE(prefs.exists(kScorecardsBackupFile));

  if (c.oldCurrentPutAside)
    EXPECT_EQ(prefs.read(unreadableName(kScorecardsFile)), *c.current);
  else
    EXPECT_FALSE(prefs.exists(unreadableName(kScorecardsFile)));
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
                      RotationCase{"damaged current, no backup", kDamaged, std::nullopt, false, true}),
    [](const auto& info) {
      std::string n = info.param.what;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(Rotation, TwoSavesLeaveTheFirstSavesFileAsTheBackup) {
  ASSERT_TRUE(SaveCourses(CellTable(records::kCourseCells)));
  CellTable one(records::kCourseCells);
  one.addRow(QStringLiteral("First"));
  ASSERT_TRUE(SaveCourses(one));
  const QByteArray firstSave = prefs.read(kCoursesFile);
  CellTable two(records::kCourseCells);
  two.addRow(QStringLiteral("Second"));
  ASSERT_TRUE(SaveCourses(two));
  EXPECT_EQ(prefs.read(kCoursesBackupFile), firstSave);
  EXPECT_EQ(platform::fileTypeCode(prefs.path(kCoursesBackupFile)), QStringLiteral("TbRd"));
}

TEST_F(Rotation, AnEntryThatBecameEmptyLeavesNothingBehind) {
  CellTable rounds = roundsNamed(QStringLiteral("Links"));
  ASSERT_TRUE(SaveRounds(rounds));
  rounds.setCell(0, records::scorecard::score(3), QString());
  ASSERT_TRUE(SaveRounds(rounds));
  EXPECT_EQ(textEntry(entriesOf(kScorecardsFile), "Scores3-1"), nullptr);
}

TEST_F(Rotation, TheFolderIsCreatedOnTheFirstSave) {
  const QString nested = prefs.folder() + QStringLiteral("/fresh/Preferences");
  qputenv("XDG_CONFIG_HOME", nested.toUtf8());
  const bool saved = SaveCourses(CellTable(records::kCourseCells));
  qputenv("XDG_CONFIG_HOME", prefs.folder().toUtf8());
  EXPECT_TRUE(saved);
  EXPECT_TRUE(QFileInfo(nested + QLatin1Char('/') + kCoursesFile).isFile());
}

// A write that fails half-way (a full disk) touches neither file.
TEST_F(Rotation, AFailedWriteLeavesTheCurrentFileAndTheBackupAsTheyWere) {
  for (const bool currentReadable : {true, false}) {
    const QByteArray current = currentReadable ? validRoundsFile("Previous") : kDamaged;
    prefs.write(kScorecardsFile, current);
    prefs.write(kScorecardsBackupFile, validRoundsFile("Old backup"));
    const QStringList listing = folderListing();
    const CellTable rounds = roundsNamed(QStringLiteral("New"), 20);

    const int code = storetest::runWithFileSizeLimit(1024, [&] {
      const bool saved = SaveRounds(rounds);
      return !saved && ui.messages == QStringList{XMLPreferences::kMsgSaveFailed} ? 0 : 1;
    });
    EXPECT_EQ(code, 0) << "save reported its failure";
    EXPECT_EQ(prefs.read(kScorecardsFile), current);
    EXPECT_EQ(prefs.read(kScorecardsBackupFile), validRoundsFile("Old backup"));
    EXPECT_EQ(folderListing(), listing) << "no partial file left behind";
  }
}

TEST_F(Rotation, AFailedWriteIsReportedOnce) {
  QDir(prefs.folder()).mkdir(kCoursesFile);
  EXPECT_FALSE(SaveCourses(CellTable(records::kCourseCells)));
  EXPECT_EQ(ui.messages, QStringList{XMLPreferences::kMsgSaveFailed});
}

}  // namespace
