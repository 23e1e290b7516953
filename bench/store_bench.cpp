// Writing and reading the courses and scorecards files, beside a bare parse
// of the same bytes, and whole runs of the program (start to the shown
// window, then the close that saves) beside Python's plistlib reading and
// writing the same files. After the benchmarks it prints the figures the
// store is held to.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "app/start_up.h"
#include "bench_support.h"
#include "platform/cell_table.h"
#include "platform/interaction.h"
#include "platform/preferences_folder.h"
#include "platform/resources_folder.h"
#include "shell/main_window.h"
#include "store/data_file_reader.h"
#include "store/data_files.h"
#include "store/file_types.h"
#include "store/records.h"
#include "store/xml_dictionary.h"
#include "store/xml_preferences.h"

namespace {

using platform::CellTable;

// The data files the benchmark's one run has seen.
data_files::FilesSeen seen;

// Counts messages instead of showing them; a benchmark run shows none.
class CountingInteraction : public platform::SilentInteraction {
 public:
  void message(const QString& text) override {
    ++messages;
    std::fprintf(stderr, "message: %s\n", qPrintable(text));
  }
  int messages = 0;
};

CountingInteraction silent;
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
    t.setCell(
        r, s::Date,
        QStringLiteral("2024-%1-%2").arg(1 + r % 12, 2, 10, QLatin1Char('0')).arg(1 + r % 28, 2, 10, QLatin1Char('0')));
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
  data_files::saveRounds(rounds(count), seen);
  QFile::copy(platform::preferencesPath(data_files::kScorecardsFile), copy);
}

void prepareCoursesFile() {
  if (!QFileInfo::exists(platform::preferencesPath(data_files::kCoursesFile))) data_files::saveCourses(courses(), seen);
}

void BM_SaveCourses(benchmark::State& state) {
  const CellTable& table = courses();
  for (auto _ : state) benchmark::DoNotOptimize(data_files::saveCourses(table, seen));
}

void BM_SaveRounds(benchmark::State& state) {
  const CellTable& table = rounds(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(data_files::saveRounds(table, seen));
}

void BM_OpenCourses(benchmark::State& state) {
  prepareCoursesFile();
  for (auto _ : state) {
    CellTable t(records::kCourseCells);
    benchmark::DoNotOptimize(data_files::openCoursesV60(t, QString(), seen));
  }
}

void BM_OpenRounds(benchmark::State& state) {
  const int count = int(state.range(0));
  prepareRoundsFile(count);
  for (auto _ : state) {
    // As at start-up: the store holds no large file, the list is empty.
    state.PauseTiming();
    auto table = std::make_unique<CellTable>(records::kScorecardCells);
    state.ResumeTiming();
    benchmark::DoNotOptimize(data_files::openRoundsV60(*table, roundsFileName(count), seen));
    state.PauseTiming();
    table.reset();
    state.ResumeTiming();
  }
  state.counters["file_MB"] = double(QFileInfo(platform::preferencesPath(roundsFileName(count))).size()) / 1e6;
}

// The parse alone, with the options a property-list reader needs
// (whitespace kept), straight from the file.
bool bareParse(const QString& path) {
  pugi::xml_document doc;
  return bool(doc.load_file(QFile::encodeName(path).constData(), pugi::parse_default | pugi::parse_ws_pcdata));
}

void BM_BareParseRounds(benchmark::State& state) {
  const int count = int(state.range(0));
  prepareRoundsFile(count);
  for (auto _ : state) benchmark::DoNotOptimize(bareParse(platform::preferencesPath(roundsFileName(count))));
}

// The property-list reader alone (the settings store's reader), into a
// dictionary.
void BM_LoadXMLRounds(benchmark::State& state) {
  const int count = int(state.range(0));
  prepareRoundsFile(count);
  for (auto _ : state) {
    auto entries = std::make_unique<plist::Dictionary>();
    benchmark::DoNotOptimize(xml_dictionary::loadXml(*entries, platform::preferencesPath(roundsFileName(count))));
    state.PauseTiming();
    entries.reset();
    state.ResumeTiming();
  }
}

// A scorecards file whose every round is followed by broken markup (a bare
// '&', a break inside a nested value, a comment never closed), read around
// the breaks: its cost grows with the file, not with breaks times size.
void BM_ReadBrokenRounds(benchmark::State& state) {
  std::string text = "<plist version=\"1.0\"><dict><key>NumberOfScorecards</key><integer>0</integer>\n";
  for (int n = 1; n <= int(state.range(0)); ++n) {
    const std::string number = std::to_string(n);
    text +=
        "<key>CourseText-" + number + "</key><string>Links " + number + "</string>\n<key>Extra-" + number + "</key>";
    text += n % 3 == 0   ? "<string>a & b</string>\n"
            : n % 3 == 1 ? "<dict><key>NameText-1</key><string>x</string><bad & markup></dict>\n"
                         : "<string>a <!-- b</string>\n";
  }
  text += "</dict></plist>\n";
  for (auto _ : state) {
    CellTable table(records::kScorecardCells);
    benchmark::DoNotOptimize(data_files::readRecordText(text, data_files::scorecardRecords(), table));
  }
}

BENCHMARK(BM_SaveCourses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCourses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveRounds)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenRounds)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadXMLRounds)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareParseRounds)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBrokenRounds)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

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

