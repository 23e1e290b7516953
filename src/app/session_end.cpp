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
#include "shell/save_messages.h"

namespace app {
namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

int signalPipe[2] = {-1, -1};
// While the start is under way the end of the session, and the session
// manager's request to save, wait for it.
bool starting = false;
bool saveAskedWhileStarting = false;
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

UnattendedInteraction& unattended() {
  static UnattendedInteraction interaction;
  return interaction;
}

void finishSession() {
  saveForSession();
  // Not quit(): that would close the main window, and so save, once more.
  QCoreApplication::exit(0);
}

}  // namespace

bool saveForSession() {
  if (starting) {
    saveAskedWhileStarting = true;
    return false;
  }
  if (!shell::MainWindow::exists()) return false;
  shell::MainWindow& window = shell::MainWindow::instance();
  // The close saves everything; the request waits for it.
  if (window.closing()) return false;
  platform::Interaction& previous = platform::interaction();
  platform::setInteraction(&unattended());
  const store::SaveOutcome outcome = window.saveEverything();
  shell::tellSavesOutcome(outcome);
  platform::setInteraction(&previous);
  return outcome.saved();
}

void endSession() {
  if (ended) return;
  ended = true;
  // From here on nothing waits for a person; the windows open over the main
  // window are given up as their Cancel would.
  platform::setInteraction(&unattended());
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isVisible()) dialog->reject();
  if (starting) return;
  if (shell::MainWindow::exists() && shell::MainWindow::instance().closing()) {
    shell::MainWindow::instance().endWithTheClose();
    return;
  }
  finishSession();
}

void installSessionEnd(QApplication& application) {
  ended = false;
  starting = true;
  saveAskedWhileStarting = false;
  QObject::connect(&application, &QGuiApplication::commitDataRequest, &application,
                   [](QSessionManager&) { saveForSession(); });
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
}

void startFinished() {
  starting = false;
  if (ended) {
    // The event loop is not running yet: the end waits for it.
    QMetaObject::invokeMethod(qApp, finishSession, Qt::QueuedConnection);
  } else if (saveAskedWhileStarting) {
    saveAskedWhileStarting = false;
    saveForSession();
  }
}

}  // namespace app
