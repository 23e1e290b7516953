#pragma once
// What every benchmark program shares: the store they measure and the start
// of a Qt application around the benchmark run.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/cell_table.h"
#include "platform/interaction.h"
#include "store/records.h"

namespace bench_support {

// 200 courses and `rounds` rounds over them with every hole filled. With
// `variety`, every tenth course is a nine-hole course and the rounds differ in
// tournament, part-round mark, round type and weather, as filters need.
inline void fillStore(platform::CellTable& courses, platform::CellTable& scorecards, int rounds, bool variety) {
  namespace c = records::course;
  namespace s = records::scorecard;
  // Texts that recur share one string, as the data-file reader keeps them.
  QSet<QString> pool;
  const auto shared = [&pool](const QString& text) { return *pool.insert(text); };
  for (int i = 0; i < 200; ++i) {
    courses.addRow(shared(QStringLiteral("Course %1").arg(i, 3, 10, QLatin1Char('0'))));
    if (variety && i % 10 == 0) courses.setCell(i, c::NineHole, shared(QStringLiteral("9")));
    for (int h = 1; h <= 18; ++h) {
      courses.setCell(i, c::par(h), shared(QString::number(3 + h % 3)));
      courses.setCell(i, c::length(h), shared(QString::number(100 + h * 20)));
      courses.setCell(i, c::strokeIndex(h), shared(QString::number(h)));
    }
  }
  for (int r = 0; r < rounds; ++r) {
    scorecards.addRow(shared(courses.cell(r % 200, 0)));
    scorecards.setCell(r, s::Date,
                       shared(QStringLiteral("20%1-%2-%3")
                                  .arg(10 + r % 17)
                                  .arg(1 + r % 12, 2, 10, QLatin1Char('0'))
                                  .arg(1 + r % 28, 2, 10, QLatin1Char('0'))));
    scorecards.setCell(r, s::Player, shared(QStringLiteral("Player %1").arg(r % 7)));
    scorecards.setCell(r, s::Handicap, shared(QString::number(r % 30)));
    if (variety) {
      scorecards.setCell(r, s::Tournament, shared(QStringLiteral("Cup %1").arg(r % 5)));
      if (r % 9 == 0) scorecards.setCell(r, s::PartRound, shared(QStringLiteral("partround")));
      if (r % 4 == 0) scorecards.setCell(r, s::RoundType, shared(QStringLiteral("Stableford")));
      scorecards.setCell(r, s::weather(1), shared(r % 2 ? QStringLiteral("Y") : QString()));
    }
    for (int h = 1; h <= 18; ++h) {
      scorecards.setCell(r, s::score(h), shared(QString::number(3 + (r + h) % 5)));
      scorecards.setCell(r, s::putts(h), shared(QString::number(1 + (r + h) % 3)));
      scorecards.setCell(r, s::gir(h), shared(QStringLiteral("Y")));
      scorecards.setCell(r, s::fairway(h), shared(QStringLiteral("F")));
      scorecards.setCell(r, s::comment(h), shared(QStringLiteral("fine")));
    }
  }
}

// Whether the command line asks only for the list of benchmarks
// (--benchmark_list_tests), so that a program's summary after its run is
// left out too. Read before benchmark::Initialize takes the flag away.
inline bool listsBenchmarksOnly(int argc, char** argv) {
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    const QByteArray arg(argv[i]);
    if (arg == "--benchmark_list_tests") list = true;
    if (arg.startsWith("--benchmark_list_tests=")) {
      const QByteArray value = arg.mid(int(sizeof "--benchmark_list_tests=") - 1).toLower();
      list = value != "false" && value != "0" && value != "no";
    }
  }
  return list;
}

// Runs the registered benchmarks inside an Application (QGuiApplication or
// QApplication) on the offscreen platform unless another is named.
template <class Application>
int runBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application application(argc, argv);
  platform::SilentInteraction silent;
  platform::setInteraction(&silent);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  platform::setInteraction(nullptr);
  return 0;
}

}  // namespace bench_support
