// The course editor window opened from the main window.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "course_editor/course_okay.h"
#include "course_editor/course_totals.h"
#include "main_window_fixture.h"
#include "shell/menu_bar.h"

using course_editor::CourseEditor;
namespace cell = records::course;

namespace {

// Drives the course editor with simulated keys and clicks, then checks its fields, the recorded
// beeps and messages, and the cells in the main window's records. Tests open the editor through
// openNew or openCourse, which click a main window button and hand over to activeEditor for the
// current instance. Okay, Cancel and a close end that instance, so tests ask CourseEditor::exists
// afterwards and take a new reference from the next opening. The records outlive the editor, which
// is how one opening sees what an earlier one stored. Event lists are cleared before a step whose
// own messages are to be compared.
class CourseEditorTest : public course_test::MainWindowFixture {
 protected:
  CourseEditor& openNew() {
    w().newCourseButton()->click();
    return activeEditor();
  }
  // The row is chosen before the click because the edit button is disabled while no course is
  // selected.
  CourseEditor& openCourse(int row) {
    chooseCourse(row);
    w().editCourseButton()->click();
    return activeEditor();
  }
  // The window system here activates nothing by itself.
  static CourseEditor& activeEditor() {
    // An ASSERT needs a function returning void, so this is an EXPECT, and a failure here still
    // goes on to instance().
    EXPECT_TRUE(CourseEditor::exists());
    CourseEditor& editor = CourseEditor::instance();
    // A widget has the keyboard focus only in the active window. Without this the hasFocus checks
    // would fail, and fields would not get the focus changes that start their cleaning.
    QApplication::setActiveWindow(&editor);
    return editor;
  }
  // Keys go in at the cursor and add to what the field holds, since this focus reason does not
  // select the text. Use replace for a field that is already filled.
  static void type(QLineEdit* field, const QString& text) {
    field->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(field, text);
  }
  // The text arrives key by key, so checks made while typing also see the steps between: "19" is
  // first empty, then "1", then "19".
  static void replace(QLineEdit* field, const QString& text) {
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
  }
  // An accepted Okay closes the editor, so the reference must not be used afterwards unless
  // exists() still holds.
  static void okay(CourseEditor& editor) { QTest::mouseClick(editor.okayButton(), Qt::LeftButton); }
  // The space bar toggles a box.
  static void tick(QCheckBox* box) { QTest::keyClick(box, Qt::Key_Space); }
};

}  // namespace

