#pragma once
// What the update-check tests share: no proxy, a known running version, and
// the notice window closed and gone after each test.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QNetworkProxy>
#include <QSignalSpy>

#include "loopback_update_server.h"
#include "preferences/version_check_socket.h"
#include "preferences/version_window.h"
#include "support/recording_interaction.h"

namespace update_test {

using preferences::MacPADVersionCheckSocket;
using preferences::VersionWindow;
using Behaviour = LoopbackUpdateServer::Behaviour;

inline void closeNotice() {
  if (VersionWindow* notice = VersionWindow::openWindow()) notice->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class UpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    previousVersion_ = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("6.0"));
  }
  void TearDown() override {
    closeNotice();
    QCoreApplication::setApplicationVersion(previousVersion_);
  }

  // The result of one check of `address`; -1 when none came within the time.
  static int resultOf(MacPADVersionCheckSocket& socket, const QString& address, bool startup = false,
                      int waitMs = 10000) {
    QSignalSpy finished(&socket, &MacPADVersionCheckSocket::finished);
    socket.checkVersion(address, startup);
    if (finished.isEmpty() && !finished.wait(waitMs)) return -1;
    EXPECT_EQ(finished.size(), 1);
    return finished.first().first().toInt();
  }

  testsupport::RecordingInteraction ui;

 private:
  QString previousVersion_;
};

}  // namespace update_test
