// The property-list module on scorecards-shaped files of 1,000 and 10,000
// fully filled scorecards, beside a bare pugixml parse of the same bytes.
// After the benchmarks it prints the figures the module is held to: read
// time against the bare parse, growth from 1,000 to 10,000 scorecards, and
// the peak memory of a read against the file size.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.h"
#include "store/plist_value.h"
#include "store/records.h"
#include "store/xml_dictionary.h"

// Builds scorecards dictionaries and times their export, save and load beside a pugixml parse,
// then prints figures taken in fresh processes. sample() makes each size once, as dictionary, text
// and file, and the benchmarks and the summary share it. For the summary, best() calls inChild(),
// which starts this same program with --measure; main() sends that child to measureChild(), whose
// one printed line comes back through a pipe. Both ends must agree on that line: seconds, then kB.
extern char** environ;

namespace {

// The text of a scorecard cell in record `r`; every cell is filled.
std::string cellText(std::string_view field, int hole, int r) {
  if (field == "CourseText") return "Old Course " + std::to_string(r % 40);
  if (field == "DateText") return "2008-06-" + std::to_string(10 + r % 19);
  if (field == "NameText") return "Player " + std::to_string(r % 7);
  if (field == "CompText") return "Club Medal";
  if (field == "HandicapText") return std::to_string(r % 28);
  if (field.starts_with("Comments")) return "Steady round, two three-putts";
  if (field == "Partround") return "partround";
  if (field == "Stableford") return "Stableford";
  if (field == "Scores") return std::to_string(3 + (r + hole) % 4);
  if (field == "Comment") return "Drive left, chip on";
  if (field == "Putts") return std::to_string(1 + (r * hole) % 3);
  if (field == "GIR") return (r + hole) % 2 ? "Y" : "N";
  if (field == "Fairway") return (r + hole) % 3 ? "F" : "RL";
  return "Y";  // the weather flags
}

// The 108 cells of each scorecard under their file keys.
plist::Dictionary scorecards(int count) {
  plist::Dictionary d;
  // One entry per cell plus the count itself: 1,000 scorecards of 108 cells reserve 108,001
  // places, so filling need not regrow the dictionary.
  d.reserve(size_t(count) * records::kScorecardCells + 1);
  d.set(records::kNumberOfScorecards, std::int32_t(count));
  for (int r = 1; r <= count; ++r)
    for (const records::KeyedCell& k : records::scorecardKeys())
      d.set(records::recordKeyUtf8(k.field, k.hole, r), cellText(k.field, k.hole, r));
  return d;
}

// Made on first use and removed with its files at normal exit. A measuring child never calls this;
// its path comes on the command line.
QTemporaryDir& folder() {
  static QTemporaryDir dir;
  return dir;
}

struct Sample {
  plist::Dictionary dictionary;
  std::string text;
  QString path;
};

// Builds a size on the first call, which the benchmarks make before their loop so that it stays
// untimed. The returned reference holds while other sizes are added, since a std::map does not
// move its elements.
const Sample& sample(int count) {
  static std::map<int, Sample> samples;
  auto it = samples.find(count);
  if (it == samples.end()) {
    Sample s;
    s.dictionary = scorecards(count);
    s.text = xml_dictionary::exportXmlString(s.dictionary);
    s.path = folder().filePath(QString("scorecards-%1.plist").arg(count));
    xml_dictionary::saveXml(s.dictionary, s.path);
    it = samples.emplace(count, std::move(s)).first;
  }
  return it->second;
}

// Call it after the loop: the byte total is the number of passes made times the text size.
void setSizeCounters(benchmark::State& state, const Sample& s) {
  state.counters["entries"] = double(s.dictionary.count());
  state.counters["file_MB"] = double(s.text.size()) / 1e6;
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(s.text.size()));
}

void BM_ExportXMLString(benchmark::State& state) {
  const Sample& s = sample(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(xml_dictionary::exportXmlString(s.dictionary));
  setSizeCounters(state, s);
}

void BM_SaveXML(benchmark::State& state) {
  const Sample& s = sample(int(state.range(0)));
  // A file of its own, so the one at s.path stays as it was for the load benchmarks and the
  // children.
  const QString path = folder().filePath("save.plist");
  for (auto _ : state) benchmark::DoNotOptimize(xml_dictionary::saveXml(s.dictionary, path));
  setSizeCounters(state, s);
}

void BM_LoadXMLFile(benchmark::State& state) {
  const Sample& s = sample(int(state.range(0)));
  for (auto _ : state) {
    // New for each pass; its destruction at the end of the pass is timed too.
    plist::Dictionary d;
    benchmark::DoNotOptimize(xml_dictionary::loadXml(d, s.path));
  }
  setSizeCounters(state, s);
}

void BM_LoadXMLText(benchmark::State& state) {
  const Sample& s = sample(int(state.range(0)));
  for (auto _ : state) {
    plist::Dictionary d;
    benchmark::DoNotOptimize(xml_dictionary::loadXmlText(d, s.text));
  }
  setSizeCounters(state, s);
}

void BM_PugixmlParse(benchmark::State& state) {
  const Sample& s = sample(int(state.range(0)));
  for (auto _ : state) {
    pugi::xml_document document;
    // load_buffer parses a private copy, so the shared text is unchanged for the next pass; making
    // that copy is part of the time.
    benchmark::DoNotOptimize(document.load_buffer(s.text.data(), s.text.size()));
  }
  setSizeCounters(state, s);
}

BENCHMARK(BM_ExportXMLString)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveXML)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadXMLFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadXMLText)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlParse)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// --- Summary --------------------------------------------------------------
// Each figure comes from a fresh process, as the program's one read at start
// or write at the end: no allocator state or cache left by earlier runs.

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Finds the first line that starts with field, then lets stol skip the blanks and stop at the
// unit: "VmRSS:   5120 kB" gives 5120. Without such a line the result is 0.
long statusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::strlen(field)));
  return 0;
}

