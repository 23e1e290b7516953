// Each hole comparison graph over 10,000 and 100,000 rounds: figures, drawing steps and
// painting into the 810 x 245 picture.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <map>
#include <memory>

#include "bench_support.h"
#include "platform/cell_table.h"
#include "rules/course_lookup.h"
#include "statistics/comparison_graphs.h"
#include "statistics/working_list.h"
#include "store/records.h"

namespace {

// Times one comparison graph at a time, from the round figures to the painted picture. roundsOf()
// builds a working list and its 200 courses once per round count and keeps them until exit, so the
// six graphs read the same unchanging data. Each pass computes the drawing steps and paints them
// over a cleared picture; the course facts are made once, before timing.
constexpr int kCourses = 200;

struct Rounds {
  platform::CellTable workingList{statistics::kWorkingListColumns};
  platform::CellTable courses{records::kCourseCells};

  explicit Rounds(int rounds) {
    namespace c = records::course;
    namespace wl = statistics::wl;
    for (int i = 0; i < kCourses; ++i) {
      courses.addRow(QStringLiteral("Course %1").arg(i, 3, 10, QLatin1Char('0')));
      for (int h = 1; h <= 18; ++h) {
        courses.setCell(i, c::par(h), QString::number(3 + h % 3));
        courses.setCell(i, c::strokeIndex(h), QString::number(h));
      }
      // Indexes 9, 19, 29 and so on become nine-hole courses: 20 of the 200, and so a tenth of the
      // rounds.
      if (i % 10 == 9) courses.setCell(i, c::NineHole, QStringLiteral("9"));
    }
    const char* const codes[] = {"F", "Fr", "Gr", "RL", "RR", "RO", "B", "W", "P", ""};
    for (int r = 0; r < rounds; ++r) {
      // Course names in another letter case, so every look-up compares fully.
      workingList.addRow(courses.cell(r % kCourses, 0).toUpper());
      workingList.setCell(r, wl::Handicap, QString::number(r % 30));
      for (int h = 1; h <= 18; ++h) {
        workingList.setCell(r, wl::strokes(h), QString::number(3 + (r + h) % 5));
        workingList.setCell(r, wl::putts(h), QString::number((r + h) % 4));
        workingList.setCell(r, wl::gir(h), (r + h) % 3 ? QStringLiteral("Y") : QStringLiteral("N"));
        // 7 and 10 share no factor, so over ten successive rounds a hole gets each code once, the
        // empty one included: round 1, hole 1 takes index 8, "P".
        workingList.setCell(r, wl::teeShot(h), QString::fromLatin1(codes[(r * 7 + h) % 10]));
      }
    }
  }
};

const Rounds& roundsOf(int count) {
  static std::map<int, std::unique_ptr<Rounds>> made;
  std::unique_ptr<Rounds>& rounds = made[count];
  // made[count] adds a null pointer for a new count, which marks the tables as still to be built.
  if (!rounds) rounds = std::make_unique<Rounds>(count);
  return *rounds;
}

void BM_ComparisonGraph(benchmark::State& state) {
  const auto graph = statistics::ComparisonGraph(state.range(0));
  const Rounds& rounds = roundsOf(int(state.range(1)));
  const rules::CourseFactsTable facts(rounds.courses);
  const statistics::StatisticsInput input{
      rounds.workingList, facts, {}, true, true, statistics::kGraphPictureSize.width()};
  QImage picture(statistics::kGraphPictureSize, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    const platform::DrawSteps steps = statistics::comparisonGraphSteps(graph, input);
    picture.fill(Qt::white);
    // Destroyed at the end of the pass, which ends painting before the next fill() touches the
    // picture.
    QPainter painter(&picture);
    platform::paintSteps(painter, steps);
    benchmark::DoNotOptimize(steps.data());
  }
  // Indexed by the same number that is cast to the graph above, so the labels must keep the order
  // of those values.
  static const char* const names[] = {"Strokes", "StrokesVersusPar", "TeeShot", "Green", "Putts", "Stableford"};
  state.SetLabel(names[state.range(0)]);
}
BENCHMARK(BM_ComparisonGraph)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {10000, 100000}})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_support::runBenchmarks<QGuiApplication>(argc, argv); }
