// Damaged and crafted courses and scorecards files.
#include <cstring>
#include <random>

#include "platform/cell_table.h"
#include "store/data_files.h"
#include "store/file_replacement.h"
#include "store/opening_report.h"
#include "store/records.h"
#include "store_fixture.h"

namespace {

using namespace data_files;
using platform::CellTable;
using store_test::StoreTest;
using store_test::textEntry;

// A scorecards file with the count `count` and records 1 to `records`, each
// holding only its course name, "Links <n>".
QByteArray roundsFile(qint64 count, int records) {
  // Count and records are separate arguments so that a file can claim more rounds than it holds.
  // The layout matters to the character, because some cases cut the bytes at a fixed offset or
  // replace an exact piece of this text.
  QByteArray b =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
      "\t<key>NumberOfScorecards</key>\n\t<integer>" +
      QByteArray::number(count) + "</integer>\n";
  // Record numbers start at 1 and table rows at 0, so "Links 3" is read back in row 2.
  for (int n = 1; n <= records; ++n)
    b += "\t<key>CourseText-" + QByteArray::number(n) + "</key>\n\t<string>Links " + QByteArray::number(n) +
         "</string>\n";
  return b + "</dict>\n</plist>\n";
}

QByteArray goodRoundsFile() { return roundsFile(2, 2); }

// The file of two rounds with `text` as the course of the first.
QByteArray withFirstCourse(const QByteArray& text) {
  // The text goes in without escaping, so a case can plant raw bytes, references or broken markup.
  // Only the first record's element matches the searched piece.
  return goodRoundsFile().replace("<string>Links 1</string>", "<string>" + text + "</string>");
}

// Every dictionary opened is closed again, so the markup is well formed and depth is what the case
// tests. The count claims one round, but no key names a record.
QByteArray deepNesting(int levels) {
  QByteArray b = "<plist version=\"1.0\"><dict><key>NumberOfScorecards</key><integer>1</integer><key>x</key>";
  for (int i = 0; i < levels; ++i) b += "<dict><key>x</key>";
  b += "<string/>";
  for (int i = 0; i < levels; ++i) b += "</dict>";
  return b + "</dict></plist>";
}

QByteArray binaryGarbage() {
  // The fixed seed gives the same 4096 bytes on each run, so a failure can be repeated.
  std::mt19937 random(7);
  QByteArray b(4096, '\0');
  for (char& c : b) c = char(random() & 0xff);
  return b;
}

// One file that cannot be read at all. The text in what also becomes part of the test's name,
// where GoogleTest accepts only letters, digits and underscores, and no name twice in a suite.
struct DamagedCase {
  const char* what;
  QByteArray bytes;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.what; }

class DamagedFile : public StoreTest, public ::testing::WithParamInterface<DamagedCase> {};

// Broken structure: the reader shows the store's message and adds nothing;
// the next save keeps the damaged file under a name of its own and keeps the
// good backup.
TEST_P(DamagedFile, IsRefusedAndNothingGoodIsLost) {
  const QByteArray damaged = GetParam().bytes;
  prefs.write(kScorecardsFile, damaged);
  prefs.write(kScorecardsBackupFile, goodRoundsFile());

  CellTable read(records::kScorecardCells);
  const Reading reading = openRoundsV60(read, QString(), seen);
  EXPECT_FALSE(reading);
  EXPECT_EQ(read.rowCount(), 0);
  EXPECT_EQ(reading.messages, QStringList{xml_preferences::kMsgUnreadable});
  EXPECT_TRUE(ui.messages.isEmpty()) << "the caller tells it";

  CellTable rounds(records::kScorecardCells);
  rounds.addRow(QStringLiteral("New"));
  ASSERT_TRUE(saveRounds(rounds, seen));
  EXPECT_EQ(*textEntry(entriesOf(kScorecardsFile), "CourseText-1"), "New");
  // Had the damaged file been moved into the backup's place, the two good rounds would be gone.
  EXPECT_EQ(prefs.read(kScorecardsBackupFile), goodRoundsFile());
  const QStringList kept = keptAsideFiles(kScorecardsFile);
  ASSERT_EQ(kept.size(), 1);
  QFile keptFile(kept[0]);
  ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
  EXPECT_EQ(keptFile.readAll(), damaged);
}

// The cut at 90 bytes ends inside the first key, after "NumberOfScorecar", so no entry is whole.
// In the version case the replaced piece includes the closing bracket, so the plist element
// changes to 1.1 while the XML declaration, where a space follows "1.0", stays as it was.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedFile,
                         ::testing::Values(DamagedCase{"empty", QByteArray()},
                                           DamagedCase{"cut_before_any_entry", goodRoundsFile().left(90)},
                                           DamagedCase{"not_XML", "Teebrook scorecards\n"},
                                           DamagedCase{"wrong_root", "<array><dict/></array>"},
                                           DamagedCase{"missing_root", "<dict><key>a</key><string/></dict>"},
                                           DamagedCase{"version_1_1", goodRoundsFile().replace("\"1.0\">", "\"1.1\">")},
                                           DamagedCase{"binary_garbage", binaryGarbage()}),
                         [](const auto& info) { return std::string(info.param.what); });

