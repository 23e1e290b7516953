/*
 * Supplies what the editor tests share: small courses, scorecard rows built from lists of cells,
 * and helpers that open and operate the editor. A test calls start first, then addCourse and
 * addRound, and hands the row from addRound to open. open can return null, so tests check its
 * result before use. TearDown cancels an editor that is still open before it ends the main window.
 */
#pragma once
// A main window with courses and scorecards of the test's own, and the
// scorecard editor opened on one of them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "platform/bevel_button.h"
#include "scorecard_editor/scorecard_editor.h"
#include "shell/main_window.h"
#include "store/records.h"
#include "support/main_window_run.h"
#include "support/recording_interaction.h"
#include "support/temp_preferences.h"
#include "support/window_closing.h"

namespace scorecard_editor {
// Failure messages name a comment.
inline void PrintTo(CommentKey key, std::ostream* out) {
  // Indexed by the numeric value of the part, so the order here must match the order of the
  // CommentKey::Part enumerators.
  static const char* const parts[] = {"hole ", "first nine", "last nine", "round"};
  *out << parts[int(key.part())];
  if (key.part() == CommentKey::Part::Hole) *out << key.holeNumber();
}
}  // namespace scorecard_editor

namespace editor_test {

using scorecard_editor::CommentKey;
using scorecard_editor::ScorecardEditor;
using shell::MainWindow;
namespace cr = records::course;
namespace sc = records::scorecard;

struct TestCourse {
  QString name;
  QStringList pars;  // per hole from hole 1; shorter lists leave holes empty
  QStringList lengths;
  QStringList indexes;
  // "9" marks a nine-hole course; eighteenHoles leaves it empty.
  QString nineHoleFlag;
};

inline QStringList repeated(const QString& text, int count) {
  QStringList list;
  for (int i = 0; i < count; ++i) list.append(text);
  return list;
}

inline QStringList numbered(int from, int to) {
  QStringList list;
  for (int i = from; i <= to; ++i) list.append(QString::number(i));
  return list;
}

// Par 4 on every hole, 400 long, indexes 1-18 in hole order.
inline TestCourse eighteenHoles(const QString& name) {
  return {name, repeated(QStringLiteral("4"), 18), repeated(QStringLiteral("400"), 18), numbered(1, 18), QString()};
}

// Nine holes of par 3, each 150 long, which add up to par 27 and a length of 1350.
inline TestCourse nineHoles(const QString& name) {
  return {name, repeated(QStringLiteral("3"), 9), repeated(QStringLiteral("150"), 9), numbered(1, 9),
          QStringLiteral("9")};
}

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override { scorecard_editor::registerScorecardEditor(); }

  void TearDown() override {
    // The editor goes before the main window it was opened from. Cancel is used so that a test
    // that stopped half-way stores nothing.
    if (ScorecardEditor* editor = ScorecardEditor::openEditor()) editor->cancelButton()->click();
    testsupport::endMainWindow();
  }

  // A main window without the example data of a first run.
  MainWindow& start() {
    MainWindow& w = testsupport::startMainWindow();
    w.records().courses.removeAllRows();
    w.records().scorecards.removeAllRows();
    w.records().selectedCourse = -1;
    w.sortCourseListAlphabetically();
    return w;
  }

  static void addCourse(MainWindow& w, const TestCourse& course) {
    w.records().courses.addRow(course.name);
    const int row = w.records().courses.lastIndex();
    for (int h = 1; h <= 18; ++h) {
      // value() gives an empty string past the end of a list, so holes 10 to 18 of a nine-hole
      // course get empty cells.
      w.records().courses.setCell(row, cr::par(h), course.pars.value(h - 1));
      w.records().courses.setCell(row, cr::length(h), course.lengths.value(h - 1));
      w.records().courses.setCell(row, cr::strokeIndex(h), course.indexes.value(h - 1));
    }
    w.records().courses.setCell(row, cr::NineHole, course.nineHoleFlag);
    w.sortCourseListAlphabetically();
  }

  // A scorecard of the given cells (missing ones empty); returns its store row.
  static int addRound(MainWindow& w, const QStringList& cells) {
    w.records().scorecards.addRow(cells.value(0));
    const int row = w.records().scorecards.lastIndex();
    // Starts at 1 because addRow has already been given cell 0.
    for (int c = 1; c < records::kScorecardCells; ++c) w.records().scorecards.setCell(row, c, cells.value(c));
    // Runs after the cells are set, because open looks for the row among the visible rounds.
    w.filterRounds();
    return row;
  }

  static QStringList roundOn(const QString& course) {
    QStringList cells(records::kScorecardCells);
    cells[sc::Course] = course;
    cells[sc::Date] = QStringLiteral("2008-06-15");
    cells[sc::Player] = QStringLiteral("Ann");
    return cells;
  }

  static QStringList storedCells(MainWindow& w, int row) {
    QStringList cells;
    for (int c = 0; c < records::kScorecardCells; ++c) cells.append(w.records().scorecards.cell(row, c));
    return cells;
  }

  // Opens the editor on a store row the way the main window does.
  static ScorecardEditor* open(MainWindow& w, int storeRow) {
    // A round's place in the visible list can differ from its place in the table, and selectedRow
    // counts in the list. The loop therefore looks for the visible row that stands for storeRow.
    for (int visible = 0; visible < w.visibleRounds().rowCount(); ++visible) {
      if (w.storeRowOfVisibleRow(visible) == storeRow) {
        w.records().selectedRow = visible;
        QTest::mouseClick(w.editScorecardButton(), Qt::LeftButton);
        return ScorecardEditor::openEditor();
      }
    }
    ADD_FAILURE() << "store row " << storeRow << " is not listed";
    return nullptr;
  }

  static void chooseCourse(ScorecardEditor& e, const QString& name) {
    const int entry = e.courseMenu()->findText(name);
    // A failed ASSERT leaves this helper but not the calling test, which goes on with the course
    // unchanged.
    ASSERT_GE(entry, 0) << name.toStdString();
    e.courseMenu()->setCurrentIndex(entry);
  }

  static void type(QLineEdit* field, const QString& text) {
    // The old text is removed and the new typed key by key because, unlike setText, key presses
    // pass through the field's validator and emit textEdited.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
  }

  static void activate(QWidget* window) {
    window->activateWindow();
    // The outcome of the wait that follows is dropped, so a window that does not become active
    // shows up in the tests' own focus checks.
    QApplication::setActiveWindow(window);
    (void)QTest::qWaitForWindowActive(window);
  }

  // A control's position in the editor's content area.
  static QPoint at(const ScorecardEditor& e, const QWidget* control) { return control->mapTo(&e, QPoint(0, 0)); }
  // A control named in a failure message by its place.
  static std::string placeOf(const ScorecardEditor& e, const QWidget* control) {
    const QPoint p = at(e, control);
    return "control at " + std::to_string(p.x()) + "," + std::to_string(p.y());
  }

  // gtest builds a new fixture for each test, so this and ui are in place before SetUp runs and
  // last until after TearDown.
  testsupport::TempPreferences prefsFolder;
  testsupport::RecordingInteraction ui;
};

}  // namespace editor_test
