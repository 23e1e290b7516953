/*
 * Checks how course facts are read from the course list and how the working list is filled and
 * sorted. A CourseFactsTable is built from the whole course list and then asked by course name.
 * The working list takes another path: generateScorecardSummary replaces its rows with the
 * scorecard store's, adding the Out, In and Total sums, and sortWorkingList later reorders those
 * rows in place. The date sort key stays empty until a sort by date writes it. Each test builds
 * its own tables, so no state passes from one to the next.
 */
#include <gtest/gtest.h>

#include "platform/dates.h"
#include "rules/course_lookup.h"
#include "statistics_tables.h"

namespace statistics_test {
namespace {

using statistics::kInColumn;
using statistics::kOutColumn;
using statistics::kTotalColumn;

// ---- look-ups by the round's course --------------------------------------------

// Two courses share a name in different case, only the second nine-hole: the
// first answers for the par and the stroke index, and the name is nine-hole.
platform::CellTable lookUpCourses() {
  platform::CellTable courses = courseList();
  // The unnamed course carries a par, an index and the nine-hole flag, so that a look-up of ""
  // which matched it would give 5, 1 and true instead of 0, 0 and false.
  addCourse(courses, {QStringLiteral(""), QStringLiteral("9"), {QStringLiteral("5")}, {QStringLiteral("1")}});
  addCourse(courses, {QStringLiteral("Brook Park"),
                      QString(),
                      {QStringLiteral("4"), QString(), QStringLiteral("x"), QStringLiteral("3.7"), QStringLiteral("5")},
                      {QStringLiteral("7"), QStringLiteral("12"), QString(), QString(), QStringLiteral("9")}});
  // The twin's par of 9 and index of 1 differ from what the first course gives at each of these
  // five holes. Filling the first course's blanks from the twin would therefore show: hole 2 would
  // have par 9 instead of 0.
  addCourse(
      courses,
      {QStringLiteral("BROOK PARK"),
       QStringLiteral("9"),
       {QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("9")},
       {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}});
  // Only hole 1 has numbers, so hole 10 reads 0 because its cells are empty, while the nine-hole
  // flag still holds for the course.
  addCourse(courses, {QStringLiteral("Short Nine"), QStringLiteral("9"), {QStringLiteral("3")}, {QStringLiteral("4")}});
  return courses;
}

TEST(CourseLookUps, FirstCourseOfTheNameGivesTheNumbersAnyCourseOfItTheNineHoleFlag) {
  const platform::CellTable courses = lookUpCourses();
  const struct {
    const char* course;
    int hole;
    int par;
    int strokeIndex;
    bool nineHoles;
  } cases[] = {
      {"brook park", 1, 4, 7, true},   // not the flagged twin's 9 and 1, but its flag
      {"BROOK PARK", 2, 0, 12, true},  // empty par cell
      {"Brook Park", 3, 0, 0, true},   // non-numeric par, empty index
      {"Brook Park", 4, 3, 0, true},   // whole part of 3.7
      {"Brook Park", 5, 5, 9, true},
      {"Brook Park", 10, 0, 0, true},  // a hole the course has no cells for
      {"Brook Park", 18, 0, 0, true},
      {"short nine", 1, 3, 4, true},
      {"Short Nine", 10, 0, 0, true},   // the look-ups know nothing of nine holes
      {"", 1, 0, 0, false},             // no course text finds no course, not even the unnamed one
      {"Gone Course", 1, 0, 0, false},  // an orphan scorecard
  };
  const rules::CourseFactsTable table(courses);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.course) + " hole " + std::to_string(c.hole));
    const rules::CourseFacts& facts = table.of(QString::fromLatin1(c.course));
    // Holes count from 1 and the arrays from 0, so hole 18 reads index 17.
    EXPECT_EQ(facts.par[size_t(c.hole - 1)], c.par);
    EXPECT_EQ(facts.strokeIndex[size_t(c.hole - 1)], c.strokeIndex);
    EXPECT_EQ(facts.nineHole, c.nineHoles);
  }
}

// A table reads the list as it stands when made: one per generation.
TEST(CourseLookUps, ATableMadeAfterTheCourseListChangesAnswersAnew) {
  platform::CellTable courses = courseList();
  addCourse(courses, {QStringLiteral("Heath"), QString(), {QStringLiteral("4")}, {}});
  // This table is made while the par is 4 and goes on answering 4 after the cell becomes 5. Code
  // that edits the course list has to make a new table to see the change.
  const rules::CourseFactsTable before(courses);
  courses.setCell(0, cr::par(1), QStringLiteral("5"));
  EXPECT_EQ(before.of(QStringLiteral("heath")).par[0], 4);
  EXPECT_EQ(rules::CourseFactsTable(courses).of(QStringLiteral("heath")).par[0], 5);
  // The new row goes in ahead of "Heath" and has the flag but no pars. Being first of the name, it
  // makes the par 0, although the course now in row 1 still says 5.
  courses.insertRow(0, QStringLiteral("HEATH"));
  courses.setCell(0, cr::NineHole, QStringLiteral("9"));
  const rules::CourseFactsTable twins(courses);
  EXPECT_TRUE(twins.of(QStringLiteral("heath")).nineHole);
  EXPECT_TRUE(twins.of(QStringLiteral("Heath")).nineHole);  // the later twin's own text finds the first
  EXPECT_EQ(twins.of(QStringLiteral("Heath")).par[0], 0);
  // With row 0 renamed, "Heath" in row 1 is the first of its name again and its par of 5 returns.
  courses.setCell(0, cr::Name, QStringLiteral("Moor"));
  EXPECT_EQ(rules::CourseFactsTable(courses).of(QStringLiteral("Heath")).par[0], 5);
}

