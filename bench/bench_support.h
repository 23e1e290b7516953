#pragma once
// What every benchmark program shares: a silent interaction layer and the
// start of a Qt application around the benchmark run.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QStringList>
#include <optional>

#include "platform/interaction.h"

namespace benchsupport {

// Beeps and messages go nowhere; questions take their cancel answer.
class SilentInteraction : public platform::Interaction {
 public:
  void beep() override {}
  void message(const QString&) override {}
  int ask(const QString&, const QStringList&, int, int cancel) override { return cancel; }
  std::optional<QString> chooseFolder(const platform::FolderRequest&) override { return std::nullopt; }
  std::optional<QString> chooseOpenFile(const platform::OpenFileRequest&) override { return std::nullopt; }
};

// Runs the registered benchmarks inside an Application (QGuiApplication or
// QApplication) on the offscreen platform unless another is named.
template <class Application>
int runBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application application(argc, argv);
  SilentInteraction silent;
  platform::setInteraction(&silent);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  platform::setInteraction(nullptr);
  return 0;
}

}  // namespace benchsupport