TEST_F(CourseEditorTest, NewCourseIsTypedInStoredAndListedWithoutBecomingSelected) {
  addCourse(QStringLiteral("Birch"));
  w().sortCourseListAlphabetically();
  // Row -1 means no course is selected. Starting from it lets the check after Okay show that
  // storing a course does not select it.
  chooseCourse(-1);

  CourseEditor& editor = openNew();
  EXPECT_TRUE(editor.isVisible());
  EXPECT_TRUE(editor.isModal());
  EXPECT_EQ(editor.windowTitle(), QStringLiteral("Create New Course"));
  EXPECT_EQ(editor.size(), QSize(620, 498));
  // The totals of a fresh window are blank, not "0". The first par typed below turns them into
  // numbers.
  EXPECT_EQ(editor.parTotalField()->text(), QString());
  EXPECT_EQ(editor.lengthTotalField()->text(), QString());

  type(editor.courseNameField(), QStringLiteral("Alder Park"));
  type(editor.courseRatingField(), QStringLiteral("71.5x"));  // the field takes a rating's digits only
  EXPECT_EQ(editor.courseRatingField()->text(), QStringLiteral("71.5"));
  // One par on the front nine gives out 4, in 0 and total 4: a side with no pars counts as 0 once
  // the totals are worked out.
  type(editor.parField(1), QStringLiteral("4"));
  EXPECT_EQ(editor.parOutField()->text(), QStringLiteral("4"));
  EXPECT_EQ(editor.parInField()->text(), QStringLiteral("0"));
  EXPECT_EQ(editor.parTotalField()->text(), QStringLiteral("4"));
  // The letter is dropped and 5 stays, so the par total checked below is 4 + 5 = 9.
  type(editor.parField(10), QStringLiteral("5a"));
  EXPECT_EQ(editor.parField(10)->text(), QStringLiteral("5"));
  // A length holds three digits, so the fourth key is ignored and 4321 ends as 432. Hole 18 is on
  // the back nine, which leaves the out length at 0.
  type(editor.lengthField(18), QStringLiteral("4321"));
  EXPECT_EQ(editor.lengthField(18)->text(), QStringLiteral("432"));
  EXPECT_EQ(editor.parTotalField()->text(), QStringLiteral("9"));
  EXPECT_EQ(editor.lengthOutField()->text(), QStringLiteral("0"));
  EXPECT_EQ(editor.lengthTotalField()->text(), QStringLiteral("432"));
  // The other seventeen indexes stay blank, and Okay accepts that: blanks count neither as out of
  // range nor as repeats.
  type(editor.strokeIndexField(1), QStringLiteral("7"));
  type(editor.holeNameField(2), QStringLiteral("Dogleg"));

  okay(editor);
  EXPECT_FALSE(CourseEditor::exists());
  EXPECT_EQ(courseNames(), QStringList({QStringLiteral("Alder Park"), QStringLiteral("Birch")}));
  // The new course is read from row 0 because Alder Park sorts before Birch, and the records
  // follow the order of the list.
  EXPECT_EQ(w().records().courses.cell(0, cell::par(1)), QStringLiteral("4"));
  EXPECT_EQ(w().records().courses.cell(0, cell::par(10)), QStringLiteral("5"));
  EXPECT_EQ(w().records().courses.cell(0, cell::length(18)), QStringLiteral("432"));
  EXPECT_EQ(w().records().courses.cell(0, cell::strokeIndex(1)), QStringLiteral("7"));
  EXPECT_EQ(w().records().courses.cell(0, cell::holeName(2)), QStringLiteral("Dogleg"));
  EXPECT_EQ(w().records().courses.cell(0, cell::Rating), QStringLiteral("71.5"));
  EXPECT_EQ(w().records().selectedCourse, -1);
  // The dropped "x", "a" and fourth digit were refused without a beep.
  EXPECT_EQ(ui.beeps, 0);

  // The menu item opens a fresh window as built.
  shell::Menu::instance().dispatch(shell::Command::NewCourse);
  ASSERT_TRUE(CourseEditor::exists());
  EXPECT_EQ(CourseEditor::instance().courseNameField()->text(), QString());
  EXPECT_EQ(CourseEditor::instance().windowTitle(), QStringLiteral("Create New Course"));
}

TEST_F(CourseEditorTest, EmptyAndTakenNamesAreRefusedAndTheEditorStaysOpen) {
  addCourse(QStringLiteral("Alder Park"));
  w().sortCourseListAlphabetically();
  CourseEditor& editor = openNew();
  // This par is here to be found again after two refusals, which shows that a refused Okay keeps
  // what was typed.
  type(editor.parField(1), QStringLiteral("3"));

  okay(editor);
  EXPECT_EQ(ui.events,
            QStringList({QStringLiteral("beep"), QStringLiteral("message: ") + course_editor::kEmptyNameMessage}));
  // An ASSERT, because the steps below go on using the same editor and would have nothing to work
  // on if it had closed.
  ASSERT_TRUE(CourseEditor::exists());

  ui.events.clear();
  // Names are compared without regard to case, so this one counts as the stored Alder Park.
  type(editor.courseNameField(), QStringLiteral("ALDER park"));
  // The focus is moved off the name first, so that finding it there after the refusal shows that
  // Okay put it back.
  editor.parField(1)->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(&editor, Qt::Key_Return);  // Return presses "Okay"
  EXPECT_EQ(ui.events,
            QStringList({QStringLiteral("beep"), QStringLiteral("message: ") + course_editor::kNameTakenMessage}));
  ASSERT_TRUE(CourseEditor::exists());
  EXPECT_TRUE(editor.courseNameField()->hasFocus());
  EXPECT_EQ(editor.parField(1)->text(), QStringLiteral("3"));
  EXPECT_EQ(courseNames(), QStringList({QStringLiteral("Alder Park")}));

  // Cancel and Escape throw the edits away.
  QTest::mouseClick(editor.cancelButton(), Qt::LeftButton);
  EXPECT_FALSE(CourseEditor::exists());
  CourseEditor& again = openNew();
  type(again.courseNameField(), QStringLiteral("Birch"));
  QTest::keyClick(&again, Qt::Key_Escape);
  EXPECT_FALSE(CourseEditor::exists());
  EXPECT_EQ(courseNames(), QStringList({QStringLiteral("Alder Park")}));
}

