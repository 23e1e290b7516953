#include "app/session_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include "platform/interaction.h"
#include "shell/main_window.h"
#include "store/xml_preferences.h"

namespace app {
namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

int signalPipe[2] = {-1, -1};
bool ended = false;

void onEndingSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
  errno = saved;
}

// Nothing waits for a person: messages go to the standard error, questions
// take their cancel answer.
class UnattendedInteraction : public platform::SilentInteraction {
 public:
  void message(const QString& text) override { std::fprintf(stderr, "Teebrook: %s\n", text.toLocal8Bit().constData()); }
};

}  // namespace

bool saveForSession() {
  if (!shell::MainWindow::exists()) return false;
  platform::Interaction& previous = platform::interaction();
  UnattendedInteraction unattended;
  platform::setInteraction(&unattended);
  bool saved = false;
  {
    xml_preferences::HeldSaveFailures failures;
    saved = shell::MainWindow::instance().saveEverything();
    if (!failures.files().isEmpty()) platform::showMessage(xml_preferences::saveFailuresText(failures.files()));
  }
  platform::setInteraction(&previous);
  return saved;
}

void endSession() {
  if (ended) return;
  ended = true;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isVisible()) dialog->reject();
  saveForSession();
  // Not quit(): that would close the main window, and so save, once more.
  QCoreApplication::exit(0);
}

void installSessionEnd(QApplication& application) {
  ended = false;
  if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &application);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
    char bytes[16];
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    endSession();
  });
  struct sigaction action {};
  action.sa_handler = onEndingSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : kEndingSignals) ::sigaction(signal, &action, nullptr);
  QObject::connect(&application, &QGuiApplication::commitDataRequest, &application,
                   [](QSessionManager&) { saveForSession(); });
}

}  // namespace app
