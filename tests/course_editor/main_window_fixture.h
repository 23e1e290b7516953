/*
 * Starts the real main window with empty course and scorecard tables, and lets tests fill the
 * store directly and then work the window by clicks. Rows added here go to the store alone, so a
 * test sorts or filters the lists before it relies on what they show. A modal confirmation blocks
 * the command that opens it, so its answer is arranged beforehand and given from a timer.
 */
#pragma once
// A main window with chosen courses and scorecards, for the course editor
// and delete tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "course_editor/course_editor_services.h"
#include "course_editor/course_editor_window.h"
#include "course_editor/delete_confirmations.h"
#include "shell/main_window.h"
#include "store/records.h"
#include "support/main_window_run.h"
#include "support/recording_interaction.h"
#include "support/temp_preferences.h"
#include "support/window_closing.h"

namespace course_test {

class MainWindowFixture : public ::testing::Test {
 protected:
  // A derived fixture calls this before it adds its own rows, because both tables are emptied
  // here.
  void SetUp() override {
    course_editor::registerCourseEditor();
    shell::MainWindow& w = testsupport::startMainWindow();
    w.records().courses.removeAllRows();
    w.records().scorecards.removeAllRows();
  }

  // The window system here activates nothing by itself, not even the main
  // window after a dialog closed.
  void activateMainWindow() { QApplication::setActiveWindow(&w()); }

  // The order matters: the editor is closed and the pending deletes are carried out while the main
  // window still exists, and only then is that window ended.
  void TearDown() override {
    if (course_editor::CourseEditor::exists()) course_editor::CourseEditor::instance().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    testsupport::endMainWindow();
  }

  shell::MainWindow& w() { return shell::MainWindow::instance(); }

  // Returns the row at the time of adding; sorting the list afterwards can move the course to
  // another one.
  int addCourse(const QString& name, const QString& par = QStringLiteral("4")) {
    w().records().courses.addRow(name);
    const int row = w().records().courses.lastIndex();
    for (int h = 1; h <= 18; ++h) {
      w().records().courses.setCell(row, records::course::par(h), par);
      w().records().courses.setCell(row, records::course::length(h), QStringLiteral("350"));
      w().records().courses.setCell(row, records::course::strokeIndex(h), QString::number(h));
      w().records().courses.setCell(row, records::course::holeName(h), QStringLiteral("%1 %2").arg(name).arg(h));
    }
    return row;
  }

  void addRound(const QString& course, const QString& player) {
    w().records().scorecards.addRow(course);
    w().records().scorecards.setCell(w().records().scorecards.lastIndex(), records::scorecard::Player, player);
  }

  QStringList storedPlayers() {
    QStringList players;
    for (int r = 0; r < w().records().scorecards.rowCount(); ++r)
      players << w().records().scorecards.cell(r, records::scorecard::Player);
    return players;
  }
  QStringList courseNames() {
    QStringList names;
    for (int r = 0; r < w().records().courses.rowCount(); ++r)
      names << w().records().courses.cell(r, records::course::Name);
    return names;
  }

  // Chooses a course (-1 for "All Rounds") with a click in the lists.
  void chooseCourse(int row) {
    if (row < 0)
      testsupport::clickRow(w().allRoundsList(), 0);
    else
      testsupport::clickRow(w().courseList(), row);
  }

  // The row of the visible list showing the scorecard of `player`.
  int visibleRowOf(const QString& player) {
    for (int r = 0; r < w().visibleRounds().rowCount(); ++r) {
      // Visible rows are filtered, so the player has to be looked up through the store row. A
      // negative result means there is none to read.
      const int store = w().storeRowOfVisibleRow(r);
      if (store >= 0 && w().records().scorecards.cell(store, records::scorecard::Player) == player) return r;
    }
    return -1;
  }

  void chooseRound(const QString& player) {
    const int row = visibleRowOf(player);
    // A failed ASSERT leaves only this helper. The calling test goes on with whatever was selected
    // before.
    ASSERT_GE(row, 0) << player.toStdString();
    testsupport::clickRow(w().scorecardList(), row);
  }

  // Answers the confirmation that the next command shows modally, once it
  // is up; `answered` and `question` then hold its title and question.
  void answerConfirmation(std::function<void(course_editor::DeleteConfirmation&)> answer) {
    answered.clear();
    question.clear();
    // The function refers to itself through a weak pointer, since a strong one would form a cycle
    // and never be freed. `pending_` and the waiting timers own it.
    auto attempt = std::make_shared<std::function<void(int)>>();
    std::weak_ptr<int> alive = alive_;
    *attempt = [this, alive, answer, weak = std::weak_ptr<std::function<void(int)>>(attempt)](int triesLeft) {
      // A timer can fire after its test has ended. Nothing of the fixture may be touched then, and
      // `alive_` is gone by that time.
      if (alive.expired()) return;
      auto* dialog = qobject_cast<course_editor::DeleteConfirmation*>(QApplication::activeModalWidget());
      if (dialog && dialog->isVisible()) {
        answered = dialog->windowTitle();
        question = dialog->questionLabel()->text();
        answer(*dialog);
      } else if (triesLeft > 0) {
        if (auto next = weak.lock()) QTimer::singleShot(10, [next, triesLeft] { (*next)(triesLeft - 1); });
      }
    };
    pending_ = attempt;
    // The first try runs once events are handled again, normally inside the dialog's own loop.
    // With 100 retries 10 ms apart it gives up after about a second.
    QTimer::singleShot(0, [attempt] { (*attempt)(100); });
  }

  // Constructed before SetUp runs and destroyed after TearDown, so it is there for the whole life
  // of the window.
  testsupport::TempPreferences prefsFolder;
  testsupport::RecordingInteraction ui;
  QString answered;
  QString question;

 private:
  // Only its lifetime is used, never its value.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::shared_ptr<std::function<void(int)>> pending_;
};

}  // namespace course_test
