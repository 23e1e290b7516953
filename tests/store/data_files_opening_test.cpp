// The start-up's read of the courses and scorecards files, with the
// automatic backups standing in for files that are missing or unreadable.
#include "platform/cell_table.h"
#include "store/data_files.h"
#include "store/opening_report.h"
#include "store/records.h"
#include "store_fixture.h"

namespace {

using namespace data_files;
using platform::CellTable;
using store_test::StoreTest;

// The number of records marks which file was read. The cases write roundsFile(3) as the current
// file and roundsFile(2) as the backup, so a table of 3 rows came from the current one.
QByteArray roundsFile(int rounds) {
  QByteArray b =
      "<plist version=\"1.0\"><dict><key>NumberOfScorecards</key><integer>" + QByteArray::number(rounds) + "</integer>";
  for (int n = 1; n <= rounds; ++n) b += "<key>CourseText-" + QByteArray::number(n) + "</key><string>Links</string>";
  return b + "</dict></plist>\n";
}

// Breaks off inside the tag for the count, so it cannot be parsed. Its text differs from the
// damaged backup's, which lets a comparison of bytes tell the two apart.
const QByteArray kDamagedCurrent = "<plist version=\"1.0\"><dict><key>NumberOfScorecards</key><inte";
const QByteArray kDamagedBackup = "<plist version=\"1.0\"><dict><key>Number";

// Gives the kept file's path in curly quotes, as the report prints it, when exactly one was kept.
// None and two or more both give an empty text, so an unwanted second copy fails the checks that
// expect one.
QString kept(const QString& name) {
  const QStringList files = keptAsideFiles(name);
  return files.size() == 1 ? QStringLiteral("\u201C") + files[0] + QStringLiteral("\u201D") : QString();
}

enum class State { Good, Damaged, Missing };

struct OpeningCase {
  // Also becomes the end of the test's name, so it has to be unique among the cases and hold just
  // letters, digits and underscores, as GoogleTest requires.
  const char* what;
  State current;
  State backup;
  Opening::From from;
  // What the start-up found of each file; the backup of a current file that
  // was used is not looked at.
  Opening::FileState currentFound;
  Opening::FileState backupFound;
  int rows;
  // The start-up's message; %1 stands for where the damaged current file
  // was kept, %2 for the damaged backup.
  QString report;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures;
// without it the struct would be shown as raw bytes.
void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.what; }

class StartUpRead : public StoreTest, public ::testing::WithParamInterface<OpeningCase> {};

// Each file is read once; an unreadable one is kept under a name of its
// own, stays in place until the next save replaces it, and is named in the
// one message.
TEST_P(StartUpRead, ReadsTheCurrentFileOrItsBackupAndTellsWhatItFound) {
  const OpeningCase& c = GetParam();
  if (c.current != State::Missing)
    prefs.write(kScorecardsFile, c.current == State::Good ? roundsFile(3) : kDamagedCurrent);
  if (c.backup != State::Missing)
    prefs.write(kScorecardsBackupFile, c.backup == State::Good ? roundsFile(2) : kDamagedBackup);

  CellTable read(records::kScorecardCells);
  const Opening opening = openRoundsAtStart(read, seen);
  EXPECT_EQ(opening.from(), c.from);
  EXPECT_EQ(opening.current, c.currentFound);
  EXPECT_EQ(opening.backup, c.backupFound);
  EXPECT_EQ(read.rowCount(), c.rows);
  // Reading neither file is not the same as having no file: both_damaged comes from Neither, yet
  // noFile() must be false there.
  EXPECT_EQ(opening.noFile(), c.current == State::Missing && c.backup == State::Missing);
  EXPECT_TRUE(ui.messages.isEmpty());

  const QString currentKept = kept(kScorecardsFile);
  const QString backupKept = kept(kScorecardsBackupFile);
  EXPECT_EQ(!currentKept.isEmpty(), c.current == State::Damaged && c.from != Opening::From::Current);
  // A damaged backup is kept just when it was tried and failed. In good_current it is damaged too,
  // but the current file was used, so no copy is made.
  EXPECT_EQ(!backupKept.isEmpty(), c.backup == State::Damaged && c.from == Opening::From::Neither);
  if (!currentKept.isEmpty()) {
    EXPECT_EQ(prefs.read(kScorecardsFile), kDamagedCurrent) << "left in place";
  }
  // The courses side is a default Opening, which has to add nothing to the text. The markers are
  // filled with replace() and not arg(), because arg() fills the lowest marker present: in
  // missing_current_damaged_backup, which has just %2, the empty currentKept would land there.
  EXPECT_EQ(openingReport(Opening{}, opening),
            QString(c.report).replace(QLatin1String("%1"), currentKept).replace(QLatin1String("%2"), backupKept));

  // The close keeps nothing aside a second time.
  CellTable rounds(records::kScorecardCells);
  rounds.addRow(QStringLiteral("New"));
  ASSERT_TRUE(saveRounds(rounds, seen));
  EXPECT_EQ(keptAsideFiles(kScorecardsFile).size(), currentKept.isEmpty() ? 0 : 1);
  if (c.current == State::Damaged) {
    // The damaged current file must not become the backup when the save replaces it. A good backup
    // keeps its two records, a damaged one its bytes, and a missing one still reads as empty.
    EXPECT_EQ(prefs.read(kScorecardsBackupFile), c.backup == State::Good      ? roundsFile(2)
                                                 : c.backup == State::Damaged ? kDamagedBackup
                                                                              : QByteArray());
  }
}

const QString kFile = QStringLiteral("The TeeBrook scorecards file");
const QString kBackupUsed = QStringLiteral(" The most recent automatic backup file was used instead.");

using enum Opening::FileState;

// The two pairs left out, a good current file with a good or a missing backup, would expect the
// same as good_current, as the backup plays no part there.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartUpRead,
    ::testing::Values(
        OpeningCase{"good_current", State::Good, State::Damaged, Opening::From::Current, Read, Unused, 3, QString()},
        OpeningCase{"missing_current", State::Missing, State::Good, Opening::From::Backup, Missing, Read, 2,
                    kFile + QStringLiteral(" could not be located.") + kBackupUsed},
        OpeningCase{"damaged_current", State::Damaged, State::Good, Opening::From::Backup, Unreadable, Read, 2,
                    kFile + QStringLiteral(" could not be read.") + kBackupUsed +
                        QStringLiteral(" The damaged file was kept as %1.")},
        OpeningCase{"damaged_current_no_backup", State::Damaged, State::Missing, Opening::From::Neither, Unreadable,
                    Missing, 0,
                    kFile + QStringLiteral(" could not be read, and there is no automatic backup file to use "
                                           "instead. The damaged file was kept as %1.")},
        OpeningCase{"both_damaged", State::Damaged, State::Damaged, Opening::From::Neither, Unreadable, Unreadable, 0,
                    kFile + QStringLiteral(" and its most recent automatic backup file could not be read. The "
                                           "damaged files were kept as %1 and %2.")},
        OpeningCase{"missing_current_damaged_backup", State::Missing, State::Damaged, Opening::From::Neither, Missing,
                    Unreadable, 0,
                    kFile + QStringLiteral(" could not be located, and its most recent automatic backup file could "
                                           "not be read. The damaged file was kept as %2.")},
        OpeningCase{"no_file", State::Missing, State::Missing, Opening::From::Neither, Missing, Missing, 0, QString()}),
    [](const auto& info) { return std::string(info.param.what); });

