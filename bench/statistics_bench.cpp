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

// The window's generate with no filter chosen, drawing the hole-by-hole page
// (0); a filter of each kind (1); the date filter alone, which reads the date
// of every round (2); every round in the Stableford points graph (3). These
// generate with the same choices again; the last (4) turns "Include part
// rounds" on and off, so every generation fills the working list anew.
void BM_WindowGenerate(benchmark::State& state) {
  QTemporaryDir folder;
  qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
  shell::MainWindow& w = shell::MainWindow::instance();
  w.records().courses.removeAllRows();
  w.records().scorecards.removeAllRows();
  bench_support::fillStore(w.records().courses, w.records().scorecards, int(state.range(0)), true);
  w.records().prefs.analysisIgnorePartRounds = true;
  statistics::StatisticsWindow& s = statistics::StatisticsWindow::instance(w);
  s.show();
  QApplication::processEvents();
  if (state.range(1) == 2) choose(s.dateMenu(), QStringLiteral("Within the past 365 days"));
  if (state.range(1) == 3) {
    s.holeComparisonRadio()->setChecked(true);
    choose(s.roundTypeButton(), QStringLiteral("Stableford Rounds"));
    choose(s.holeSelectMenu(), QStringLiteral("Stableford Points"));
  }
  if (state.range(1) == 1) {
    s.includeNineHoleRoundsCheck()->setChecked(false);
    choose(s.coursesMenu(), QStringLiteral("Course 123"));
    choose(s.coursesMenu(), QStringLiteral("All Courses"));
    choose(s.playerMenu(), QStringLiteral("Player 3"));
    choose(s.dateMenu(), QStringLiteral("Within the past 365 days"));
    choose(s.dateMenu(), QStringLiteral("2020"));
    choose(s.tournamentMenu(), QStringLiteral("Cup 2"));
    choose(s.roundTypeButton(), QStringLiteral("Strokeplay Rounds"));
    s.sunCheck()->setChecked(true);
  }
  for (auto _ : state) {
    if (state.range(1) == 4)
      s.includePartRoundsCheck()->toggle();  // generates
    else
      s.generate();
    benchmark::DoNotOptimize(s.workingList().rowCount());
  }
  state.counters["rounds left"] = s.workingList().rowCount();
  s.close();
  QApplication::processEvents();
  shell::MainWindow::destroyInstance();
}
BENCHMARK(BM_WindowGenerate)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1, 2, 3, 4}})
    ->ArgNames({"rounds", "filtered"})
    ->Unit(benchmark::kMillisecond);

// The working list alone: copied from the store, then every filter.
void BM_BuildWorkingList(benchmark::State& state) {
  platform::CellTable courses(1, 80), scorecards(108);
  bench_support::fillStore(courses, scorecards, int(state.range(0)), true);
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

int main(int argc, char** argv) { return bench_support::runBenchmarks<QApplication>(argc, argv); }
