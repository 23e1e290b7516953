#pragma once
// Closing a window the way a window manager does, and checking that the
// main window is usable afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "shell/main_window.h"

namespace testsupport {

// The window system asks the window to close: its close box or Alt+F4.
inline void closeAsWindowManager(QWidget* window) {
  ASSERT_NE(window->windowHandle(), nullptr);
  window->windowHandle()->close();
}

// After a window closed, the window underneath is the active one again on
// its own, as a window manager leaves it: nothing here activates it.
inline void expectActiveAfterClosing(QWidget* expected) {
  (void)QTest::qWaitFor([expected] { return QApplication::activeWindow() == expected; }, 1000);
  EXPECT_EQ(QApplication::activeWindow(), expected)
      << "active: "
      << (QApplication::activeWindow() ? qPrintable(QApplication::activeWindow()->windowTitle()) : "none");
}

// Nothing modal is left in front of the main window, and a command key
// typed into it reaches its command (Ctrl+N adds a scorecard).
inline void expectMainWindowTakesCommands(shell::MainWindow& w) {
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // The keyboard comes back once the closed window's hide is through.
  (void)QTest::qWaitFor([&w] { return QApplication::activeWindow() == &w; }, 1000);
  QApplication::setActiveWindow(&w);
  const int before = w.records().scorecards.rowCount();
  QTest::keyClick(w.windowHandle(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(w.records().scorecards.rowCount(), before + 1) << "the main window did not take Ctrl+N";
}

}  // namespace testsupport
