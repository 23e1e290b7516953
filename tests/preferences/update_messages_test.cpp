/*
 * Runs the update check against a loopback server and checks what the user gets to see: beeps and
 * messages recorded by ui, or the notice window. The same list of server answers is used for the
 * check at start-up, which must stay silent on errors, and for the one asked for from the menu,
 * which must report them. The update address is set before each check begins; for the start-up
 * check that means before startMainWindow().
 */
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>

#include "loopback_update_server.h"
#include "preferences/version_check_socket.h"
#include "prefs_fixture.h"
#include "shell/menu_bar.h"

namespace preferences_test {
namespace {

using update_test::LoopbackUpdateServer;
using Behaviour = LoopbackUpdateServer::Behaviour;
using preferences::MacPADVersionCheckSocket;
using preferences::VersionWindow;

// Texts as ui.events records them, with "message: " in front; a beep is an entry of its own, so
// the order of the two is checked as well.
const QString kErrorMessage = QStringLiteral("message: An error occurred, version checking was not possible.");
const QString kTurnedOffMessage = QStringLiteral("message: The update check is turned off in this build.");
const QString kUpToDateMessage =
    QStringLiteral("message: The current version of Teebrook is v6.0\rNo updates are available at present.");

// One server answer with its expected outcome. The start-up test ignores `told`, but `notice`
// holds for both kinds of check.
struct ServerCase {
  const char* what;
  LoopbackUpdateServer::Canned canned;
  QStringList told;  // what a check the user asked for tells
  bool notice;
};

// The fixture sets the running version to 6.0, so 5.1 is older and 6.10 newer. A newer version
// opens the notice and records no message or beep. A redirect counts as an error like a missing
// page.
std::vector<ServerCase> serverCases() {
  const QStringList error = {QStringLiteral("beep"), kErrorMessage};
  return {
      {"up to date", {Behaviour::Answer, 200, LoopbackUpdateServer::description("6.0")}, {kUpToDateMessage}, false},
      {"older", {Behaviour::Answer, 200, LoopbackUpdateServer::description("5.1")}, {kUpToDateMessage}, false},
      {"newer", {Behaviour::Answer, 200, LoopbackUpdateServer::description("6.10")}, {}, true},
      {"no description", {Behaviour::Answer, 404, "missing"}, error, false},
      {"no version", {Behaviour::Answer, 200, "<?xml version=\"1.0\"?><plist></plist>"}, error, false},
      {"closed without an answer", {Behaviour::CloseWithoutAnswer, 200, {}}, error, false},
      {"a redirect",
       {Behaviour::Answer, 302, "", "Location: http://127.0.0.1:9/updates/teebrook.xml\r\n"},
       error,
       false},
  };
}

TEST_F(PrefsTest, TheCheckAtStartUpStaysSilentUnlessItFindsANewerVersion) {
  for (const ServerCase& c : serverCases()) {
    SCOPED_TRACE(c.what);
    LoopbackUpdateServer server(c.canned);
    ScopedUpdateAddress address(server.address());
    MainWindow& main = testsupport::startMainWindow();
    MacPADVersionCheckSocket& socket = preferences::versionSocket(main);
    EXPECT_TRUE(socket.isStartupCheck());
    // Both parts matter: the request shows that the check really went out, and the end of waiting
    // that its outcome is settled.
    QTRY_VERIFY_WITH_TIMEOUT(!server.requests().isEmpty() && !socket.isWaiting(), 10000);
    EXPECT_EQ(ui.beeps, 0);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(VersionWindow::openWindow() != nullptr, c.notice);
    if (VersionWindow* notice = VersionWindow::openWindow()) notice->close();
    // Each case needs a start-up of its own, so the main window goes before the next one begins.
    testsupport::endMainWindow();
  }

  // Without an address nothing is asked and nothing told; with the setting
  // off no check is made.
  {
    ScopedUpdateAddress address{QString()};
    MainWindow& main = testsupport::startMainWindow();
    EXPECT_FALSE(preferences::versionSocket(main).isWaiting());
    // Switched off before this main window ends, so that the start further down comes up without
    // the automatic check.
    main.records().prefs.autoVersionCheck = false;
    testsupport::endMainWindow();
  }
  // Offers a newer version, so a check made in spite of the setting would leave a request behind.
  LoopbackUpdateServer server({Behaviour::Answer, 200, LoopbackUpdateServer::description("9.0")});
  ScopedUpdateAddress address(server.address());
  testsupport::startMainWindow();
  // No signal announces that nothing happened, so a stray request gets a short time to arrive.
  QTest::qWait(200);
  EXPECT_TRUE(server.requests().isEmpty());
  EXPECT_EQ(ui.beeps, 0);
  EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(PrefsTest, ACheckTheUserAsksForReportsEveryResult) {
  ScopedUpdateAddress address{QString()};
  MainWindow& main = start();
  ASSERT_TRUE(ui.events.isEmpty());  // the start-up check had no address
  MacPADVersionCheckSocket& socket = preferences::versionSocket(main);
  QSignalSpy finished(&socket, &MacPADVersionCheckSocket::finished);

  // No address at all: answered at once.
  ASSERT_TRUE(shell::Menu::instance().dispatch(shell::Command::CheckForUpdates) == false);
  // Both entries are there without waiting, because no request is sent.
  EXPECT_EQ(ui.events, QStringList({QStringLiteral("beep"), kTurnedOffMessage}));
  EXPECT_FALSE(socket.isStartupCheck());

  for (const ServerCase& c : serverCases()) {
    SCOPED_TRACE(c.what);
    LoopbackUpdateServer server(c.canned);
    address.set(server.address());
    // Drops what the previous check left, so the comparison below sees this case alone.
    ui.events.clear();
    finished.clear();
    front(&main);
    shell::Menu::instance().dispatch(shell::Command::CheckForUpdates);
    // The wait runs the event loop, which the server in this same thread also needs to answer.
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(ui.events, c.told);
    EXPECT_EQ(VersionWindow::openWindow() != nullptr, c.notice);
    // A notice left open would make the next case seem to have opened one.
    if (VersionWindow* notice = VersionWindow::openWindow()) notice->close();
  }
}

TEST_F(PrefsTest, CheckNowReportsTheResultAndLeavesThePreferencesAsTheyAre) {
  ScopedUpdateAddress address{QString()};
  MainWindow& main = start();
  main.records().prefs.autoVersionCheck = false;
  PreferencesWindow& p = openPrefs(Pane::Settings);
  // Ticked in the window but never confirmed with Okay, so the window and the records now
  // disagree.
  setTicked(p.versionCheckCheck(), true);
  QTest::mouseClick(p.checkNowButton(), Qt::LeftButton);
  EXPECT_EQ(ui.events, QStringList({QStringLiteral("beep"), kTurnedOffMessage}));

  LoopbackUpdateServer server({Behaviour::Answer, 200, LoopbackUpdateServer::description("6.0")});
  address.set(server.address());
  ui.events.clear();
  QSignalSpy finished(&preferences::versionSocket(main), &MacPADVersionCheckSocket::finished);
  QTest::mouseClick(p.checkNowButton(), Qt::LeftButton);
  ASSERT_TRUE(finished.wait(10000));
  EXPECT_EQ(ui.events, QStringList({kUpToDateMessage}));
  // The check neither closes the window nor stores or resets the pending tick.
  EXPECT_EQ(PreferencesWindow::openWindow(), &p);
  EXPECT_TRUE(p.versionCheckCheck()->isChecked());
  EXPECT_FALSE(main.records().prefs.autoVersionCheck);
}

}  // namespace
}  // namespace preferences_test