// A value of the wrong kind gives the store's message in the opening, for
// the file that was read; nothing is shown.
TEST_F(StoreTest, TheStartUpReadGivesTheTypeMessagesOfTheFileRead) {
  // The document parses, and one value has the wrong kind: Scores1-1 is an integer where text
  // belongs. That is no reason to fall back, so the current file still counts as read.
  prefs.write(kScorecardsFile,
              "<plist version=\"1.0\"><dict><key>NumberOfScorecards</key><integer>1</integer>"
              "<key>CourseText-1</key><string>Links</string>"
              "<key>Scores1-1</key><integer>5</integer></dict></plist>");
  CellTable read(records::kScorecardCells);
  const Opening opening = openRoundsAtStart(read, seen);
  EXPECT_EQ(opening.from(), Opening::From::Current);
  EXPECT_EQ(opening.messages, QStringList{xml_preferences::wrongTypeText(QStringLiteral("Scores1-1"))});
  EXPECT_TRUE(ui.messages.isEmpty());
}

// A broken file that gives way to its backup tells nothing of the values it
// held: the user is told of the file read, once.
TEST_F(StoreTest, ABrokenFileThatGivesWayToTheBackupTellsOnlyTheBackupsMessages) {
  // This record is complete before the point where the broken file stops, so a reader that gathers
  // messages as it goes already has one for Scores1-1. That message has to be dropped, leaving the
  // backup's own, for Scores2-2.
  const QByteArray record = "<key>CourseText-1</key><string>Links</string><key>Scores1-1</key><integer>5</integer>";
  prefs.write(kScorecardsFile, "<plist version=\"1.0\"><dict>" + record + "<key>CourseText-2</key><str");
  prefs.write(kScorecardsBackupFile,
              "<plist version=\"1.0\"><dict><key>NumberOfScorecards</key><integer>2</integer>"
              "<key>CourseText-1</key><string>Links</string><key>Scores2-2</key><integer>4</integer>"
              "<key>CourseText-2</key><string>Links</string></dict></plist>");
  CellTable read(records::kScorecardCells);
  const Opening opening = openRoundsAtStart(read, seen);
  EXPECT_EQ(opening.from(), Opening::From::Backup);
  EXPECT_EQ(read.rowCount(), 2);
  EXPECT_EQ(opening.messages, QStringList{xml_preferences::wrongTypeText(QStringLiteral("Scores2-2"))});
}

