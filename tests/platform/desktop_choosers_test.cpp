// The desktop interaction's own dialogs, driven from a timer while they run.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/interaction.h"
#include "support/resource_fork_builder.h"

namespace {

// Runs `inside` on the first modal dialog of type T once it is shown, then closes it.
template <typename T>
void whenShown(const std::function<void(T&)>& inside) {
  // Call this before the blocking call that opens the dialog: the timer fires inside the dialog's
  // own event loop. It lives on the heap because it has to outlast this function, and it deletes
  // itself once the dialog is found.
  auto* poll = new QTimer;
  poll->setInterval(20);
  QObject::connect(poll, &QTimer::timeout, [poll, inside] {
    T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    // Stopped before `inside` runs, since `inside` may spin the event loop itself, as listedNames
    // does, and another tick would then handle the same dialog twice.
    poll->stop();
    poll->deleteLater();
    inside(*dialog);
    // Rejecting ends the modal loop, which is why the choosers in these tests return no file.
    dialog->reject();
  });
  poll->start();
}

// The names the dialog lists in its folder, once it has read the folder.
QStringList listedNames(QFileDialog& dialog) {
  // The view is found by the object name it has inside Qt's own file dialog, so this works with
  // that dialog and not with a native one.
  auto* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
  if (!view) return {};
  QStringList names;
  const auto read = [&] {
    names.clear();
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row)
      names.append(view->model()->index(row, 0, root).data().toString());
    // Sorting makes the result independent of the view's order. Capitals sort before small
    // letters, so TEEBROOK comes before TeeBrook, and that before Teebrook.
    names.sort();
  };
  (void)QTest::qWaitFor(
      [&] {
        read();
        return !names.isEmpty();
      },
      5000);
  // The folder is read in the background and the wait above ends at the first name, so the rest
  // get a moment to arrive before the final reading.
  QTest::qWait(100);
  read();
  return names;
}

class DesktopChoosers : public ::testing::Test {
 protected:
  void SetUp() override {
    // The current interaction is noted before null switches to the desktop's own dialogs; TearDown
    // puts it back for later tests.
    previous_ = &platform::interaction();
    platform::setInteraction(nullptr);
    // Two of the names differ only in case, so the folder needs a file system that keeps them
    // apart.
    for (const char* name : {"Teebrook Scorecards Backup", "TEEBROOK SCORECARDS BACKUP", "TeeBrook Scorecards",
                             "Teebrook Courses Backup", "Teebrook", "notes.txt"})
      testsupport::writeBytes(dir.filePath(QLatin1String(name)), "x");
    QDir(dir.path()).mkdir(QStringLiteral("Older"));
  }
  void TearDown() override { platform::setInteraction(previous_); }

  QTemporaryDir dir;

 private:
  platform::Interaction* previous_ = nullptr;
};

TEST_F(DesktopChoosers, TheOpenFileChooserListsExactlyTheAcceptedNames) {
  platform::OpenFileRequest request;
  request.filter.name = QStringLiteral("TeeBrook Data");
  request.filter.knownNames = {QStringLiteral("Teebrook Courses Backup"), QStringLiteral("Teebrook Scorecards Backup")};
  request.acceptedNames = {QStringLiteral("Teebrook Scorecards Backup"), QStringLiteral("TeeBrook Scorecards")};
  request.initialFolder = dir.path();
  QStringList listed;
  QString folder;
  whenShown<QFileDialog>([&](QFileDialog& dialog) {
    folder = dialog.directory().absolutePath();
    listed = listedNames(dialog);
  });
  EXPECT_FALSE(platform::interaction().chooseOpenFile(request));
  EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
  // Matching ignores case, so the all-capitals file is listed too. The folder is listed whatever
  // its name, while the courses backup, known to the filter but not accepted, is left out.
  EXPECT_EQ(listed.join(u'|'),
            QStringLiteral("Older|TEEBROOK SCORECARDS BACKUP|TeeBrook Scorecards|Teebrook Scorecards Backup"));

  // Without accepted names the filter's known names are offered.
  request.acceptedNames.clear();
  whenShown<QFileDialog>([&](QFileDialog& dialog) { listed = listedNames(dialog); });
  EXPECT_FALSE(platform::interaction().chooseOpenFile(request));
  EXPECT_EQ(listed.join(u'|'),
            QStringLiteral("Older|TEEBROOK SCORECARDS BACKUP|Teebrook Courses Backup|Teebrook Scorecards Backup"));
}

TEST_F(DesktopChoosers, AMessageAfterAChooserOpensOverTheMainWindow) {
  QMainWindow main;
  main.setGeometry(300, 200, 600, 400);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  whenShown<QFileDialog>([](QFileDialog&) {});
  platform::OpenFileRequest request;
  request.initialFolder = dir.path();
  EXPECT_FALSE(platform::interaction().chooseOpenFile(request));

  QWidget* owner = nullptr;
  // The parent is noted while the box is up. showMessage is given no owner, so the main window has
  // to be found without help, and the closed chooser must not be taken for it.
  whenShown<QMessageBox>([&](QMessageBox& box) { owner = box.parentWidget(); });
  platform::showMessage(QStringLiteral("Please choose a valid file."));
  EXPECT_EQ(owner, &main);
}

}  // namespace