// Reading a file into an empty scorecards table, as at start-up.
double openRoundsSeconds(const QString& name) {
  std::unique_ptr<CellTable> table;
  return bestSeconds([&] { data_files::openRoundsV60(*table, name, seen); },
                     [&] { table = std::make_unique<CellTable>(records::kScorecardCells); });
}

long statusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::strlen(field)));
  return 0;
}

// --- Whole runs of the program ---------------------------------------------

// The child: one run of the program on the files of the Preferences folder
// `folder`. Prints the processor seconds from the start of the process to
// the shown window, those of the close, and the peak resident memory of the
// whole process in kB.
int programRun(int argc, char** argv, const char* folder) {
  qputenv("XDG_CONFIG_HOME", folder);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  platform::setInteraction(&silent);
  platform::setResourcesFolder(QStringLiteral(TEEBROOK_RESOURCES_DIR));
  file_types::init();
  app::registerWindowServices();
  // No request to the update server from a benchmark.
  shell::MainWindow::services().checkVersion = {};
  shell::MainWindow& window = shell::MainWindow::instance();
  window.show();
  QApplication::processEvents();
  const double shown = cpuSeconds();
  window.close();
  shell::MainWindow::destroyInstance();
  const double closed = cpuSeconds();
  std::printf("%.6f %.6f %ld %d\n", shown, closed - shown, statusKb("VmHWM:"), silent.messages);
  return 0;
}

struct RunFigures {
  double start = -1;
  double close = -1;
  double peakBytes = -1;
  int messages = 0;
};

// One run in a fresh process on a fresh copy of the files of `source`.
RunFigures runProgramOn(const QString& source) {
  QTemporaryDir run;
  for (const QString& name : {data_files::kCoursesFile, data_files::kScorecardsFile})
    QFile::copy(QDir(source).filePath(name), run.filePath(name));
  QProcess child;
  child.start(QString::fromUtf8(selfPath), {QStringLiteral("--program-run=") + run.path()});
  child.waitForFinished(-1);
  RunFigures f;
  long kb = 0;
  if (std::sscanf(child.readAllStandardOutput().constData(), "%lf %lf %ld %d", &f.start, &f.close, &kb, &f.messages) !=
      4)
    return {};
  f.peakBytes = double(kb) * 1024.0;
  return f;
}

struct PlistlibFigures {
  double read = -1;
  double write = -1;
};

QString plistlibScript() { return QStringLiteral(TEEBROOK_BENCH_DIR "/plistlib_files.py"); }

PlistlibFigures plistlibOn(const QString& source) {
  QTemporaryDir scratch;
  QProcess python;
  python.start(QStringLiteral("python3"), {plistlibScript(), QStringLiteral("time"), source, scratch.path()});
  python.waitForFinished(-1);
  PlistlibFigures f;
  if (std::sscanf(python.readAllStandardOutput().constData(), "%lf %lf", &f.read, &f.write) != 2) return {};
  return f;
}

// The folder of plistlib-written files of `rounds` scorecards over 200 courses.
QString plistlibFiles(const QTemporaryDir& root, int rounds) {
  const QString folder = root.filePath(QStringLiteral("plistlib-%1").arg(rounds));
  QProcess python;
  python.start(QStringLiteral("python3"), {plistlibScript(), QStringLiteral("make"), folder, QString::number(rounds)});
  python.waitForFinished(-1);
  return python.exitCode() == 0 && QFileInfo::exists(QDir(folder).filePath(data_files::kScorecardsFile)) ? folder
                                                                                                         : QString();
}

struct ProgramRow {
  int rounds = 0;
  double fileBytes = 0;
  RunFigures run;
  PlistlibFigures plistlib;
  double readSeconds = 0;
  double parseSeconds = 0;
};

