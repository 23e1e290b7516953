// How a run begins and ends beside other runs and the session: one running
// copy per Preferences folder, and the signals that end a program save the
// work as the close does.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <optional>

#include "app/run_lock.h"
#include "app/session_end.h"
#include "app/start_up.h"
#include "course_editor/course_editor_window.h"
#include "platform/interaction.h"
#include "platform/resources_folder.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "shell/menu_bar.h"
#include "store/data_files.h"
#include "store/file_replacement.h"
#include "store/program_records.h"
#include "support/main_window_run.h"
#include "support/recording_interaction.h"
#include "support/temp_preferences.h"

namespace {

const char* const kChildRole = "TEEBROOK_TEST_CHILD";
// A part of the message the child is to stop at; it answers every other.
const char* const kAwaitedMessage = "TEEBROOK_TEST_AWAIT";
// Set when the child saves the scorecards once, as a manual backup would,
// before it is ready.
const char* const kSaveFirst = "TEEBROOK_TEST_SAVE_FIRST";
const QByteArray kReady = "CHILD-READY";
const QByteArray kAtMessage = "CHILD-AT-MESSAGE";
const QString kChanged = QStringLiteral("Played while the session ended");
const QString kTypedInEditor = QStringLiteral("Typed in the open editor");

void announce(const QByteArray& line) {
  std::printf("\n%s\n", line.constData());
  std::fflush(stdout);
}

void announceReady() { announce(kReady); }

// In the child: says once when a message box holding `awaited` is on
// screen, and answers any other box.
void watchMessageBoxes(QTimer& watch, const QString& awaited) {
  QObject::connect(&watch, &QTimer::timeout, [awaited, announced = false]() mutable {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(top);
      if (!box || !box->isVisible()) continue;
      if (!box->text().contains(awaited)) {
        box->accept();
      } else if (!announced) {
        announced = true;
        announce(kAtMessage);
      }
    }
  });
  watch.start(10);
}

// In the child, once the start is over: a change in the store, then, when
// asked, an editor left open with a change of its own, or a line on the
// standard input that closes the main window.
void prepareRun(const QByteArray& role) {
  if (QApplication::activeModalWidget()) {
    QTimer::singleShot(10, [role] { prepareRun(role); });
    return;
  }
  shell::MainWindow& w = shell::MainWindow::instance();
  w.records().scorecards.addRow(kChanged);
  w.filterRounds();
  if (qEnvironmentVariableIsSet(kSaveFirst) && !data_files::saveRounds(w.records().scorecards, w.records().filesSeen))
    _exit(4);
  if (role == "editor-open") {
    shell::Menu::instance().dispatch(shell::Command::NewCourse);
    auto* editor = qobject_cast<course_editor::CourseEditor*>(QApplication::activeModalWidget());
    if (!editor) _exit(3);
    editor->courseNameField()->setText(kTypedInEditor);
  }
  if (role == "close") {
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(input, &QSocketNotifier::activated, input, [input] {
      input->setEnabled(false);
      shell::MainWindow::instance().close();
    });
  }
  announceReady();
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
  QTimer watch;
  if (qEnvironmentVariableIsSet(kAwaitedMessage)) {
    // Real message boxes, each with an event loop of its own.
    platform::setInteraction(nullptr);
    watchMessageBoxes(watch, qEnvironmentVariable(kAwaitedMessage));
  }
  if (role != "start") QTimer::singleShot(0, [role] { prepareRun(role); });
  store::ProgramRecords records;
  const int status = app::runTeebrook(*qApp, records);
  std::fflush(stdout);
  _exit(status);
}

// Waits until the child has said `line`; false when it does not.
bool waitForLine(QProcess& child, const QByteArray& line) {
  QByteArray out;
  while (!out.contains(line)) {
    if (!child.waitForReadyRead(30000)) return false;
    out += child.readAllStandardOutput();
  }
  return true;
}

// Starts this test program as the child run of `role` on `folder`, stopping
// at the message holding `awaited` when one is given; true once it is
// ready.
bool startChild(QProcess& child, const char* role, const QString& folder, const QString& awaited = {},
                bool saveFirst = false) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromLatin1(kChildRole), QString::fromLatin1(role));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  if (!awaited.isEmpty()) env.insert(QString::fromLatin1(kAwaitedMessage), awaited);
  if (saveFirst) env.insert(QString::fromLatin1(kSaveFirst), QStringLiteral("1"));
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ChildRun.OfTheProgram")});
  return waitForLine(child, qstrcmp(role, "start") == 0 ? kAtMessage : kReady);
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

QByteArray coursesFile(const char* name) {
  return QByteArray(
             "<plist version=\"1.0\"><dict><key>NumberOfCourses</key><integer>1</integer>"
             "<key>CourseName-1</key><string>") +
         name + "</string></dict></plist>\n";
}

