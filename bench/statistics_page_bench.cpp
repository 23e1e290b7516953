// The hole-by-hole statistics page over 1,000 to 100,000 rounds: figures, steps and
// painting into the page picture, as one generate draws it.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "bench_support.h"
#include "platform/cell_table.h"
#include "rules/course_lookup.h"
#include "statistics/hole_page.h"
#include "statistics/working_list.h"
#include "store/records.h"

namespace {

// Times the drawing of the hole-by-hole page, for stroke play and for Stableford, over generated
// rounds. rounds() keeps a single set of tables and refills it when another count is asked for, so
// a reference from an earlier call then shows the new data. drawPage() fetches the tables and
// builds the course facts before its loop; each pass makes a picture, computes the steps and
// paints them.
struct Rounds {
  platform::CellTable workingList{statistics::kWorkingListColumns};
  platform::CellTable courses{80};
};

// 40 courses, one in eight a nine-hole course; rounds spread over them.
const Rounds& rounds(int count) {
  static Rounds r;
  // The library may call a benchmark several times at one size while it settles the number of
  // passes; those calls reuse the rows.
  if (r.workingList.rowCount() == count) return r;
  namespace c = records::course;
  namespace wl = statistics::wl;
  r.courses.removeAllRows();
  r.workingList.removeAllRows();
  for (int i = 0; i < 40; ++i) {
    r.courses.addRow(QStringLiteral("Course %1").arg(i, 2, 10, QLatin1Char('0')));
    for (int h = 1; h <= 18; ++h) {
      r.courses.setCell(i, c::par(h), QString::number(3 + (h + i) % 3));
      // 7 and 18 share no factor, so a course gets each index from 1 to 18 once: on course 0,
      // holes 1, 2 and 3 get 8, 15 and 4.
      r.courses.setCell(i, c::strokeIndex(h), QString::number(1 + (h * 7 + i) % 18));
    }
    if (i % 8 == 7) r.courses.setCell(i, c::NineHole, QStringLiteral("9"));
  }
  const char* codes[] = {"F", "Fr", "Gr", "RL", "RR", "RO", "B", "W", "P", ""};
  const char* greens[] = {"Y", "N", ""};
  for (int row = 0; row < count; ++row) {
    // A small letter here against a capital in the courses table, so the two names match only if
    // case is ignored; row 43 names course 03.
    r.workingList.addRow(QStringLiteral("course %1").arg(row % 40, 2, 10, QLatin1Char('0')));
    r.workingList.setCell(row, wl::Handicap, QString::number(row % 30));
    for (int h = 1; h <= 18; ++h) {
      r.workingList.setCell(row, wl::strokes(h), QString::number(2 + (row * 3 + h * 5) % 7));
      r.workingList.setCell(row, wl::putts(h), QString::number((row + h) % 4));
      r.workingList.setCell(row, wl::gir(h), QLatin1String(greens[(row + h) % 3]));
      r.workingList.setCell(row, wl::teeShot(h), QLatin1String(codes[(row * 7 + h) % 10]));
    }
  }
  return r;
}

void drawPage(benchmark::State& state, bool stableford) {
  const Rounds& r = rounds(int(state.range(0)));
  const rules::CourseFactsTable facts(r.courses);
  const statistics::StatisticsInput input{r.workingList, facts, statistics::HoleSet{},
                                          stableford,    true,  statistics::kGraphPictureSize.width()};
  for (auto _ : state) {
    // Made inside the loop, so allocating and clearing the picture are part of the measured time.
    QImage picture(statistics::kGraphPictureSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    platform::paintSteps(painter, statistics::holeByHolePageSteps(input));
    // Ends painting before the picture's bits are read.
    painter.end();
    benchmark::DoNotOptimize(picture.constBits());
  }
  state.SetComplexityN(state.range(0));
}

void BM_HoleByHolePageStrokePlay(benchmark::State& state) { drawPage(state, false); }
void BM_HoleByHolePageStableford(benchmark::State& state) { drawPage(state, true); }
BENCHMARK(BM_HoleByHolePageStrokePlay)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HoleByHolePageStableford)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_support::runBenchmarks<QGuiApplication>(argc, argv); }
