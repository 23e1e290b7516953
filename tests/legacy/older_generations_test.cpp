#include "legacy/courses_v40.h"
#include "legacy/courses_v50.h"
#include "legacy/rounds_v40.h"
#include "legacy/rounds_v45.h"
#include "legacy/rounds_v50.h"
#include "older_files_fixture.h"

namespace {

using legacy_test::ForkBuilder;
using legacy_test::numberedRun;
using namespace legacy;
namespace co = records::course;
namespace sc = records::scorecard;

class OlderGenerations : public legacy_test::OlderFilesTest {};

// Record i of a generation keeps cell k under base(i) + k; the last whole
// record ends the reading, and the cells the generation lacks stay empty.
TEST_F(OlderGenerations, RecordsAreRunsOfNumberedTexts) {
  const struct Generation {
    const char* file;
    int firstBase, step, perRecord, cells;
    bool courses;
    void (*read)(Store&);
  } generations[] = {
      {"TeeBrook Courses", 1000, 1000, 55, records::kCourseCells, true, openCoursesV50},
      {"TeeBrook Scorecards", 0, 100, 99, records::kScorecardCells, false, openRoundsV50},
      {"TeeBrook Rounds", 0, 100, 62, records::kScorecardCells, false, openRoundsV45},
  };
  for (const Generation& g : generations) {
    for (const int extra : {0, -1}) {  // two whole records; one short of that
      SCOPED_TRACE(std::string(g.file) + (extra ? " short" : ""));
      testsupport::TempPreferences fresh;
      courses.removeAllRows();
      scorecards.removeAllRows();
      ForkBuilder fork = numberedRun("n", g.firstBase, g.step, 1, g.perRecord, g.perRecord + extra);
      if (extra == 0) fork = numberedRun("n", g.firstBase, g.step, 2, g.perRecord);
      place(QString::fromLatin1(g.file), fork);
      g.read(store);
      const platform::CellTable& list = g.courses ? courses : scorecards;
      ASSERT_EQ(list.rowCount(), extra == 0 ? 2 : 1);
      for (int i = 0; i < list.rowCount(); ++i)
        for (int k = 0; k < g.cells; ++k)
          EXPECT_EQ(list.cell(i, k),
                    k < g.perRecord ? QStringLiteral("n%1").arg(g.firstBase + i * g.step + k) : QString())
              << "record " << i << " cell " << k;
    }
  }
}

// First cells are UTF-8, the others Mac Roman; every cell is cleaned of
// control characters, the numbers of the holes too.
TEST_F(OlderGenerations, TextsAreDecodedByCellAndCleaned) {
  ForkBuilder courseFork = numberedRun("", 1000, 1000, 1, 55);
  courseFork.text(1000, "Caf\xC3\xA9\tClub").text(1001, "4\r").text(1019, "\x8E");
  place(kOlderCourses, courseFork);
  ForkBuilder roundFork = numberedRun("", 0, 100, 1, 99);
  roundFork.text(0, "Caf\xC3\xA9\tClub")
      .text(2, "Jos\xC3\xA9")
      .text(5, "5\n")
      .text(23, "into the\rtrees\x01")
      .text(41, "\x8E");
  place(kOlderScorecards, roundFork);
  openCoursesV50(store);
  openRoundsV50(store);
  ASSERT_EQ(courses.rowCount(), 1);
  EXPECT_EQ(courses.cell(0, co::Name), QStringLiteral(u"Café Club"));
  EXPECT_EQ(courses.cell(0, co::par(1)), QStringLiteral("4 "));
  EXPECT_EQ(courses.cell(0, co::length(1)), QStringLiteral(u"é"));
  ASSERT_EQ(scorecards.rowCount(), 1);
  EXPECT_EQ(scorecards.cell(0, sc::Course), QStringLiteral(u"Café Club"));
  EXPECT_EQ(scorecards.cell(0, sc::Player), QStringLiteral(u"José"));
  EXPECT_EQ(scorecards.cell(0, sc::score(1)), QStringLiteral("5 "));
  EXPECT_EQ(scorecards.cell(0, sc::comment(1)), QStringLiteral("into the trees "));
  EXPECT_EQ(scorecards.cell(0, sc::CommentsOut), QStringLiteral(u"é"));
}

// A damaged resource costs only its own cell: a text past its data is cut
// at its end, one outside the data area reads empty.
TEST_F(OlderGenerations, ADamagedTextCostsOnlyItsCell) {
  ForkBuilder courseFork = numberedRun("n", 1000, 1000, 3, 55);
  courseFork.overlongText(2000, "Cut").outsideData(platform::kStringResource, 3001);
  place(kOlderCourses, courseFork);
  ForkBuilder roundFork = numberedRun("n", 0, 100, 2, 99);
  roundFork.outsideData(platform::kStringResource, 2);
  place(kOlderScorecards, roundFork);
  openCoursesV50(store);
  openRoundsV50(store);
  EXPECT_EQ(column(courses, co::Name), QStringList({"n1000", "Cut", "n3000"}));
  EXPECT_EQ(courses.cell(2, co::par(1)), QString());
  EXPECT_EQ(courses.cell(2, co::par(2)), QStringLiteral("n3002"));
  EXPECT_EQ(column(scorecards, sc::Player), QStringList({"", "n102"}));
  EXPECT_EQ(scorecards.cell(0, sc::Date), QStringLiteral("n1"));
}

// A version 4.0 round file keeps its scorecard under fixed numbers.
TEST_F(OlderGenerations, RoundFilesGiveTheirScorecardsInFolderOrder) {
  ForkBuilder round;
  round.text(3002, "Links")
      .text(3001, "2004-05-06")
      .text(3000, "Pat")
      .text(3003, "Cup\tfinal")
      .text(3005, "12")
      .text(3004, "round")
      .text(4019, "last nine")
      .text(4020, "first nine");
  for (int h = 1; h <= 18; ++h)
    round.text(2000 + h, QByteArray::number(h % 7 + 2)).text(4000 + h, "c" + QByteArray::number(h));
  round.text(2018, "5\t");  // strokes are cleaned too
  place(QStringLiteral("b round"), round);
  place(QStringLiteral("A round"), ForkBuilder().text(3000, "Sam"));                 // no course
  place(QStringLiteral("c round"), ForkBuilder().text(3002, "Heath"), "TBRD");       // type in any case
  place(QStringLiteral("d note"), ForkBuilder().text(3002, "Moor"), "TEXT");         // another type
  place(QStringLiteral("teebrook preferences"), ForkBuilder().text(3002, "Prefs"));  // left out by name
  place(QStringLiteral("TEEBROOK COURSES"), ForkBuilder().text(3002, "Courses"));
  testsupport::placeMacFile(folder(), QStringLiteral("e broken"), QByteArray("not a fork"));
  place(QStringLiteral("f round"), ForkBuilder().text(3002, "Links"), "TbRd", testsupport::ForkPlace::NetatalkFolder);
  // Mac Roman names (\203 É, \216 é) are read: "Éa round" sorts last, and
  // "Teebrook Préferences" is not the preferences file's name.
  testsupport::placeMacFileRaw(folder(), "\203a round", ForkBuilder().text(3002, "Moor").build());
  testsupport::placeMacFileRaw(folder(), "Teebrook Pr\216ferences", ForkBuilder().text(3002, "Fell").build());
  openRoundsV40(store);

  EXPECT_EQ(column(scorecards, sc::Course), QStringList({"", "Links", "Heath", "Links", "Fell", "Moor"}));
  EXPECT_EQ(column(scorecards, sc::Player), QStringList({"Sam", "Pat", "", "", "", ""}));
  const int row = 1;
  EXPECT_EQ(scorecards.cell(row, sc::Date), QStringLiteral("2004-05-06"));
  EXPECT_EQ(scorecards.cell(row, sc::Tournament), QStringLiteral("Cup final"));
  EXPECT_EQ(scorecards.cell(row, sc::Handicap), QStringLiteral("12"));
  EXPECT_EQ(scorecards.cell(row, sc::score(1)), QStringLiteral("3"));
  EXPECT_EQ(scorecards.cell(row, sc::score(18)), QStringLiteral("5 "));
  EXPECT_EQ(scorecards.cell(row, sc::comment(17)), QStringLiteral("c17"));
  EXPECT_EQ(scorecards.cell(row, sc::comment(18)), QStringLiteral("c18"));
  EXPECT_EQ(scorecards.cell(row, sc::CommentsOut), QStringLiteral("first nine"));
  EXPECT_EQ(scorecards.cell(row, sc::CommentsIn), QStringLiteral("last nine"));
  EXPECT_EQ(scorecards.cell(row, sc::CommentsTotal), QStringLiteral("round"));
  for (int cell = 44; cell < records::kScorecardCells; ++cell) EXPECT_EQ(scorecards.cell(row, cell), QString()) << cell;
  EXPECT_EQ(refreshes, 0);
}

// One course for each course name of the round files, ignoring case, from
// the first round file in folder order that names it.
TEST_F(OlderGenerations, RoundFilesGiveOneCourseForEachName) {
  const auto course = [](const QByteArray& name, const QByteArray& par) {
    ForkBuilder fork;
    if (!name.isNull()) fork.text(3002, name);
    for (int h = 1; h <= 18; ++h)
      fork.text(1000 + h, par).text(5000 + h, "3" + par).text(6000 + h, QByteArray::number(h));
    return fork;
  };
  place(QStringLiteral("1"), course("Links", "4"));
  place(QStringLiteral("2"), course("LINKS", "5"));        // same name in another case
  place(QStringLiteral("3"), course("Old\tCourse", "3"));  // stored and compared clean
  place(QStringLiteral("4"), course("Old Course", "5"));
  place(QStringLiteral("5"), course("", "5"));  // no name: no course
  place(QStringLiteral("6"), course(QByteArray(), "5"));
  place(QStringLiteral("7"), course("   ", "4"));  // blanks are a name
  place(QStringLiteral("TeeBrook Courses"), course("From courses file", "4"));
  place(QStringLiteral("TeeBrook Preferences"), course("From preferences", "4"));
  openCoursesV40(store);

  EXPECT_EQ(column(courses, co::Name), QStringList({"Links", "Old Course", "   ", "From courses file"}));
  EXPECT_EQ(courses.cell(0, co::par(1)), QStringLiteral("4"));
  EXPECT_EQ(courses.cell(0, co::length(18)), QStringLiteral("34"));
  EXPECT_EQ(courses.cell(0, co::strokeIndex(18)), QStringLiteral("18"));
  EXPECT_EQ(courses.cell(1, co::par(9)), QStringLiteral("3"));
  for (int cell = co::Address; cell < records::kCourseCells; ++cell)
    EXPECT_EQ(courses.cell(0, cell), QString()) << cell;
}

}  // namespace
