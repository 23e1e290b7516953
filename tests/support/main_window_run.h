#pragma once
// One run of the program's main window in a test: started shown and in
// front, ended by its close (which saves) and dropped; and the clicks and
// keys that drive it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QTest>

#include "platform/list_box.h"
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

// A click on a row of one of the window's lists.
inline void clickRow(platform::ListBox* list, int row) {
  const QRect cell = list->visualRect(list->model().index(row, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

// A click on the heading of a column of a list.
inline void clickHeading(platform::ListBox* list, int column) {
  QHeaderView* header = list->horizontalHeader();
  const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

// Command+Backspace, the window's delete key, typed into `widget`.
inline void typeDeleteKey(QWidget* widget) { QTest::keyClick(widget, Qt::Key_Backspace, Qt::ControlModifier); }

}  // namespace testsupport
