// Pictures of the preferences panes, the list view options and the update
// notice for looking at, written into the folder TEEBROOK_SCREENSHOT_DIR
// names (tools/screenshots.sh sets it).
#include <QDir>
#include <QPixmap>
#include <QSignalSpy>

#include "preferences/loopback_update_server.h"
#include "preferences/prefs_fixture.h"
#include "preferences/version_check_socket.h"

namespace prefstest {
namespace {

using PrefsScreenshots = PrefsTest;

TEST_F(PrefsScreenshots, ThreePanesListViewOptionsAndUpdateNotice) {
  const QString folder = qEnvironmentVariable("TEEBROOK_SCREENSHOT_DIR");
  ASSERT_FALSE(folder.isEmpty()) << "TEEBROOK_SCREENSHOT_DIR names no folder";
  QDir().mkpath(folder);
  auto save = [&](QWidget* window, const char* file) {
    QTest::qWait(100);
    EXPECT_TRUE(window->grab().save(QDir(folder).filePath(QLatin1String(file))));
  };
  mainwin& main = start();
  main.records().prefs.pDefaultPlayerName = QStringLiteral("Pat Golfer");
  main.records().prefs.pTeeShotDefault = 4;
  main.records().prefs.pGIRDefault = 0;
  main.records().prefs.pCountPartialRounds = true;
  const struct {
    Pane pane;
    const char* file;
  } panes[] = {
      {Pane::About, "prefs-about.png"}, {Pane::Settings, "prefs-settings.png"}, {Pane::Defaults, "prefs-defaults.png"}};
  for (const auto& shot : panes) save(&wPrefs::open(shot.pane, preferences::prefsLinks(main)), shot.file);
  wPrefs::openWindow()->close();

  main.records().prefs.pColumnTournament = 6;
  main.records().prefs.pColumnOut = 5;
  mainwin::services().showListViewOptions(main);
  save(wListViewOptions::openWindow(), "list-view-options.png");
  wListViewOptions::openWindow()->close();

  updatetest::LoopbackUpdateServer server(
      {updatetest::LoopbackUpdateServer::Behaviour::Answer, 200,
       updatetest::LoopbackUpdateServer::description("6.1", "https://www.veldstone.com/teebrook/")});
  ScopedUpdateAddress address(server.address());
  QSignalSpy finished(&preferences::versionSocket(main), &preferences::MacPADVersionCheckSocket::Finished);
  preferences::checkForUpdates(main, false);
  ASSERT_TRUE(finished.wait(10000));
  ASSERT_NE(preferences::versionwindow::openWindow(), nullptr);
  save(preferences::versionwindow::openWindow(), "update-notice.png");
}

}  // namespace
}  // namespace prefstest