QByteArray scorecardsFile(const char* course) {
  return QByteArray(
             "<plist version=\"1.0\"><dict><key>NumberOfScorecards</key><integer>1</integer>"
             "<key>CourseText-1</key><string>") +
         course + "</string></dict></plist>\n";
}

const QString kPreferencesFile = QStringLiteral("com.veldstone.teebrook-preferences.plist");

struct SaveMessageCase {
  const char* what;
  // A part of the message the signal comes during.
  const char* message;
  // What another program does to the files while the program runs.
  std::function<void(const testsupport::TempPreferences&)> change;
  // The current files it replaces: their backups stay as they were.
  bool coursesReplaced = false;
  bool scorecardsReplaced = false;
  // The run starts from the scorecards backup and saves once before the close.
  bool fromBackupAndSavedFirst = false;
};

void PrintTo(const SaveMessageCase& c, std::ostream* os) { *os << c.what; }

class SignalDuringTheClose : public ::testing::TestWithParam<SaveMessageCase> {};

// A signal while a message of the close's save is on screen waits for that
// save; the program then quits without saving again, so each automatic
// backup holds the file that was current before the close.
TEST_P(SignalDuringTheClose, WaitsForTheSaveAndQuitsWithoutAnother) {
  const SaveMessageCase& c = GetParam();
  testsupport::TempPreferences prefs;
  prefs.write(data_files::kCoursesFile, coursesFile("Before"));
  prefs.write(data_files::kCoursesBackupFile, coursesFile("Backup before"));
  if (!c.fromBackupAndSavedFirst) prefs.write(data_files::kScorecardsFile, scorecardsFile("Before"));
  prefs.write(data_files::kScorecardsBackupFile, scorecardsFile("Backup before"));

  QProcess child;
  ASSERT_TRUE(startChild(child, "close", prefs.folder(), QString::fromUtf8(c.message), c.fromBackupAndSavedFirst));
  const QByteArray courses = prefs.read(data_files::kCoursesFile);
  const QByteArray coursesBackup = prefs.read(data_files::kCoursesBackupFile);
  const QByteArray scorecards = prefs.read(data_files::kScorecardsFile);
  const QByteArray scorecardsBackup = prefs.read(data_files::kScorecardsBackupFile);
  ASSERT_FALSE(scorecards.isEmpty());
  c.change(prefs);
  child.write("close\n");
  ASSERT_TRUE(waitForLine(child, kAtMessage)) << child.readAllStandardError().toStdString();
  ASSERT_EQ(::kill(pid_t(child.processId()), SIGTERM), 0);
  ASSERT_TRUE(child.waitForFinished(60000));
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();

  EXPECT_EQ(prefs.read(data_files::kCoursesBackupFile), c.coursesReplaced ? coursesBackup : courses);
  EXPECT_EQ(prefs.read(data_files::kScorecardsBackupFile), c.scorecardsReplaced ? scorecardsBackup : scorecards);
  EXPECT_TRUE(prefs.read(data_files::kScorecardsFile).contains(kChanged.toUtf8()));
  EXPECT_FALSE(prefs.exists(data_files::kScorecardsFile + QStringLiteral(".new")));
  EXPECT_FALSE(prefs.exists(app::kRunLockFile));
}

// A folder where the new courses file would be made: its save fails.
void blockTheNewCoursesFile(const testsupport::TempPreferences& prefs) {
  ASSERT_TRUE(QDir().mkpath(prefs.path(data_files::kCoursesFile + QStringLiteral(".new/inside"))));
}

INSTANTIATE_TEST_SUITE_P(
    Messages, SignalDuringTheClose,
    ::testing::Values(
        SaveMessageCase{"scorecards_file_changed", "scorecards file was changed by another program",
                        [](const auto& p) { p.write(data_files::kScorecardsFile, scorecardsFile("Theirs")); }, false,
                        true},
        SaveMessageCase{"courses_file_changed", "courses file was changed by another program",
                        [](const auto& p) { p.write(data_files::kCoursesFile, coursesFile("Theirs")); }, true, false},
        SaveMessageCase{"scorecards_backup_changed", "scorecards automatic backup file was changed",
                        [](const auto& p) { p.write(data_files::kScorecardsBackupFile, scorecardsFile("Theirs")); },
                        false, false, true},
        SaveMessageCase{"preferences_unreadable", "An error occurred when reading or creating the Settings file.",
                        [](const auto& p) { p.write(kPreferencesFile, "<plist><dict><key>Show"); }},
        SaveMessageCase{"preferences_entry_of_the_wrong_kind", "This Key does not match the assigned Type!",
                        [](const auto& p) {
                          p.write(kPreferencesFile,
                                  "<plist version=\"1.0\"><dict><key>ShowConfirms</key><string>yes</string>"
                                  "</dict></plist>\n");
                        }},
        SaveMessageCase{"a_file_not_written", "This file could not be written:", blockTheNewCoursesFile, true},
        SaveMessageCase{"the_question_after_it", "Teebrook could not save all of your data.", blockTheNewCoursesFile,
                        true}),
    [](const auto& info) { return std::string(info.param.what); });