// ---- the working list ----------------------------------------------------------

TEST(WorkingList, EveryStoreCellLandsInItsColumnInStoreOrder) {
  platform::CellTable store = scorecardStore();
  for (int round = 0; round < 3; ++round) {
    store.addRow();
    // Each text names its own round and cell, such as r0c14, so a value landing in the wrong row
    // or column cannot match by chance.
    for (int cell = 0; cell < records::kScorecardCells; ++cell)
      store.setCell(round, cell, QStringLiteral("r%1c%2").arg(round).arg(cell));
  }
  platform::CellTable list = workingList();
  // This row must be gone after generating: appending to the list would give 4 rows instead of 3.
  list.addRow(QStringLiteral("left from before"));
  statistics::generateScorecardSummary(store, list);
  ASSERT_EQ(list.rowCount(), 3);
  // The columns drift from the store's cells because the sums take columns of their own. Out at 14
  // pushes hole 10 to 15, and In at 24 and Total at 25 put the first comment at 26.
  const struct {
    int cell;
    int column;
  } moved[] = {{0, 0},
               {1, 1},
               {4, 4},
               {sc::score(1), 5},
               {sc::score(9), 13},
               {sc::score(10), 15},
               {sc::score(18), 23},
               {sc::comment(1), 26},
               {sc::CommentsTotal, 46},
               {sc::putts(1), 47},
               {sc::gir(18), 82},
               {sc::fairway(1), 83},
               {sc::PartRound, 101},
               {sc::RoundType, 102},
               {sc::weather(0), 103},
               {sc::weather(7), 110}};
  for (int round = 0; round < 3; ++round)
    for (const auto& m : moved) EXPECT_EQ(list.cell(round, m.column), store.cell(round, m.cell)) << "cell " << m.cell;
  EXPECT_EQ(list.cell(2, statistics::kDateSortKeyColumn), QString());
  EXPECT_EQ(store.cell(0, 14), QStringLiteral("r0c14"));  // the store keeps its own layout
}

TEST(WorkingList, OutInAndTotalAreSummedFromTheCopiedStrokes) {
  // Text that does not start with a number adds 0, so "x", "4x", "" and " 3" give 0 + 4 + 0 + 3 =
  // 7. Fractions are kept in the sums, 4.5 + 4 = 8.5, unlike the par look-up, which cuts 3.7 to 3.
  const struct {
    const char* name;
    QStringList strokes;  // holes 1-18 from hole 1
    const char* out;
    const char* in;
    const char* total;
  } cases[] = {
      {"no strokes", {}, "0", "0", "0"},
      {"a full round",
       {"4", "5", "3", "4", "4", "5", "3", "4", "4", "5", "4", "4", "3", "5", "4", "4", "3", "5"},
       "36",
       "37",
       "73"},
      {"first nine only", {"5", "5", "5", "5", "5", "5", "5", "5", "5"}, "45", "0", "45"},
      {"letters count 0, a leading number counts", {"x", "4x", "", " 3"}, "7", "0", "7"},
      {"a fraction stays in the text", {"4.5", "4"}, "8.5", "0", "8.5"},
  };
  for (const auto& c : cases) {
    platform::CellTable store = scorecardStore();
    store.addRow(QStringLiteral("Brook Park"));
    // Holes beyond the given strokes keep their empty cells, which is how the first-nine case
    // comes to an In of 0.
    for (int h = 1; h <= c.strokes.size(); ++h) store.setCell(0, sc::score(h), c.strokes[h - 1]);
    platform::CellTable list = workingList();
    statistics::generateScorecardSummary(store, list);
    SCOPED_TRACE(c.name);
    ASSERT_EQ(list.rowCount(), 1);
    EXPECT_EQ(list.cell(0, kOutColumn), QLatin1String(c.out));
    EXPECT_EQ(list.cell(0, kInColumn), QLatin1String(c.in));
    EXPECT_EQ(list.cell(0, kTotalColumn), QLatin1String(c.total));
  }
}

