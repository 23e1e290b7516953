// Start-up of the main window, filterRounds over many scorecards, and the
// menu enabling that every change of focus or selection runs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "bench_support.h"
#include "platform/interaction.h"
#include "shell/course_summary.h"
#include "shell/main_window.h"
#include "shell/menu_bar.h"
#include "shell/scorecard_list.h"
#include "store/data_files.h"
#include "store/preferences_file.h"
#include "store/records.h"

namespace {

// Measures the main window and its list of rounds: filtering through the window, rebuilding the
// list on bare tables, starting up from saved files and enabling the menus. Each benchmark that
// needs the window points XDG_CONFIG_HOME at a temporary folder before it asks for the instance,
// so that files are sought there. It destroys the instance at the end, and the next benchmark
// starts without the rows and state of the last.
void BM_FilterRounds(benchmark::State& state) {
  QTemporaryDir folder;
  qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
  shell::MainWindow& w = shell::MainWindow::instance();
  w.records().courses.removeAllRows();
  w.records().scorecards.removeAllRows();
  bench_support::fillStore(w.records().courses, w.records().scorecards, int(state.range(0)), false);
  w.visibleRounds().setSortedColumn(1);  // by date, the slowest order
  for (auto _ : state) w.filterRounds();
  state.SetComplexityN(state.range(0));
  shell::MainWindow::destroyInstance();
}
BENCHMARK(BM_FilterRounds)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// The list rebuild alone (filter, fill, computed columns, course summary and
// sort) on every column kind: player (text), date, total (number); with
// every optional column shown.
void BM_RebuildScorecardList(benchmark::State& state) {
  platform::CellTable courses(1, 80), scorecards(108), visible(5, 12);
  bench_support::fillStore(courses, scorecards, 10000, false);
  preferences_file::PreferenceSet settings;
  // The seven optional columns take the numbers 4 to 10: distinct, below the 12 columns of visible
  // and clear of 0, 1 and 3, which the runs sort by.
  settings.columnNetScore = 4;
  settings.columnHandicap = 5;
  settings.columnOut = 6;
  settings.columnIn = 7;
  settings.columnPartRound = 8;
  settings.columnStableford = 9;
  settings.columnTournament = 10;
  const int column = int(state.range(0));
  const int course = int(state.range(1));
  visible.setSortedColumn(column);
  for (auto _ : state) {
    shell::rebuildScorecardList(visible, scorecards, courses, settings, course, 0);
    const shell::CourseSummary summary =
        shell::courseSummary(settings, course, course >= 0, courses, visible, scorecards);
    benchmark::DoNotOptimize(summary.text.size());
  }
}
// fillStore deals rounds to courses by r % 200, so course 5 is named by rounds 5, 205, 405 and so
// on, 50 of the 10,000.
BENCHMARK(BM_RebuildScorecardList)
    ->ArgNames({"column", "course"})
    ->Args({0, shell::kAllRounds})
    ->Args({1, shell::kAllRounds})
    ->Args({3, shell::kAllRounds})
    ->Args({0, 5})
    ->Unit(benchmark::kMillisecond);

void BM_StartUp(benchmark::State& state) {
  QTemporaryDir folder;
  qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
  {
    // Saved after the folder is set, so the files land where the window looks for them; the block
    // frees both tables before timing starts.
    platform::CellTable courses(1), scorecards(108);
    bench_support::fillStore(courses, scorecards, int(state.range(0)), false);
    data_files::FilesSeen seen;
    data_files::saveCourses(courses, seen);
    data_files::saveRounds(scorecards, seen);
  }
  for (auto _ : state) {
    shell::MainWindow& w = shell::MainWindow::instance();
    w.show();
    // Handles the events that show() leaves queued, so the first paint falls inside the measured
    // time.
    QApplication::processEvents();
    benchmark::DoNotOptimize(w.visibleRounds().rowCount());
    state.PauseTiming();
    // Left out of the timing but needed in each pass: otherwise instance() would hand back the
    // same window and the next pass would measure no start-up.
    shell::MainWindow::destroyInstance();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StartUp)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_MenuEnabling(benchmark::State& state) {
  QTemporaryDir folder;
  qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
  shell::MainWindow& w = shell::MainWindow::instance();
  w.show();
  QApplication::setActiveWindow(&w);
  for (auto _ : state) shell::Menu::instance().updateEnabling();
  shell::MainWindow::destroyInstance();
}
BENCHMARK(BM_MenuEnabling)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_support::runBenchmarks<QApplication>(argc, argv); }
