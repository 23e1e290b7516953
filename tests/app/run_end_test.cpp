// How a run begins and ends beside other runs and the session: one running
// copy per Preferences folder, and the signals that end a program save the
// work as the close does.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>
#include <cstdio>

#include "app/run_lock.h"
#include "app/session_end.h"
#include "app/start_up.h"
#include "course_editor/course_editor_window.h"
#include "platform/resources_folder.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "shell/menu_bar.h"
#include "store/data_files.h"
#include "store/program_records.h"
#include "support/main_window_run.h"
#include "support/recording_interaction.h"
#include "support/temp_preferences.h"

namespace {

const char* const kChildRole = "TEEBROOK_TEST_CHILD";
const QByteArray kReady = "CHILD-READY";
const QString kChanged = QStringLiteral("Played while the session ended");
const QString kTypedInEditor = QStringLiteral("Typed in the open editor");

void announceReady() {
  std::printf("\n%s\n", kReady.constData());
  std::fflush(stdout);
}

// The program run by the tests below in a process of their own, on the
// Preferences folder they give it; skipped in an ordinary test run.
TEST(ChildRun, OfTheProgram) {
  const QByteArray role = qgetenv(kChildRole);
  if (role.isEmpty()) GTEST_SKIP() << "run by the tests of this file in a process of its own";
  if (role == "hold-lock") {
    app::RunLock lock;
    if (!lock.acquire()) _exit(2);
    announceReady();
    for (;;) pause();
  }
  platform::setResourcesFolder(QStringLiteral(TEEBROOK_RESOURCES_DIR));
  // A change in the store, then, when asked, an editor left open with a
  // change of its own.
  QTimer::singleShot(0, [role] {
    shell::MainWindow& w = shell::MainWindow::instance();
    w.records().scorecards.addRow(kChanged);
    w.filterRounds();
    if (role == "editor-open") {
      shell::Menu::instance().dispatch(shell::Command::NewCourse);
      auto* editor = qobject_cast<course_editor::CourseEditor*>(QApplication::activeModalWidget());
      if (!editor) _exit(3);
      editor->courseNameText_->setText(kTypedInEditor);
    }
    announceReady();
  });
  store::ProgramRecords records;
  const int status = app::runTeebrook(*qApp, records);
  std::fflush(stdout);
  _exit(status);
}

// Starts this test program as the child run of `role` on `folder`; true once
// it is ready.
bool startChild(QProcess& child, const char* role, const QString& folder) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromLatin1(kChildRole), QString::fromLatin1(role));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ChildRun.OfTheProgram")});
  QByteArray out;
  while (!out.contains(kReady)) {
    if (!child.waitForReadyRead(30000)) return false;
    out += child.readAllStandardOutput();
  }
  return true;
}

QByteArray contentsOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct EndingCase {
  const char* what;
  int signal;
  bool editorOpen;
};

void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.what; }

class EndingSignal : public ::testing::TestWithParam<EndingCase> {};

// The signal saves what the close saves, with no question, and the program
// ends normally; an open editor's changes are given up, as its Cancel would.
TEST_P(EndingSignal, SavesTheWorkAsTheCloseDoes) {
  const EndingCase& c = GetParam();
  testsupport::TempPreferences prefs;
  QProcess child;
  ASSERT_TRUE(startChild(child, c.editorOpen ? "editor-open" : "run", prefs.folder()));
  ASSERT_EQ(::kill(pid_t(child.processId()), c.signal), 0);
  ASSERT_TRUE(child.waitForFinished(60000));
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();

  EXPECT_TRUE(contentsOf(prefs.path(data_files::kScorecardsFile)).contains(kChanged.toUtf8()));
  EXPECT_TRUE(prefs.exists(data_files::kCoursesFile));
  EXPECT_TRUE(prefs.exists(QStringLiteral("com.veldstone.teebrook-preferences.plist")));
  EXPECT_FALSE(contentsOf(prefs.path(data_files::kCoursesFile)).contains(kTypedInEditor.toUtf8()));
  EXPECT_FALSE(prefs.exists(app::kRunLockFile)) << "the lock is given back";
}

INSTANTIATE_TEST_SUITE_P(Cases, EndingSignal,
                         ::testing::Values(EndingCase{"SIGTERM", SIGTERM, false}, EndingCase{"SIGHUP", SIGHUP, false},
                                           EndingCase{"SIGINT", SIGINT, false},
                                           EndingCase{"SIGTERM_with_an_editor_open", SIGTERM, true}),
                         [](const auto& info) { return std::string(info.param.what); });

// The session manager's request to save: the files are saved as the close
// saves them, nothing is shown or asked, not even when a save fails, and the
// program runs on.
TEST(SessionSave, SavesWithoutAQuestionAndRunsOn) {
  testsupport::TempPreferences prefs;
  testsupport::RecordingInteraction ui(/*strict=*/true);
  shell::installApplicationHandlers();
  app::registerWindowServices();
  shell::MainWindow& w = testsupport::startMainWindow();
  w.records().scorecards.addRow(kChanged);
  EXPECT_TRUE(app::saveForSession());
  EXPECT_TRUE(contentsOf(prefs.path(data_files::kScorecardsFile)).contains(kChanged.toUtf8()));
  EXPECT_TRUE(w.isVisible());

  // A folder in place of the courses file: that save fails.
  ASSERT_TRUE(QFile::remove(prefs.path(data_files::kCoursesFile)));
  ASSERT_TRUE(QDir().mkdir(prefs.path(data_files::kCoursesFile)));
  EXPECT_FALSE(app::saveForSession());
  EXPECT_TRUE(ui.messages.isEmpty());
  EXPECT_TRUE(ui.questions.isEmpty());
  ASSERT_TRUE(QDir().rmdir(prefs.path(data_files::kCoursesFile)));
  testsupport::endMainWindow();
}

// A second start on a folder whose lock a running copy holds says so and
// ends, reading and writing no data file; once that copy is killed, its
// lock is taken over.
TEST(RunLock, OneRunningCopyPerFolderAndAStaleLockIsTakenOver) {
  testsupport::TempPreferences prefs;
  testsupport::RecordingInteraction ui;
  // A file the start would keep aside and the close rewrite.
  const QByteArray damaged =
      "<plist version=\"1.0\"><dict><key>NumberOfScorecards</key><integer>0</integer>"
      "<key>CourseText-1</key><string>A</string></dict></plist>\n";
  prefs.write(data_files::kScorecardsFile, damaged);

  QProcess holder;
  ASSERT_TRUE(startChild(holder, "hold-lock", prefs.folder()));
  const QStringList before = QDir(prefs.folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  {
    // A run that did start is ended at once, so the test fails rather than waits.
    QObject guard;
    QTimer::singleShot(0, &guard, [] {
      if (shell::MainWindow::exists()) shell::MainWindow::instance().close();
    });
    store::ProgramRecords records;
    EXPECT_EQ(app::runTeebrook(*qApp, records), 1);
  }
  EXPECT_EQ(ui.messages, QStringList{QStringLiteral("Teebrook is already running.")});
  EXPECT_FALSE(shell::MainWindow::exists());
  EXPECT_EQ(QDir(prefs.folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name), before);
  EXPECT_EQ(prefs.read(data_files::kScorecardsFile), damaged);

  holder.kill();  // SIGKILL: the lock file stays behind
  ASSERT_TRUE(holder.waitForFinished(30000));
  ASSERT_TRUE(prefs.exists(app::kRunLockFile));
  app::RunLock lock;
  EXPECT_TRUE(lock.acquire());
}

}  // namespace
