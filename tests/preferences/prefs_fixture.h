#pragma once
// A main window with the preferences, list view options and update check
// plugged in, no proxy and a known running version.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QNetworkProxy>
#include <QTest>

#include "platform/update_address.h"
#include "preferences/list_view_options_window.h"
#include "preferences/preferences_services.h"
#include "preferences/prefs_window.h"
#include "preferences/version_window.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "store/records.h"
#include "support/main_window_run.h"
#include "support/recording_interaction.h"
#include "support/temp_preferences.h"

namespace preferences_test {

using preferences::ListViewOptionsWindow;
using preferences::Pane;
using preferences::PreferencesWindow;
using shell::MainWindow;

inline MainWindow& w() { return MainWindow::instance(); }
// The preferences window as the main window's commands open it.
inline PreferencesWindow& openPrefs(Pane pane) { return PreferencesWindow::open(pane, preferences::prefsLinks(w())); }

// Points the update check at an address for one test.
class ScopedUpdateAddress {
 public:
  explicit ScopedUpdateAddress(const QString& address) : previous_(qgetenv(platform::kUpdateAddressVariable)) {
    set(address);
  }
  ~ScopedUpdateAddress() { qputenv(platform::kUpdateAddressVariable, previous_); }
  void set(const QString& address) { qputenv(platform::kUpdateAddressVariable, address.toUtf8()); }

 private:
  QByteArray previous_;
};

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::installApplicationHandlers();
    preferences::registerPreferences();
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    previousVersion_ = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("6.0"));
  }
  void TearDown() override {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && (!MainWindow::exists() || top != &MainWindow::instance())) top->close();
    testsupport::endMainWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::setApplicationVersion(previousVersion_);
  }

  MainWindow& start() {
    MainWindow& w = testsupport::startMainWindow();
    w.records().courses.removeAllRows();
    w.records().scorecards.removeAllRows();
    w.sortCourseListAlphabetically();
    return w;
  }

  // A window in front as the user's click would leave it.
  static void front(QWidget* window) {
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }

  // Ticks or clears a box with the space bar, as a user who looked at it first.
  static void setTicked(QAbstractButton* box, bool ticked) {
    if (box->isChecked() != ticked) QTest::keyClick(box, Qt::Key_Space);
  }

  // A scorecard of 18 holes of `strokes` each.
  static void addRound(const QString& course, int strokes, bool partRound = false) {
    namespace sc = records::scorecard;
    w().records().scorecards.addRow(course);
    const int row = w().records().scorecards.lastIndex();
    w().records().scorecards.setCell(row, sc::Player, QStringLiteral("Pat"));
    w().records().scorecards.setCell(row, sc::Handicap, QStringLiteral("10"));
    for (int h = 1; h <= records::kHoles; ++h)
      w().records().scorecards.setCell(row, sc::score(h), QString::number(strokes));
    if (partRound) w().records().scorecards.setCell(row, sc::PartRound, QStringLiteral("partround"));
  }

  testsupport::TempPreferences prefsFolder;
  testsupport::RecordingInteraction ui;

 private:
  QString previousVersion_;
};

}  // namespace preferences_test
