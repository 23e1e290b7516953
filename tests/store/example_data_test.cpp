/*
 * Checks the cells of the example course and round, and what saving them writes. The fixture fills
 * both tables as it is built, so each test starts from the same single-row tables. The cell tests
 * compare totals over holes 1-9 and 10-18 and a choice of single cells. The last test saves both
 * tables, reads the files back and counts their keys.
 */
#include "store/example_data.h"
#include "platform/build_config.h"
#include "platform/cell_table.h"
#include "store/data_files.h"
#include "store/records.h"
#include "store_fixture.h"

namespace {

using platform::CellTable;
using store_test::StoreTest;
namespace course = records::course;
namespace card = records::scorecard;

// `cell` turns a hole number into its column, so one loop serves par, length, score and putts;
// both ends are included. toInt gives 0 for text that is no number, so a blank cell shows as a low
// total.
int sum(const CellTable& t, int (*cell)(int), int first, int last) {
  int total = 0;
  for (int h = first; h <= last; ++h) total += t.cell(0, cell(h)).toInt();
  return total;
}

// Compares the whole text, so the "Fr" at hole 13 does not count as an "F".
int countOf(const CellTable& t, int (*cell)(int), int first, int last, const QString& code) {
  int n = 0;
  for (int h = first; h <= last; ++h) n += t.cell(0, cell(h)) == code ? 1 : 0;
  return n;
}

class ExampleData : public StoreTest {
 protected:
  // The two tables are members, built before this body runs, so they exist when it fills them.
  ExampleData() { example_data::addExampleCourseAndScorecard(courses, rounds, QStringLiteral("01/02/25")); }
  CellTable courses{records::kCourseCells};
  CellTable rounds{records::kScorecardCells};
};

TEST_F(ExampleData, TheCourseHasItsParLengthsAndStrokeIndexes) {
  ASSERT_EQ(courses.rowCount(), 1);
  EXPECT_EQ(courses.cell(0, course::Name), QStringLiteral("Veldstone Golf Course"));
  EXPECT_EQ(sum(courses, course::par, 1, 9), 35);
  EXPECT_EQ(sum(courses, course::par, 10, 18), 36);
  EXPECT_EQ(sum(courses, course::length, 1, 9), 2674);
  EXPECT_EQ(sum(courses, course::length, 10, 18), 2860);
  QList<int> indexes;
  for (int h = 1; h <= 18; ++h) indexes.append(courses.cell(0, course::strokeIndex(h)).toInt());
  // Once sorted, the indexes must be exactly 1 to 18. With 7 given twice and 8 missing, indexes[7]
  // would be 7 where 8 is expected.
  std::sort(indexes.begin(), indexes.end());
  for (int i = 0; i < 18; ++i) EXPECT_EQ(indexes[i], i + 1);
  EXPECT_EQ(courses.cell(0, course::par(4)), QStringLiteral("5"));
  EXPECT_EQ(courses.cell(0, course::length(9)), QStringLiteral("503"));
  EXPECT_EQ(courses.cell(0, course::strokeIndex(7)), QStringLiteral("18"));
  EXPECT_EQ(courses.cell(0, course::Address), QStringLiteral("1 Long Drive, Sea View"));
  EXPECT_EQ(courses.cell(0, course::Phone), QStringLiteral("0123 456 7890"));
  EXPECT_EQ(courses.cell(0, course::WebAddress), QString::fromLatin1(platform::kMakerWebSite));
  EXPECT_EQ(courses.cell(0, course::Rating), QStringLiteral("70.9"));
  EXPECT_EQ(courses.cell(0, course::Slope), QStringLiteral("120"));
  for (int c = course::NineHole; c < records::kCourseCells; ++c) EXPECT_EQ(courses.cell(0, c), QString()) << c;
}

TEST_F(ExampleData, TheScorecardIsARoundOf73) {
  ASSERT_EQ(rounds.rowCount(), 1);
  EXPECT_EQ(rounds.cell(0, card::Course), QStringLiteral("Veldstone Golf Course"));
  EXPECT_EQ(rounds.cell(0, card::Date), QStringLiteral("01/02/25"));
  EXPECT_EQ(rounds.cell(0, card::Player), QStringLiteral("Example Player"));
  EXPECT_EQ(rounds.cell(0, card::Handicap), QStringLiteral("3"));
  // 37 + 36 is the 73 of the test's name, two over the course's par of 35 + 36 = 71.
  EXPECT_EQ(sum(rounds, card::score, 1, 9), 37);
  EXPECT_EQ(sum(rounds, card::score, 10, 18), 36);
  EXPECT_EQ(sum(rounds, card::putts, 1, 9), 20);
  EXPECT_EQ(sum(rounds, card::putts, 10, 18), 17);
  EXPECT_EQ(countOf(rounds, card::fairway, 1, 9, QStringLiteral("F")), 5);
  EXPECT_EQ(countOf(rounds, card::fairway, 10, 18, QStringLiteral("F")), 3);
  EXPECT_EQ(countOf(rounds, card::gir, 1, 9, QStringLiteral("Y")), 8);
  EXPECT_EQ(countOf(rounds, card::gir, 10, 18, QStringLiteral("Y")), 7);
  EXPECT_EQ(rounds.cell(0, card::fairway(2)), QStringLiteral("P"));
  EXPECT_EQ(rounds.cell(0, card::fairway(13)), QStringLiteral("Fr"));
  EXPECT_EQ(rounds.cell(0, card::fairway(18)), QStringLiteral("Gr"));
  EXPECT_EQ(rounds.cell(0, card::gir(2)), QStringLiteral("N"));
  EXPECT_EQ(rounds.cell(0, card::score(14)), QStringLiteral("2"));
  for (int c : {int(card::Tournament), int(card::CommentsOut), int(card::CommentsIn), int(card::CommentsTotal),
                int(card::PartRound), int(card::RoundType)})
    EXPECT_EQ(rounds.cell(0, c), QString()) << c;
  for (int h = 1; h <= 18; ++h) EXPECT_EQ(rounds.cell(0, card::comment(h)), QString());
  for (int w = 0; w < card::WeatherCount; ++w) EXPECT_EQ(rounds.cell(0, card::weather(w)), QString());
}

TEST_F(ExampleData, SavedItGives60CourseKeysAnd76ScorecardKeys) {
  ASSERT_TRUE(data_files::saveCourses(courses, seen));
  ASSERT_TRUE(data_files::saveRounds(rounds, seen));
  const plist::Dictionary c = entriesOf(data_files::kCoursesFile);
  const plist::Dictionary s = entriesOf(data_files::kScorecardsFile);
  // Six course details and 18 each of par, length and stroke index: 6 + 54 = 60. Blank cells add
  // no key; the extra one is NumberOfCourses.
  EXPECT_EQ(c.count(), 60u + 1);
  EXPECT_EQ(*store_test::entry(c, "NumberOfCourses")->get<std::int32_t>(), 1);
  // Course, date, player and handicap, then score, putts, fairway and gir for 18 holes: 4 + 72 =
  // 76, plus NumberOfScorecards.
  EXPECT_EQ(s.count(), 76u + 1);
  EXPECT_EQ(*store_test::entry(s, "NumberOfScorecards")->get<std::int32_t>(), 1);
}

}  // namespace
