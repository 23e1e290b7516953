// Writing and reading the courses and scorecards files, beside a bare parse
// of the same bytes. After the benchmarks it prints the figures the store is
// held to: read time against the bare parse, growth from 1,000 to 10,000
// rounds, and the peak memory of a read against the file size.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>

#include "platform/cell_table.h"
#include "platform/interaction.h"
#include "platform/preferences_folder.h"
#include "store/data_files.h"
#include "store/records.h"
#include "store/xml_dictionary.h"
#include "store/xml_preferences.h"

namespace {

using platform::CellTable;

// Counts messages instead of showing them; a benchmark run shows none.
class SilentInteraction : public platform::Interaction {
 public:
  void beep() override {}
  void message(const QString& text) override {
    ++messages;
    std::fprintf(stderr, "message: %s\n", qPrintable(text));
  }
  int ask(const QString&, const QStringList&, int, int cancel) override { return cancel; }
  std::optional<QString> chooseFolder(const platform::FolderRequest&) override { return std::nullopt; }
  std::optional<QString> chooseOpenFile(const platform::OpenFileRequest&) override { return std::nullopt; }
  int messages = 0;
};

SilentInteraction silent;
QByteArray selfPath;

CellTable makeCourses(int count) {
  CellTable t(records::kCourseCells);
  for (int r = 0; r < count; ++r) {
    t.addRow(QStringLiteral("Course %1 Golf Club").arg(r));
    for (int h = 1; h <= 18; ++h) {
      t.setCell(r, records::course::par(h), QString::number(3 + h % 3));
      t.setCell(r, records::course::length(h), QString::number(150 + h * 17));
      t.setCell(r, records::course::strokeIndex(h), QString::number(h));
      t.setCell(r, records::course::holeName(h), QStringLiteral("Hole %1").arg(h));
    }
    for (int c = records::course::Address; c <= records::course::Email; ++c)
      t.setCell(r, c, QStringLiteral("Detail %1 of course %2").arg(c).arg(r));
  }
  return t;
}

// Every one of the 108 cells filled.
CellTable makeRounds(int count) {
  namespace s = records::scorecard;
  CellTable t(records::kScorecardCells);
  for (int r = 0; r < count; ++r) {
    t.addRow(QStringLiteral("Course %1 Golf Club").arg(r % 200));
    t.setCell(r, s::Date, QStringLiteral("2024-%1-%2").arg(1 + r % 12, 2, 10, QLatin1Char('0')).arg(1 + r % 28, 2, 10, QLatin1Char('0')));
    t.setCell(r, s::Player, QStringLiteral("Player %1").arg(r % 7));
    t.setCell(r, s::Tournament, QStringLiteral("Club Medal"));
    t.setCell(r, s::Handicap, QString::number(r % 28));
    for (int h = 1; h <= 18; ++h) {
      t.setCell(r, s::score(h), QString::number(3 + (r + h) % 4));
      t.setCell(r, s::comment(h), QStringLiteral("Hole %1 note").arg(h));
      t.setCell(r, s::putts(h), QString::number(1 + (r + h) % 3));
      t.setCell(r, s::gir(h), (r + h) % 2 ? QStringLiteral("Y") : QStringLiteral("N"));
      t.setCell(r, s::fairway(h), QStringLiteral("RL"));
    }
    t.setCell(r, s::CommentsOut, QStringLiteral("Front nine comment"));
    t.setCell(r, s::CommentsIn, QStringLiteral("Back nine comment"));
    t.setCell(r, s::CommentsTotal, QStringLiteral("Round comment"));
    t.setCell(r, s::PartRound, QStringLiteral("partround"));
    t.setCell(r, s::RoundType, QStringLiteral("Stableford"));
    for (int w = 0; w < s::WeatherCount; ++w) t.setCell(r, s::weather(w), QStringLiteral("Y"));
  }
  return t;
}

const CellTable& rounds(int count) {
  static std::map<int, CellTable> made;
  auto it = made.find(count);
  if (it == made.end()) it = made.emplace(count, makeRounds(count)).first;
  return it->second;
}

const CellTable& courses() {
  static const CellTable made = makeCourses(200);
  return made;
}

// The name each round count's file is kept under (the current name is
// needed by the reader only when the name is empty).
QString roundsFileName(int count) { return QStringLiteral("rounds-%1.plist").arg(count); }

// Writes the file of `count` rounds and keeps a copy under its own name.
void prepareRoundsFile(int count) {
  const QString copy = platform::preferencesPath(roundsFileName(count));
  if (QFileInfo::exists(copy)) return;
  datafiles::SaveRounds(rounds(count));
  QFile::copy(platform::preferencesPath(datafiles::kScorecardsFile), copy);
}

void prepareCoursesFile() {
  if (!QFileInfo::exists(platform::preferencesPath(datafiles::kCoursesFile))) datafiles::SaveCourses(courses());
}

void BM_SaveCourses(benchmark::State& state) {
  const CellTable& table = courses();
  for (auto _ : state) benchmark::DoNotOptimize(datafiles::SaveCourses(table));
}

void BM_SaveRounds(benchmark::State& state) {
  const CellTable& table = rounds(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(datafiles::SaveRounds(table));
}

void BM_OpenCourses(benchmark::State& state) {
  prepareCoursesFile();
  for (auto _ : state) {
    CellTable t(records::kCourseCells);
    benchmark::DoNotOptimize(datafiles::OpenCoursesv60(t, QString()));
  }
}

void BM_OpenRounds(benchmark::State& state) {
  const int count = int(state.range(0));
  prepareRoundsFile(count);
  for (auto _ : state) {
    // As at start-up: the store holds no large file, the list is empty.
    state.PauseTiming();
    XMLPreferences::ResetStore();
    auto table = std::make_unique<CellTable>(records::kScorecardCells);
    state.ResumeTiming();
    benchmark::DoNotOptimize(datafiles::OpenRoundsv60(*table, roundsFileName(count)));
    state.PauseTiming();
    table.reset();
    state.ResumeTiming();
  }
  state.counters["file_MB"] = double(QFileInfo(platform::preferencesPath(roundsFileName(count))).size()) / 1e6;
}

// The parse alone, with the options a property-list reader needs
// (whitespace kept), straight from the file.
bool bareParse(const QString& name) {
  pugi::xml_document doc;
  return bool(doc.load_file(QFile::encodeName(platform::preferencesPath(name)).constData(),
                            pugi::parse_default | pugi::parse_ws_pcdata));
}

void BM_BareParseRounds(benchmark::State& state) {
  const int count = int(state.range(0));
  prepareRoundsFile(count);
  for (auto _ : state) benchmark::DoNotOptimize(bareParse(roundsFileName(count)));
}

// The property-list reader alone, without the settings store and the rows.
void BM_LoadXMLRounds(benchmark::State& state) {
  const int count = int(state.range(0));
  prepareRoundsFile(count);
  for (auto _ : state) {
    auto entries = std::make_unique<plist::Dictionary>();
    benchmark::DoNotOptimize(XMLDictionary::LoadXML(*entries, platform::preferencesPath(roundsFileName(count))));
    state.PauseTiming();
    entries.reset();
    state.ResumeTiming();
  }
}

BENCHMARK(BM_SaveCourses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCourses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveRounds)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenRounds)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadXMLRounds)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareParseRounds)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Processor time (user and system) of this process: steadier than the
// clock on a busy machine.
double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Best of several runs of `run` in processor time; `prepare` runs before
// each, untimed.
double bestSeconds(const std::function<void()>& run, const std::function<void()>& prepare = {}, int times = 7) {
  double best = 1e30;
  for (int i = 0; i < times; ++i) {
    if (prepare) prepare();
    const double start = cpuSeconds();
    run();
    best = std::min(best, cpuSeconds() - start);
  }
  return best;
}