// Damage that costs no record. Only the first course may differ from the plain form; the rows
// after it must read "Links 2", "Links 3" and so on.
struct ReadableDamageCase {
  const char* what;
  QByteArray bytes;
  int rows;
  QString firstCourse;
};

void PrintTo(const ReadableDamageCase& c, std::ostream* os) { *os << c.what; }

class ReadableDamage : public StoreTest, public ::testing::WithParamInterface<ReadableDamageCase> {};

// Damage inside a text or in the count: every record still comes back, and
// no blank record is added for a count the records do not bear out.
TEST_P(ReadableDamage, GivesTheRecordsOfTheFile) {
  const ReadableDamageCase& c = GetParam();
  prefs.write(kScorecardsFile, c.bytes);
  CellTable read(records::kScorecardCells);
  const Reading reading = openRoundsV60(read, QString(), seen);
  EXPECT_TRUE(reading);
  EXPECT_TRUE(reading.messages.isEmpty());
  ASSERT_EQ(read.rowCount(), c.rows);
  EXPECT_EQ(read.cell(0, 0), c.firstCourse);
  for (int r = 1; r < c.rows; ++r) EXPECT_EQ(read.cell(r, 0), QStringLiteral("Links %1").arg(r + 1));

  // Written back, the records make a clean file of their own number.
  ASSERT_TRUE(saveRounds(read, seen));
  const plist::Dictionary written = entriesOf(kScorecardsFile);
  // The count written is the number of rows, not the one that was read: the file that claimed
  // 2000000000 is saved with 200.
  EXPECT_EQ(*store_test::entry(written, "NumberOfScorecards")->get<std::int32_t>(), c.rows);
  // Each round holds only a course, and empty cells are not written, so a round gives one entry
  // and the count one more: 200 rounds make 201 entries.
  EXPECT_EQ(written.count(), size_t(c.rows) + 1);
}

// U+FFFD stands in for the byte C3, which opens a two-byte sequence that the bracket after it does
// not continue. The bracket itself is kept.
const QString kReplaced = QString::fromUtf8("A\xEF\xBF\xBD(B");

// Control characters and the lone surrogate come back as a space, while a byte that is not valid
// UTF-8 becomes the replacement character. The raw control character's text is split into two
// literals because the hexadecimal escape would otherwise take the B as another digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadableDamage,
    ::testing::Values(
        ReadableDamageCase{"huge_count", roundsFile(2000000000, 200), 200, QStringLiteral("Links 1")},
        ReadableDamageCase{"count_beyond_the_records", roundsFile(500, 3), 3, QStringLiteral("Links 1")},
        ReadableDamageCase{"raw_control_character",
                           withFirstCourse("A\x01"
                                           "B"),
                           2, QStringLiteral("A B")},
        ReadableDamageCase{"reference_to_a_control_character", withFirstCourse("A&#1;B"), 2, QStringLiteral("A B")},
        ReadableDamageCase{"reference_to_a_lone_surrogate", withFirstCourse("A&#xD800;B"), 2, QStringLiteral("A B")},
        ReadableDamageCase{"invalid_UTF_8", withFirstCourse("A\xC3(B"), 2, kReplaced}),
    [](const auto& info) { return std::string(info.param.what); });

