#pragma once
// A main window run with the legacy services plugged in, in a fresh
// Preferences folder, its messages and choosers answered by the test.
#include <gtest/gtest.h>

#include <QTest>

#include "legacy/legacy_services.h"
#include "shell/main_window.h"
#include "shell/menu_bar.h"
#include "store/xml_preferences.h"
#include "support/main_window_run.h"
#include "support/recording_interaction.h"
#include "support/temp_preferences.h"

namespace legacy_test {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    legacy::registerLegacyServices();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&testsupport::startMainWindow()));
    ui.events.clear();
  }
  void TearDown() override { testsupport::endMainWindow(); }
  shell::MainWindow& window() const { return shell::MainWindow::instance(); }
  // A menu command, given to the window in front.
  static void command(shell::Command command) { shell::Menu::instance().dispatch(command); }

  testsupport::TempPreferences prefs;
  testsupport::RecordingInteraction ui;
};

}  // namespace legacy_test