double openRoundsSeconds(int count) {
  std::unique_ptr<CellTable> table;
  return bestSeconds([&] { datafiles::OpenRoundsv60(*table, roundsFileName(count)); },
                     [&] {
                       XMLPreferences::ResetStore();
                       table = std::make_unique<CellTable>(records::kScorecardCells);
                     });
}

// Opening the store on the file: the property-list reader's share of a read.
double openStoreSeconds(int count) {
  return bestSeconds([&] { XMLPreferences::InitPrefFile(roundsFileName(count)); }, [] { XMLPreferences::ResetStore(); });
}

// Peak growth of the resident set while a child reads the file, in bytes.
long readPeakBytes(const std::function<void()>& readFile) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    // Start the peak from here: no store open, free heap handed back,
    // high-water mark reset.
    XMLPreferences::ResetStore();
    malloc_trim(0);
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
      std::fputs("5", f);
      std::fclose(f);
    }
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    readFile();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    const long grown = (after.ru_maxrss - before.ru_maxrss) * 1024L;
    (void)!::write(pipeEnds[1], &grown, sizeof grown);
    _exit(0);
  }
  close(pipeEnds[1]);
  long grown = -1;
  (void)!::read(pipeEnds[0], &grown, sizeof grown);
  close(pipeEnds[0]);
  waitpid(pid, nullptr, 0);
  return grown;
}