TEST_F(CourseEditorTest, TheWindowManagersCloseActsAsCancelAndFreesTheMainWindow) {
  addCourse(QStringLiteral("Alder"));
  w().sortCourseListAlphabetically();
  CourseEditor& created = openNew();
  type(created.courseNameField(), QStringLiteral("Birch"));
  testsupport::closeAsWindowManager(&created);
  EXPECT_FALSE(CourseEditor::exists());
  EXPECT_EQ(courseNames(), QStringList({QStringLiteral("Alder")}));
  // The editor is modal, so one left behind by the close would keep the main window from taking
  // commands.
  testsupport::expectMainWindowTakesCommands(w());

  CourseEditor& edited = openCourse(0);
  replace(edited.courseNameField(), QStringLiteral("Elms"));
  testsupport::closeAsWindowManager(&edited);
  EXPECT_FALSE(CourseEditor::exists());
  EXPECT_EQ(courseNames(), QStringList({QStringLiteral("Alder")}));
  testsupport::expectMainWindowTakesCommands(w());
}

TEST_F(CourseEditorTest, EditingFillsTheFieldsAndARenameTakesTheScorecardsAlong) {
  addCourse(QStringLiteral("Alder"));
  // Every hole gets par 3, so the editor opened below shows 9 x 3 = 27 for each side and 54 in
  // total.
  addCourse(QStringLiteral("Birch"), QStringLiteral("3"));
  addCourse(QStringLiteral("Cedar"));
  w().records().courses.setCell(1, cell::Address, QStringLiteral("Birch Lane"));
  w().records().courses.setCell(1, cell::strokeIndex(4), QStringLiteral("25"));  // as stored, shown without a check
  // The round names the course in lower case. The rename must still find it, so its scorecard cell
  // is expected to read Aspen afterwards.
  addRound(QStringLiteral("birch"), QStringLiteral("Ann"));
  addRound(QStringLiteral("Alder"), QStringLiteral("Bob"));
  // A scorecard with no course must keep its empty cell through the rename.
  addRound(QString(), QStringLiteral("Cy"));
  w().sortCourseListAlphabetically();

  CourseEditor& editor = openCourse(1);
  EXPECT_EQ(editor.windowTitle(), QStringLiteral("Edit Course"));
  EXPECT_EQ(editor.target().courseEditing, QStringLiteral("Birch"));
  EXPECT_EQ(editor.courseNameField()->text(), QStringLiteral("Birch"));
  EXPECT_TRUE(editor.courseNameField()->hasFocus());
  // The cursor stands after the five letters of Birch, so typing continues the name.
  EXPECT_EQ(editor.courseNameField()->cursorPosition(), 5);
  EXPECT_EQ(editor.courseAddressField()->text(), QStringLiteral("Birch Lane"));
  EXPECT_EQ(editor.strokeIndexField(4)->text(), QStringLiteral("25"));
  EXPECT_EQ(editor.holeNameField(18)->text(), QStringLiteral("Birch 18"));
  EXPECT_EQ(editor.parOutField()->text(), QStringLiteral("27"));
  EXPECT_EQ(editor.parInField()->text(), QStringLiteral("27"));
  EXPECT_EQ(editor.parTotalField()->text(), QStringLiteral("54"));
  EXPECT_EQ(editor.lengthTotalField()->text(), QStringLiteral("6300"));
  // Filling the fields raises no message, even for the stored 25. The range is checked on typing
  // and on Okay, not on loading.
  EXPECT_TRUE(ui.events.isEmpty());

  replace(editor.strokeIndexField(4), QStringLiteral("4"));  // "Okay" refuses the stored 25
  // Aspen still sorts between Alder and Cedar, so the course stays at row 1, where the cells and
  // the selection are checked below.
  replace(editor.courseNameField(), QStringLiteral("Aspen"));
  okay(editor);
  EXPECT_FALSE(CourseEditor::exists());
  EXPECT_EQ(courseNames(), QStringList({QStringLiteral("Alder"), QStringLiteral("Aspen"), QStringLiteral("Cedar")}));
  EXPECT_EQ(w().records().courses.cell(1, cell::par(1)), QStringLiteral("3"));
  EXPECT_EQ(w().records().courses.cell(1, cell::Address), QStringLiteral("Birch Lane"));
  EXPECT_EQ(w().records().scorecards.cell(0, records::scorecard::Course), QStringLiteral("Aspen"));
  EXPECT_EQ(w().records().scorecards.cell(1, records::scorecard::Course), QStringLiteral("Alder"));
  EXPECT_EQ(w().records().scorecards.cell(2, records::scorecard::Course), QString());
  // The edited course stays selected under its new name, with its scorecard listed.
  EXPECT_EQ(w().records().selectedCourse, 1);
  ASSERT_EQ(w().visibleRounds().rowCount(), 1);
  EXPECT_EQ(visibleRowOf(QStringLiteral("Ann")), 0);
}

