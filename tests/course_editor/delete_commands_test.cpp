// Deleting scorecards and courses from the main window, with and without
// the confirmation.
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "course_editor/record_deletion.h"
#include "main_window_fixture.h"
#include "shell/menu_bar.h"

using course_editor::DeleteConfirmation;

namespace {

// The ways a user can leave the confirmation. Two of them mean yes and the other four must leave
// the records alone; the tests print the position in this list to show which answer failed.
enum class Answer { ClickYes, PressReturn, ClickNo, PressEscape, Close, CloseBox };

// The keys go to the dialog itself and not to one of its buttons, so they test what Return and
// Escape do in the window as a whole. close() and the close box are separate cases, because one is
// a call in the program and the other comes from the window manager.
void give(DeleteConfirmation& dialog, Answer answer) {
  switch (answer) {
    case Answer::ClickYes: QTest::mouseClick(dialog.yesButton(), Qt::LeftButton); break;
    case Answer::PressReturn: QTest::keyClick(&dialog, Qt::Key_Return); break;
    case Answer::ClickNo: QTest::mouseClick(dialog.noButton(), Qt::LeftButton); break;
    case Answer::PressEscape: QTest::keyClick(&dialog, Qt::Key_Escape); break;
    case Answer::Close: dialog.close(); break;
    case Answer::CloseBox: testsupport::closeAsWindowManager(&dialog); break;
  }
}

bool deletes(Answer answer) { return answer == Answer::ClickYes || answer == Answer::PressReturn; }

// Once sorted, the courses are Alder 0, Birch 1 and Cedar 2. The scorecards keep the order they
// were added in: Ann 0, Bob 1, Cy 2 and Di 3. Alder has two of them that are not adjacent, Cedar
// has none, and Di's names no course, which gives the tests their edge cases.
class DeleteTest : public course_test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    addCourse(QStringLiteral("Cedar"));
    addCourse(QStringLiteral("Alder"));
    addCourse(QStringLiteral("Birch"));
    addRound(QStringLiteral("Alder"), QStringLiteral("Ann"));
    addRound(QStringLiteral("Birch"), QStringLiteral("Bob"));
    addRound(QStringLiteral("Alder"), QStringLiteral("Cy"));
    addRound(QString(), QStringLiteral("Di"));
    w().sortCourseListAlphabetically();
    // The tests choose courses by row number, so a wrong order must stop them here rather than let
    // them delete some other course.
    ASSERT_EQ(courseNames(), QStringList({QStringLiteral("Alder"), QStringLiteral("Birch"), QStringLiteral("Cedar")}));
  }

  const QStringList allPlayers = {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy"),
                                  QStringLiteral("Di")};
};

}  // namespace

