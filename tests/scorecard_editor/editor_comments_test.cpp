/*
 * Drives the comment buttons of the scorecard editor and the one text field they share. A button
 * opens the field beside itself with the stored text; Return, Enter, Escape, another button, a
 * click on the bare window, a change of course or lost focus closes it and puts the text into the
 * editor's form. The form reaches the scorecard table when Okay is pressed, so the tests look at
 * form and table separately. openRound prepares each test and leaves the table row in the row
 * member.
 */
#include "editor_fixture.h"
#include "shell/pictures.h"

namespace editor_test {
namespace {

class CommentsTest : public EditorTest {
 protected:
  // Adds an eighteen-hole and a nine-hole course, so that a test can start on either or change
  // between them. The editor is activated because keyboard focus, and with it the storing of a
  // comment on lost focus, depends on an active window. The result is null when open fails, so
  // callers assert it before use.
  ScorecardEditor* openRound(const QStringList& cells) {
    MainWindow& w = start();
    addCourse(w, eighteenHoles(QStringLiteral("Brook")));
    addCourse(w, nineHoles(QStringLiteral("Short")));
    row = addRound(w, cells);
    ScorecardEditor* e = open(w, row);
    if (e) activate(e);
    return e;
  }
  int row = -1;
};

TEST_F(CommentsTest, ReturnEnterAndEscapeStoreTheOpenCommentAndStayInTheEditor) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    SCOPED_TRACE(int(key));
    QStringList cells = roundOn(QStringLiteral("Brook"));
    cells[sc::comment(5)] = QStringLiteral("old text");
    ScorecardEditor* e = openRound(cells);
    ASSERT_TRUE(e);

    e->commentButton(CommentKey::hole(5))->click();
    EXPECT_EQ(e->editedComment(), CommentKey::hole(5));
    EXPECT_EQ(at(*e, e->commentsField()), QPoint(464, at(*e, e->commentButton(CommentKey::hole(5))).y()));
    EXPECT_EQ(e->commentsField()->toPlainText(), QStringLiteral("old text"));
    EXPECT_TRUE(e->commentsField()->textCursor().hasSelection());
    QTest::keyClicks(e->commentsField(), QStringLiteral("new"));  // replaces the selected text
    QTest::keyClick(e->commentsField(), key);

    EXPECT_TRUE(ScorecardEditor::exists());
    EXPECT_FALSE(e->editedComment());
    EXPECT_EQ(e->form().holes[5].comment, QStringLiteral("new"));
    // Closing the field parks it beyond the window's width, so its position tells whether it is
    // out of view.
    EXPECT_GE(at(*e, e->commentsField()).x(), ScorecardEditor::kWidth);
    EXPECT_NE(e->focusWidget(), e->commentsField());
    // The key has changed the form alone; the table keeps "old text" until Okay writes the form
    // back.
    EXPECT_EQ(MainWindow::instance().records().scorecards.cell(row, sc::comment(5)), QStringLiteral("old text"));
    e->okayButton()->click();
    EXPECT_EQ(MainWindow::instance().records().scorecards.cell(row, sc::comment(5)), QStringLiteral("new"));
    // openRound starts a new main window, so the old one has to go before the next key is tried.
    // gtest calls TearDown once more after the last pass.
    TearDown();
  }
}

TEST_F(CommentsTest, EachOfTheTwentyOneButtonsEditsItsOwnComment) {
  ScorecardEditor* e = openRound(roundOn(QStringLiteral("Brook")));
  ASSERT_TRUE(e);
  struct Case {
    CommentKey key;
    // The scorecard cell the comment belongs in. Its number is also the text typed for it, so two
    // buttons that shared or swapped a cell would show up in the final check.
    int cell;
    QString emptyHelpTag;
  };
  std::vector<Case> cases;
  for (int h = 1; h <= 18; ++h)
    cases.push_back({CommentKey::hole(h), sc::comment(h), QStringLiteral("Click to enter hole comments.")});
  cases.push_back(
      {CommentKey::firstNine(), sc::CommentsOut, QStringLiteral("Click to enter comments for the first nine.")});
  cases.push_back(
      {CommentKey::lastNine(), sc::CommentsIn, QStringLiteral("Click to enter comments for the last nine.")});
  cases.push_back({CommentKey::round(), sc::CommentsTotal, QStringLiteral("Click to enter comments for the round.")});
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.key));
    platform::BevelButton* button = e->commentButton(c.key);
    // The help tag is checked after an enter event each time, so the event is sent again once the
    // comment has changed.
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(button->toolTip(), c.emptyHelpTag);
    button->click();
    EXPECT_EQ(e->editedComment(), c.key);
    EXPECT_EQ(at(*e, e->commentsField()), at(*e, button) + QPoint(button->width(), 0));
    QTest::keyClicks(e->commentsField(), QString::number(c.cell));
    QTest::keyClick(e->commentsField(), Qt::Key_Return);
    EXPECT_EQ(button->picture(), app::maximize());
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(button->toolTip(), QString::number(c.cell) + QStringLiteral("\nClick to edit."));
  }
  e->okayButton()->click();
  for (const Case& c : cases)
    EXPECT_EQ(MainWindow::instance().records().scorecards.cell(row, c.cell), QString::number(c.cell)) << c.cell;
}

