#include "editor_fixture.h"
#include "shell/pictures.h"

namespace editor_test {
namespace {

class CommentsTest : public EditorTest {
 protected:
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

    e->infoButtons_[5]->click();
    EXPECT_EQ(e->currentEditInfo, QStringLiteral("5"));
    EXPECT_EQ(at(*e, e->commentsField_), QPoint(464, at(*e, e->infoButtons_[5]).y()));
    EXPECT_EQ(e->commentsField_->toPlainText(), QStringLiteral("old text"));
    EXPECT_TRUE(e->commentsField_->textCursor().hasSelection());
    QTest::keyClicks(e->commentsField_, QStringLiteral("new"));  // replaces the selected text
    QTest::keyClick(e->commentsField_, key);

    EXPECT_TRUE(ScorecardEditor::exists());
    EXPECT_TRUE(e->currentEditInfo.isEmpty());
    EXPECT_EQ(e->info[5], QStringLiteral("new"));
    EXPECT_GE(at(*e, e->commentsField_).x(), ScorecardEditor::kWidth);
    EXPECT_NE(e->focusWidget(), e->commentsField_);
    EXPECT_EQ(MainWindow::instance().records().scorecards.cell(row, sc::comment(5)), QStringLiteral("old text"));
    e->okayButtonClicked();
    EXPECT_EQ(MainWindow::instance().records().scorecards.cell(row, sc::comment(5)), QStringLiteral("new"));
    TearDown();
  }
}

TEST_F(CommentsTest, WithoutAnOpenCommentReturnPressesOkayAndEscapeCancel) {
  ScorecardEditor* e = openRound(roundOn(QString()));
  ASSERT_TRUE(e);
  type(e->nameText_, QStringLiteral("Zed"));
  QTest::keyClick(e->nameText_, Qt::Key_Escape);
  EXPECT_FALSE(ScorecardEditor::exists());
  EXPECT_EQ(MainWindow::instance().records().scorecards.cell(row, sc::Player), QStringLiteral("Ann"));

  e = open(MainWindow::instance(), row);
  ASSERT_TRUE(e);
  type(e->nameText_, QStringLiteral("Zed"));
  QTest::keyClick(e->nameText_, Qt::Key_Return);
  EXPECT_FALSE(ScorecardEditor::exists());
  EXPECT_EQ(MainWindow::instance().records().scorecards.cell(row, sc::Player), QStringLiteral("Zed"));
}

TEST_F(CommentsTest, AClickOutsideAnyControlStoresTheComment) {
  ScorecardEditor* e = openRound(roundOn(QStringLiteral("Brook")));
  ASSERT_TRUE(e);
  e->infoButtonTotal_->click();
  EXPECT_EQ(at(*e, e->commentsField_), QPoint(464, 582));
  e->commentsField_->insertPlainText(QStringLiteral("round\tnote"));  // pasted
  QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(5, 640));
  EXPECT_TRUE(e->currentEditInfo.isEmpty());
  EXPECT_EQ(e->roundInfo, QStringLiteral("round note"));
  EXPECT_EQ(e->infoButtonTotal_->picture(), app::maximize());
  e->infoButtonTotal_->click();
  e->commentsField_->clear();
  QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(5, 640));
  EXPECT_EQ(e->roundInfo, QString());
  EXPECT_EQ(e->infoButtonTotal_->picture(), app::greyedMaximize());
}

TEST_F(CommentsTest, OkayStoresTheCommentStillOpen) {
  ScorecardEditor* e = openRound(roundOn(QStringLiteral("Brook")));
  ASSERT_TRUE(e);
  e->infoButtons_[18]->click();
  QTest::keyClicks(e->commentsField_, QStringLiteral("never lost"));
  e->okayButton_->click();
  EXPECT_EQ(MainWindow::instance().records().scorecards.cell(row, sc::comment(18)), QStringLiteral("never lost"));
}