// The openings are built by hand, without files. The first argument of openingReport is the
// courses' opening, the second the scorecards'.
TEST(OpeningReport, BothListsGiveOneMessage) {
  Opening current;
  current.current = Opening::FileState::Read;
  current.backup = Opening::FileState::Unused;
  Opening fromBackup;
  fromBackup.current = Opening::FileState::Missing;
  fromBackup.backup = Opening::FileState::Read;
  Opening damaged = fromBackup;
  damaged.current = Opening::FileState::Unreadable;
  damaged.currentKeptAs = QStringLiteral("/p/c");

  // The same outcome on both sides merges into one text in the plural.
  EXPECT_EQ(openingReport(fromBackup, fromBackup),
            QStringLiteral("The TeeBrook courses and rounds files could not be located. The most recent automatic "
                           "backup files were used instead."));
  EXPECT_EQ(openingReport(fromBackup, current),
            QStringLiteral("The TeeBrook courses file could not be located. The most recent automatic backup file "
                           "was used instead."));
  // Outcomes that differ give a paragraph each, courses first, with an empty line between them.
  EXPECT_EQ(openingReport(fromBackup, damaged),
            QStringLiteral("The TeeBrook courses file could not be located. The most recent automatic backup file "
                           "was used instead.\n\nThe TeeBrook scorecards file could not be read. The most recent "
                           "automatic backup file was used instead. The damaged file was kept as \u201C/p/c\u201D."));
  // An unreadable file with no kept path stands for a copy that failed, and the report then says
  // the file was left where it was.
  damaged.currentKeptAs.clear();
  EXPECT_EQ(openingReport(damaged, current),
            QStringLiteral("The TeeBrook courses file could not be read. The most recent automatic backup file was "
                           "used instead. The damaged file could not be copied and was left where it was."));
  EXPECT_EQ(openingReport(current, current), QString());
}

}  // namespace