TEST_F(CommentsTest, WithoutAnOpenCommentReturnPressesOkayAndEscapeCancel) {
  ScorecardEditor* e = openRound(roundOn(QString()));
  ASSERT_TRUE(e);
  type(e->nameText(), QStringLiteral("Zed"));
  // With no comment open, Escape reaches the editor as Cancel: "Zed" is dropped and the table
  // still holds "Ann".
  QTest::keyClick(e->nameText(), Qt::Key_Escape);
  EXPECT_FALSE(ScorecardEditor::exists());
  EXPECT_EQ(MainWindow::instance().records().scorecards.cell(row, sc::Player), QStringLiteral("Ann"));

  e = open(MainWindow::instance(), row);
  ASSERT_TRUE(e);
  type(e->nameText(), QStringLiteral("Zed"));
  QTest::keyClick(e->nameText(), Qt::Key_Return);
  EXPECT_FALSE(ScorecardEditor::exists());
  EXPECT_EQ(MainWindow::instance().records().scorecards.cell(row, sc::Player), QStringLiteral("Zed"));
}

TEST_F(CommentsTest, AClickOutsideAnyControlStoresTheComment) {
  ScorecardEditor* e = openRound(roundOn(QStringLiteral("Brook")));
  ASSERT_TRUE(e);
  e->commentButton(CommentKey::round())->click();
  EXPECT_EQ(at(*e, e->commentsField()), QPoint(464, 582));
  e->commentsField()->insertPlainText(QStringLiteral("round\tnote"));  // pasted
  // The event goes to the editor itself rather than to one of its controls. By the time the text
  // is in the form, the pasted tab has become a space.
  QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(5, 640));
  EXPECT_FALSE(e->editedComment());
  EXPECT_EQ(e->form().commentsTotal, QStringLiteral("round note"));
  EXPECT_EQ(e->commentButton(CommentKey::round())->picture(), app::maximize());
  e->commentButton(CommentKey::round())->click();
  e->commentsField()->clear();
  // Storing an emptied field removes the comment, and the button goes back to its grey picture.
  QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(5, 640));
  EXPECT_EQ(e->form().commentsTotal, QString());
  EXPECT_EQ(e->commentButton(CommentKey::round())->picture(), app::greyedMaximize());
}

TEST_F(CommentsTest, OkayStoresTheCommentStillOpen) {
  ScorecardEditor* e = openRound(roundOn(QStringLiteral("Brook")));
  ASSERT_TRUE(e);
  e->commentButton(CommentKey::hole(18))->click();
  QTest::keyClicks(e->commentsField(), QStringLiteral("never lost"));
  // A click() made in code does not itself move the keyboard focus, so this covers storing by Okay
  // rather than by lost focus.
  e->okayButton()->click();
  EXPECT_EQ(MainWindow::instance().records().scorecards.cell(row, sc::comment(18)), QStringLiteral("never lost"));
}