using CraftedFile = StoreTest;

struct Cell {
  int row;
  int column;
  const char* text;
};

struct CountCase {
  const char* what;
  bool courses;  // else scorecards
  // The whole value element, tags included, so that a case can give the count a wrong type.
  QByteArray count;
  QByteArray records;
  int rows;
  std::vector<Cell> cells;
  QStringList messages;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.what; }

class CountVersusRecords : public StoreTest, public ::testing::WithParamInterface<CountCase> {};

// The count entry bounds the records read but never makes rows of its own:
// only records up to the highest one in the file are rows.
TEST_P(CountVersusRecords, GivesOnlyTheRowsTheRecordsBearOut) {
  const CountCase& c = GetParam();
  const QByteArray countKey = c.courses ? "NumberOfCourses" : "NumberOfScorecards";
  prefs.write(c.courses ? kCoursesFile : kScorecardsFile,
              "<plist version=\"1.0\"><dict><key>" + countKey + "</key>" + c.count + c.records + "</dict></plist>");
  CellTable read(c.courses ? records::kCourseCells : records::kScorecardCells);
  const Reading opened = c.courses ? openCoursesV60(read, QString(), seen) : openRoundsV60(read, QString(), seen);
  // Opening succeeds in each case, even when the count is unusable: that is told through messages
  // and does not stop the reading.
  EXPECT_TRUE(opened);
  ASSERT_EQ(read.rowCount(), c.rows);
  for (const Cell& cell : c.cells)
    EXPECT_EQ(read.cell(cell.row, cell.column), QString::fromLatin1(cell.text)) << cell.row << " " << cell.column;
  EXPECT_EQ(opened.messages, c.messages);
}

const QByteArray kFirstRound = "<key>CourseText-1</key><string>A</string>";

// The number of rows follows the highest record accepted, not the count. A count of 5 with records
// 1 and 3 gives three rows, the middle one blank; -5 and a count of the wrong type still give the
// one record present. With a count of 2000000000, a key numbered 1500 in so small a file gives no
// row at all, though 1500 lies within the count.
INSTANTIATE_TEST_SUITE_P(
    Cases, CountVersusRecords,
    ::testing::Values(CountCase{"huge_count",
                                true,
                                "<integer>2000000000</integer>",
                                "<key>CourseName-1</key><string>A</string><key>CourseName-2</key><string>B</string>",
                                2,
                                {{0, 0, "A"}, {1, 0, "B"}},
                                {}},
                      CountCase{"count_beyond_the_records_gives_empty_rows_only_below_the_highest",
                                true,
                                "<integer>5</integer>",
                                "<key>CourseName-1</key><string>A</string><key>HolePar2-3</key><string>4</string>",
                                3,
                                {{0, 0, "A"}, {1, 0, ""}, {2, records::course::par(2), "4"}},
                                {}},
                      CountCase{"count_without_any_record", false, "<integer>500</integer>", "", 0, {}, {}},
                      CountCase{"negative_count", false, "<integer>-5</integer>", kFirstRound, 1, {{0, 0, "A"}}, {}},
                      CountCase{"count_that_is_not_an_integer",
                                true,
                                "<string>2</string>",
                                "<key>CourseName-1</key><string>A</string>",
                                1,
                                {{0, 0, "A"}},
                                {xml_preferences::wrongTypeText(QStringLiteral("NumberOfCourses"))}},
                      // A record number far beyond what the file could hold builds no rows.
                      CountCase{"key_of_a_record_number_beyond_any_count",
                                false,
                                "<integer>2000000000</integer>",
                                "<key>CourseText-99999999999</key><string>A</string>",
                                0,
                                {},
                                {}},
                      CountCase{"key_of_the_huge_count",
                                false,
                                "<integer>2000000000</integer>",
                                "<key>CourseText-2000000000</key><string>A</string>",
                                0,
                                {},
                                {}},
                      CountCase{"key_of_a_far_record_number",
                                false,
                                "<integer>2000000000</integer>",
                                "<key>CourseText-1500</key><string>A</string>",
                                0,
                                {},
                                {}}),
    [](const auto& info) { return std::string(info.param.what); });

