// Windows opened over the main window: where they are placed, which window
// is active once they close, and the program's keys from a notice.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "platform/interaction.h"
#include "platform/window_placement.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "support/main_window_run.h"
#include "support/recording_interaction.h"
#include "support/temp_preferences.h"
#include "support/window_closing.h"

using shell::MainWindow;

namespace {

class WindowKeepingTest : public ::testing::Test {
 protected:
  void SetUp() override { shell::installApplicationHandlers(); }
  void TearDown() override { testsupport::endMainWindow(); }

  // The main window as a first run leaves it: at the top of the screen.
  MainWindow& startAtTop() {
    MainWindow& w = testsupport::startMainWindow();
    w.move(available().topLeft());
    return w;
  }

  static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

  static void expectWhollyOnScreen(const QWidget& window) {
    EXPECT_TRUE(available().contains(window.frameGeometry()))
        << "frame " << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
        << window.frameGeometry().width() << "x" << window.frameGeometry().height();
  }

  static void expectCentredOver(const QWidget& window, const QWidget& owner) {
    EXPECT_LE(std::abs(window.frameGeometry().center().x() - owner.frameGeometry().center().x()), 1);
  }

  testsupport::TempPreferences prefsFolder;
  testsupport::RecordingInteraction ui;
};

// A dialog taller than the room above the main window's centre, and one
// that grows after it is shown, as the scorecard editor does.
TEST_F(WindowKeepingTest, DialogsOpenOverTheMainWindowWithTheirWholeFrameOnTheScreen) {
  MainWindow& w = startAtTop();
  QDialog dialog(&w);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setFixedSize(400, available().height() - 80);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  expectWhollyOnScreen(dialog);
  expectCentredOver(dialog, w);

  dialog.move(dialog.x(), available().bottom() - 300);
  dialog.setFixedSize(400, 500);
  expectWhollyOnScreen(dialog);
  dialog.setFixedSize(400, available().height() - 40);
  expectWhollyOnScreen(dialog);
  dialog.close();
}

// A window of its own kind (not a dialog) is placed over the main window too.
TEST_F(WindowKeepingTest, DocumentWindowsOpenOverTheMainWindow) {
  MainWindow& w = startAtTop();
  w.move(available().left() + 200, available().top() + 100);
  QWidget notice(&w, Qt::Window);
  notice.setFixedSize(360, 100);
  notice.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&notice));
  expectWhollyOnScreen(notice);
  expectCentredOver(notice, w);
  EXPECT_TRUE(w.frameGeometry().contains(notice.frameGeometry().center()));
}

// Closed by its own button or by the window manager, a window hands the
// activation back to the one it was opened over, dialogs over dialogs too.
TEST_F(WindowKeepingTest, TheWindowUnderneathIsActiveAgainAfterAClose) {
  MainWindow& w = startAtTop();
  const std::function<void(QDialog&)> ways[] = {
      [](QDialog& d) { d.reject(); },
      [](QDialog& d) { testsupport::closeAsWindowManager(&d); },
  };
  for (const auto& close : ways) {
    QDialog outer(&w);
    outer.setObjectName(QStringLiteral("outer"));
    outer.setWindowModality(Qt::ApplicationModal);
    outer.show();
    QApplication::setActiveWindow(&outer);
    QDialog inner(&outer);
    inner.setWindowModality(Qt::ApplicationModal);
    inner.show();
    QApplication::setActiveWindow(&inner);
    close(inner);
    testsupport::expectActiveAfterClosing(&outer);
    close(outer);
    testsupport::expectActiveAfterClosing(&w);
    testsupport::expectMainWindowTakesCommands(w);
  }
}

// The desktop message box belongs to the window in front, or to the main
// window while nothing is active, never to a window just closed.
TEST_F(WindowKeepingTest, MessageBoxesOpenOverTheWindowTheyBelongTo) {
  MainWindow& w = startAtTop();
  w.move(available().left() + 150, available().top() + 60);
  platform::setInteraction(nullptr);
  QDialog editor(&w);
  editor.setWindowModality(Qt::ApplicationModal);
  editor.setFixedSize(500, 300);

  struct Seen {
    QWidget* parent = nullptr;
    QRect frame;
  };
  auto showMessage = [] {
    Seen seen;
    QTimer::singleShot(0, [&seen] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      seen = {box->parentWidget(), box->frameGeometry()};
      box->accept();
    });
    platform::showMessage(QStringLiteral("Note"));
    return seen;
  };

  editor.show();
  QApplication::setActiveWindow(&editor);
  Seen over = showMessage();
  EXPECT_EQ(over.parent, &editor);
  EXPECT_TRUE(editor.frameGeometry().contains(over.frame.center()));
  {
    SCOPED_TRACE("over the editor");
    testsupport::expectActiveAfterClosing(&editor);
  }
  editor.close();

  QApplication::setActiveWindow(nullptr);
  over = showMessage();
  EXPECT_EQ(over.parent, &w);
  EXPECT_TRUE(w.frameGeometry().contains(over.frame.center()));
  EXPECT_TRUE(available().contains(over.frame));
  testsupport::expectActiveAfterClosing(&w);
}

// The menu keys reach the main window from a notice in front; Ctrl+W closes
// the notice, not the main window.
TEST_F(WindowKeepingTest, TheProgramsKeysWorkFromANotice) {
  MainWindow& w = startAtTop();
  auto* notice = new QWidget(&w, Qt::Window);
  notice->setAttribute(Qt::WA_DeleteOnClose);
  notice->show();
  QApplication::setActiveWindow(notice);
  ASSERT_EQ(QApplication::activeWindow(), notice);
  const int before = w.records().scorecards.rowCount();
  QTest::keyClick(notice->windowHandle(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(w.records().scorecards.rowCount(), before + 1);

  QPointer<QWidget> closing = notice;
  QTest::keyClick(notice->windowHandle(), Qt::Key_W, Qt::ControlModifier);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(closing.isNull());
  EXPECT_TRUE(w.isVisible());
  testsupport::expectActiveAfterClosing(&w);
}

// A window shown without an owner that deletes itself as it closes, as
// the editors do, leaves the keyboard with the main window.
TEST_F(WindowKeepingTest, AWindowWithoutAnOwnerThatDeletesItselfLeavesTheKeyboardWithTheMainWindow) {
  MainWindow& w = startAtTop();
  class SelfDeletingDialog : public QDialog {
   public:
    void done(int result) override {
      QDialog::done(result);
      deleteLater();
    }
  };
  for (const bool modal : {true, false}) {
    SCOPED_TRACE(modal ? "modal" : "modeless");
    QPointer<QDialog> dialog = new SelfDeletingDialog;
    if (modal) dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    QApplication::setActiveWindow(dialog);
    ASSERT_EQ(QApplication::activeWindow(), dialog.data());
    dialog->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    testsupport::expectActiveAfterClosing(&w);
  }
}

}  // namespace
