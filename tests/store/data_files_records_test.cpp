// Records written to the courses and scorecards files and read back.
#include <set>

#include "platform/cell_table.h"
#include "store/data_files.h"
#include "store/records.h"
#include "store/text_cleaner.h"
#include "store_fixture.h"

namespace {

using namespace data_files;
using platform::CellTable;
using store_test::StoreTest;
using store_test::textEntry;

// Every cell holds a different text, with markup, accents and an emoji.
QString cellValue(int record, int cell) {
  // Record and cell are counted from zero, so record 2, cell 5 starts with "r2c5". The emoji lies
  // outside the basic plane and takes a surrogate pair in the QString. There is no tab or line
  // break in the text, so the fields that the writer cleans can be compared unchanged as well.
  return QString::fromUtf8("r%1c%2 <&> \xC3\xA9 ").arg(record).arg(cell) + QString::fromUtf8("\xF0\x9F\x8F\x8C");
}

// addRow() fills cell 0 with the text it is given, which is why the inner loop starts at 1.
CellTable fullTable(int rows, int cells) {
  CellTable t(cells);
  for (int r = 0; r < rows; ++r) {
    t.addRow(cellValue(r, 0));
    for (int c = 1; c < cells; ++c) t.setCell(r, c, cellValue(r, c));
  }
  return t;
}

// The row counts are compared first so that no cell is asked for in a row that b lacks. A failed
// ASSERT leaves this helper but not the test that called it, so the test's later checks still run.
void expectSameCells(const CellTable& a, const CellTable& b, int cells) {
  ASSERT_EQ(a.rowCount(), b.rowCount());
  for (int r = 0; r < a.rowCount(); ++r)
    for (int c = 0; c < cells; ++c) ASSERT_EQ(a.cell(r, c), b.cell(r, c)) << "row " << r << " cell " << c;
}

using DataFiles = StoreTest;

TEST_F(DataFiles, FullCoursesComeBackCellForCell) {
  const CellTable courses = fullTable(3, records::kCourseCells);
  ASSERT_TRUE(saveCourses(courses, seen));
  CellTable read(records::kCourseCells);
  // An empty name stands for the current file, the one the save has just written.
  EXPECT_TRUE(openCoursesV60(read, QString(), seen));
  expectSameCells(courses, read, records::kCourseCells);
  EXPECT_TRUE(ui.messages.isEmpty());
  // 80 keys per course and the count.
  EXPECT_EQ(entriesOf(kCoursesFile).count(), 3u * 80 + 1);
}

TEST_F(DataFiles, FullScorecardsComeBackCellForCell) {
  const CellTable rounds = fullTable(4, records::kScorecardCells);
  ASSERT_TRUE(saveRounds(rounds, seen));
  CellTable read(records::kScorecardCells);
  EXPECT_TRUE(openRoundsV60(read, QString(), seen));
  expectSameCells(rounds, read, records::kScorecardCells);
  EXPECT_TRUE(ui.messages.isEmpty());
  // 108 keys for each of the four scorecards and the count make 433 entries. Each cell has text
  // here, so none is left out.
  EXPECT_EQ(entriesOf(kScorecardsFile).count(), 4u * 108 + 1);
}

// The document a dictionary of the count and the cells' entries gives, keys
// in the order of the record keys.
std::string documentOf(const CellTable& table, const std::vector<records::KeyedCell>& keys, const char* countKey,
                       bool firstCellAlways) {
  // Builds the expected file the slow way, through a dictionary, as a check on the save. The count
  // is set first, then the records in row order.
  plist::Dictionary d;
  d.set(countKey, std::int32_t(table.rowCount()));
  for (int r = 0; r < table.rowCount(); ++r)
    for (size_t i = 0; i < keys.size(); ++i) {
      const QString text = table.cell(r, keys[i].cell);
      // An empty cell gives no entry, except the first key of a course, its name, when
      // firstCellAlways is set. The test looks at the text before cleaning, so a cell that
      // cleaning changes still gets its entry.
      if (text.isEmpty() && !(firstCellAlways && i == 0)) continue;
      // Rows count from 0 and records in keys from 1, so row 0 is written under keys ending in
      // "-1".
      d.set(records::recordKeyUtf8(keys[i].field, keys[i].hole, r + 1),
            (keys[i].cleaned ? store::toValidXml(text) : text).toStdString());
    }
  return xml_dictionary::exportXmlString(d);
}

// Written cell by cell, the files hold exactly the property-list writer's
// document of those entries.
TEST_F(DataFiles, FilesAreTheWritersDocumentOfTheirEntries) {
  // Texts that are hard to write as XML: control characters, markup, a high surrogate without its
  // partner, the noncharacter U+FFFE and the delete character. The empty text and the plain "4"
  // cover a skipped cell and a short one.
  const QStringList texts = {QStringLiteral("a\tb\nc\rd\x01e\x1f"),
                             QString::fromUtf8("<&> \xC3\xA9 \xF0\x9F\x8F\x8C"),
                             QString(QChar(0xD800)) + QStringLiteral("x"),
                             QString(QChar(0xFFFE)),
                             QStringLiteral("~\x7f"),
                             QString(),
                             QStringLiteral("4")};
  for (const bool courses : {true, false}) {
    const int cells = courses ? records::kCourseCells : records::kScorecardCells;
    CellTable table(cells);
    for (int r = 0; r < 9; ++r) {
      table.addRow(texts[r % texts.size()]);
      // There are seven texts, and 3 and 7 share no factor, so going down the first seven rows
      // each of these cells meets each text once. For cell 1 the indexes run 1, 4, 0, 3, 6, 2, 5.
      // The name follows the row number instead, which makes row 5 the one with an empty name.
      for (int c = 1; c < cells; ++c) table.setCell(r, c, texts[(r * 3 + c) % texts.size()]);
    }
    ASSERT_TRUE(courses ? saveCourses(table, seen) : saveRounds(table, seen));
    // The last argument is where the two files differ: a course keeps its name entry when the name
    // is empty, a scorecard drops its course text.
    const std::string expected = courses
                                     ? documentOf(table, records::courseKeys(), records::kNumberOfCourses, true)
                                     : documentOf(table, records::scorecardKeys(), records::kNumberOfScorecards, false);
    EXPECT_EQ(prefs.read(courses ? kCoursesFile : kScorecardsFile).toStdString(), expected);
  }
}

TEST_F(DataFiles, ShortCellsComeBackExactly) {
  // Texts of one or two characters, among them markup that must be escaped, a lone space that must
  // not be trimmed, and an accented letter that takes two bytes in UTF-8.
  const QStringList shortTexts = {QStringLiteral("4"),  QStringLiteral("12"),          QStringLiteral("Y"),
                                  QStringLiteral("Fr"), QString::fromUtf8("\xC3\xA9"), QStringLiteral("<"),
                                  QStringLiteral("&"),  QStringLiteral(" "),           QStringLiteral("~\x7f")};
  CellTable rounds(records::kScorecardCells);
  for (int r = 0; r < 3; ++r) {
    rounds.addRow(shortTexts[r]);
    // The row number shifts the start, so a cell holds a different text in each of the three rows.
    // None of the texts is empty, so each cell has an entry to be read back.
    for (int c = 1; c < records::kScorecardCells; ++c) rounds.setCell(r, c, shortTexts[(r + c) % shortTexts.size()]);
  }
  ASSERT_TRUE(saveRounds(rounds, seen));
  CellTable read(records::kScorecardCells);
  openRoundsV60(read, QString(), seen);
  expectSameCells(rounds, read, records::kScorecardCells);
}

TEST_F(DataFiles, KeysCarryTheHoleAndRecordNumber) {
  CellTable courses(records::kCourseCells);
  for (int i = 0; i < 3; ++i) courses.addRow(QStringLiteral("C%1").arg(i));
  // A key is the field, the hole if there is one, a hyphen and the record number: row 2, hole 7
  // becomes HolePar7-3.
  courses.setCell(2, records::course::par(7), QStringLiteral("4"));
  courses.setCell(0, records::course::par(1), QStringLiteral("3"));
  CellTable rounds(records::kScorecardCells);
  // Twelve rows bring in a record number of two digits, so hole 18 of row 11 has to come out as
  // Scores18-12.
  for (int i = 0; i < 12; ++i) rounds.addRow();
  rounds.setCell(11, records::scorecard::score(18), QStringLiteral("6"));
  rounds.setCell(1, records::scorecard::CommentsOut, QStringLiteral("windy"));
  // The weather cells have field names of their own and no hole number: weather(7) in row 4 is
  // stored as Fog-5.
  rounds.setCell(4, records::scorecard::weather(7), QStringLiteral("Y"));
  ASSERT_TRUE(saveCourses(courses, seen));
  ASSERT_TRUE(saveRounds(rounds, seen));

  const plist::Dictionary c = entriesOf(kCoursesFile);
  EXPECT_EQ(*textEntry(c, "HolePar7-3"), "4");
  EXPECT_EQ(*textEntry(c, "HolePar1-1"), "3");
  EXPECT_EQ(*store_test::entry(c, "NumberOfCourses")->get<std::int32_t>(), 3);
  const plist::Dictionary s = entriesOf(kScorecardsFile);
  // The count and the three cells that were set; the other nine rows leave no entry.
  EXPECT_EQ(s.count(), 4u);
  EXPECT_EQ(*textEntry(s, "Scores18-12"), "6");
  EXPECT_EQ(*textEntry(s, "CommentsOut-2"), "windy");
  EXPECT_EQ(*textEntry(s, "Fog-5"), "Y");
  EXPECT_EQ(*store_test::entry(s, "NumberOfScorecards")->get<std::int32_t>(), 12);
}

TEST_F(DataFiles, ACourseWithAnEmptyNameKeepsItsNameEntry) {
  CellTable courses(records::kCourseCells);
  courses.addRow(QString());
  courses.setCell(0, records::course::par(1), QStringLiteral("4"));
  ASSERT_TRUE(saveCourses(courses, seen));
  const plist::Dictionary written = entriesOf(kCoursesFile);
  // The entry has to exist and be empty, which is not the same as being absent. The null check
  // comes first because the next line reads through the pointer.
  ASSERT_NE(textEntry(written, "CourseName-1"), nullptr);
  EXPECT_EQ(*textEntry(written, "CourseName-1"), "");

  CellTable read(records::kCourseCells);
  openCoursesV60(read, QString(), seen);
  ASSERT_EQ(read.rowCount(), 1);
  EXPECT_EQ(read.cell(0, 0), QString());
  EXPECT_EQ(read.cell(0, records::course::par(1)), QStringLiteral("4"));
}

TEST_F(DataFiles, AnAllEmptyScorecardStoresNothingButStillCounts) {
  CellTable rounds(records::kScorecardCells);
  rounds.addRow(QStringLiteral("A"));
  // The empty record sits between two others on purpose. With no entry of its own, it survives
  // through the count of 3 alone, and "B" must still be read as the third record and not move up
  // to second.
  rounds.addRow();
  rounds.addRow(QStringLiteral("B"));
  ASSERT_TRUE(saveRounds(rounds, seen));
  const plist::Dictionary written = entriesOf(kScorecardsFile);
  EXPECT_EQ(written.count(), 3u);  // the count and two course names
  EXPECT_EQ(textEntry(written, "CourseText-2"), nullptr);

  CellTable read(records::kScorecardCells);
  openRoundsV60(read, QString(), seen);
  ASSERT_EQ(read.rowCount(), 3);
  for (int c = 0; c < records::kScorecardCells; ++c) EXPECT_EQ(read.cell(1, c), QString());
  EXPECT_EQ(read.cell(2, 0), QStringLiteral("B"));
}

TEST_F(DataFiles, ThePartRoundMarkerIsWrittenPartroundAndFoundAsPartRound) {
  CellTable rounds(records::kScorecardCells);
  rounds.addRow();
  rounds.setCell(0, records::scorecard::PartRound, QStringLiteral("partround"));
  ASSERT_TRUE(saveRounds(rounds, seen));
  const plist::Dictionary written = entriesOf(kScorecardsFile);
  bool found = false;
  // Compares the stored key's own text, so the letter case counts: "PartRound-1" would not pass.
  for (const auto& e : written.entries()) found = found || e.key.keyText() == "Partround-1";
  EXPECT_TRUE(found) << "written under the key text Partround-1";

  // The key is now in a letter case other than the one the save used, and the reader must still
  // find it.
  prefs.write(kScorecardsFile,
              "<plist version=\"1.0\"><dict><key>NumberOfScorecards</key><integer>1</integer>"
              "<key>PARTROUND-1</key><string>partround</string></dict></plist>");
  CellTable read(records::kScorecardCells);
  openRoundsV60(read, QString(), seen);
  EXPECT_EQ(read.cell(0, records::scorecard::PartRound), QStringLiteral("partround"));
}

// Which fields the writer cleans: a tab becomes a space in the file only.
TEST_F(DataFiles, CleanedFieldsAreWrittenWithSpacesAndTheCellsKeepTheirTabs) {
  // These lists are written out by hand rather than taken from the key tables, so a change to a
  // field's cleaned flag makes the test fail.
  const std::set<std::string> cleanedCourse = {"CourseName",       "CourseAddress", "CoursePhoneNumber",
                                               "CourseWebAddress", "CourseRating",  "CourseSlope"};
  const std::set<std::string> cleanedRound = {"CourseText",   "DateText",   "NameText",     "CompText",
                                              "HandicapText", "Comment",    "GIR",          "Fairway",
                                              "CommentsOut",  "CommentsIn", "CommentsTotal"};
  // Holds both a tab and a line break. A cleaned field is written as "a b c", while the others
  // must bring both characters through the file unchanged.
  const QString tabbed = QStringLiteral("a\tb\nc");
  struct Kind {
    const std::vector<records::KeyedCell>& keys;
    const std::set<std::string>& cleaned;
    int cells;
    bool courses;
  };
  for (const Kind& kind : {Kind{records::courseKeys(), cleanedCourse, records::kCourseCells, true},
                           Kind{records::scorecardKeys(), cleanedRound, records::kScorecardCells, false}}) {
    CellTable table(kind.cells);
    table.addRow(tabbed);
    // With each cell filled, each key of the table must have an entry, so the loop below can
    // require one for any key it meets.
    for (int c = 1; c < kind.cells; ++c) table.setCell(0, c, tabbed);
    ASSERT_TRUE(kind.courses ? saveCourses(table, seen) : saveRounds(table, seen));
    const plist::Dictionary written = entriesOf(kind.courses ? kCoursesFile : kScorecardsFile);
    for (const records::KeyedCell& k : kind.keys) {
      const std::string key = records::recordKeyUtf8(k.field, k.hole, 1);
      ASSERT_NE(textEntry(written, key), nullptr) << key;
      EXPECT_EQ(*textEntry(written, key), kind.cleaned.count(k.field) ? "a b c" : "a\tb\nc") << key;
      EXPECT_EQ(table.cell(0, k.cell), tabbed);
    }
  }
}

TEST_F(DataFiles, AnEmptyListGivesAFileWithOnlyTheCount) {
  ASSERT_TRUE(saveCourses(CellTable(records::kCourseCells), seen));
  const plist::Dictionary written = entriesOf(kCoursesFile);
  EXPECT_EQ(written.count(), 1u);
  EXPECT_EQ(*store_test::entry(written, "NumberOfCourses")->get<std::int32_t>(), 0);
  CellTable read(records::kCourseCells);
  // A file that holds no records is still a successful reading, unlike a missing file, which gives
  // a false one.
  EXPECT_TRUE(openCoursesV60(read, QString(), seen));
  EXPECT_EQ(read.rowCount(), 0);
}

TEST_F(DataFiles, ReadersAppendAndReadingTwiceGivesEveryRecordTwice) {
  const CellTable courses = fullTable(2, records::kCourseCells);
  ASSERT_TRUE(saveCourses(courses, seen));
  CellTable read(records::kCourseCells);
  read.addRow(QStringLiteral("already there"));
  openCoursesV60(read, QString(), seen);
  // Giving the current file's name reads the same file as the empty name above.
  openCoursesV60(read, kCoursesFile, seen);
  // One row was there before and each reading adds two. Rows 1 and 2 come from the first reading,
  // 3 and 4 from the second, so row 1 must match row 3 and row 2 must match row 4.
  ASSERT_EQ(read.rowCount(), 5);
  EXPECT_EQ(read.cell(0, 0), QStringLiteral("already there"));
  EXPECT_EQ(read.cell(1, 0), read.cell(3, 0));
  EXPECT_EQ(read.cell(2, 79), read.cell(4, 79));
}

TEST_F(DataFiles, ANamedFileIsReadInsteadOfTheCurrentOne) {
  ASSERT_TRUE(saveRounds(fullTable(1, records::kScorecardCells), seen));
  // The rename leaves no current file, so the row can come from nowhere but the named one.
  ASSERT_TRUE(QFile::rename(prefs.path(kScorecardsFile), prefs.path(kScorecardsBackupFile)));
  CellTable read(records::kScorecardCells);
  EXPECT_TRUE(openRoundsV60(read, kScorecardsBackupFile, seen));
  EXPECT_EQ(read.rowCount(), 1);
}

TEST_F(DataFiles, AMissingFileReadsNothingWithoutAMessage) {
  CellTable read(records::kScorecardCells);
  const Reading reading = openRoundsV60(read, QString(), seen);
  EXPECT_FALSE(reading);
  EXPECT_EQ(read.rowCount(), 0);
  EXPECT_TRUE(reading.messages.isEmpty());
}

TEST_F(DataFiles, AnEntryThatIsNotTextGivesTheTypeMessageAndAnEmptyCell) {
  prefs.write(kScorecardsFile,
              "<plist version=\"1.0\"><dict><key>NumberOfScorecards</key><integer>1</integer>"
              "<key>CourseText-1</key><string>Links</string>"
              "<key>Scores1-1</key><integer>5</integer>"
              "<key>Scores2-1</key><string>4</string></dict></plist>");
  CellTable read(records::kScorecardCells);
  const Reading reading = openRoundsV60(read, QString(), seen);
  // A value of the wrong kind does not fail the reading: its cell stays empty, and the entries
  // after it, such as Scores2-1, are still read.
  EXPECT_TRUE(reading);
  ASSERT_EQ(read.rowCount(), 1);
  EXPECT_EQ(read.cell(0, 0), QStringLiteral("Links"));
  EXPECT_EQ(read.cell(0, records::scorecard::score(1)), QString());
  EXPECT_EQ(read.cell(0, records::scorecard::score(2)), QStringLiteral("4"));
  EXPECT_EQ(reading.messages, QStringList{xml_preferences::wrongTypeText(QStringLiteral("Scores1-1"))});
  EXPECT_TRUE(ui.messages.isEmpty()) << "the caller tells it";
}

// Keys are found in any order and letter case, as they are written and no
// other way; the last entry under a key wins, and the type messages follow
// the order of records and keys.
TEST_F(DataFiles, KeysAreFoundInAnyOrderAndCaseAndTheLastEntryWins) {
  // The bytes C5 BF are the long s, which matches a plain s when case is ignored, so that key
  // counts as Scores2-1. The literal is split after it because the "c" that follows would be taken
  // as another hex digit of the escape.
  prefs.write(kScorecardsFile,
              "<plist version=\"1.0\"><dict>"
              "<key>scores1-2</key><integer>5</integer>"
              "<key>COURSETEXT-1</key><string>A</string>"
              "<key>\xC5\xBF"
              "cores2-1</key><string>6</string>"
              "<key>DateText-1</key><integer>3</integer><key>datetext-1</key><string>d</string>"
              "<key>NameText-1</key><string>n</string><key>NAMETEXT-1</key><true/>"
              "<key>NumberOfScorecards</key><string>9</string>"
              "<key>CourseText-2</key><string>B</string>"
              "<key>Scores1-01</key><string>9</string><key>Scores01-1</key><string>9</string>"
              "<key>Scores19-1</key><string>9</string><key>Scores1-1x</key><string>9</string>"
              "<key>Scores1 -1</key><string>9</string><key>Scores1--1</key><string>9</string>"
              "<key>PARTROUND-2</key><string>partround</string>"
              "<key>numberofscorecards</key><integer>2</integer>"
              "</dict></plist>");
  CellTable read(records::kScorecardCells);
  const Reading reading = openRoundsV60(read, QString(), seen);
  EXPECT_TRUE(reading);
  // The later numberofscorecards entry, the integer 2, replaces the text "9" that came before it.
  ASSERT_EQ(read.rowCount(), 2);
  EXPECT_EQ(read.cell(0, 0), QStringLiteral("A"));
  EXPECT_EQ(read.cell(0, records::scorecard::score(2)), QStringLiteral("6"));
  // The integer under DateText-1 was replaced by the later text, so it gives no message either.
  // For NameText-1 it is the other way round: the later value is a boolean, so the cell is empty
  // and the message is given.
  EXPECT_EQ(read.cell(0, records::scorecard::Date), QStringLiteral("d"));
  EXPECT_EQ(read.cell(0, records::scorecard::Player), QString());
  // None of the near misses may fill this cell: leading zeros in the hole or record, a trailing
  // letter, a space and a doubled hyphen all make a different key.
  EXPECT_EQ(read.cell(0, records::scorecard::score(1)), QString());
  EXPECT_EQ(read.cell(1, 0), QStringLiteral("B"));
  EXPECT_EQ(read.cell(1, records::scorecard::score(1)), QString());
  EXPECT_EQ(read.cell(1, records::scorecard::PartRound), QStringLiteral("partround"));
  // Scores1-2 stands first in the file but belongs to record 2, so its message comes second. The
  // messages spell the keys as the key tables do, not as the file does: "scores1-2" is reported as
  // "Scores1-2".
  EXPECT_EQ(reading.messages, (QStringList{xml_preferences::wrongTypeText(QStringLiteral("NameText-1")),
                                           xml_preferences::wrongTypeText(QStringLiteral("Scores1-2"))}));
}

// The store that was open before must not stand in for a file it cannot open.
TEST_F(DataFiles, ANameTheFolderCannotGiveReadsNothingFromThePreviousFile) {
  // Two courses are saved first so that there is a previous file whose records could wrongly turn
  // up in the reading below.
  ASSERT_TRUE(saveCourses(fullTable(2, records::kCourseCells), seen));
  CellTable read(records::kCourseCells);
  const Reading reading = openCoursesV60(read, QStringLiteral("elsewhere/courses.plist"), seen);
  EXPECT_FALSE(reading);
  EXPECT_EQ(read.rowCount(), 0);
  // A name that leads into another folder is told with a message, while a plain name whose file is
  // missing gives none.
  EXPECT_EQ(reading.messages, QStringList{xml_preferences::kMsgNoItem});
}

}  // namespace
