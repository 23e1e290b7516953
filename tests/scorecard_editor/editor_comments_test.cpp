#include "editor_fixture.h"
#include "shell/pictures.h"

namespace editortest {
namespace {

class CommentsTest : public EditorTest {
 protected:
  wScorecardEdit* openRound(const QStringList& cells) {
    mainwin& w = start();
    addCourse(w, eighteenHoles(QStringLiteral("Brook")));
    addCourse(w, nineHoles(QStringLiteral("Short")));
    row = addRound(w, cells);
    wScorecardEdit* e = open(w, row);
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
    wScorecardEdit* e = openRound(cells);
    ASSERT_TRUE(e);

    e->infobut[5]->click();
    EXPECT_EQ(e->pCurrentEditInfo, QStringLiteral("5"));
    EXPECT_EQ(at(*e, e->CommentsEditfield), QPoint(464, at(*e, e->infobut[5]).y()));
    EXPECT_EQ(e->CommentsEditfield->toPlainText(), QStringLiteral("old text"));
    EXPECT_TRUE(e->CommentsEditfield->textCursor().hasSelection());
    QTest::keyClicks(e->CommentsEditfield, QStringLiteral("new"));  // replaces the selected text
    QTest::keyClick(e->CommentsEditfield, key);

    EXPECT_TRUE(wScorecardEdit::exists());
    EXPECT_TRUE(e->pCurrentEditInfo.isEmpty());
    EXPECT_EQ(e->info[5], QStringLiteral("new"));
    EXPECT_GE(at(*e, e->CommentsEditfield).x(), wScorecardEdit::kWidth);
    EXPECT_NE(e->focusWidget(), e->CommentsEditfield);
    EXPECT_EQ(mainwin::instance().records().scorecards.cell(row, sc::comment(5)), QStringLiteral("old text"));
    e->bOkay_Action();
    EXPECT_EQ(mainwin::instance().records().scorecards.cell(row, sc::comment(5)), QStringLiteral("new"));
    TearDown();
  }
}

TEST_F(CommentsTest, WithoutAnOpenCommentReturnPressesOkayAndEscapeCancel) {
  wScorecardEdit* e = openRound(roundOn(QString()));
  ASSERT_TRUE(e);
  type(e->nametext, QStringLiteral("Zed"));
  QTest::keyClick(e->nametext, Qt::Key_Escape);
  EXPECT_FALSE(wScorecardEdit::exists());
  EXPECT_EQ(mainwin::instance().records().scorecards.cell(row, sc::Player), QStringLiteral("Ann"));

  e = open(mainwin::instance(), row);
  ASSERT_TRUE(e);
  type(e->nametext, QStringLiteral("Zed"));
  QTest::keyClick(e->nametext, Qt::Key_Return);
  EXPECT_FALSE(wScorecardEdit::exists());
  EXPECT_EQ(mainwin::instance().records().scorecards.cell(row, sc::Player), QStringLiteral("Zed"));
}

TEST_F(CommentsTest, AClickOutsideAnyControlStoresTheComment) {
  wScorecardEdit* e = openRound(roundOn(QStringLiteral("Brook")));
  ASSERT_TRUE(e);
  e->infobuttotal->click();
  EXPECT_EQ(at(*e, e->CommentsEditfield), QPoint(464, 582));
  e->CommentsEditfield->insertPlainText(QStringLiteral("round\tnote"));  // pasted
  QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(5, 640));
  EXPECT_TRUE(e->pCurrentEditInfo.isEmpty());
  EXPECT_EQ(e->roundinfo, QStringLiteral("round note"));
  EXPECT_EQ(e->infobuttotal->picture(), app::maximize());
  e->infobuttotal->click();
  e->CommentsEditfield->clear();
  QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(5, 640));
  EXPECT_EQ(e->roundinfo, QString());
  EXPECT_EQ(e->infobuttotal->picture(), app::greyedmaximize());
}

TEST_F(CommentsTest, OkayStoresTheCommentStillOpen) {
  wScorecardEdit* e = openRound(roundOn(QStringLiteral("Brook")));
  ASSERT_TRUE(e);
  e->infobut[18]->click();
  QTest::keyClicks(e->CommentsEditfield, QStringLiteral("never lost"));
  e->bOkay->click();
  EXPECT_EQ(mainwin::instance().records().scorecards.cell(row, sc::comment(18)), QStringLiteral("never lost"));
}