// One read in a fresh process, as at start-up (memory not yet touched);
// returns the processor time of the read alone.
double freshProcessReadSeconds(int count) {
  double best = 1e30;
  for (int i = 0; i < 5; ++i) {
    const QByteArray command = "'" + selfPath + "' --read-once=" + roundsFileName(count).toUtf8();
    FILE* child = popen(command.constData(), "r");
    if (!child) return -1;
    double seconds = -1;
    if (std::fscanf(child, "%lf", &seconds) != 1) seconds = -1;
    pclose(child);
    if (seconds >= 0) best = std::min(best, seconds);
  }
  return best;
}

int readOnce(const QString& name) {
  CellTable table(records::kScorecardCells);
  const double start = cpuSeconds();
  datafiles::OpenRoundsv60(table, name);
  std::printf("%.6f\n", cpuSeconds() - start);
  return 0;
}

void reportTargets() {
  prepareRoundsFile(1000);
  prepareRoundsFile(10000);
  const qint64 fileBytes = QFileInfo(platform::preferencesPath(roundsFileName(10000))).size();

  const long peak = readPeakBytes([] {
    CellTable t(records::kScorecardCells);
    datafiles::OpenRoundsv60(t, roundsFileName(10000));
  });
  const long parsePeak = readPeakBytes([] { bareParse(roundsFileName(10000)); });

  const double read1k = openRoundsSeconds(1000);
  const double read10k = openRoundsSeconds(10000);
  const double parse10k = bestSeconds([] { bareParse(roundsFileName(10000)); });
  const double fresh1k = freshProcessReadSeconds(1000);
  const double fresh10k = freshProcessReadSeconds(10000);
  const double load1k = openStoreSeconds(1000);
  const double load10k = openStoreSeconds(10000);

  std::printf("\nStore targets (10,000 fully filled rounds, file %.1f MB; best processor times)\n", double(fileBytes) / 1e6);
  std::printf("  read 10k %.1f ms, bare parse %.1f ms: %.2fx (target <= 3x) %s\n", read10k * 1e3, parse10k * 1e3,
              read10k / parse10k, read10k <= 3 * parse10k ? "met" : "MISSED");
  std::printf("  read in this process, repeated, 1k %.1f ms -> 10k %.1f ms: %.2fx (target <= 12x) %s\n", read1k * 1e3, read10k * 1e3,
              read10k / read1k, read10k <= 12 * read1k ? "met" : "MISSED");
  std::printf("  read in a fresh process (as at start-up) 1k %.1f ms -> 10k %.1f ms: %.2fx (target <= 12x) %s\n",
              fresh1k * 1e3, fresh10k * 1e3, fresh10k / fresh1k, fresh10k <= 12 * fresh1k ? "met" : "MISSED");
  std::printf("  of which opening the store (LoadXML) 1k %.1f ms -> 10k %.1f ms: %.2fx; "
              "the rest 1k %.1f ms -> 10k %.1f ms: %.2fx\n",
              load1k * 1e3, load10k * 1e3, load10k / load1k, (read1k - load1k) * 1e3, (read10k - load10k) * 1e3,
              (read10k - load10k) / (read1k - load1k));
  std::printf("  read peak %.1f MB = %.2fx file size (target < 4x) %s; bare parse peak %.1f MB = %.2fx\n",
              double(peak) / 1e6, double(peak) / double(fileBytes), peak < 4 * fileBytes ? "met" : "MISSED",
              double(parsePeak) / 1e6, double(parsePeak) / double(fileBytes));
  std::printf("  messages shown: %d\n", silent.messages);
}

}  // namespace

int main(int argc, char** argv) {
  platform::setInteraction(&silent);
  const QByteArray readOnceFlag = "--read-once=";
  if (argc == 2 && QByteArray(argv[1]).startsWith(readOnceFlag))
    return readOnce(QString::fromUtf8(argv[1] + readOnceFlag.size()));

  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  selfPath = QByteArray(path, length > 0 ? length : 0);
  QTemporaryDir dir;
  qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  reportTargets();
  return 0;
}