TEST_F(CommentsTest, ButtonsSwitchBetweenCommentsAndASecondClickCloses) {
  QStringList cells = roundOn(QStringLiteral("Brook"));
  cells[sc::CommentsOut] = QStringLiteral("front");
  ScorecardEditor* e = openRound(cells);
  ASSERT_TRUE(e);
  e->commentButton(CommentKey::hole(3))->click();
  e->commentsField()->insertPlainText(QStringLiteral("three\nlines"));  // pasted
  // Opening another comment first stores the one before it, with the pasted line break turned into
  // a space.
  e->commentButton(CommentKey::firstNine())->click();
  EXPECT_EQ(e->form().holes[3].comment, QStringLiteral("three lines"));
  EXPECT_EQ(e->editedComment(), CommentKey::firstNine());
  EXPECT_EQ(at(*e, e->commentsField()), QPoint(464, 324));
  EXPECT_EQ(e->commentsField()->toPlainText(), QStringLiteral("front"));
  EXPECT_EQ(e->commentButton(CommentKey::hole(3))->picture(), app::maximize());

  // Opening a comment selects its old text, so typing replaces "front" instead of adding to it.
  QTest::keyClicks(e->commentsField(), QStringLiteral("first nine"));
  e->commentButton(CommentKey::firstNine())->click();
  EXPECT_FALSE(e->editedComment());
  EXPECT_EQ(e->form().commentsOut, QStringLiteral("first nine"));

  // Help tags show the stored comment.
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(e->commentButton(CommentKey::hole(3)), &enter);
  EXPECT_EQ(e->commentButton(CommentKey::hole(3))->toolTip(), QStringLiteral("three lines\nClick to edit."));
  QApplication::sendEvent(e->commentButton(CommentKey::hole(4)), &enter);
  EXPECT_EQ(e->commentButton(CommentKey::hole(4))->toolTip(), QStringLiteral("Click to enter hole comments."));
  QApplication::sendEvent(e->commentButton(CommentKey::lastNine()), &enter);
  EXPECT_EQ(e->commentButton(CommentKey::lastNine())->toolTip(),
            QStringLiteral("Click to enter comments for the last nine."));
}

TEST_F(CommentsTest, CourseChangeStablefordClickAndFocusLossStoreTheCommentFirst) {
  ScorecardEditor* e = openRound(roundOn(QStringLiteral("Brook")));
  ASSERT_TRUE(e);
  e->commentButton(CommentKey::hole(12))->click();
  QTest::keyClicks(e->commentsField(), QStringLiteral("back"));
  chooseCourse(*e, QStringLiteral("Short"));
  // Hole 12 is not part of the nine-hole course, yet its comment stays in the form.
  EXPECT_EQ(e->form().holes[12].comment, QStringLiteral("back"));
  EXPECT_FALSE(e->editedComment());

  e->commentButton(CommentKey::round())->click();
  // With nine holes the round's button stands at 324 instead of 582, and the field follows it.
  EXPECT_EQ(at(*e, e->commentsField()), QPoint(464, 324));
  QTest::keyClicks(e->commentsField(), QStringLiteral("short round"));
  e->stablefordCheck()->click();
  EXPECT_EQ(e->form().commentsTotal, QStringLiteral("short round"));

  e->commentButton(CommentKey::hole(1))->click();
  ASSERT_TRUE(e->commentsField()->hasFocus());
  QTest::keyClicks(e->commentsField(), QStringLiteral("first"));
  // Unlike click(), a simulated mouse click moves the focus to the score field, and the comment
  // field stores its text on losing it.
  QTest::mouseClick(e->score(2), Qt::LeftButton);
  EXPECT_TRUE(e->score(2)->hasFocus());
  EXPECT_EQ(e->form().holes[1].comment, QStringLiteral("first"));
  EXPECT_FALSE(e->editedComment());
}

TEST_F(CommentsTest, NineHoleRoundStoresItsHoleCommentsOnly) {
  QStringList cells = roundOn(QStringLiteral("Short"));
  cells[sc::comment(12)] = QStringLiteral("hidden");
  cells[sc::CommentsIn] = QStringLiteral("last nine");
  ScorecardEditor* e = openRound(cells);
  ASSERT_TRUE(e);
  EXPECT_FALSE(e->commentButton(CommentKey::lastNine())->isVisibleTo(e));
  EXPECT_EQ(e->commentButton(CommentKey::hole(12))->picture(),
            app::maximize());  // hidden buttons get their pictures too
  e->okayButton()->click();
  // Okay empties the comment of hole 12 along with its hidden hole, but keeps the comment for the
  // last nine although its button is hidden too.
  EXPECT_EQ(MainWindow::instance().records().scorecards.cell(row, sc::comment(12)), QString());
  EXPECT_EQ(MainWindow::instance().records().scorecards.cell(row, sc::CommentsIn), QStringLiteral("last nine"));
}

}  // namespace
}  // namespace editor_test