TEST_F(DeleteTest, ScorecardUnderACourseFilterRemovesTheStoreRowBehindTheVisibleRow) {
  w().records().prefs.showConfirms = false;
  chooseCourse(0);  // Alder: Ann and Cy
  // Under the Alder filter Cy is visible row 1 but store row 2. Using the visible row on the store
  // would delete Bob instead.
  chooseRound(QStringLiteral("Cy"));
  w().deleteScorecardButton()->click();
  EXPECT_EQ(storedPlayers(), QStringList({QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Di")}));
  ASSERT_EQ(w().visibleRounds().rowCount(), 1);
  // Cy's row is gone and only Ann is left in the visible list, so the selection has to be row 0.
  EXPECT_EQ(w().records().selectedRow, 0);
  EXPECT_EQ(ui.beeps, 0);

  // A selection that names no row deletes nothing.
  w().records().selectedRow = 7;
  course_editor::deleteRound(w());
  EXPECT_EQ(w().records().scorecards.rowCount(), 3);
}

TEST_F(DeleteTest, ScorecardConfirmationDeletesOnlyOnYes) {
  w().records().prefs.showConfirms = true;
  for (Answer answer :
       {Answer::ClickNo, Answer::PressEscape, Answer::Close, Answer::CloseBox, Answer::ClickYes, Answer::PressReturn}) {
    SCOPED_TRACE(int(answer));
    // "All Rounds" is chosen on each pass, so that Bob is in the visible list whatever the pass
    // before left selected.
    chooseCourse(-1);
    chooseRound(QStringLiteral("Bob"));
    const QStringList before = storedPlayers();
    // This has to come before the click. The dialog is answered while the click is still being
    // handled, and the title is read as soon as the click returns.
    answerConfirmation([answer](DeleteConfirmation& d) { give(d, answer); });
    w().deleteScorecardButton()->click();
    EXPECT_EQ(answered, QStringLiteral("Delete Scorecard?"));
    EXPECT_EQ(question, QStringLiteral("Are you sure you want to permanently delete the selected scorecard?"));
    EXPECT_FALSE(QApplication::activeModalWidget());
    if (deletes(answer)) {
      EXPECT_FALSE(storedPlayers().contains(QStringLiteral("Bob")));
      EXPECT_EQ(storedPlayers().size(), before.size() - 1);
      // Puts Bob back for the next answer that means yes. addRound writes only to the store, so
      // the visible list has to be filtered again before he can be chosen.
      addRound(QStringLiteral("Birch"), QStringLiteral("Bob"));
      w().filterRounds();
    } else {
      EXPECT_EQ(storedPlayers(), before);
    }
  }
  EXPECT_EQ(ui.beeps, 0);
  testsupport::expectMainWindowTakesCommands(w());
}

// Deleting row 1 moves the selection to row 0, and deleting row 0 moves it to -1, which stands for
// "All Rounds". No scorecard is removed with its course: all four players remain.
TEST_F(DeleteTest, CourseDeletionSelectsTheCourseBeforeAndKeepsItsScorecards) {
  w().records().prefs.showConfirms = false;
  chooseCourse(1);  // Birch
  w().deleteCourseButton()->click();
  EXPECT_EQ(courseNames(), QStringList({QStringLiteral("Alder"), QStringLiteral("Cedar")}));
  EXPECT_EQ(storedPlayers(), allPlayers);
  // Bob's scorecard still names the deleted course, so "All Rounds" is where it can still be
  // found.
  EXPECT_EQ(w().records().scorecards.cell(1, records::scorecard::Course), QStringLiteral("Birch"));
  EXPECT_EQ(w().records().selectedCourse, 0);
  EXPECT_EQ(w().courseList()->listIndex(), 0);
  EXPECT_EQ(w().visibleRounds().rowCount(), 2);  // Alder's

  // The first course gives way to "All Rounds", which lists every scorecard.
  chooseCourse(0);
  w().deleteCourseButton()->click();
  EXPECT_EQ(courseNames(), QStringList({QStringLiteral("Cedar")}));
  EXPECT_EQ(w().records().selectedCourse, -1);
  EXPECT_EQ(w().allRoundsList()->listIndex(), 0);
  EXPECT_EQ(w().courseList()->listIndex(), -1);
  EXPECT_EQ(w().visibleRounds().rowCount(), 4);
  EXPECT_EQ(ui.beeps, 0);
}

TEST_F(DeleteTest, CourseConfirmationDeletesOnlyOnYes) {
  w().records().prefs.showConfirms = true;
  for (Answer answer : {Answer::ClickNo, Answer::PressEscape, Answer::Close, Answer::CloseBox, Answer::PressReturn}) {
    SCOPED_TRACE(int(answer));
    // Picks the last course, which is Cedar on every pass, since the four answers before Return
    // must leave all three courses in place.
    chooseCourse(w().records().courses.rowCount() - 1);
    const QStringList before = courseNames();
    answerConfirmation([answer](DeleteConfirmation& d) { give(d, answer); });
    w().deleteCourseButton()->click();
    EXPECT_EQ(answered, QStringLiteral("Delete Course?"));
    EXPECT_EQ(question, QStringLiteral("Are you sure you want to permanently delete the selected course?"));
    EXPECT_EQ(courseNames().size(), before.size() - (deletes(answer) ? 1 : 0));
  }
  EXPECT_EQ(courseNames(), QStringList({QStringLiteral("Alder"), QStringLiteral("Birch")}));
  EXPECT_EQ(storedPlayers(), allPlayers);
  testsupport::expectMainWindowTakesCommands(w());
}

// Button, menu item and Delete key must lead to the same command, both with the question and
// without it. Each pass compares the row counts before and after, so it also notices when the
// other kind of record is deleted.
TEST_F(DeleteTest, EveryEntryPointReachesItsCommand) {
  struct EntryPoint {
    const char* name;
    bool course;
    std::function<void(shell::MainWindow&)> invoke;
  } entries[] = {
      {"scorecard button", false, [](shell::MainWindow& m) { m.deleteScorecardButton()->click(); }},
      {"scorecard menu item", false,
       [](shell::MainWindow&) { shell::Menu::instance().dispatch(shell::Command::DeleteScorecard); }},
      {"scorecard key", false, [](shell::MainWindow& m) { testsupport::typeDeleteKey(m.scorecardList()); }},
      {"course button", true, [](shell::MainWindow& m) { m.deleteCourseButton()->click(); }},
      {"course menu item", true,
       [](shell::MainWindow&) { shell::Menu::instance().dispatch(shell::Command::DeleteCourse); }},
      {"course key", true,
       [](shell::MainWindow& m) {
         // Choosing the round just before has put the focus in the scorecard list. Without this
         // click the key would not reach the course list.
         testsupport::clickRow(m.courseList(), 0);
         testsupport::typeDeleteKey(m.courseList());
       }},
  };
  for (bool confirm : {true, false}) {
    for (const EntryPoint& entry : entries) {
      SCOPED_TRACE(std::string(entry.name) + (confirm ? " with confirmation" : " at once"));
      w().records().prefs.showConfirms = confirm;
      chooseCourse(0);
      // Takes the player from the first visible row, because the passes before have changed which
      // scorecards Alder has.
      chooseRound(w().records().scorecards.cell(w().storeRowOfVisibleRow(0), records::scorecard::Player));
      const int courses = w().records().courses.rowCount();
      const int rounds = w().records().scorecards.rowCount();
      if (confirm) answerConfirmation([](DeleteConfirmation& d) { give(d, Answer::ClickYes); });
      activateMainWindow();
      entry.invoke(w());
      EXPECT_EQ(answered,
                confirm ? QString::fromLatin1(entry.course ? "Delete Course?" : "Delete Scorecard?") : QString());
      // Only answerConfirmation clears this otherwise, and the passes without a question do not
      // call it. A title left from an earlier pass would look like a dialog that was shown.
      answered.clear();
      EXPECT_EQ(w().records().courses.rowCount(), courses - (entry.course ? 1 : 0));
      EXPECT_EQ(w().records().scorecards.rowCount(), rounds - (entry.course ? 0 : 1));
      // A course and a scorecard are both added, whichever of them was deleted, so the tables can
      // grow and hold Alder twice. That does no harm to the checks, as the counts are taken afresh
      // in each pass, and Alder is again row 0 after sorting.
      addCourse(QStringLiteral("Alder"));
      addRound(QStringLiteral("Alder"), QStringLiteral("Ann"));
      w().sortCourseListAlphabetically();
    }
  }
  EXPECT_EQ(ui.beeps, 0);
}

TEST_F(DeleteTest, NothingToDeleteGivesTheBeepAlone) {
  w().records().prefs.showConfirms = true;
  // Waits for a dialog that must not come. If one did appear it would be answered with yes, which
  // would leave its title in `answered` and could cost a record.
  answerConfirmation([](DeleteConfirmation& d) { give(d, Answer::ClickYes); });

  chooseCourse(-1);  // no course selected
  shell::Menu::instance().dispatch(shell::Command::DeleteCourse);
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_FALSE(w().deleteCourseButton()->isEnabled());
  // The course list has the focus, its choice gone stale.
  chooseCourse(0);
  // Changes the record without telling the window, so the button stays enabled and the click
  // reaches the command, which has to find out for itself that no course is selected.
  w().records().selectedCourse = -1;
  QTest::mouseClick(w().deleteCourseButton(), Qt::LeftButton);
  EXPECT_EQ(ui.beeps, 2);
  testsupport::typeDeleteKey(w().courseList());
  EXPECT_EQ(ui.beeps, 3);
  QTest::keyClick(w().courseList(), Qt::Key_Up);  // on to "All Rounds"
  ASSERT_TRUE(w().allRoundsList()->hasFocus());
  testsupport::typeDeleteKey(w().allRoundsList());  // neither list has the focus
  EXPECT_EQ(ui.beeps, 4);

  // A course without scorecards: the scorecard commands find nothing.
  chooseCourse(2);  // Cedar
  ASSERT_EQ(w().visibleRounds().rowCount(), 0);
  EXPECT_FALSE(w().deleteScorecardButton()->isEnabled());
  shell::Menu::instance().dispatch(shell::Command::DeleteScorecard);
  // The list is empty, so the click selects nothing. It only gives the list the focus that the key
  // needs.
  QTest::mouseClick(w().scorecardList()->viewport(), Qt::LeftButton);
  ASSERT_TRUE(w().scorecardList()->hasFocus());
  testsupport::typeDeleteKey(w().scorecardList());
  EXPECT_EQ(ui.beeps, 6);

  // A stale selection is checked too.
  chooseCourse(0);
  // With three courses row 9 is past the end, so testing for -1 alone would not catch it. The
  // services are called directly here, without a button or menu item in between.
  w().records().selectedCourse = 9;
  shell::MainWindow::services().deleteCourse(w());
  w().records().selectedRow = 9;
  shell::MainWindow::services().deleteRound(w());
  EXPECT_EQ(ui.beeps, 8);

  // Gives the timer of answerConfirmation time to run, so a dialog that opened late would still be
  // noticed.
  QTest::qWait(50);
  EXPECT_EQ(answered, QString());  // no question was asked
  EXPECT_EQ(courseNames().size(), 3);
  EXPECT_EQ(storedPlayers(), allPlayers);
}

// Neither can be resized, and each leaves room in a title bar with an icon
// and three buttons for its title whole.
TEST_F(DeleteTest, ConfirmationsAreOfOneFixedSizeWithTheirButtonsCentred) {
  // Both windows are opened with an empty action, since only their layout matters here. They are
  // left with No, which must not call it.
  std::vector<DeleteConfirmation*> dialogs = {&course_editor::DeleteRoundWindow::open({}, &w()),
                                              &course_editor::DeleteCourseWindow::open({}, &w())};
  for (DeleteConfirmation* dialog : dialogs) {
    SCOPED_TRACE(dialog->windowTitle().toStdString());
    EXPECT_EQ(dialog->size(), QSize(224, 120));
    EXPECT_EQ(dialog->minimumSize(), dialog->size());
    EXPECT_EQ(dialog->maximumSize(), dialog->size());
    EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    // The space left of No must equal the space right of Yes. The 1 is needed because
    // QRect::right() is the last column inside the rectangle: in a width of 224, a right edge at
    // 175 leaves 224 - 1 - 175 = 48.
    EXPECT_EQ(dialog->noButton()->x(), dialog->width() - 1 - dialog->yesButton()->geometry().right());
    // The height is compared with itself and so left open; only the position and the width are
    // fixed.
    EXPECT_EQ(dialog->questionLabel()->geometry(), QRect(48, 8, 152, dialog->questionLabel()->height()));
    QTest::mouseClick(dialog->noButton(), Qt::LeftButton);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Opens the dialog directly, past the command that would have refused to show it. The check has to
// be made again when Yes runs the action.
TEST_F(DeleteTest, YesWithNoCourseSelectedDeletesNothing) {
  chooseCourse(-1);
  course_editor::DeleteCourseWindow& dialog =
      course_editor::DeleteCourseWindow::open([this] { course_editor::deleteCourse(w()); }, &w());
  QPointer<course_editor::DeleteCourseWindow> guard(&dialog);
  dialog.show();
  QTest::mouseClick(dialog.yesButton(), Qt::LeftButton);
  EXPECT_EQ(courseNames().size(), 3);
  // The window no longer counts as existing right after the answer, while the object itself is
  // destroyed only with the deferred deletes below. The guard turns null at that point.
  EXPECT_FALSE(course_editor::DeleteCourseWindow::exists());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull());
}