TEST_F(CommentsTest, ButtonsSwitchBetweenCommentsAndASecondClickCloses) {
  QStringList cells = roundOn(QStringLiteral("Brook"));
  cells[sc::CommentsOut] = QStringLiteral("front");
  wScorecardEdit* e = openRound(cells);
  ASSERT_TRUE(e);
  e->infobut[3]->click();
  e->CommentsEditfield->insertPlainText(QStringLiteral("three\nlines"));  // pasted
  e->infobutout->click();
  EXPECT_EQ(e->info[3], QStringLiteral("three lines"));
  EXPECT_EQ(e->pCurrentEditInfo, QStringLiteral("infoout"));
  EXPECT_EQ(at(*e, e->CommentsEditfield), QPoint(464, 324));
  EXPECT_EQ(e->CommentsEditfield->toPlainText(), QStringLiteral("front"));
  EXPECT_EQ(e->infobut[3]->picture(), app::maximize());

  QTest::keyClicks(e->CommentsEditfield, QStringLiteral("first nine"));
  e->infobutout->click();
  EXPECT_TRUE(e->pCurrentEditInfo.isEmpty());
  EXPECT_EQ(e->infoout, QStringLiteral("first nine"));

  // Help tags show the stored comment.
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(e->infobut[3], &enter);
  EXPECT_EQ(e->infobut[3]->toolTip(), QStringLiteral("three lines\nClick to edit."));
  QApplication::sendEvent(e->infobut[4], &enter);
  EXPECT_EQ(e->infobut[4]->toolTip(), QStringLiteral("Click to enter hole comments."));
  QApplication::sendEvent(e->infobutin, &enter);
  EXPECT_EQ(e->infobutin->toolTip(), QStringLiteral("Click to enter comments for the last nine."));
}

TEST_F(CommentsTest, CourseChangeStablefordClickAndFocusLossStoreTheCommentFirst) {
  wScorecardEdit* e = openRound(roundOn(QStringLiteral("Brook")));
  ASSERT_TRUE(e);
  e->infobut[12]->click();
  QTest::keyClicks(e->CommentsEditfield, QStringLiteral("back"));
  chooseCourse(*e, QStringLiteral("Short"));
  EXPECT_EQ(e->info[12], QStringLiteral("back"));
  EXPECT_TRUE(e->pCurrentEditInfo.isEmpty());

  e->infobuttotal->click();
  EXPECT_EQ(at(*e, e->CommentsEditfield), QPoint(464, 324));
  QTest::keyClicks(e->CommentsEditfield, QStringLiteral("short round"));
  e->cStableford->click();
  EXPECT_EQ(e->roundinfo, QStringLiteral("short round"));

  e->infobut[1]->click();
  ASSERT_TRUE(e->CommentsEditfield->hasFocus());
  QTest::keyClicks(e->CommentsEditfield, QStringLiteral("first"));
  QTest::mouseClick(e->score[2], Qt::LeftButton);
  EXPECT_TRUE(e->score[2]->hasFocus());
  EXPECT_EQ(e->info[1], QStringLiteral("first"));
  EXPECT_TRUE(e->pCurrentEditInfo.isEmpty());
}

TEST_F(CommentsTest, NineHoleRoundStoresItsHoleCommentsOnly) {
  QStringList cells = roundOn(QStringLiteral("Short"));
  cells[sc::comment(12)] = QStringLiteral("hidden");
  cells[sc::CommentsIn] = QStringLiteral("last nine");
  wScorecardEdit* e = openRound(cells);
  ASSERT_TRUE(e);
  EXPECT_FALSE(e->infobutin->isVisibleTo(e));
  EXPECT_EQ(e->infobut[12]->picture(), app::maximize());  // hidden buttons get their pictures too
  e->bOkay_Action();
  EXPECT_EQ(mainwin::instance().records().scorecards.cell(row, sc::comment(12)), QString());
  EXPECT_EQ(mainwin::instance().records().scorecards.cell(row, sc::CommentsIn), QStringLiteral("last nine"));
}

}  // namespace
}  // namespace editortest
