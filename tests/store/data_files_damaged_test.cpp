// Damaged and crafted courses and scorecards files.
#include <random>

#include "platform/cell_table.h"
#include "store/data_files.h"
#include "store/records.h"
#include "store_fixture.h"

namespace {

using namespace datafiles;
using platform::CellTable;
using storetest::StoreTest;
using storetest::textEntry;

QByteArray goodRoundsFile() {
  QByteArray b = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                 "\t<key>NumberOfScorecards</key>\n\t<integer>2</integer>\n";
  for (int n = 1; n <= 2; ++n)
    b += "\t<key>CourseText-" + QByteArray::number(n) + "</key>\n\t<string>Links</string>\n";
  return b + "</dict>\n</plist>\n";
}

QByteArray deepNesting(int levels) {
  QByteArray b = "<plist version=\"1.0\"><dict><key>NumberOfScorecards</key><integer>1</integer><key>x</key>";
  for (int i = 0; i < levels; ++i) b += "<dict><key>x</key>";
  b += "<string/>";
  for (int i = 0; i < levels; ++i) b += "</dict>";
  return b + "</dict></plist>";
}

QByteArray binaryGarbage() {
  std::mt19937 random(7);
  QByteArray b(4096, '\0');
  for (char& c : b) c = char(random() & 0xff);
  return b;
}

struct DamagedCase {
  const char* what;
  QByteArray bytes;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.what; }

class DamagedFile : public StoreTest, public ::testing::WithParamInterface<DamagedCase> {};

// The reader shows the store's message and adds nothing; the next save puts
// the damaged file aside and keeps the good backup.
TEST_P(DamagedFile, IsRefusedAndNothingGoodIsLost) {
  const QByteArray damaged = GetParam().bytes;
  prefs.write(kScorecardsFile, damaged);
  prefs.write(kScorecardsBackupFile, goodRoundsFile());

  CellTable read(records::kScorecardCells);
  EXPECT_FALSE(OpenRoundsv60(read, QString()));
  EXPECT_EQ(read.rowCount(), 0);
  EXPECT_EQ(ui.messages, QStringList{XMLPreferences::kMsgUnreadable});

  CellTable rounds(records::kScorecardCells);
  rounds.addRow(QStringLiteral("New"));
  ASSERT_TRUE(SaveRounds(rounds));
  EXPECT_EQ(*textEntry(entriesOf(kScorecardsFile), "CourseText-1"), "New");
  EXPECT_EQ(prefs.read(kScorecardsBackupFile), goodRoundsFile());
  EXPECT_EQ(prefs.read(unreadableName(kScorecardsFile)), damaged);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedFile,
                         ::testing::Values(DamagedCase{"empty", QByteArray()},
                                           DamagedCase{"truncated", goodRoundsFile().left(120)},
                                           DamagedCase{"not_XML", "Teebrook scorecards\n"},
                                           DamagedCase{"wrong_root", "<array><dict/></array>"},
                                           DamagedCase{"version_1_1", goodRoundsFile().replace("\"1.0\">", "\"1.1\">")},
                                           DamagedCase{"deep_nesting", deepNesting(100000)},
                                           DamagedCase{"binary_garbage", binaryGarbage()}),
                         [](const auto& info) { return std::string(info.param.what); });

using CraftedFile = StoreTest;

TEST_F(CraftedFile, AHugeCountIsCutBackToRowsTheFileCanAccountFor) {
  prefs.write(kCoursesFile, "<plist version=\"1.0\"><dict><key>NumberOfCourses</key><integer>2000000000</integer>"
                            "<key>CourseName-1</key><string>A</string>"
                            "<key>CourseName-2</key><string>B</string></dict></plist>");
  CellTable read(records::kCourseCells);
  EXPECT_TRUE(OpenCoursesv60(read, QString()));
  EXPECT_EQ(read.rowCount(), recordLimit(3));
  EXPECT_LE(read.rowCount(), 2000);
  EXPECT_EQ(read.cell(0, 0), QStringLiteral("A"));
  EXPECT_EQ(read.cell(1, 0), QStringLiteral("B"));
  EXPECT_EQ(read.cell(2, 0), QString());
  EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(CraftedFile, ANegativeCountGivesNoRecords) {
  prefs.write(kScorecardsFile, "<plist version=\"1.0\"><dict><key>NumberOfScorecards</key><integer>-5</integer>"
                               "<key>CourseText-1</key><string>A</string></dict></plist>");
  CellTable read(records::kScorecardCells);
  EXPECT_TRUE(OpenRoundsv60(read, QString()));
  EXPECT_EQ(read.rowCount(), 0);
}

TEST_F(CraftedFile, AModestExcessCountStillGivesEmptyRows) {
  prefs.write(kScorecardsFile, "<plist version=\"1.0\"><dict><key>NumberOfScorecards</key><integer>500</integer>"
                               "</dict></plist>");
  CellTable read(records::kScorecardCells);
  OpenRoundsv60(read, QString());
  EXPECT_EQ(read.rowCount(), 500);
}

}  // namespace
