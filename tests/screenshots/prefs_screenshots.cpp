// Pictures of the preferences panes, the list view options and the update
// notice for looking at, written into the folder TEEBROOK_SCREENSHOT_DIR
// names (tools/screenshots.sh sets it).
#include <QDir>
#include <QPixmap>
#include <QSignalSpy>

#include "preferences/loopback_update_server.h"
#include "preferences/prefs_fixture.h"
#include "preferences/version_check_socket.h"

namespace preferences_test {
namespace {

using PrefsScreenshots = PrefsTest;

TEST_F(PrefsScreenshots, ThreePanesListViewOptionsAndUpdateNotice) {
  const QString folder = qEnvironmentVariable("TEEBROOK_SCREENSHOT_DIR");
  ASSERT_FALSE(folder.isEmpty()) << "TEEBROOK_SCREENSHOT_DIR names no folder";
  QDir().mkpath(folder);
  // Runs the event loop for 100 ms so that pending layout and paint events are handled before the
  // grab. The window pointer must not be null.
  auto save = [&](QWidget* window, const char* file) {
    QTest::qWait(100);
    EXPECT_TRUE(window->grab().save(QDir(folder).filePath(QLatin1String(file))));
  };
  MainWindow& main = start();
  // These values go into the records before the first pane is opened, as do the column positions
  // further down before the list view options are shown.
  main.records().prefs.defaultPlayerName = QStringLiteral("Pat Golfer");
  main.records().prefs.teeShotDefault = 4;
  main.records().prefs.girDefault = 0;
  main.records().prefs.countPartialRounds = true;
  const struct {
    Pane pane;
    const char* file;
  } panes[] = {
      {Pane::About, "prefs-about.png"}, {Pane::Settings, "prefs-settings.png"}, {Pane::Defaults, "prefs-defaults.png"}};
  for (const auto& shot : panes) save(&PreferencesWindow::open(shot.pane, preferences::prefsLinks(main)), shot.file);
  PreferencesWindow::openWindow()->close();

  main.records().prefs.columnTournament = 6;
  main.records().prefs.columnOut = 5;
  MainWindow::services().showListViewOptions(main);
  save(ListViewOptionsWindow::openWindow(), "list-view-options.png");
  ListViewOptionsWindow::openWindow()->close();

  // A local server answers the check with status 200 and a description of version 6.1, so the
  // picture does not depend on a remote host. Being declared before the address object, it also
  // outlives it.
  update_test::LoopbackUpdateServer server(
      {update_test::LoopbackUpdateServer::Behaviour::Answer, 200,
       update_test::LoopbackUpdateServer::description("6.1", "https://www.veldstone.com/teebrook/")});
  ScopedUpdateAddress address(server.address());
  // The spy has to exist before the check starts, or an early signal would be missed. Its wait()
  // gives up after 10 seconds, which ends the test.
  QSignalSpy finished(&preferences::versionSocket(main), &preferences::MacPADVersionCheckSocket::finished);
  preferences::checkForUpdates(main, false);
  ASSERT_TRUE(finished.wait(10000));
  // The signal says that the check is over, not that a notice came up, so the pointer is tested
  // before save() uses it.
  ASSERT_NE(preferences::VersionWindow::openWindow(), nullptr);
  save(preferences::VersionWindow::openWindow(), "update-notice.png");
}

}  // namespace
}  // namespace preferences_test