// A signal while the start's message is on screen ends the program once the
// start is over, saving as the close does: the lock is given back and the
// damaged file is kept aside once, not at every start.
TEST(SignalDuringTheStart, IsActedOnOnceTheStartIsOver) {
  testsupport::TempPreferences prefs;
  // More records than its count: read with repairs, so kept aside.
  const QByteArray damaged =
      "<plist version=\"1.0\"><dict><key>NumberOfScorecards</key><integer>0</integer>"
      "<key>CourseText-1</key><string>Kept</string></dict></plist>\n";
  prefs.write(data_files::kScorecardsFile, damaged);
  QProcess child;
  ASSERT_TRUE(startChild(child, "start", prefs.folder(), QStringLiteral("was damaged")));
  ASSERT_EQ(::kill(pid_t(child.processId()), SIGTERM), 0);
  ASSERT_TRUE(child.waitForFinished(60000));
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
  EXPECT_FALSE(prefs.exists(app::kRunLockFile));
  const QByteArray saved = prefs.read(data_files::kScorecardsFile);
  EXPECT_NE(saved, damaged);
  EXPECT_TRUE(saved.contains("Kept"));
  EXPECT_EQ(data_files::keptAsideFiles(data_files::kScorecardsFile).size(), 1);

  // The next start finds a sound file.
  QProcess next;
  ASSERT_TRUE(startChild(next, "run", prefs.folder()));
  ASSERT_EQ(::kill(pid_t(next.processId()), SIGTERM), 0);
  ASSERT_TRUE(next.waitForFinished(60000));
  EXPECT_EQ(data_files::keptAsideFiles(data_files::kScorecardsFile).size(), 1);
}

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

  // A folder where the new courses file would be made: that save fails.
  const QString blocking = prefs.path(data_files::kCoursesFile + QStringLiteral(".new"));
  ASSERT_TRUE(QDir().mkpath(blocking + QStringLiteral("/inside")));
  EXPECT_FALSE(app::saveForSession());
  EXPECT_TRUE(ui.messages.isEmpty());
  EXPECT_TRUE(ui.questions.isEmpty());
  ASSERT_TRUE(QDir(blocking).removeRecursively());
  testsupport::endMainWindow();
}

// The session manager's request to save while another save is under way
// is not taken for a save.
TEST(SessionSave, DuringAnotherSaveIsNoSave) {
  testsupport::TempPreferences prefs;
  testsupport::RecordingInteraction ui;
  shell::installApplicationHandlers();
  app::registerWindowServices();
  testsupport::startMainWindow();
  static std::optional<bool> savedDuringTheSave;
  savedDuringTheSave.reset();
  files::setStepHook([](const char*) {
    if (!savedDuringTheSave) savedDuringTheSave = app::saveForSession();
  });
  EXPECT_TRUE(app::saveForSession());
  files::setStepHook(nullptr);
  EXPECT_EQ(savedDuringTheSave, std::optional<bool>(false));
  testsupport::endMainWindow();
}

// The session manager's request to save while the close's message is on
// screen saves nothing: the close's save stands for it, and the backup
// holds the file from before the close.
TEST(SessionSave, DuringTheCloseLeavesTheSaveToTheClose) {
  testsupport::TempPreferences prefs;
  prefs.write(data_files::kCoursesFile, coursesFile("Before"));
  prefs.write(data_files::kScorecardsFile, scorecardsFile("Before"));
  struct AskingToSave : testsupport::RecordingInteraction {
    std::optional<bool> savedDuringTheMessage;
    void message(const QString& text) override {
      RecordingInteraction::message(text);
      if (text.contains(QStringLiteral("was changed by another program")))
        savedDuringTheMessage = app::saveForSession();
    }
  } ui;
  shell::installApplicationHandlers();
  app::registerWindowServices();
  shell::MainWindow& w = testsupport::startMainWindow();
  prefs.write(data_files::kScorecardsFile, scorecardsFile("Theirs"));
  EXPECT_TRUE(w.close());
  EXPECT_EQ(ui.savedDuringTheMessage, std::optional<bool>(false));
  EXPECT_EQ(prefs.read(data_files::kCoursesBackupFile), coursesFile("Before"));
  EXPECT_FALSE(prefs.exists(data_files::kScorecardsFile + QStringLiteral(".new")));
  shell::MainWindow::destroyInstance();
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
