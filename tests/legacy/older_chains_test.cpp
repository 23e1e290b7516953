/*
 * Lays out folders with different mixes of older files and checks which generation ends up
 * supplying the records. Each table row builds its folder in setUp; then openCoursesV50 and
 * openRoundsV50 run on the same store. Whether a reader hands over to the next older generation
 * depends on the state of its own file. The texts carry the tags c50-, v50- and v45-, so the first
 * cells read tell which file was used.
 */
#include <functional>

#include "legacy/courses_v50.h"
#include "legacy/rounds_v50.h"
#include "older_files_fixture.h"

namespace {

using legacy_test::ForkBuilder;
using legacy_test::numberedRun;
using legacy_test::OlderFilesTest;
using namespace legacy;

// A round file: a scorecard of course `course` and its pars.
ForkBuilder roundFile(const QByteArray& course) { return ForkBuilder().text(3002, course).text(1001, "4"); }

// What a folder contains and what must come out of it. setUp runs when the Preferences folder is
// new and both tables are empty.
struct Chain {
  const char* what;
  std::function<void(OlderFilesTest&)> setUp;
  QStringList courseNames;   // cell 0 of each course read
  QStringList roundCourses;  // cell 0 of each scorecard read
  // The refresh calls of both readers together.
  int refreshes;
};

using OlderChains = OlderFilesTest;

TEST_F(OlderChains, EachChainHandsOverAsItsFileDecides) {
  using S = QStringList;
  // Record i starts at number i * 100, so two version 4.5 records begin with "v45-0" and
  // "v45-100". `extra` adds texts after the last whole record.
  const auto v50Rounds = [](int records, int extra = 0) { return numberedRun("v50-", 0, 100, records, 99, extra); };
  const auto v45Rounds = [](int records, int extra = 0) { return numberedRun("v45-", 0, 100, records, 62, extra); };
  const auto v50Courses = [](int records, int extra = 0) {
    return numberedRun("c50-", 1000, 1000, records, 55, extra);
  };
  const std::vector<Chain> chains = {
      {"no folder", [](OlderFilesTest&) {}, {}, {}, 1},
      {"an empty folder", [](OlderFilesTest& t) { t.makeFolder(); }, {}, {}, 2},
      {"round files only",
       [](OlderFilesTest& t) {
         OlderFilesTest& c = t;
         c.place(QStringLiteral("Round A"), roundFile("Links"));
         c.place(QStringLiteral("Round B"), roundFile("Heath"));
       },
       S{"Links", "Heath"}, S{"Links", "Heath"}, 2},
      {"complete version 5.0 files beside older ones",
       [&](OlderFilesTest& t) {
         OlderFilesTest& c = t;
         // With both version 5.0 files whole, the version 4.5 file and the round file below must
         // leave no trace.
         c.place(kOlderScorecards, v50Rounds(1));
         c.place(kOlderCourses, v50Courses(1));
         c.place(kOlderRounds, v45Rounds(2));
         c.place(QStringLiteral("Round A"), roundFile("Links"));
       },
       S{"c50-1000"}, S{"v50-0"}, 1},
      {"a version 5.0 scorecards file of one text hands over to version 4.5",
       [&](OlderFilesTest& t) {
         OlderFilesTest& c = t;
         // A single text makes the reader hand over, whereas the 98 texts of the next case do not.
         c.place(kOlderScorecards, ForkBuilder().text(0, "alone"));
         c.place(kOlderRounds, v45Rounds(2));
       },
       S{}, S{"v45-0", "v45-100"}, 2},
      {"a version 5.0 scorecards file of 98 texts gives nothing and hands over to none",
       [&](OlderFilesTest& t) {
         OlderFilesTest& c = t;
         // No whole record, only texts 0 to 97, one short of the 99 a scorecard takes.
         c.place(kOlderScorecards, v50Rounds(0, 98));
         c.place(kOlderRounds, v45Rounds(1));
       },
       S{}, S{}, 1},
      {"a version 5.0 scorecards file without a fork gives nothing",
       [&](OlderFilesTest& t) {
         OlderFilesTest& c = t;
         c.placeBare(kOlderScorecards);
         c.place(kOlderRounds, v45Rounds(1));
       },
       S{}, S{}, 1},
      {"a damaged version 5.0 scorecards fork counts as none",
       [&](OlderFilesTest& t) {
         OlderFilesTest& c = t;
         QByteArray fork = v50Rounds(1).build();
         // Cuts the end off the fork, so it no longer holds all that its header announces.
         fork.chop(5);
         testsupport::placeMacFile(c.folder(), kOlderScorecards, fork);
         c.place(kOlderRounds, v45Rounds(1));
       },
       S{}, S{}, 1},
      {"a version 4.5 file of one text hands over to the round files",
       [&](OlderFilesTest& t) {
         OlderFilesTest& c = t;
         // As a round file it has no text 3002, so its scorecard has an empty course name and it
         // adds no course.
         c.place(kOlderRounds, ForkBuilder().text(0, "alone"));
         c.place(QStringLiteral("Round A"), roundFile("Links"));
       },
       // The rounds file is of the round file type too, so it is a round file itself.
       S{"Links"}, S{"Links", ""}, 2},
      {"a version 4.5 file without a fork gives nothing",
       [&](OlderFilesTest& t) {
         OlderFilesTest& c = t;
         c.placeBare(kOlderRounds);
         c.place(QStringLiteral("Round A"), roundFile("Links"));
       },
       S{"Links"}, S{}, 2},
      {"a version 5.0 courses file without a fork hands over to the round files",
       [&](OlderFilesTest& t) {
         OlderFilesTest& c = t;
         // Courses differ from scorecards here: a scorecards file without a fork stops the chain,
         // a courses file without one does not.
         c.placeBare(kOlderCourses);
         c.place(QStringLiteral("Round A"), roundFile("Links"));
       },
       S{"Links"}, S{"Links"}, 2},
      {"a version 5.0 courses file too short for a course gives none and hands over to none",
       [&](OlderFilesTest& t) {
         OlderFilesTest& c = t;
         // Texts 1000 to 1053, one short of the 55 a course takes. Only the courses stop here; the
         // scorecards still come from the round file.
         c.place(kOlderCourses, v50Courses(0, 54));
         c.place(QStringLiteral("Round A"), roundFile("Links"));
       },
       S{}, S{"Links"}, 2},
  };
  for (const Chain& chain : chains) {
    SCOPED_TRACE(chain.what);
    // Must exist before setUp runs, because folder() looks up the Preferences folder anew at each
    // call.
    testsupport::TempPreferences fresh;  // each chain in a folder of its own
    courses.removeAllRows();
    scorecards.removeAllRows();
    // The store and its counter belong to the fixture and outlive each chain, so they are reset
    // along with the tables.
    refreshes = 0;
    chain.setUp(*this);
    openCoursesV50(store);
    openRoundsV50(store);
    EXPECT_EQ(column(courses, 0), chain.courseNames);
    EXPECT_EQ(column(scorecards, 0), chain.roundCourses);
    EXPECT_EQ(refreshes, chain.refreshes);
  }
}

}  // namespace