// Bad characters are read as the writer writes them wherever text is read;
// markup around the text stays checked.
TEST_F(CraftedFile, BadCharactersInKeysAndTextsAreReadAsTheWriterWritesThem) {
  // Traced through the course: the reference to 0 becomes a space, 7F stays, and 1F, FFFE, 110000
  // and the three bytes ED A0 80, an encoded surrogate, become one space each. That makes four
  // spaces between 7F and the full stop.
  prefs.write(kScorecardsFile,
              "<plist version=\"1.0\"><dict><key>NumberOfScorecards</key><integer>1</integer>"
              "<key>CourseText-1</key><string>&#0;\x7f\x1f&#xFFFE;&#x110000;\xED\xA0\x80.</string>"
              "<key>Comment1\x02-1</key><string>x</string>"
              "<key>DateText-1</key><string>\xFF\xFE</string></dict></plist>");
  CellTable read(records::kScorecardCells);
  EXPECT_TRUE(openRoundsV60(read, QString(), seen));
  ASSERT_EQ(read.rowCount(), 1);
  EXPECT_EQ(read.cell(0, 0), QStringLiteral(" \x7f    ."));
  // FF and FE cannot occur in UTF-8, and each gives a replacement character of its own.
  EXPECT_EQ(read.cell(0, records::scorecard::Date), QString::fromUtf8("\xEF\xBF\xBD\xEF\xBF\xBD"));
  // The bad character in the key is not simply dropped: the entry does not count as comment 1, and
  // that cell stays empty.
  EXPECT_EQ(read.cell(0, records::scorecard::comment(1)), QString());

  // A reference without its semicolon is broken markup, not a bad character. The file still opens,
  // but its only record is lost and the message says so.
  prefs.write(kScorecardsFile,
              "<plist version=\"1.0\"><dict><key>NumberOfScorecards</key><integer>1</integer>"
              "<key>CourseText-1</key><string>&#1</string></dict></plist>");
  CellTable broken(records::kScorecardCells);
  const Reading reading = openRoundsV60(broken, QString(), seen);
  EXPECT_TRUE(reading);
  EXPECT_EQ(broken.rowCount(), 0) << "a broken reference breaks its entry";
  EXPECT_EQ(reading.messages, QStringList{xml_preferences::kMsgUnreadable});
}

// A file whose markup breaks, with the rows that can be saved from it. A null string in courses
// marks a row whose own entry was lost but which a later record keeps in place.
struct SalvageCase {
  const char* what;
  QByteArray bytes;
  int rows;
  // The course of each row, from the first.
  QStringList courses;
};

void PrintTo(const SalvageCase& c, std::ostream* os) { *os << c.what; }

class BrokenMarkup : public StoreTest, public ::testing::WithParamInterface<SalvageCase> {};

