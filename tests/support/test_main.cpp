#include <gtest/gtest.h>
#include <QApplication>

#include "support/recording_interaction.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // No test reaches the real update server: a check has no address unless a
  // test names its own server.
  qputenv("TEEBROOK_UPDATE_URL", QByteArray());
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Teebrook"));
  // No test may ever block on a real dialog: an unexpected one fails the test.
  testsupport::RecordingInteraction fallback(/*strict=*/true);
  platform::setInteraction(&fallback);
  return RUN_ALL_TESTS();
}