TEST_F(CourseEditorTest, NineHolesEmptyTheBackNineAndEighteenBringBackItsNames) {
  addCourse(QStringLiteral("Pines"));
  w().sortCourseListAlphabetically();
  CourseEditor& editor = openCourse(0);

  tick(editor.nineHoleCourseCheck());
  for (int h = 10; h <= 18; ++h) {
    EXPECT_FALSE(editor.parField(h)->isEnabled());
    EXPECT_FALSE(editor.holeNameField(h)->isEnabled());
  }
  // Hole 9 is the last one that stays in use, which pins the edge of the loop above.
  EXPECT_TRUE(editor.strokeIndexField(9)->isEnabled());
  EXPECT_EQ(editor.parField(10)->text(), QStringLiteral("4"));  // the box clears no field
  // With nine holes the in totals are blank rather than "0". The back nine pars still show in
  // their fields but are not counted: 9 x 4 = 36.
  EXPECT_EQ(editor.parInField()->text(), QString());
  EXPECT_EQ(editor.lengthInField()->text(), QString());
  EXPECT_EQ(editor.parTotalField()->text(), QStringLiteral("36"));
  EXPECT_EQ(editor.lengthTotalField()->text(), QStringLiteral("3150"));
  okay(editor);

  // The cell holds "9" for a nine-hole course and is empty for eighteen, as the end of this test
  // checks.
  EXPECT_EQ(w().records().courses.cell(0, cell::NineHole), QStringLiteral("9"));
  EXPECT_EQ(w().records().courses.cell(0, cell::par(9)), QStringLiteral("4"));
  // Storing is what empties the back nine. Par, length and stroke index go, while the hole names
  // stay so that they can come back later.
  for (int h = 10; h <= 18; ++h) {
    EXPECT_EQ(w().records().courses.cell(0, cell::par(h)), QString());
    EXPECT_EQ(w().records().courses.cell(0, cell::length(h)), QString());
    EXPECT_EQ(w().records().courses.cell(0, cell::strokeIndex(h)), QString());
    EXPECT_EQ(w().records().courses.cell(0, cell::holeName(h)), QStringLiteral("Pines %1").arg(h));
  }

  // Reopened: nine holes, the kept names shown in the disabled fields.
  CourseEditor& again = openCourse(0);
  EXPECT_TRUE(again.nineHoleCourseCheck()->isChecked());
  EXPECT_FALSE(again.holeNameField(12)->isEnabled());
  EXPECT_EQ(again.holeNameField(12)->text(), QStringLiteral("Pines 12"));
  EXPECT_EQ(again.parInField()->text(), QString());
  EXPECT_EQ(again.parTotalField()->text(), QStringLiteral("36"));
  tick(again.nineHoleCourseCheck());
  EXPECT_TRUE(again.holeNameField(12)->isEnabled());
  // The back nine pars were emptied by the earlier Okay, so the side starts again from 0, and the
  // 5 typed next makes the total 36 + 5 = 41.
  EXPECT_EQ(again.parInField()->text(), QStringLiteral("0"));
  type(again.parField(12), QStringLiteral("5"));
  EXPECT_EQ(again.parTotalField()->text(), QStringLiteral("41"));
  okay(again);
  EXPECT_EQ(w().records().courses.cell(0, cell::NineHole), QString());
  EXPECT_EQ(w().records().courses.cell(0, cell::par(12)), QStringLiteral("5"));
  EXPECT_EQ(w().records().courses.cell(0, cell::holeName(12)), QStringLiteral("Pines 12"));
}