// Markup that breaks off part way: every entry before the break, then every
// well-formed entry from the next key on. The file is damaged: kept aside,
// and the backup (holding fewer records) left as it was.
TEST_P(BrokenMarkup, GivesTheEntriesAroundTheBreak) {
  const SalvageCase& c = GetParam();
  // A backup without records cannot hold more than what was read, so the current file is used even
  // when a case yields 0 rows.
  const QByteArray backup = roundsFile(0, 0);
  prefs.write(kScorecardsFile, c.bytes);
  prefs.write(kScorecardsBackupFile, backup);
  CellTable read(records::kScorecardCells);
  const Opening opening = openRoundsAtStart(read, seen);
  EXPECT_EQ(opening.from(), Opening::From::Current);
  EXPECT_EQ(opening.current, Opening::FileState::ReadWithRepairs);
  ASSERT_EQ(read.rowCount(), c.rows);
  for (int r = 0; r < c.rows; ++r) EXPECT_EQ(read.cell(r, 0), c.courses.value(r)) << r;
  ASSERT_FALSE(opening.currentKeptAs.isEmpty());
  EXPECT_TRUE(QFileInfo(opening.currentKeptAs).fileName().startsWith(kScorecardsFile + QStringLiteral(".damaged-")));

  ASSERT_TRUE(saveRounds(read, seen));
  // The damaged file must not take the backup's place, and since the start already kept it aside,
  // the save adds no second copy.
  EXPECT_EQ(prefs.read(kScorecardsBackupFile), backup);
  EXPECT_EQ(keptAsideFiles(kScorecardsFile).size(), 1);

  // Outside the start the store's message tells of it.
  CellTable again(records::kScorecardCells);
  // The save above replaced the file, so the broken bytes are written again before the second
  // reading.
  prefs.write(kScorecardsFile, c.bytes);
  const Reading reading = openRoundsV60(again, QString(), seen);
  EXPECT_TRUE(reading);
  EXPECT_EQ(again.rowCount(), c.rows);
  EXPECT_EQ(reading.messages.count(xml_preferences::kMsgUnreadable), 1);
}

QStringList links(int from, int to) {
  QStringList names;
  for (int n = from; n <= to; ++n) names << QStringLiteral("Links %1").arg(n);
  return names;
}

const QByteArray kFiveRounds = roundsFile(5, 5);

// The cut at "Links 4" plus 3 ends in "Lin", so only rounds 1 to 3 are whole. The cut after the
// dictionary takes its seven-character end tag and the line break, so all five rounds stay and
// only the plist's end is missing. A break inside round 2 leaves row 1 blank, because round 5
// still sets the number of rows. The cut at 120 bytes ends exactly after the count's closing tag,
// leaving no record.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenMarkup,
    ::testing::Values(
        SalvageCase{"cut_inside_an_entry", kFiveRounds.left(kFiveRounds.indexOf("Links 4") + 3), 3, links(1, 3)},
        SalvageCase{"cut_after_the_dictionary", kFiveRounds.left(kFiveRounds.indexOf("</dict>") + 8), 5, links(1, 5)},
        SalvageCase{"mismatched_tags_in_the_first_entry",
                    withFirstCourse("<b>x</string></b>"),
                    2,
                    {QString(), QStringLiteral("Links 2")}},
        SalvageCase{"flipped_end_tag",
                    QByteArray(kFiveRounds).replace("Links 2</string>", "Links 2</strinf>"),
                    5,
                    {QStringLiteral("Links 1"), QString(), QStringLiteral("Links 3"), QStringLiteral("Links 4"),
                     QStringLiteral("Links 5")}},
        SalvageCase{"flipped_bracket",
                    QByteArray(kFiveRounds).replace("<key>CourseText-3", "<key>CourseText-3<"),
                    5,
                    {QStringLiteral("Links 1"), QStringLiteral("Links 2"), QString(), QStringLiteral("Links 4"),
                     QStringLiteral("Links 5")}},
        SalvageCase{"damaged_declaration",
                    QByteArray(kFiveRounds).replace("version=\"1.0\" enc", "versiom=\"1.0\" enc"), 5, links(1, 5)},
        // The keys after an array left open stand inside it, not in the top dictionary.
        SalvageCase{"array_left_open",
                    QByteArray(kFiveRounds).replace("<key>CourseText-2", "<key>x</key><array><key>CourseText-2"), 1,
                    links(1, 1)},
        // Markup opened and never closed is no more than its opening.
        SalvageCase{"comment_left_open",
                    QByteArray(kFiveRounds).replace("Links 2</string>", "Links 2 <!-- </string>"),
                    5,
                    {QStringLiteral("Links 1"), QString(), QStringLiteral("Links 3"), QStringLiteral("Links 4"),
                     QStringLiteral("Links 5")}},
        SalvageCase{"instruction_left_open",
                    QByteArray(kFiveRounds).replace("Links 2</string>", "Links 2 <? </string>"),
                    5,
                    {QStringLiteral("Links 1"), QString(), QStringLiteral("Links 3"), QStringLiteral("Links 4"),
                     QStringLiteral("Links 5")}},
        SalvageCase{"too_deep", deepNesting(100000), 0, {}},
        SalvageCase{"cut_after_the_count", goodRoundsFile().left(120), 0, {}},
        SalvageCase{"bad_end_of_the_document", QByteArray(kFiveRounds).replace("</plist>", "</plisu>"), 5,
                    links(1, 5)}),
    [](const auto& info) { return std::string(info.param.what); });

