// The course editor's logic over the store tables, without a window.
#include <gtest/gtest.h>

#include "course_editor/course_form.h"
#include "course_editor/course_okay.h"
#include "course_editor/course_totals.h"
#include "store/records.h"
#include "support/recording_interaction.h"

using namespace course_editor;
namespace cell = records::course;

namespace {

// Fills the holes from hole 1 on, in the order given. Holes beyond the list stay empty, so {"",
// "3", "", "1"} describes holes 1 to 4 and leaves the others blank. The index is not checked, so
// the list must not hold more texts than there are holes.
scoring::HoleTexts holeTexts(std::initializer_list<const char*> texts) {
  scoring::HoleTexts t;
  int i = 0;
  for (const char* s : texts) t[i++] = QString::fromUtf8(s);
  return t;
}

scoring::HoleTexts allHoles(const QString& text) {
  scoring::HoleTexts t;
  t.fill(text);
  return t;
}

// A form that storeCourse accepts as it stands for an eighteen-hole course, provided the name is
// neither empty nor taken. The tab in the address and the line breaks in the hole names are there
// on purpose: they show whether texts are cleaned on their way into the table.
CourseForm filledForm(const QString& name) {
  CourseForm f;
  f.name = name;
  f.address = QStringLiteral("1 Fairway\tRoad");
  f.phone = QStringLiteral("555 0100");
  f.webAddress = QStringLiteral("example.org");
  f.emailAddress = QStringLiteral("pro@example.org");
  f.rating = QStringLiteral("71.5");
  f.slope = QStringLiteral("128");
  // Each value is derived from its hole number, so a cell written to the wrong hole shows up. Par
  // runs 4, 5, 3 and repeats: holes 9 and 18 have par 3, hole 10 has par 4. Hole 10 is 310 long,
  // and each stroke index is used once.
  for (int h = 1; h <= 18; ++h) {
    f.par[h - 1] = QString::number(3 + h % 3);
    f.length[h - 1] = QString::number(300 + h);
    f.strokeIndex[h - 1] = QString::number(h);
    f.holeName[h - 1] = QStringLiteral("Hole\n%1").arg(h);
  }
  return f;
}

// Writes straight into the table, past the checks and cleaning of storeCourse. That is how the
// tests get duplicate, empty or uncleaned names into the store. Only the name, pars and hole names
// are set, and the "Old" hole names tell kept cells from those written by a form.
int addStoredCourse(platform::CellTable& courses, const QString& name, const QString& par = QStringLiteral("4")) {
  courses.addRow(name);
  const int row = courses.lastIndex();
  for (int h = 1; h <= 18; ++h) {
    courses.setCell(row, cell::par(h), par);
    courses.setCell(row, cell::holeName(h), QStringLiteral("Old %1").arg(h));
  }
  return row;
}

// The tables belong to the fixture, so each test starts with both of them empty. storeCourse is
// not handed `ui`; the tests read there, afterwards, which beeps and messages it caused and in
// what order.
class CourseOkayTest : public ::testing::Test {
 protected:
  platform::CellTable courses{records::kCourseCells};
  platform::CellTable scorecards{records::kScorecardCells};
  testsupport::RecordingInteraction ui;

  void addRound(const QString& course) { scorecards.addRow(course); }
  // Lists the course names in row order, empty ones included, so a comparison shows which
  // scorecards were renamed and which were left alone.
  QStringList roundCourses() const {
    QStringList names;
    for (int r = 0; r < scorecards.rowCount(); ++r) names << scorecards.cell(r, records::scorecard::Course);
    return names;
  }
};

}  // namespace