TEST_F(CourseEditorTest, StrokeIndexOutsideTheHolesIsRefusedInBothModes) {
  addCourse(QStringLiteral("Pines"));
  w().sortCourseListAlphabetically();
  const QString refusal = QStringLiteral("message: Hole ratings must be between 1 and 18.");
  const QString nineHoleRefusal = QStringLiteral("message: Hole ratings must be between 1 and 9.");

  for (bool editing : {false, true}) {
    SCOPED_TRACE(editing ? "edit mode" : "new-course mode");
    CourseEditor& editor = editing ? openCourse(0) : openNew();
    ui.events.clear();
    // The "1" passes and the "9" makes it 19, which is refused at once: one beep, one message, and
    // the whole field is emptied.
    replace(editor.strokeIndexField(3), QStringLiteral("19"));
    EXPECT_EQ(ui.events, QStringList({QStringLiteral("beep"), refusal}));
    EXPECT_EQ(editor.strokeIndexField(3)->text(), QString());

    ui.events.clear();
    replace(editor.strokeIndexField(3), QStringLiteral("18"));
    EXPECT_TRUE(ui.events.isEmpty());
    EXPECT_EQ(editor.strokeIndexField(3)->text(), QStringLiteral("18"));

    ui.events.clear();
    // Zero is below the lowest index and is refused like 19, though 18 just above was accepted.
    replace(editor.strokeIndexField(5), QStringLiteral("0"));
    EXPECT_EQ(ui.events, QStringList({QStringLiteral("beep"), refusal}));
    EXPECT_EQ(editor.strokeIndexField(5)->text(), QString());

    // Hole 3 still holds 18, too high for nine holes, so the tick itself can raise a message. The
    // events are therefore cleared after it, not before.
    tick(editor.nineHoleCourseCheck());
    ui.events.clear();
    replace(editor.strokeIndexField(2), QStringLiteral("10"));
    EXPECT_EQ(ui.events, QStringList({QStringLiteral("beep"), nineHoleRefusal}));
    replace(editor.strokeIndexField(2), QStringLiteral("9"));
    EXPECT_EQ(editor.strokeIndexField(2)->text(), QStringLiteral("9"));
    // The editor has to be gone before the next pass opens one in the other mode.
    editor.close();
    EXPECT_FALSE(CourseEditor::exists());
  }
}

TEST_F(CourseEditorTest, TickingNineHolesRefusesTheFrontNineIndexesAboveNine) {
  CourseEditor& editor = openNew();
  // All four indexes are valid while the course has eighteen holes. The tick below makes 12 and 15
  // too high and leaves 3 alone.
  replace(editor.strokeIndexField(4), QStringLiteral("12"));
  replace(editor.strokeIndexField(5), QStringLiteral("3"));
  replace(editor.strokeIndexField(6), QStringLiteral("15"));
  replace(editor.strokeIndexField(12), QStringLiteral("14"));  // the back nine is left as it is
  ui.events.clear();
  tick(editor.nineHoleCourseCheck());
  // Two fields are emptied but there is a single beep and message for the whole tick.
  EXPECT_EQ(ui.events,
            QStringList({QStringLiteral("beep"), QStringLiteral("message: Hole ratings must be between 1 and 9.")}));
  EXPECT_EQ(editor.strokeIndexField(4)->text(), QString());
  EXPECT_EQ(editor.strokeIndexField(5)->text(), QStringLiteral("3"));
  EXPECT_EQ(editor.strokeIndexField(6)->text(), QString());
  EXPECT_EQ(editor.strokeIndexField(12)->text(), QStringLiteral("14"));

  // Unticking and ticking again with valid indexes says nothing.
  tick(editor.nineHoleCourseCheck());
  ui.events.clear();
  // Hole 5 keeps its 3 and holes 4 and 6 are blank, so nothing is left to refuse. The 14 on hole
  // 12 is not looked at.
  tick(editor.nineHoleCourseCheck());
  EXPECT_TRUE(ui.events.isEmpty());
}

