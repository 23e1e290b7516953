// What the program tells the window system about itself.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/start_up.h"

// With a display name of its own, Qt's window system plugins add " — " and
// that name to every window title that does not end with it.
TEST(ApplicationIdentity, LeavesWindowTitlesAsTheWindowsSetThem) {
  app::setApplicationIdentity();
  EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Teebrook"));
  EXPECT_FALSE(QCoreApplication::applicationVersion().isEmpty());
  // Message boxes are titled with the display name, which follows the name.
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Teebrook"));
  QCoreApplication::setApplicationName(QStringLiteral("Renamed"));
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Renamed"));
  QCoreApplication::setApplicationName(QStringLiteral("Teebrook"));
}