// A scorecards file of four rounds, each with its course "Links <n>" and its
// player "Player <n>": `afterFirst` stands between the first round's entries
// and the second's, `afterThird` between the third's and the fourth's.
QByteArray fourRounds(const QByteArray& afterFirst, const QByteArray& afterThird = {}) {
  // Each round has two entries, so that a lost entry and a value put in the wrong round both show.
  // The pieces go in raw between whole rounds, at the level of the top dictionary's keys.
  QByteArray b =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
      "\t<key>NumberOfScorecards</key>\n\t<integer>4</integer>\n";
  for (int n = 1; n <= 4; ++n) {
    const QByteArray number = QByteArray::number(n);
    b += "\t<key>CourseText-" + number + "</key>\n\t<string>Links " + number + "</string>\n\t<key>NameText-" + number +
         "</key>\n\t<string>Player " + number + "</string>\n";
    if (n == 1) b += afterFirst;
    if (n == 3) b += afterThird;
  }
  return b + "</dict>\n</plist>\n";
}

struct NestedBreakCase {
  const char* what;
  QByteArray bytes;
};

void PrintTo(const NestedBreakCase& c, std::ostream* os) { *os << c.what; }

class BrokenMarkupAmongNestedValues : public StoreTest, public ::testing::WithParamInterface<NestedBreakCase> {};

// After a break the reading goes on only at keys of the top dictionary: keys
// and ends inside nested values, comments, CDATA sections and processing
// instructions are passed over, and a break costs only the entry that holds
// it. Every round comes back with its own values, and the file is damaged.
TEST_P(BrokenMarkupAmongNestedValues, GivesEveryWellFormedRecordWithItsOwnValues) {
  prefs.write(kScorecardsFile, GetParam().bytes);
  CellTable read(records::kScorecardCells);
  const Opening opening = openRoundsAtStart(read, seen);
  EXPECT_EQ(opening.from(), Opening::From::Current);
  EXPECT_EQ(opening.current, Opening::FileState::ReadWithRepairs);
  EXPECT_FALSE(opening.currentKeptAs.isEmpty());
  ASSERT_EQ(read.rowCount(), 4);
  // A missing course shows that reading stopped or resumed too late; a player reading WRONG shows
  // that a nested key was taken for one of the top dictionary.
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(read.cell(r, records::scorecard::Course), QStringLiteral("Links %1").arg(r + 1)) << r;
    EXPECT_EQ(read.cell(r, records::scorecard::Player), QStringLiteral("Player %1").arg(r + 1)) << r;
  }
}

// The planted key stands before the break, in the same nested dictionary. A reader that went back
// to the start of the broken entry and took the next key it met would read NameText-1 as an entry
// of the first round.
const QByteArray kKeyInsideANestedValue =
    "<key>Extra-2</key><dict><key>NameText-1</key><string>WRONG</string><bad & markup></dict>";
// The date's end tag does not match, and the nested dictionary's own end follows. If that end were
// taken for the top dictionary's, rounds 2 to 4 would be lost when the piece stands after round 1.
const QByteArray kNestedEnd = "<key>Extra-2</key><dict><date>2020-01-01</dat><key>Note</key><string>n</string></dict>";