TEST_F(CourseEditorTest, OkayRefusesIndexesTheScorecardEditorWouldRefuse) {
  addCourse(QStringLiteral("Pines"));
  w().records().courses.setCell(0, cell::strokeIndex(4), QStringLiteral("25"));  // as stored, shown without a check
  w().sortCourseListAlphabetically();
  CourseEditor& editor = openCourse(0);
  // This valid edit is here to show that a refused Okay stores nothing: the address cell must
  // still be empty below.
  replace(editor.courseAddressField(), QStringLiteral("Pine Lane"));
  ui.events.clear();
  okay(editor);
  EXPECT_EQ(ui.events,
            QStringList({QStringLiteral("beep"), QStringLiteral("message: Hole ratings must be between 1 and 18.")}));
  ASSERT_TRUE(CourseEditor::exists());
  EXPECT_TRUE(editor.strokeIndexField(4)->hasFocus());
  EXPECT_EQ(w().records().courses.cell(0, cell::strokeIndex(4)), QStringLiteral("25"));
  EXPECT_EQ(w().records().courses.cell(0, cell::Address), QString());

  // Typing checks the range alone, so 7 is taken here. The repeat is found when Okay compares the
  // holes.
  replace(editor.strokeIndexField(4), QStringLiteral("7"));  // hole 7 has it already
  ui.events.clear();
  okay(editor);
  EXPECT_EQ(ui.events, QStringList({QStringLiteral("beep"),
                                    QStringLiteral("message: ") + course_editor::kStrokeIndexRepeatedMessage}));
  // The focus goes to the later of the two holes sharing the index, hole 7, not to the one just
  // edited.
  EXPECT_TRUE(editor.strokeIndexField(7)->hasFocus());

  // This completes a swap: hole 4 has 7 and hole 7 has 4, so each index is used once and Okay goes
  // through.
  replace(editor.strokeIndexField(7), QStringLiteral("4"));
  ui.events.clear();
  okay(editor);
  EXPECT_TRUE(ui.events.isEmpty());
  EXPECT_FALSE(CourseEditor::exists());
  EXPECT_EQ(w().records().courses.cell(0, cell::strokeIndex(4)), QStringLiteral("7"));
  EXPECT_EQ(w().records().courses.cell(0, cell::Address), QStringLiteral("Pine Lane"));
}

TEST_F(CourseEditorTest, FreeTextFieldsAreCleanedWhenTheyLoseTheFocus) {
  CourseEditor& editor = openNew();
  const std::pair<const char*, QLineEdit*> fields[] = {{"name", editor.courseNameField()},
                                                       {"address", editor.courseAddressField()},
                                                       {"phone number", editor.coursePhoneNumberField()},
                                                       {"web address", editor.courseWebAddressField()},
                                                       {"email address", editor.courseEmailAddressField()}};
  for (const auto& [what, field] : fields) {
    field->setFocus(Qt::OtherFocusReason);
    // The text is set directly because a typed tab would move the focus instead. Tab and newline
    // each become one space, and the spaces at both ends stay.
    field->setText(QStringLiteral(" a\tb\nc "));
    // Moving to another field is what starts the cleaning, so the text is compared after this
    // step.
    editor.holeNameField(1)->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(field->text(), QStringLiteral(" a b c ")) << what;
  }
  editor.holeNameField(1)->setText(QStringLiteral("x\ty"));  // hole names are cleaned when stored
  editor.courseNameField()->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(editor.holeNameField(1)->text(), QStringLiteral("x\ty"));
  okay(editor);
  ASSERT_EQ(w().records().courses.rowCount(), 1);
  EXPECT_EQ(w().records().courses.cell(0, cell::Name), QStringLiteral(" a b c "));
  EXPECT_EQ(w().records().courses.cell(0, cell::holeName(1)), QStringLiteral("x y"));
}

TEST_F(CourseEditorTest, TheEditorOpensOnlyOnAnExistingCourse) {
  addCourse(QStringLiteral("Pines"));
  w().sortCourseListAlphabetically();
  chooseCourse(-1);
  EXPECT_FALSE(w().editCourseButton()->isEnabled());
  // The menu command does not go through the disabled button, so it has to turn away a missing
  // selection itself.
  shell::Menu::instance().dispatch(shell::Command::ViewAndEditCourse);
  EXPECT_FALSE(CourseEditor::exists());
  w().records().selectedCourse = 5;  // past the end
  course_editor::loadSelectedCourse(w());
  EXPECT_FALSE(CourseEditor::exists());
  // The button, still on from a course chosen before, beeps.
  chooseCourse(0);
  w().records().selectedCourse = 5;
  QTest::mouseClick(w().editCourseButton(), Qt::LeftButton);
  EXPECT_FALSE(CourseEditor::exists());
  // Nothing in this test has reset the count, so a single beep also shows that the two attempts
  // above were silent.
  EXPECT_EQ(ui.beeps, 1);

  // The course's row changed under an open editor: Okay writes nothing.
  CourseEditor& editor = openCourse(0);
  replace(editor.courseNameField(), QStringLiteral("Elms"));
  // The row goes while the editor still has it as its target. Okay must then beep without a
  // message, close, and not add Elms as a new course.
  w().records().courses.removeRow(0);
  ui.events.clear();
  okay(editor);
  EXPECT_EQ(ui.events, QStringList({QStringLiteral("beep")}));
  EXPECT_FALSE(CourseEditor::exists());
  EXPECT_EQ(w().records().courses.rowCount(), 0);
}
