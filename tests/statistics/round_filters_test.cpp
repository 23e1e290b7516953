// The eight round filters, in the order the generation applies them.
#include "statistics/round_filters.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/dates.h"
#include "rules/course_lookup.h"
#include "statistics/filter_menus.h"
#include "statistics/statistics_generation.h"
#include "statistics_tables.h"

namespace statistics_test {
namespace {

using statistics::FilterChoices;
using statistics::FilterContext;
using statistics::MenuChoice;

// What one filter leaves of rounds that differ in one column.
QStringList leftBy(statistics::RoundRuleOf rule, int column, const QStringList& texts, const FilterChoices& choices,
                   const platform::CellTable& courses = courseList(), const QDateTime& now = at(2026, 6, 10, 14, 30)) {
  // The list gets one round for each text, and reading the same column back shows which rounds are
  // left and that their order is kept.
  platform::CellTable list = roundsWith(column, texts);
  // The rule is made from the context and used within one statement, because the temporary context
  // and course facts end with it.
  statistics::removeRounds(list, rule(FilterContext{rules::CourseFactsTable(courses), choices, now}));
  return columnOf(list, column);
}

TEST(RoundFilters, RunInTheirOrder) {
  using namespace statistics;
  const std::array<RoundRuleOf, 8> order{
      partRoundsRule,       nineHoleCourseRoundsRule,   nonRelevantCoursesRule,    nonRelevantPlayersRule,
      nonRelevantDatesRule, nonRelevantTournamentsRule, nonRelevantRoundTypesRule, weatherRule};
  // The functions themselves are compared, so adding, dropping or moving a filter has to be
  // matched here.
  EXPECT_EQ(kRoundRules, order);
}

TEST(RoundFilters, PartRoundsGoUnlessIncluded) {
  const QStringList markers{QStringLiteral("partround"), QStringLiteral("PartRound"), QString(),
                            QStringLiteral("part")};
  // Part rounds are left out by default, while rounds on nine-hole courses, in the next test, are
  // included by default.
  FilterChoices choices;
  // The marker has to be the whole word, in any case: "part" is no marker, and its round stays
  // like the one with an empty cell.
  EXPECT_EQ(leftBy(statistics::partRoundsRule, wl::PartRound, markers, choices), (QStringList{"", "part"}));
  choices.includePartRounds = true;
  EXPECT_EQ(leftBy(statistics::partRoundsRule, wl::PartRound, markers, choices), markers);
}

TEST(RoundFilters, NineHoleRoundsGoUnlessIncludedByAnyCourseOfTheName) {
  // Twin is listed twice and only the second entry is marked as nine-hole. One marked entry is
  // enough to drop the round, wherever it stands in the list. An entry of 18 does not make a
  // nine-hole course.
  platform::CellTable courses = courseList();
  addCourse(courses, {QStringLiteral("Short Nine"), QStringLiteral("9"), {}, {}});
  addCourse(courses, {QStringLiteral("Twin"), QString(), {}, {}});
  addCourse(courses, {QStringLiteral("TWIN"), QStringLiteral("9"), {}, {}});
  addCourse(courses, {QStringLiteral("Long"), QStringLiteral("18"), {}, {}});
  const QStringList rounds{QStringLiteral("short nine"), QStringLiteral("twin"), QStringLiteral("Long"), QString(),
                           QStringLiteral("Gone")};
  FilterChoices choices;
  EXPECT_EQ(leftBy(statistics::nineHoleCourseRoundsRule, wl::Course, rounds, choices, courses), rounds);
  choices.includeNineHoleRounds = false;
  // The rounds without a course name or with a name missing from the course list stay, since
  // nothing marks them as nine-hole.
  EXPECT_EQ(leftBy(statistics::nineHoleCourseRoundsRule, wl::Course, rounds, choices, courses),
            (QStringList{"Long", "", "Gone"}));
}

// Courses, players and tournaments: row 0 keeps every round, row 2 the
// rounds without the field, any other row the rounds whose field equals the
// caption ignoring case.
TEST(RoundFilters, CoursesPlayersAndTournamentsByNameIgnoringCase) {
  // The three filters follow the same rules on different columns, so each entry names the filter,
  // the menu in the choices that steers it and the column it reads.
  const struct {
    const char* name;
    statistics::RoundRuleOf filter;
    MenuChoice FilterChoices::*menu;
    int column;
    QString notSpecified;
  } filters[] = {
      {"courses", statistics::nonRelevantCoursesRule, &FilterChoices::course, wl::Course,
       statistics::menu_text::NoCourse},
      {"players", statistics::nonRelevantPlayersRule, &FilterChoices::player, wl::Player,
       statistics::menu_text::NoPlayer},
      {"tournaments", statistics::nonRelevantTournamentsRule, &FilterChoices::tournament, wl::Tournament,
       statistics::menu_text::NoTournament},
  };
  const QStringList rounds{QStringLiteral("Birdie"), QStringLiteral("birdie"), QString(), QStringLiteral("BIRDIE"),
                           QStringLiteral("Birdie Two")};
  for (const auto& f : filters) {
    SCOPED_TRACE(f.name);
    FilterChoices choices;
    choices.*f.menu = {0, QStringLiteral("All")};
    EXPECT_EQ(leftBy(f.filter, f.column, rounds, choices), rounds);
    choices.*f.menu = {2, f.notSpecified};
    EXPECT_EQ(leftBy(f.filter, f.column, rounds, choices), QStringList{QString()});
    // The whole name has to match: "Birdie Two" begins with the caption and still goes.
    choices.*f.menu = {4, QStringLiteral("Birdie")};
    EXPECT_EQ(leftBy(f.filter, f.column, rounds, choices), (QStringList{"Birdie", "birdie", "BIRDIE"}));
    // A caption that no round carries leaves an empty list; it does not fall back to showing
    // everything.
    choices.*f.menu = {5, QStringLiteral("Nobody")};
    EXPECT_EQ(leftBy(f.filter, f.column, rounds, choices), QStringList());
  }
}

TEST(RoundFilters, DatesAroundTodayByYearAndByMonthInAnyYear) {
  // Fixes the date language while the test runs, so that "6/10/26" reads as 10 June and the month
  // captions are English whatever the machine's settings.
  const platform::ScopedDateLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
  // The time of day is in the afternoon, which must not push a round dated today out of the Today
  // choice.
  const QDateTime now = at(2026, 6, 10, 14, 30);
  // The first two entries are the same day in two notations. The year choices are tried on both
  // sides of a new year, with 31 December 2008 and 1 January 2009. The last text cannot be read as
  // a date.
  const QStringList dates{QStringLiteral("2026-06-10"), QStringLiteral("6/10/26"),
                          QStringLiteral("2026-06-04"), QStringLiteral("2026-06-02"),
                          QStringLiteral("2026-06-17"), QStringLiteral("2026-05-15"),
                          QStringLiteral("2008-12-31"), QStringLiteral("2009-01-01"),
                          QStringLiteral("2015-06-20"), QString(),
                          QStringLiteral("31.02.x")};
  // The spans of days reach both ways from today: 17 June, seven days ahead, is within "the past 7
  // days", while 2 June, eight days back, is not. A month matches in any year, so June also keeps
  // 2015. A caption that is neither a span, a year nor a month keeps each round with a readable
  // date. The unreadable date survives only under the choice of all dates; it does not pass for a
  // missing one.
  const struct {
    // The row in the date menu. It goes into the choices together with the caption, as the menu
    // would hand them over.
    int value;
    QString caption;
    QStringList left;
  } cases[] = {
      {0, statistics::menu_text::AllDates, dates},
      {2, statistics::menu_text::NoDate, {QString()}},
      {4, statistics::menu_text::Today, {"2026-06-10", "6/10/26"}},
      {6, QStringLiteral("Within the past 7 days"), {"2026-06-10", "6/10/26", "2026-06-04", "2026-06-17"}},
      {7,
       QStringLiteral("Within the past 30 days"),
       {"2026-06-10", "6/10/26", "2026-06-04", "2026-06-02", "2026-06-17", "2026-05-15"}},
      {11, QStringLiteral("2008"), {"2008-12-31"}},
      {12, QStringLiteral("2009"), {"2009-01-01"}},
      {40, QStringLiteral("June"), {"2026-06-10", "6/10/26", "2026-06-04", "2026-06-02", "2026-06-17", "2015-06-20"}},
      {46, QStringLiteral("december"), {"2008-12-31"}},
      {47,
       QStringLiteral("No such row"),
       {"2026-06-10", "6/10/26", "2026-06-04", "2026-06-02", "2026-06-17", "2026-05-15", "2008-12-31", "2009-01-01",
        "2015-06-20"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    FilterChoices choices;
    choices.date = {c.value, c.caption};
    // The current time is passed in, so the result does not depend on the day the test runs.
    EXPECT_EQ(leftBy(statistics::nonRelevantDatesRule, wl::Date, dates, choices, courseList(), now), c.left);
  }
}

TEST(RoundFilters, RoundTypes) {
  // Whatever is not Stableford, in any case, counts as strokeplay, including the empty cell and
  // the unknown "x".
  const QStringList types{QStringLiteral("Stableford"), QString(), QStringLiteral("STABLEFORD"), QStringLiteral("x")};
  const struct {
    int value;
    QString caption;
    QStringList left;
  } cases[] = {
      {0, statistics::menu_text::AllRoundTypes, types},
      {2, statistics::menu_text::StrokeplayRounds, {"", "x"}},
      {3, QStringLiteral("stableford rounds"), {"Stableford", "STABLEFORD"}},
  };
  for (const auto& c : cases) {
    FilterChoices choices;
    // The Stableford caption is given in lower case on purpose; it still has to pick the
    // Stableford rounds.
    choices.roundType = {c.value, c.caption};
    EXPECT_EQ(leftBy(statistics::nonRelevantRoundTypesRule, wl::RoundType, types, choices), c.left) << c.value;
  }
}

TEST(RoundFilters, WeatherBoxesThatAreOnMustAllBeMarked) {
  // Rounds named by the weather they are marked with.
  const QStringList rounds{QStringLiteral("sun"), QStringLiteral("wind"), QStringLiteral("sun wind"),
                           QStringLiteral("sun wind rain"), QString()};
  // The position of a word in this list is the number of its weather column and of its box: cloud
  // 0, sun 1, rain 2, wind 3.
  const QStringList weather{QStringLiteral("cloud"), QStringLiteral("sun"), QStringLiteral("rain"),
                            QStringLiteral("wind")};
  platform::CellTable list = roundsWith(wl::Course, rounds);
  // Each round's own name says which columns to mark. Empty parts are skipped because the unnamed
  // round would otherwise yield a word that is not in the list, and with it the column number -1.
  // Row 2 is marked with a small "y" to show that the case does not matter.
  for (int row = 0; row < list.rowCount(); ++row)
    for (const QString& word : list.cell(row, wl::Course).split(u' ', Qt::SkipEmptyParts))
      list.setCell(row, wl::weather(int(weather.indexOf(word))), row == 2 ? QStringLiteral("y") : QStringLiteral("Y"));

  FilterChoices choices;
  // Filtering changes the table it is given, so the first check works on a copy and leaves the
  // marked list for the second.
  platform::CellTable all = list;
  statistics::removeRounds(all,
                           statistics::weatherRule(FilterContext{rules::CourseFactsTable(courseList()), choices, {}}));
  // With no box on, the weather does not matter, and the unmarked round stays as well.
  EXPECT_EQ(columnOf(all, wl::Course), rounds);
  // Both marks are needed, so the rounds with sun alone or wind alone go. Further weather does no
  // harm: the round that also has rain stays.
  choices.weather[1] = choices.weather[3] = true;  // Sun and Wind
  statistics::removeRounds(list,
                           statistics::weatherRule(FilterContext{rules::CourseFactsTable(courseList()), choices, {}}));
  EXPECT_EQ(columnOf(list, wl::Course), (QStringList{"sun wind", "sun wind rain"}));
}

TEST(RoundFilters, TheGenerationCopiesTheStoreThenAppliesEveryFilter) {
  platform::CellTable courses = courseList();
  addCourse(courses, {QStringLiteral("Short Nine"), QStringLiteral("9"), {}, {}});
  platform::CellTable store = scorecardStore();
  // Of the six scorecards, the second is a part round, the third is on a nine-hole course, the
  // fourth belongs to another player and the fifth to another year. Each of these fails just one
  // filter, so a filter that did not run would show up as an extra date. The first and the last
  // remain, the last with the player's name in capitals.
  addRound(store, {{sc::Course, "Brook"}, {sc::Player, "Ann"}, {sc::Date, "2026-06-01"}});
  addRound(store, {{sc::Course, "Brook"}, {sc::Player, "Ann"}, {sc::Date, "2026-06-02"}, {sc::PartRound, "partround"}});
  addRound(store, {{sc::Course, "Short Nine"}, {sc::Player, "Ann"}, {sc::Date, "2026-06-03"}});
  addRound(store, {{sc::Course, "Brook"}, {sc::Player, "Bob"}, {sc::Date, "2026-06-04"}});
  addRound(store, {{sc::Course, "Brook"}, {sc::Player, "ann"}, {sc::Date, "2025-06-05"}});
  addRound(store, {{sc::Course, "Brook"}, {sc::Player, "ANN"}, {sc::Date, "2026-06-06"}, {sc::weather(1), "Y"}});
  FilterChoices choices;
  choices.includeNineHoleRounds = false;
  choices.player = {4, QStringLiteral("Ann")};
  choices.date = {20, QStringLiteral("2026")};
  platform::CellTable list = workingList();
  statistics::buildWorkingList(store, FilterContext{rules::CourseFactsTable(courses), choices, at(2026, 6, 10)}, list);
  EXPECT_EQ(columnOf(list, wl::Date), (QStringList{"2026-06-01", "2026-06-06"}));
  choices.weather[1] = true;
  // The same list is built again without being emptied first. Only the last scorecard has weather
  // mark 1, and finding it alone shows that the rows of the earlier build are replaced, not added
  // to.
  statistics::buildWorkingList(store, FilterContext{rules::CourseFactsTable(courses), choices, at(2026, 6, 10)}, list);
  EXPECT_EQ(columnOf(list, wl::Date), (QStringList{"2026-06-06"}));
  // The scorecards have no scores, and the total column still holds a "0" rather than an empty
  // cell.
  EXPECT_EQ(list.cell(0, statistics::kTotalColumn), QStringLiteral("0"));
  // The filters work on the list alone; the stored scorecards are all still there.
  EXPECT_EQ(store.rowCount(), 6);
}

// Picking the scorecards by the rules before copying gives the working list
// that copying every scorecard and then running each filter in turn gives.
TEST(RoundFilters, PickingTheScorecardsFirstGivesWhatFilteringTheCopyGives) {
  platform::CellTable courses = courseList();
  addCourse(courses, {QStringLiteral("Nine"), QStringLiteral("9"), {}, {}});
  addCourse(courses, {QStringLiteral("Brook"), QString(), {}, {}});
  platform::CellTable store = scorecardStore();
  const QStringList names{"Brook", "nine", "", "Other"}, players{"Ann", "bob", ""}, cups{"", "Cup"};
  // The cycles of 4 for courses, 3 for players and 5 for part rounds have no common factor, so 60
  // scorecards meet each combination of them exactly once.
  for (int r = 0; r < 60; ++r) {
    // For r = 8 this gives Brook, no player, no tournament and 2026-03-18, as 1 + 8 % 6 = 3 and 8
    // % 10 = 8. Each seventh card has no date. The score of hole 12 is r itself, different on each
    // card, which helps to tell two otherwise similar rounds apart.
    addRound(store, {{sc::Course, names[r % 4]},
                     {sc::Player, players[r % 3]},
                     {sc::Tournament, cups[r % 2]},
                     {sc::Date, r % 7 ? QStringLiteral("2026-0%1-1%2").arg(1 + r % 6).arg(r % 10) : QString()},
                     {sc::PartRound, r % 5 ? QString() : QStringLiteral("partround")},
                     {sc::RoundType, r % 3 ? QString() : QStringLiteral("Stableford")},
                     {sc::weather(2), r % 4 < 2 ? QStringLiteral("Y") : QString()},
                     {sc::score(1), QString::number(r % 6)},
                     {sc::score(12), QString::number(r)},
                     {sc::putts(3), QStringLiteral("2")}});
  }
  struct Case {
    const char* name;
    // Changes the default choices, so a case names only what it wants different.
    std::function<void(FilterChoices&)> choose;
  };
  const std::vector<Case> cases{
      {"none", [](FilterChoices&) {}},
      {"part and nine-hole rounds", [](FilterChoices& c) { c.includeNineHoleRounds = false; }},
      {"every kind",
       [](FilterChoices& c) {
         // With these choices the course leaves r = 0, 4, 8 and so on, and the missing player
         // leaves r % 3 = 2, together 8, 20, 32, 44 and 56. Card 56 has no date and goes too, so
         // four rounds remain. Card 20 is a part round and stays because of the box.
         c.includePartRounds = true;
         c.course = {4, QStringLiteral("brook")};
         c.player = {2, QString()};
         c.date = {20, QStringLiteral("2026")};
         c.tournament = {2, QString()};
         c.roundType = {1, QStringLiteral("Strokeplay Rounds")};
         c.weather[2] = true;
       }},
      {"dates not specified",
       [](FilterChoices& c) {
         // The cards without a date are the multiples of 7. Part rounds are still left out by
         // default, which removes 0 and 35 and leaves seven rounds.
         c.date = {2, QString()};
       }},
  };
  for (const Case& c : cases) {
    // Fresh choices for each case keep one case from carrying its settings into the next.
    // Untouched, they still drop the 12 part rounds.
    FilterChoices choices;
    c.choose(choices);
    const rules::CourseFactsTable facts(courses);
    const FilterContext context{facts, choices, at(2026, 6, 10)};
    platform::CellTable expected = workingList();
    // The expected list takes the long way: all 60 scorecards are copied, and then each filter in
    // turn removes rounds from the copy.
    statistics::generateScorecardSummary(store, expected);
    for (statistics::RoundRuleOf ruleOf : statistics::kRoundRules) statistics::removeRounds(expected, ruleOf(context));
    platform::CellTable built = workingList();
    statistics::buildWorkingList(store, context, built);
    // The numbers of rows have to agree before the cells are compared, since the loop below reads
    // the same rows from both tables.
    ASSERT_EQ(built.rowCount(), expected.rowCount()) << c.name;
    // Two empty lists would agree without proving anything, so each case has to leave at least one
    // round.
    EXPECT_GT(built.rowCount(), 0) << c.name;
    // Rows are compared by position and in all columns, so a different order or a column filled
    // differently fails as well as a wrong choice of rounds.
    for (int row = 0; row < built.rowCount(); ++row)
      for (int column = 0; column < statistics::kWorkingListColumns; ++column)
        ASSERT_EQ(built.cell(row, column), expected.cell(row, column))
            << c.name << " row " << row << " column " << column;
  }
}

}  // namespace
}  // namespace statistics_test