TEST(WorkingList, AnEmptyStoreLeavesItEmpty) {
  platform::CellTable list = workingList();
  // The old row has to go even when there is no round to put in its place.
  list.addRow(QStringLiteral("old"));
  statistics::generateScorecardSummary(scorecardStore(), list);
  EXPECT_EQ(list.rowCount(), 0);
}

TEST(WorkingList, HeadingsWidthsAndTint) {
  const QStringList widths = QString::fromLatin1(statistics::kWorkingListWidths).split(u',');
  // Stops the test here if the counts differ, since the widths are indexed by column below.
  // Columns 3 and 4 keep their place in the list with width 0 and no heading.
  ASSERT_EQ(widths.size(), statistics::kWorkingListShownColumns);
  const struct {
    int column;
    const char* heading;
    int width;
  } columns[] = {{0, "Course", 98}, {1, "Date", 74}, {2, "Player", 52}, {3, "", 0},
                 {4, "", 0},        {5, "1", 25},    {13, "9", 25},     {14, "Out", 28},
                 {15, "10", 25},    {23, "18", 25},  {24, "In", 28},    {25, "Total", 35}};
  for (const auto& c : columns) {
    EXPECT_EQ(statistics::workingListHeading(c.column), QLatin1String(c.heading)) << c.column;
    EXPECT_EQ(widths[c.column].toInt(), c.width) << c.column;
  }
  // The banding starts with a tinted row 0; odd rows get no colour at all rather than white.
  for (int row = 0; row < 5; ++row)
    EXPECT_EQ(statistics::workingListRowTint(row), row % 2 == 0 ? std::optional(QColor(230, 235, 255)) : std::nullopt);
}

// ---- the sort by date ----------------------------------------------------------

TEST(WorkingList, SortsByTheDatesItsTextsReadAsWithOneNowAndStably) {
  // The order depends on this locale: "6/9/26" reads month first as 9 June 2026, the day before
  // `now`. Read day first it would be 6 September and sort after the undated rows.
  const platform::ScopedDateLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
  const QDateTime now = at(2026, 6, 10, 14, 30);
  // Texts that read as no date sort as the moment of the sort, after every
  // earlier date, and keep their order among themselves.
  const QStringList dates{QStringLiteral("2009-01-15"), QString(),
                          QStringLiteral("2008-05-01"), QStringLiteral("31.02.x"),
                          QStringLiteral("6/9/26"),     QStringLiteral("2030-01-01")};
  platform::CellTable list = roundsWith(wl::Date, dates);
  // The course column holds each row's starting position, so the order after a sort can be read
  // from it.
  for (int row = 0; row < list.rowCount(); ++row) list.setCell(row, wl::Course, QString::number(row));

  // Ascending, the keys run 2008 (row 2), 2009 (0), 9 June 2026 (4), `now` twice (1 and 3) and
  // 2030 (5). Rows 1 and 3 tie because both take the same `now`, which is passed in so that the
  // expected key is exact.
  statistics::sortWorkingList(list, wl::Date, now);
  EXPECT_EQ(columnOf(list, wl::Course), (QStringList{"2", "0", "4", "1", "3", "5"}));
  EXPECT_EQ(list.cell(0, statistics::kDateSortKeyColumn), QString::number(platform::totalSeconds(QDate(2008, 5, 1))));
  EXPECT_EQ(list.cell(3, statistics::kDateSortKeyColumn), QString::number(platform::totalSeconds(now)));
  EXPECT_EQ(list.cell(4, statistics::kDateSortKeyColumn), QString::number(platform::totalSeconds(now)));

  // Descending must still leave row 1 before row 3. Merely reversing the ascending order would
  // give 5, 3, 1, 4, 0, 2 and swap the tied rows.
  list.setColumnSortDirection(wl::Date, platform::CellTable::Descending);
  statistics::sortWorkingList(list, wl::Date, now);
  EXPECT_EQ(columnOf(list, wl::Course), (QStringList{"5", "1", "3", "4", "0", "2"}));
  EXPECT_EQ(columnOf(list, wl::Date),
            (QStringList{"2030-01-01", "", "31.02.x", "6/9/26", "2009-01-15", "2008-05-01"}));  // dates untouched
}

TEST(WorkingList, SortingByAnotherColumnComparesTextsAndWritesNoKey) {
  platform::CellTable list =
      roundsWith(wl::Player, {QStringLiteral("cyd"), QStringLiteral("Abe"), QStringLiteral("bea")});
  // A readable date gives the sort something it could turn into a key, so the empty key column
  // shows that sorting by player leaves the dates alone.
  list.setCell(0, wl::Date, QStringLiteral("2008-05-01"));
  statistics::sortWorkingList(list, wl::Player, at(2026, 6, 10));
  EXPECT_EQ(columnOf(list, wl::Player), (QStringList{"Abe", "bea", "cyd"}));
  EXPECT_EQ(columnOf(list, statistics::kDateSortKeyColumn), (QStringList{"", "", ""}));
}

}  // namespace
}  // namespace statistics_test