// The bare ampersand in "a & b" breaks the Extra-2 entry, so the search for the next key runs
// straight into the comment, CDATA section or instruction behind it. In the quoted case the "/>"
// inside the attribute does not end the tag, and the empty array and dictionary open and close at
// once, so the planted key is still one level down. A DICT in capitals counts as a level too.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenMarkupAmongNestedValues,
    ::testing::Values(
        NestedBreakCase{"key_inside_a_nested_value_after_a_break", fourRounds(kKeyInsideANestedValue)},
        NestedBreakCase{"key_inside_a_comment_after_a_break",
                        fourRounds("<key>Extra-2</key><string>a & b</string>"
                                   "<!-- <key>NameText-1</key><string>WRONG</string> -->")},
        NestedBreakCase{"nested_end_after_a_break", fourRounds(kNestedEnd)},
        NestedBreakCase{"key_inside_an_array_after_a_break",
                        fourRounds("<key>Extra-2</key><array><string>x</strin>"
                                   "<key>NameText-1</key><string>WRONG</string></array>")},
        NestedBreakCase{"key_inside_CDATA_after_a_break",
                        fourRounds("<key>Extra-2</key><string>a & b</string>"
                                   "<![CDATA[<key>NameText-1</key><string>WRONG</string>]]>")},
        NestedBreakCase{"key_inside_a_processing_instruction_after_a_break",
                        fourRounds("<key>Extra-2</key><string>a & b</string>"
                                   "<?note <key>NameText-1</key><string>WRONG</string>?>")},
        NestedBreakCase{"nested_end_inside_a_comment",
                        fourRounds("<key>Extra-2</key><dict><!-- </dict> -->"
                                   "<key>NameText-1</key><string>WRONG</string><bad & markup></dict>")},
        NestedBreakCase{"empty_containers_and_a_quoted_end",
                        fourRounds("<key>Extra-2</key><dict a=\"/>\"><array/><dict />"
                                   "<key>NameText-1</key><string>WRONG</string><bad & markup></dict>")},
        NestedBreakCase{"break_deep_inside_nested_values",
                        fourRounds("<key>Extra-2</key><dict><key>a</key><array><dict><key>NameText-1</key>"
                                   "<string>WRONG</string></dict><dat></array><key>CourseText-1</key>"
                                   "<string>WRONG</string></dict>")},
        NestedBreakCase{"nested_value_in_capitals",
                        fourRounds("<key>Extra-2</key><DICT><key>NameText-1</key><string>WRONG</string>"
                                   "<bad & markup></DICT>")},
        NestedBreakCase{"breaks_in_two_nested_values", fourRounds(kKeyInsideANestedValue, kNestedEnd)},
        NestedBreakCase{"damaged_declaration_and_a_key_inside_a_nested_value",
                        fourRounds(kKeyInsideANestedValue).replace("version=\"1.0\" enc", "versiom=\"1.0\" enc")}),
    [](const auto& info) { return std::string(info.param.what); });

// A reading with fewer records than the automatic backup gives way to the
// backup, and the message names both counts and the file kept aside.
TEST_F(CraftedFile, ABrokenFileWithFewerRecordsThanTheBackupGivesWayToIt) {
  const QByteArray current = roundsFile(6, 6);
  // The cut ends in "Li" of round 3, so two rounds can be read: more than a backup of 1, as many
  // as one of 2, fewer than one of 4.
  const QByteArray cut = current.left(current.indexOf("Links 3") + 2);
  for (const int backupRecords : {1, 2, 4}) {
    // Each pass starts with nothing seen and nothing kept aside, so the one kept file counted
    // below is this pass's own.
    seen = FilesSeen();
    for (const QString& kept : keptAsideFiles(kScorecardsFile)) QFile::remove(kept);
    prefs.write(kScorecardsFile, cut);
    const QByteArray backup = roundsFile(backupRecords, backupRecords);
    prefs.write(kScorecardsBackupFile, backup);
    CellTable read(records::kScorecardCells);
    const Opening opening = openRoundsAtStart(read, seen);
    // Only a backup with more records wins. At 2 against 2 the current file stays.
    const bool backupUsed = backupRecords > 2;
    EXPECT_EQ(opening.from(), backupUsed ? Opening::From::Backup : Opening::From::Current) << backupRecords;
    EXPECT_EQ(read.rowCount(), backupUsed ? backupRecords : 2);
    const QStringList kept = keptAsideFiles(kScorecardsFile);
    ASSERT_EQ(kept.size(), 1);
    const QString quotedKept = QStringLiteral("\u201C") + kept[0] + QStringLiteral("\u201D.");
    // The empty Opening in first place has nothing to tell, so the report holds the scorecards'
    // text alone.
    EXPECT_EQ(openingReport(Opening{}, opening),
              backupUsed ? QStringLiteral("The TeeBrook scorecards file was damaged. Only 2 scorecards could be read "
                                          "from it. The most recent automatic backup file holds 4 scorecards and was "
                                          "used instead. The damaged file was kept as ") +
                               quotedKept
                         : QStringLiteral("The TeeBrook scorecards file was damaged. 2 scorecards were read from it. "
                                          "The damaged file was kept as ") +
                               quotedKept);
    // With either source the save leaves the backup alone, even the one with 1 round, fewer than
    // the 2 now in the table.
    ASSERT_TRUE(saveRounds(read, seen));
    EXPECT_EQ(prefs.read(kScorecardsBackupFile), backup) << "the backup is kept";
  }
}