// Best times of five runs each; the peak of the first run.
ProgramRow programRow(const QTemporaryDir& root, int rounds) {
  ProgramRow row;
  row.rounds = rounds;
  const QString folder = plistlibFiles(root, rounds);
  if (folder.isEmpty()) return row;
  const QString scorecards = QDir(folder).filePath(data_files::kScorecardsFile);
  row.fileBytes = double(QFileInfo(scorecards).size());
  row.run = runProgramOn(folder);
  row.plistlib = plistlibOn(folder);
  for (int i = 1; i < 5; ++i) {
    const RunFigures again = runProgramOn(folder);
    if (again.start + again.close < row.run.start + row.run.close) {
      row.run.start = again.start;
      row.run.close = again.close;
    }
    const PlistlibFigures python = plistlibOn(folder);
    if (python.read + python.write < row.plistlib.read + row.plistlib.write) row.plistlib = python;
  }
  // The read alone and a bare parse of the same bytes, in this process.
  QFile::remove(platform::preferencesPath(QStringLiteral("plistlib.plist")));
  QFile::copy(scorecards, platform::preferencesPath(QStringLiteral("plistlib.plist")));
  row.readSeconds = openRoundsSeconds(QStringLiteral("plistlib.plist"));
  row.parseSeconds = bestSeconds([] { bareParse(platform::preferencesPath(QStringLiteral("plistlib.plist"))); });
  return row;
}

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

void reportTargets() {
  prepareRoundsFile(1000);
  prepareRoundsFile(10000);
  const double ownBytes = double(QFileInfo(platform::preferencesPath(roundsFileName(10000))).size());
  const double read1k = openRoundsSeconds(roundsFileName(1000));
  const double read10k = openRoundsSeconds(roundsFileName(10000));
  const double parse10k = bestSeconds([] { bareParse(platform::preferencesPath(roundsFileName(10000))); });

  std::printf("\nStore figures (best processor times)\n");
  std::printf("  our own file, 10,000 rounds with every cell filled (%.1f MB):\n", ownBytes / 1e6);
  std::printf("    read into the table %.1f ms, bare parse %.1f ms: %.2fx (target <= 1.0x) %s\n", read10k * 1e3,
              parse10k * 1e3, read10k / parse10k, verdict(read10k <= parse10k));
  std::printf("    read 1k %.1f ms -> 10k %.1f ms: %.2fx\n", read1k * 1e3, read10k * 1e3, read10k / read1k);

  QTemporaryDir root;
  const ProgramRow ten = programRow(root, 10000);
  const ProgramRow thirty = programRow(root, 30000);
  if (ten.run.start < 0 || ten.plistlib.read < 0 || thirty.run.start < 0) {
    std::printf("  program runs: could not be measured (python3 with plistlib is needed)\n");
    return;
  }
  for (const ProgramRow* row : {&ten, &thirty}) {
    const double ours = row->run.start + row->run.close;
    const double python = row->plistlib.read + row->plistlib.write;
    std::printf("  plistlib's files, %d rounds over 200 courses (scorecards %.1f MB):\n", row->rounds,
                row->fileBytes / 1e6);
    std::printf("    program: start to shown window %.1f ms, close %.1f ms, together %.1f ms; messages %d\n",
                row->run.start * 1e3, row->run.close * 1e3, ours * 1e3, row->run.messages);
    std::printf("    plistlib: read %.1f ms, write %.1f ms, together %.1f ms\n", row->plistlib.read * 1e3,
                row->plistlib.write * 1e3, python * 1e3);
    std::printf("    program / plistlib: %.3fx (target <= 0.08x) %s\n", ours / python, verdict(ours <= 0.08 * python));
    std::printf("    peak memory of the process %.1f MB = %.2fx the scorecards file (target <= 2x) %s\n",
                row->run.peakBytes / 1e6, row->run.peakBytes / row->fileBytes,
                verdict(row->run.peakBytes <= 2 * row->fileBytes));
    std::printf("    read into the table %.1f ms, bare parse %.1f ms: %.2fx (target <= 1.0x) %s\n",
                row->readSeconds * 1e3, row->parseSeconds * 1e3, row->readSeconds / row->parseSeconds,
                verdict(row->readSeconds <= row->parseSeconds));
  }
  const double cost10 = ten.run.start + ten.run.close;
  const double cost30 = thirty.run.start + thirty.run.close;
  std::printf("  30,000 rounds cost %.2fx the 10,000 (target <= 3.3x) %s\n", cost30 / cost10,
              verdict(cost30 <= 3.3 * cost10));
  std::printf("  messages shown: %d\n", silent.messages);
}

}  // namespace

int main(int argc, char** argv) {
  platform::setInteraction(&silent);
  const QByteArray programRunFlag = "--program-run=";
  if (argc == 2 && QByteArray(argv[1]).startsWith(programRunFlag))
    return programRun(argc, argv, argv[1] + programRunFlag.size());

  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  selfPath = QByteArray(path, length > 0 ? length : 0);
  QTemporaryDir dir;
  qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());

  const bool listOnly = bench_support::listsBenchmarksOnly(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!listOnly) reportTargets();
  return 0;
}
