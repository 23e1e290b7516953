// One generation of the statistics window over many scorecards: the working
// list copied from the store and filtered, and the canvas drawn.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QRadioButton>
#include <QTemporaryDir>

#include "bench_support.h"
#include "platform/bevel_button.h"
#include "platform/interaction.h"
#include "rules/course_lookup.h"
#include "shell/main_window.h"
#include "statistics/statistics_generation.h"
#include "statistics/statistics_window.h"
#include "store/records.h"

namespace {

void choose(platform::BevelButton* menu, const QString& text) {
  for (int row = 0; row < menu->menuRowCount(); ++row)
    if (menu->menuRowText(row) == text) menu->choose(row);
}

// The window's mGenerate with no filter chosen, drawing the hole-by-hole page
// (0); a filter of each kind (1); the date filter alone, which reads the date
// of every round (2); every round in the Stableford points graph (3).
void BM_WindowGenerate(benchmark::State& state) {
  QTemporaryDir folder;
  qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
  shell::mainwin& w = shell::mainwin::instance();
  w.records().courses.removeAllRows();
  w.records().scorecards.removeAllRows();
  benchsupport::fillStore(w.records().courses, w.records().scorecards, int(state.range(0)), true);
  w.records().prefs.pAnalysisIgnorePartRounds = true;
  statistics::wStatistics& s = statistics::wStatistics::instance(w);
  s.show();
  QApplication::processEvents();
  if (state.range(1) == 2) choose(s.bDateMenu, QStringLiteral("Within the past 365 days"));
  if (state.range(1) == 3) {
    s.rHoleComparison->setChecked(true);
    choose(s.bRoundType, QStringLiteral("Stableford Rounds"));
    choose(s.bHoleSelectMenu, QStringLiteral("Stableford Points"));
  }
  if (state.range(1) == 1) {
    s.cIncludeNineHoleRounds->setChecked(false);
    choose(s.bCoursesMenuBevel, QStringLiteral("Course 123"));
    choose(s.bCoursesMenuBevel, QStringLiteral("All Courses"));
    choose(s.bPlayerMenu, QStringLiteral("Player 3"));
    choose(s.bDateMenu, QStringLiteral("Within the past 365 days"));
    choose(s.bDateMenu, QStringLiteral("2020"));
    choose(s.bTournamentMenu, QStringLiteral("Cup 2"));
    choose(s.bRoundType, QStringLiteral("Strokeplay Rounds"));
    s.cSun->setChecked(true);
  }
  for (auto _ : state) {
    s.mGenerate();
    benchmark::DoNotOptimize(s.workingList.rowCount());
  }
  state.counters["rounds left"] = s.workingList.rowCount();
  s.close();
  QApplication::processEvents();
  shell::mainwin::destroyInstance();
}
BENCHMARK(BM_WindowGenerate)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1, 2, 3}})
    ->ArgNames({"rounds", "filtered"})
    ->Unit(benchmark::kMillisecond);

// The working list alone: copied from the store, then every filter.
void BM_BuildWorkingList(benchmark::State& state) {
  platform::CellTable courses(1, 80), scorecards(108);
  benchsupport::fillStore(courses, scorecards, int(state.range(0)), true);
  platform::CellTable workingList(26, 112);
  statistics::FilterChoices choices;
  choices.includeNineHoleRounds = false;
  choices.date = {20, QStringLiteral("June")};
  const rules::CourseFactsTable facts(courses);
  const statistics::FilterContext context{facts, choices, QDateTime::currentDateTime()};
  for (auto _ : state) {
    statistics::buildWorkingList(scorecards, context, workingList);
    benchmark::DoNotOptimize(workingList.rowCount());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildWorkingList)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks<QApplication>(argc, argv); }
