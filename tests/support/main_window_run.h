#pragma once
// One run of the program's main window in a test: started shown and in
// front, ended by its close (which saves) and dropped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/resources_folder.h"
#include "shell/main_window.h"

namespace testsupport {

inline shell::MainWindow& startMainWindow() {
  platform::setResourcesFolder(QStringLiteral(TEEBROOK_RESOURCES_DIR));
  shell::MainWindow& w = shell::MainWindow::instance();
  w.show();
  // The offscreen window system activates nothing by itself.
  QApplication::setActiveWindow(&w);
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
  return w;
}

inline void endMainWindow() {
  if (!shell::MainWindow::exists()) return;
  shell::MainWindow::instance().close();
  shell::MainWindow::destroyInstance();
}

}  // namespace testsupport