// A text counts with the number it begins with and otherwise as zero: "4", "x", "5abc", "" and "3"
// give 4 + 0 + 5 + 0 + 3 = 12. The last case puts 5 on hole 10 and 400 on hole 18, which must both
// land in the second sum. A nine-hole course has an empty second sum, not "0", even when its back
// nine holds texts.
TEST(CourseTotals, SumsReadTheLeadingNumberOfEachHole) {
  struct Case {
    scoring::HoleTexts texts;
    bool nineHole;
    const char* out;
    const char* in;
  } cases[] = {
      {allHoles(QString()), false, "0", "0"},
      {allHoles(QStringLiteral("4")), false, "36", "36"},
      {allHoles(QStringLiteral("4")), true, "36", ""},
      {holeTexts({"4", "x", "5abc", "", "3"}), false, "12", "0"},
      {holeTexts({"", "", "", "", "", "", "", "", "", "5", "", "", "", "", "", "", "", "400"}), false, "0", "405"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(outSumText(c.texts), QString::fromUtf8(c.out));
    EXPECT_EQ(inSumText(c.texts, c.nineHole), QString::fromUtf8(c.in));
  }
  // The total is made from the two sum texts, not from the holes. The empty text that a nine-hole
  // course gives as its second sum must therefore count as zero.
  EXPECT_EQ(totalSumText(QStringLiteral("36"), QString()), QStringLiteral("36"));
  EXPECT_EQ(totalSumText(QStringLiteral("36"), QStringLiteral("35")), QStringLiteral("71"));
  EXPECT_EQ(totalSumText(QString(), QString()), QStringLiteral("0"));
}

// An empty text passes, because an index may be left out. Otherwise the whole text must be a
// number from 1 to the number of holes: "01" passes as 1, while "2.5" is refused, although the
// sums would read its leading 2. "10" is valid for eighteen holes but not for nine.
TEST(CourseTotals, StrokeIndexMustLieWithinTheCoursesHoles) {
  struct Case {
    const char* text;
    int holes;
    bool accepted;
  } cases[] = {
      {"", 18, true},    {"1", 18, true}, {"18", 18, true}, {"01", 18, true}, {"0", 18, false},  {"19", 18, false},
      {"25", 18, false}, {"9", 9, true},  {"10", 9, false}, {"x", 18, false}, {"-3", 18, false}, {"2.5", 18, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(strokeIndexAccepted(QString::fromUtf8(c.text), c.holes), c.accepted) << c.text << " of " << c.holes;
}

// The reported hole counts from 1, and 0 means that no fault was found. `repeated` separates a
// number already used by an earlier hole from one outside the range, which decides the message the
// user gets.
TEST(CourseTotals, TheFirstRefusedIndexIsOutsideTheHolesOrRepeated) {
  struct Case {
    scoring::HoleTexts indexes;
    int holes;
    StrokeIndexFault expected;
  };
  scoring::HoleTexts full;
  for (int h = 1; h <= 18; ++h) full[h - 1] = QString::number(h);
  scoring::HoleTexts stored = full;
  // Array position 3 is hole 4, so that is the hole the fault must name.
  stored[3] = QStringLiteral("25");
  scoring::HoleTexts twice = full;
  // Holes are compared by number and not by text, so "05" repeats the "5" of hole 5. The fault
  // names the later of the two, hole 12.
  twice[11] = QStringLiteral("05");  // the number of hole 5
  // With nine holes the full list passes, although holes 10 to 18 hold numbers above 9, because
  // those holes are not looked at. In the case with "12" on hole 2 the number is within eighteen
  // but beyond nine. Blank holes neither count as faults nor repeat one another.
  const std::vector<Case> cases = {
      {full, 18, {0, false}},
      {full, 9, {0, false}},  // the back nine is no hole of a nine-hole course
      {scoring::HoleTexts{}, 18, {0, false}},
      {holeTexts({"", "3", "", "1"}), 18, {0, false}},
      {stored, 18, {4, false}},
      {twice, 18, {12, true}},
      {holeTexts({"1", "12", "3"}), 9, {2, false}},
      {holeTexts({"0"}), 18, {1, false}},
  };
  for (const Case& c : cases) {
    const StrokeIndexFault fault = firstStrokeIndexFault(c.indexes, c.holes);
    EXPECT_EQ(fault.hole, c.expected.hole) << c.indexes[0].toStdString() << " of " << c.holes;
    EXPECT_EQ(fault.repeated, c.expected.repeated);
  }
  EXPECT_EQ(strokeIndexRangeMessage(9), QStringLiteral("Hole ratings must be between 1 and 9."));
  EXPECT_EQ(strokeIndexRangeMessage(18), QStringLiteral("Hole ratings must be between 1 and 18."));
}

// Fixes the column layout as well as the reading. The pars start at column 1, the lengths end at
// column 36 and the stroke indexes start at column 37, so moving a column makes one of these texts
// differ. The tab in the name must survive, since reading a row does no cleaning.
TEST(CourseForm, ReadsEveryCellOfARowUnchanged) {
  platform::CellTable courses(records::kCourseCells);
  courses.addRow(QStringLiteral("Links\t"));
  // Each cell holds its own column number, which lets the checks below tell the source of every
  // form field. The loop starts at 1 because addRow has already put the name in cell 0.
  for (int c = 1; c < records::kCourseCells; ++c) courses.setCell(0, c, QStringLiteral("v%1").arg(c));
  // Replaces the numbered text in this one cell with the mark of a nine-hole course, from which
  // holes() gives 9.
  courses.setCell(0, cell::NineHole, QStringLiteral("9"));
  const CourseForm f = courseFormOfRow(courses, 0);
  EXPECT_EQ(f.name, QStringLiteral("Links\t"));
  EXPECT_EQ(f.par[6], QStringLiteral("v7"));
  EXPECT_EQ(f.length[17], QStringLiteral("v36"));
  EXPECT_EQ(f.strokeIndex[0], QStringLiteral("v37"));
  EXPECT_EQ(f.holeName[17], QStringLiteral("v79"));
  EXPECT_EQ(f.address, QStringLiteral("v55"));
  EXPECT_EQ(f.slope, QStringLiteral("v59"));
  EXPECT_EQ(f.emailAddress, QStringLiteral("v61"));
  EXPECT_TRUE(f.nineHole);
  EXPECT_EQ(f.holes(), 9);
}

TEST_F(CourseOkayTest, NewEighteenHoleCourseFillsEveryCellFromTheForm) {
  // An empty CourseTarget stands for a new course, so a row is added and its index comes back in
  // the result.
  const OkayResult r = storeCourse(courses, scorecards, CourseTarget{}, filledForm(QStringLiteral("New\tLinks")));
  ASSERT_EQ(r.outcome, OkayResult::Stored);
  ASSERT_EQ(courses.rowCount(), 1);
  EXPECT_EQ(r.row, 0);
  EXPECT_EQ(courses.cell(0, cell::Name), QStringLiteral("New Links"));  // cleaned
  EXPECT_EQ(courses.cell(0, cell::par(18)), QStringLiteral("3"));
  EXPECT_EQ(courses.cell(0, cell::length(10)), QStringLiteral("310"));
  EXPECT_EQ(courses.cell(0, cell::strokeIndex(18)), QStringLiteral("18"));
  EXPECT_EQ(courses.cell(0, cell::holeName(12)), QStringLiteral("Hole 12"));
  EXPECT_EQ(courses.cell(0, cell::Address), QStringLiteral("1 Fairway Road"));
  EXPECT_EQ(courses.cell(0, cell::Rating), QStringLiteral("71.5"));
  EXPECT_EQ(courses.cell(0, cell::Slope), QStringLiteral("128"));
  EXPECT_EQ(courses.cell(0, cell::Email), QStringLiteral("pro@example.org"));
  // Eighteen holes are stored as an empty cell; only a nine-hole course has "9" here.
  EXPECT_EQ(courses.cell(0, cell::NineHole), QString());
  EXPECT_TRUE(ui.events.isEmpty());
}

TEST_F(CourseOkayTest, NineHoleCourseEmptiesTheBackNineButKeepsItsHoleNames) {
  const int row = addStoredCourse(courses, QStringLiteral("Pines"));
  CourseForm f = filledForm(QStringLiteral("Pines"));
  // The form still holds pars, lengths and stroke indexes for holes 10 to 18. Storing must drop
  // them rather than rely on the form being blank there.
  f.nineHole = true;
  // The target names the row being edited and the name it had when the form was filled. That row
  // is left out of the search for taken names, so "Pines" may stay "Pines".
  ASSERT_EQ(storeCourse(courses, scorecards, CourseTarget{true, row, QStringLiteral("Pines")}, f).outcome,
            OkayResult::Stored);
  EXPECT_EQ(courses.cell(row, cell::NineHole), QStringLiteral("9"));
  EXPECT_EQ(courses.cell(row, cell::par(9)), QStringLiteral("3"));
  for (int h = 10; h <= 18; ++h) {
    EXPECT_EQ(courses.cell(row, cell::par(h)), QString());
    EXPECT_EQ(courses.cell(row, cell::length(h)), QString());
    EXPECT_EQ(courses.cell(row, cell::strokeIndex(h)), QString());
    // The stored name remains, for example "Old 10", and not the "Hole 10" that the form would
    // have given.
    EXPECT_EQ(courses.cell(row, cell::holeName(h)), QStringLiteral("Old %1").arg(h));
  }

  // A new nine-hole course has no back nine at all.
  ASSERT_EQ(storeCourse(courses, scorecards, CourseTarget{}, f).outcome, OkayResult::Refused);  // name taken
  f.name = QStringLiteral("Short");
  const OkayResult r = storeCourse(courses, scorecards, CourseTarget{}, f);
  ASSERT_EQ(r.outcome, OkayResult::Stored);
  // A new row has no earlier hole names to keep, and those of the form are not written for the
  // back nine, so the cells stay empty.
  for (int h = 10; h <= 18; ++h) EXPECT_EQ(courses.cell(r.row, cell::holeName(h)), QString());
}

// Both sides are compared without regard to case and as if cleaned. The stored "Birch\tLinks"
// therefore blocks "Birch Links", although the raw texts differ.
TEST_F(CourseOkayTest, RefusesAnEmptyNameAndANameTakenIgnoringCase) {
  addStoredCourse(courses, QStringLiteral("Alder Park"));
  addStoredCourse(courses, QStringLiteral("Birch\tLinks"));  // restored without cleaning

  for (const char* taken : {"alder PARK", "Birch Links"}) {
    // Cleared on each pass, so the list below holds the events of this one refusal. The beep must
    // come before the message.
    ui.events.clear();
    const OkayResult r = storeCourse(courses, scorecards, CourseTarget{}, filledForm(QString::fromUtf8(taken)));
    EXPECT_EQ(r.outcome, OkayResult::Refused) << taken;
    EXPECT_TRUE(r.nameTaken);
    EXPECT_EQ(ui.events, QStringList({QStringLiteral("beep"), QStringLiteral("message: ") + kNameTakenMessage}));
  }

  ui.events.clear();
  const OkayResult empty = storeCourse(courses, scorecards, CourseTarget{}, filledForm(QString()));
  EXPECT_EQ(empty.outcome, OkayResult::Refused);
  EXPECT_FALSE(empty.nameTaken);
  EXPECT_EQ(ui.events, QStringList({QStringLiteral("beep"), QStringLiteral("message: ") + kEmptyNameMessage}));
  EXPECT_EQ(courses.rowCount(), 2);

  // A name of spaces is a name.
  EXPECT_EQ(storeCourse(courses, scorecards, CourseTarget{}, filledForm(QStringLiteral("  "))).outcome,
            OkayResult::Stored);
  EXPECT_EQ(courses.cell(2, cell::Name), QStringLiteral("  "));
}

TEST_F(CourseOkayTest, RefusesStrokeIndexesTheScorecardEditorWouldRefuse) {
  CourseForm f = filledForm(QStringLiteral("Pines"));
  // Position 6 is hole 7, which now repeats the 3 of hole 3. The result names hole 7, the second
  // user of the number.
  f.strokeIndex[6] = QStringLiteral("3");
  OkayResult r = storeCourse(courses, scorecards, CourseTarget{}, f);
  EXPECT_EQ(r.outcome, OkayResult::Refused);
  EXPECT_EQ(r.strokeIndexHole, 7);
  EXPECT_EQ(ui.events,
            QStringList({QStringLiteral("beep"), QStringLiteral("message: ") + kStrokeIndexRepeatedMessage}));

  ui.messages.clear();
  f.strokeIndex[6] = QStringLiteral("7");
  // Hole 7 is put right and the course cut to nine holes, so a 10 on hole 2 is now out of range.
  // The message must give 9 as the upper limit, not 18.
  f.nineHole = true;
  f.strokeIndex[1] = QStringLiteral("10");
  r = storeCourse(courses, scorecards, CourseTarget{}, f);
  EXPECT_EQ(r.strokeIndexHole, 2);
  EXPECT_EQ(ui.messages, QStringList({QStringLiteral("Hole ratings must be between 1 and 9.")}));
  EXPECT_EQ(courses.rowCount(), 0);

  f.strokeIndex[1] = QString();  // an index left out is no refusal
  EXPECT_EQ(storeCourse(courses, scorecards, CourseTarget{}, f).outcome, OkayResult::Stored);
}

TEST_F(CourseOkayTest, EveryOtherHolderOfTheNameReportsAndAnEmptyNameReportsBoth) {
  courses.addRow(QString());
  courses.addRow(QString());
  // Row -1 leaves no row out, so both unnamed courses count as holders. The check itself only
  // returns its findings; the beeps and messages counted below come from storeCourse.
  const NameCheck check = checkCourseName(courses, QString(), -1);
  EXPECT_TRUE(check.empty);
  EXPECT_EQ(check.takenBy, 2);
  storeCourse(courses, scorecards, CourseTarget{}, filledForm(QString()));
  // One beep goes with each message: one for the empty name and one for each of the two courses
  // that hold it, 1 + 2 = 3.
  EXPECT_EQ(ui.beeps, 3);
  EXPECT_EQ(ui.messages, QStringList({kEmptyNameMessage, kNameTakenMessage, kNameTakenMessage}));
  EXPECT_EQ(courses.rowCount(), 2);
}

TEST_F(CourseOkayTest, EditingWritesTheRowItWasFilledFromAndRenamesItsScorecards) {
  // The twins differ only in par, 3 against 5, which shows later which of the two rows was
  // written.
  addStoredCourse(courses, QStringLiteral("Dunes"), QStringLiteral("3"));
  const int second = addStoredCourse(courses, QStringLiteral("Dunes"), QStringLiteral("5"));  // restored twin
  addRound(QStringLiteral("dunes"));
  addRound(QString());
  addRound(QStringLiteral("Other"));
  const CourseTarget target{true, second, QStringLiteral("Dunes")};

  // Its twin holds the unchanged name.
  CourseForm f = courseFormOfRow(courses, second);
  // Only the edited row is left out of the name check. The other "Dunes" in row 0 still blocks the
  // name, even though the user did not change it.
  EXPECT_EQ(storeCourse(courses, scorecards, target, f).outcome, OkayResult::Refused);
  EXPECT_EQ(ui.messages, QStringList({kNameTakenMessage}));

  f.name = QStringLiteral("Dunes East");
  const OkayResult r = storeCourse(courses, scorecards, target, f);
  ASSERT_EQ(r.outcome, OkayResult::Stored);
  EXPECT_EQ(r.row, second);
  EXPECT_EQ(courses.rowCount(), 2);
  EXPECT_EQ(courses.cell(0, cell::Name), QStringLiteral("Dunes"));
  EXPECT_EQ(courses.cell(0, cell::par(1)), QStringLiteral("3"));
  EXPECT_EQ(courses.cell(second, cell::Name), QStringLiteral("Dunes East"));
  EXPECT_EQ(courses.cell(second, cell::par(1)), QStringLiteral("5"));
  // Scorecards are tied to a course by name alone. The round stored as "dunes" follows the renamed
  // course, although the twin in row 0 is still called "Dunes".
  EXPECT_EQ(roundCourses(), QStringList({QStringLiteral("Dunes East"), QString(), QStringLiteral("Other")}));
}

// A change of case alone is no clash with the course itself. The rename still runs, so "HEATH" on
// the scorecard becomes "heath", exactly as typed in the form.
TEST_F(CourseOkayTest, KeepingTheNameIsAcceptedAndRewritesTheScorecardsAsTyped) {
  const int row = addStoredCourse(courses, QStringLiteral("Heath"));
  addRound(QStringLiteral("HEATH"));
  CourseForm f = courseFormOfRow(courses, row);
  f.name = QStringLiteral("heath");
  EXPECT_EQ(storeCourse(courses, scorecards, CourseTarget{true, row, QStringLiteral("Heath")}, f).outcome,
            OkayResult::Stored);
  EXPECT_EQ(courses.cell(row, cell::Name), QStringLiteral("heath"));
  EXPECT_EQ(roundCourses(), QStringList({QStringLiteral("heath")}));
  EXPECT_TRUE(ui.events.isEmpty());
}

// The old name is empty here, and so is the course of both rounds. If the rename treated these as
// a match, every scorecard without a course would be given to this one.
TEST_F(CourseOkayTest, NamingACourseThatHadNoNameLeavesScorecardsWithoutACourseAlone) {
  const int row = addStoredCourse(courses, QString());
  addRound(QString());
  addRound(QString());
  CourseForm f = courseFormOfRow(courses, row);
  f.name = QStringLiteral("Named At Last");
  ASSERT_EQ(storeCourse(courses, scorecards, CourseTarget{true, row, QString()}, f).outcome, OkayResult::Stored);
  EXPECT_EQ(courses.cell(row, cell::Name), QStringLiteral("Named At Last"));
  EXPECT_EQ(roundCourses(), QStringList({QString(), QString()}));
}

// The row index alone does not identify a course. Row 2 is past the end, -1 is before the start,
// and row 0 exists but holds "Alder" instead of "Birch". In each case nothing may be written,
// neither the course row nor the scorecards.
TEST_F(CourseOkayTest, AnEditedCourseWhoseRowIsGoneWritesNothing) {
  addStoredCourse(courses, QStringLiteral("Alder"));
  addStoredCourse(courses, QStringLiteral("Birch"));
  addRound(QStringLiteral("Birch"));
  CourseForm f = courseFormOfRow(courses, 1);
  f.name = QStringLiteral("Cedar");

  // The row was removed, or another course now stands in it.
  for (const CourseTarget& target :
       {CourseTarget{true, 2, QStringLiteral("Birch")}, CourseTarget{true, 0, QStringLiteral("Birch")},
        CourseTarget{true, -1, QStringLiteral("Birch")}}) {
    ui.events.clear();
    EXPECT_EQ(storeCourse(courses, scorecards, target, f).outcome, OkayResult::CourseGone);
    // A vanished course gives a beep without a message, unlike a refused name.
    EXPECT_EQ(ui.events, QStringList({QStringLiteral("beep")}));
  }
  EXPECT_EQ(courses.cell(0, cell::Name), QStringLiteral("Alder"));
  EXPECT_EQ(courses.cell(1, cell::Name), QStringLiteral("Birch"));
  EXPECT_EQ(courses.rowCount(), 2);
  EXPECT_EQ(roundCourses(), QStringList({QStringLiteral("Birch")}));
}

// The whole name must match, so "Oaks" stays as it is while "Oak" and "OAK" are both renamed.
TEST(CourseRename, RenamesOnlyScorecardsOfTheOldNameIgnoringCase) {
  platform::CellTable scorecards(records::kScorecardCells);
  for (const char* course : {"Oak", "OAK", "Oaks", ""}) scorecards.addRow(QString::fromUtf8(course));
  renameScorecards(scorecards, QStringLiteral("oak"), QStringLiteral("Oak Hill"));
  EXPECT_EQ(scorecards.cell(0, 0), QStringLiteral("Oak Hill"));
  EXPECT_EQ(scorecards.cell(1, 0), QStringLiteral("Oak Hill"));
  EXPECT_EQ(scorecards.cell(2, 0), QStringLiteral("Oaks"));
  EXPECT_EQ(scorecards.cell(3, 0), QString());
  // An empty old name matches nothing, so the scorecard without a course keeps its empty cell.
  // This is the same rule that storeCourse depends on when an unnamed course gets a name.
  renameScorecards(scorecards, QString(), QStringLiteral("Nameless"));
  EXPECT_EQ(scorecards.cell(3, 0), QString());
}