TEST_F(CommentsTest, ButtonsSwitchBetweenCommentsAndASecondClickCloses) {
  QStringList cells = roundOn(QStringLiteral("Brook"));
  cells[sc::CommentsOut] = QStringLiteral("front");
  ScorecardEditor* e = openRound(cells);
  ASSERT_TRUE(e);
  e->infoButtons_[3]->click();
  e->commentsField_->insertPlainText(QStringLiteral("three\nlines"));  // pasted
  e->infoButtonOut_->click();
  EXPECT_EQ(e->info[3], QStringLiteral("three lines"));
  EXPECT_EQ(e->currentEditInfo, QStringLiteral("infoout"));
  EXPECT_EQ(at(*e, e->commentsField_), QPoint(464, 324));
  EXPECT_EQ(e->commentsField_->toPlainText(), QStringLiteral("front"));
  EXPECT_EQ(e->infoButtons_[3]->picture(), app::maximize());

  QTest::keyClicks(e->commentsField_, QStringLiteral("first nine"));
  e->infoButtonOut_->click();
  EXPECT_TRUE(e->currentEditInfo.isEmpty());
  EXPECT_EQ(e->infoOut, QStringLiteral("first nine"));

  // Help tags show the stored comment.
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(e->infoButtons_[3], &enter);
  EXPECT_EQ(e->infoButtons_[3]->toolTip(), QStringLiteral("three lines\nClick to edit."));
  QApplication::sendEvent(e->infoButtons_[4], &enter);
  EXPECT_EQ(e->infoButtons_[4]->toolTip(), QStringLiteral("Click to enter hole comments."));
  QApplication::sendEvent(e->infoButtonIn_, &enter);
  EXPECT_EQ(e->infoButtonIn_->toolTip(), QStringLiteral("Click to enter comments for the last nine."));
}

TEST_F(CommentsTest, CourseChangeStablefordClickAndFocusLossStoreTheCommentFirst) {
  ScorecardEditor* e = openRound(roundOn(QStringLiteral("Brook")));
  ASSERT_TRUE(e);
  e->infoButtons_[12]->click();
  QTest::keyClicks(e->commentsField_, QStringLiteral("back"));
  chooseCourse(*e, QStringLiteral("Short"));
  EXPECT_EQ(e->info[12], QStringLiteral("back"));
  EXPECT_TRUE(e->currentEditInfo.isEmpty());

  e->infoButtonTotal_->click();
  EXPECT_EQ(at(*e, e->commentsField_), QPoint(464, 324));
  QTest::keyClicks(e->commentsField_, QStringLiteral("short round"));
  e->stablefordCheck_->click();
  EXPECT_EQ(e->roundInfo, QStringLiteral("short round"));

  e->infoButtons_[1]->click();
  ASSERT_TRUE(e->commentsField_->hasFocus());
  QTest::keyClicks(e->commentsField_, QStringLiteral("first"));
  QTest::mouseClick(e->score[2], Qt::LeftButton);
  EXPECT_TRUE(e->score[2]->hasFocus());
  EXPECT_EQ(e->info[1], QStringLiteral("first"));
  EXPECT_TRUE(e->currentEditInfo.isEmpty());
}

TEST_F(CommentsTest, NineHoleRoundStoresItsHoleCommentsOnly) {
  QStringList cells = roundOn(QStringLiteral("Short"));
  cells[sc::comment(12)] = QStringLiteral("hidden");
  cells[sc::CommentsIn] = QStringLiteral("last nine");
  ScorecardEditor* e = openRound(cells);
  ASSERT_TRUE(e);
  EXPECT_FALSE(e->infoButtonIn_->isVisibleTo(e));
  EXPECT_EQ(e->infoButtons_[12]->picture(), app::maximize());  // hidden buttons get their pictures too
  e->okayButtonClicked();
  EXPECT_EQ(MainWindow::instance().records().scorecards.cell(row, sc::comment(12)), QString());
  EXPECT_EQ(MainWindow::instance().records().scorecards.cell(row, sc::CommentsIn), QStringLiteral("last nine"));
}

}  // namespace
}  // namespace editor_test
