// The run lock as a start finds it: whatever stands in its place, the start
// takes it or refuses it at once, never waiting on it, and of two starts at
// the same instant exactly one takes it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTimer>
#include <array>
#include <cstring>
#include <functional>
#include <latch>
#include <optional>
#include <thread>

#include "app/run_lock.h"
#include "app/start_up.h"
#include "shell/main_window.h"
#include "store/program_records.h"
#include "support/recording_interaction.h"
#include "support/temp_preferences.h"

namespace {

// A start that waits on the lock ends the test program rather than hangs it.
class HangGuard {
 public:
  HangGuard() { ::alarm(30); }
  ~HangGuard() { ::alarm(0); }
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;
};

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// The kind of what stands at `path` itself (S_IFREG, S_IFIFO...); 0 when nothing does.
mode_t kindAt(const QString& path) {
  struct stat st {};
  return ::lstat(encoded(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

void makeOld(const QString& path) {
  const timespec anHourAgo{::time(nullptr) - 3600, 0};
  const timespec times[2] = {anHourAgo, anHourAgo};
  ASSERT_EQ(::utimensat(AT_FDCWD, encoded(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

struct LockState {
  const char* what;
  // Puts the state in place of the lock at `path`, in the folder `folder`.
  std::function<void(const QString& path, const QString& folder)> make;
  // Something not a file, kept aside under a name of its own.
  bool keptAside = false;
};

void PrintTo(const LockState& s, std::ostream* os) { *os << s.what; }

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// A socket bound at `path`; its descriptor is closed, the socket file stays.
void bindSocket(const QString& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = encoded(path);
  ASSERT_LT(size_t(name.size()), sizeof address.sun_path);
  std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
  EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

const LockState kStates[] = {
    {"missing", [](const QString&, const QString&) {}},
    {"a_FIFO", [](const QString& path, const QString&) { ASSERT_EQ(::mkfifo(encoded(path).constData(), 0600), 0); },
     true},
    {"an_empty_old_file",
     [](const QString& path, const QString&) {
       writeFile(path, {});
       makeOld(path);
     }},
    // What a power cut between making the lock and writing it leaves, or a
    // copy that ended at once.
    {"an_empty_fresh_file", [](const QString& path, const QString&) { writeFile(path, {}); }},
    {"an_old_file_of_other_contents",
     [](const QString& path, const QString&) {
       writeFile(path, QByteArray("\x01\x02not a lock\n\xff", 15));
       makeOld(path);
     }},
    {"the_lock_of_a_copy_no_longer_running",
     [](const QString& path, const QString&) {
       writeFile(path, "99999999\nTeebrook\n" + QSysInfo::machineHostName().toUtf8() + '\n');
     }},
    {"a_folder",
     [](const QString& path, const QString&) {
       ASSERT_TRUE(QDir().mkdir(path));
       writeFile(path + QStringLiteral("/inside"), "kept");
     },
     true},
    {"a_link_to_a_folder",
     [](const QString& path, const QString& folder) {
       ASSERT_TRUE(QDir().mkdir(folder + QStringLiteral("/elsewhere")));
       ASSERT_EQ(::symlink("elsewhere", encoded(path).constData()), 0);
     },
     true},
    {"a_link_to_nothing",
     [](const QString& path, const QString&) { ASSERT_EQ(::symlink("gone/gone", encoded(path).constData()), 0); },
     true},
    {"a_socket", [](const QString& path, const QString&) { bindSocket(path); }, true},
};

class RunLockState : public ::testing::TestWithParam<LockState> {};

// The lock is taken at once; anything not a file in its place is kept aside
// as it was, and the lock is a file of its own.
TEST_P(RunLockState, IsTakenAtOnce) {
  const LockState& s = GetParam();
  testsupport::TempPreferences prefs;
  const QString path = prefs.path(app::kRunLockFile);
  s.make(path, prefs.folder());
  const mode_t before = kindAt(path);
  {
    const HangGuard guard;
    app::RunLock lock;
    ASSERT_TRUE(lock.acquire());
    EXPECT_EQ(kindAt(path), mode_t(S_IFREG));
    EXPECT_TRUE(prefs.read(app::kRunLockFile).startsWith(QByteArray::number(qint64(::getpid())) + '\n'));
    if (s.keptAside) {
      ASSERT_TRUE(lock.keptAside().startsWith(path + QStringLiteral(".unreadable-"))) << lock.keptAside().toStdString();
      EXPECT_EQ(kindAt(lock.keptAside()), before);
    } else {
      EXPECT_EQ(lock.keptAside(), QString());
    }
    // Another start meanwhile is refused, and leaves the lock as it is.
    app::RunLock second;
    EXPECT_FALSE(second.acquire());
    EXPECT_EQ(kindAt(path), mode_t(S_IFREG));
  }
  EXPECT_EQ(kindAt(path), mode_t(0)) << "the lock is given back";
  if (std::strcmp(s.what, "a_folder") == 0) {
    const QStringList kept = QDir(prefs.folder()).entryList({app::kRunLockFile + QStringLiteral(".unreadable-*")});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(prefs.read(kept[0] + QStringLiteral("/inside")), "kept");
  }
  if (std::strcmp(s.what, "a_link_to_a_folder") == 0) {
    EXPECT_EQ(kindAt(prefs.path(QStringLiteral("elsewhere"))), mode_t(S_IFDIR));
  }
}

INSTANTIATE_TEST_SUITE_P(States, RunLockState, ::testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.what); });

class RunLockRace : public ::testing::TestWithParam<LockState> {};

// Two starts at the same instant, from each state: exactly one takes the
// lock, pair after pair.
TEST_P(RunLockRace, GivesExactlyOneHolder) {
  const LockState& s = GetParam();
  testsupport::TempPreferences prefs;
  const QString path = prefs.path(app::kRunLockFile);
  const HangGuard guard;
  for (int pair = 0; pair < 25; ++pair) {
    if (std::strcmp(s.what, "a_link_to_a_folder") == 0)
      QDir(prefs.path(QStringLiteral("elsewhere"))).removeRecursively();
    s.make(path, prefs.folder());
    std::array<std::optional<app::RunLock>, 2> locks;
    std::array<bool, 2> taken{};
    std::latch ready(2);
    std::array<std::thread, 2> starts;
    for (size_t i = 0; i < starts.size(); ++i)
      starts[i] = std::thread([&, i] {
        locks[i].emplace();
        ready.arrive_and_wait();
        taken[i] = locks[i]->acquire();
      });
    for (std::thread& start : starts) start.join();
    ASSERT_EQ(int(taken[0]) + int(taken[1]), 1) << "pair " << pair;
    for (std::optional<app::RunLock>& lock : locks) lock.reset();
    ASSERT_EQ(kindAt(path), mode_t(0)) << "pair " << pair;
  }
}

INSTANTIATE_TEST_SUITE_P(States, RunLockRace, ::testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.what); });

// The start says what it kept aside and opens its window.
TEST(RunLockStart, TellsWhatWasKeptAsideAndOpensTheWindow) {
  testsupport::TempPreferences prefs;
  testsupport::RecordingInteraction ui;
  const QString path = prefs.path(app::kRunLockFile);
  ASSERT_EQ(::mkfifo(encoded(path).constData(), 0600), 0);
  const HangGuard guard;
  bool windowOpened = false;
  {
    QObject watch;
    QTimer::singleShot(0, &watch, [&windowOpened] {
      windowOpened = shell::MainWindow::exists() && shell::MainWindow::instance().isVisible();
      if (shell::MainWindow::exists()) shell::MainWindow::instance().close();
    });
    store::ProgramRecords records;
    EXPECT_EQ(app::runTeebrook(*qApp, records), 0);
  }
  EXPECT_TRUE(windowOpened);
  const QStringList kept =
      QDir(prefs.folder())
          .entryList({app::kRunLockFile + QStringLiteral(".unreadable-*")}, QDir::System | QDir::Hidden);
  ASSERT_EQ(kept.size(), 1);
  ASSERT_FALSE(ui.messages.isEmpty());
  EXPECT_EQ(ui.messages[0], QStringLiteral("The Teebrook lock file was not a file. It was kept as \u201C") +
                                prefs.path(kept[0]) + QStringLiteral("\u201D."));
  EXPECT_EQ(kindAt(prefs.path(kept[0])), mode_t(S_IFIFO));
  EXPECT_EQ(kindAt(path), mode_t(0));
}

}  // namespace