// The child: does one thing to the file and prints its time in seconds and
// the growth of resident memory (high-water mark less the start) in kB.
int measureChild(const char* how, const char* path) {
  const QString file = QString::fromLocal8Bit(path);
  // Only the save is timed; loading the dictionary is preparation. The output goes to a second
  // file, so the sample stays intact for later runs, and the memory figure is a fixed 0 to keep
  // the two-number line.
  if (std::strcmp(how, "save") == 0) {
    plist::Dictionary d;
    if (!xml_dictionary::loadXml(d, file)) return 1;
    const auto start = std::chrono::steady_clock::now();
    const bool ok = xml_dictionary::saveXml(d, file + ".saved");
    std::printf("%.6f 0\n", secondsSince(start));
    return ok ? 0 : 1;
  }
  const long before = statusKb("VmRSS:");
  const auto start = std::chrono::steady_clock::now();
  bool ok = false;
  if (std::strcmp(how, "read") == 0) {
    plist::Dictionary d;
    ok = xml_dictionary::loadXml(d, file);
  } else {
    // Opening and reading the file are inside the time, as they are for loadXml. The bytes and the
    // copy pugixml makes are both alive during the parse and count towards the peak.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return 1;
    const QByteArray bytes = f.readAll();
    pugi::xml_document document;
    ok = bool(document.load_buffer(bytes.constData(), size_t(bytes.size())));
  }
  // Taken after the dictionary or document has gone out of scope, so freeing it counts; the
  // high-water mark still holds the peak.
  const double seconds = secondsSince(start);
  std::printf("%.6f %ld\n", seconds, statusKb("VmHWM:") - before);
  return ok ? 0 : 1;
}

struct Measure {
  double seconds = -1;
  double peakBytes = -1;
};

Measure inChild(const char* how, const QString& path) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  const QByteArray file = QFile::encodeName(path);
  char self[] = "/proc/self/exe";
  char flag[] = "--measure";
  std::string howText = how;
  char* argv[] = {self, flag, howText.data(), const_cast<char*>(file.constData()), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its copy of the write end, or read() would never see the end of the pipe
  // and the loop below would wait on after the child has exited.
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    return {};
  }
  char buffer[128] = {};
  size_t got = 0;
  // A pipe may deliver the line in pieces, so it is gathered until end of file or 127 bytes; the
  // last byte stays 0 and ends the string for sscanf.
  for (ssize_t n; got < sizeof buffer - 1 && (n = read(pipeFds[0], buffer + got, sizeof buffer - 1 - got)) > 0;)
    got += size_t(n);
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  Measure m;
  long kb = 0;
  // A child that crashed, reported failure or printed fewer than two numbers counts as no
  // measurement, even if m.seconds was already filled.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || std::sscanf(buffer, "%lf %ld", &m.seconds, &kb) != 2) return {};
  m.peakBytes = double(kb) * 1024.0;
  return m;
}

// Best time of several fresh runs; the peak of the first.
Measure best(const char* how, const QString& path, int runs = 7) {
  Measure result = inChild(how, path);
  for (int i = 1; i < runs; ++i) result.seconds = std::min(result.seconds, inChild(how, path).seconds);
  return result;
}

void printSummary() {
  struct Row {
    int count;
    double fileBytes;
    Measure read, parse, save;
  };
  std::vector<Row> rows;
  for (int count : {1000, 10000}) {
    // Makes the file if a benchmark filter left this size out, since the children only open what
    // is already there.
    const Sample& s = sample(count);
    // The braces evaluate in order, so the three kinds run one after another, 7 children each: 21
    // processes for a size.
    rows.push_back({count, double(s.text.size()), best("read", s.path), best("parse", s.path), best("save", s.path)});
  }
  std::printf("\nProperty-list figures (fresh process per run, best of 7)\n");
  std::printf("%-11s %9s %8s %11s %8s %7s %11s %8s %10s %8s\n", "scorecards", "entries", "file MB", "LoadXML ms",
              "pugi ms", "ratio", "SaveXML ms", "read MB", "read/file", "pugi MB");
  for (const Row& r : rows) {
    std::printf("%-11d %9zu %8.1f %11.1f %8.1f %6.2fx %11.1f %8.1f %9.2fx %8.1f\n", r.count,
                sample(r.count).dictionary.count(), r.fileBytes / 1e6, r.read.seconds * 1e3, r.parse.seconds * 1e3,
                r.read.seconds / r.parse.seconds, r.save.seconds * 1e3, r.read.peakBytes / 1e6,
                r.read.peakBytes / r.fileBytes, r.parse.peakBytes / 1e6);
  }
  // Relies on rows[0] being 1,000 and rows[1] 10,000 scorecards; a cost that grows in step with
  // the file gives about 10x.
  std::printf("10x scorecards: LoadXML %.1fx time, SaveXML %.1fx time, pugixml %.1fx time\n",
              rows[1].read.seconds / rows[0].read.seconds, rows[1].save.seconds / rows[0].save.seconds,
              rows[1].parse.seconds / rows[0].parse.seconds);
}

}  // namespace

int main(int argc, char** argv) {
  // Comes first because the child must print just its own line, and the check for unrecognized
  // arguments below would reject --measure.
  if (argc == 4 && std::strcmp(argv[1], "--measure") == 0) return measureChild(argv[2], argv[3]);
  const bool listOnly = bench_support::listsBenchmarksOnly(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!listOnly) printSummary();
  return 0;
}