// The file read second at the start (the backup, after the look at it)
// goes as soon as it is open.
QString goesOnSecondOpening;
// Kept outside the hook, which is given only the name of the step. It must go back to 0 before
// each use, or the second opening is missed.
int openings = 0;
// The count rises only on steps named "opened", since && skips its right side for the others, and
// the removal happens at exactly 2.
void removeAtSecondOpening(const char* step) {
  if (std::strcmp(step, "opened") == 0 && ++openings == 2) QFile::remove(goesOnSecondOpening);
}

// A broken file kept aside at the start is kept aside once, however often it
// is read again: when its backup, found to hold more, went before it could be
// read, or when the file is opened again during the run.
TEST_F(CraftedFile, ABrokenFileKeptAsideIsKeptAsideOnceWhenReadAgain) {
  const QByteArray current = roundsFile(6, 6);
  const QByteArray cut = current.left(current.indexOf("Links 3") + 2);
  for (const bool backupGoes : {true, false}) {
    seen = FilesSeen();
    for (const QString& kept : keptAsideFiles(kScorecardsFile)) QFile::remove(kept);
    prefs.write(kScorecardsFile, cut);
    // Four rounds beat the 2 left in the cut file, so the start turns to the backup and then finds
    // it gone. With 1 round in the backup the current file is used from the outset.
    prefs.write(kScorecardsBackupFile, roundsFile(backupGoes ? 4 : 1, backupGoes ? 4 : 1));
    CellTable read(records::kScorecardCells);
    openings = 0;
    goesOnSecondOpening = prefs.path(kScorecardsBackupFile);
    // The hook is set just for the opening and cleared straight after, so that later file work, in
    // this test or another, does not reach it.
    if (backupGoes) files::setStepHook(removeAtSecondOpening);
    const Opening opening = openRoundsAtStart(read, seen);
    files::setStepHook(nullptr);
    EXPECT_EQ(opening.from(), Opening::From::Current);
    // Shows that the hook really removed the backup, without which the first pass would prove
    // nothing.
    EXPECT_EQ(prefs.exists(kScorecardsBackupFile), !backupGoes);
    EXPECT_EQ(read.rowCount(), 2) << backupGoes;
    // Comparing with a list of one checks both the number and the path: falling back to the
    // current file made no second copy.
    EXPECT_EQ(keptAsideFiles(kScorecardsFile), QStringList{opening.currentKeptAs});
    if (!backupGoes) {
      CellTable again(records::kScorecardCells);
      EXPECT_TRUE(openRoundsV60(again, QString(), seen));
    }
    // The save replaces the broken file, yet must leave the copy made at the start as the only
    // one.
    ASSERT_TRUE(saveRounds(read, seen));
    EXPECT_EQ(keptAsideFiles(kScorecardsFile), QStringList{opening.currentKeptAs}) << backupGoes;
  }
}

}  // namespace
