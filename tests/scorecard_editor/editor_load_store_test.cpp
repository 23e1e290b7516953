/*
 * Follows a scorecard from the table into the editor and back. Most tests fill a row, open the
 * editor on it, compare what the controls show, then press Okay or Cancel and compare the stored
 * cells with an expected list. Loading leaves odd values visible as they are; Okay is the step
 * that tidies them, drops the holes a nine-hole course does not have and writes the row. Other
 * tests cover the derived totals, the two window arrangements, the position on the screen, the tab
 * order and the ways of closing.
 */
#include "editor_fixture.h"
#include "platform/bevel_button.h"
#include "platform/eliding_combo_box.h"
#include "shell/pictures.h"

namespace editor_test {
namespace {

using EditorLoadStoreTest = EditorTest;

TEST_F(EditorLoadStoreTest, OkayWithoutChangesWritesTheRecordBackAsTheEditorHoldsIt) {
  MainWindow& w = start();
  addCourse(w, eighteenHoles(QStringLiteral("Brook")));
  QStringList cells = roundOn(QStringLiteral("brook"));
  cells[sc::Date] = QStringLiteral("15\tJun");
  cells[sc::Tournament] = QStringLiteral("Cup");
  cells[sc::Handicap] = QStringLiteral("12");
  const char* girs[] = {"Y", "n", "", "X"};
  const char* teeShots[] = {"F", "fr", "Q", "RL"};
  // h % 4 picks the letters: holes 1, 5, 9 and so on get "n" and "fr", holes 2, 6, 10 get an empty
  // green and "Q", holes 3, 7, 11 get "X" and "RL", and holes 4, 8, 12 get "Y" and "F".
  for (int h = 1; h <= 18; ++h) {
    cells[sc::score(h)] = QString::number(3 + h % 3);
    cells[sc::putts(h)] = QStringLiteral("2");
    cells[sc::gir(h)] = QLatin1String(girs[h % 4]);
    cells[sc::fairway(h)] = QLatin1String(teeShots[h % 4]);
  }
  cells[sc::comment(3)] = QStringLiteral("three\nlines");
  cells[sc::CommentsOut] = QStringLiteral("out");
  cells[sc::CommentsIn] = QStringLiteral("in");
  cells[sc::CommentsTotal] = QStringLiteral("round");
  cells[sc::PartRound] = QStringLiteral("PartRound");
  cells[sc::weather(0)] = QStringLiteral("y");
  cells[sc::weather(1)] = QStringLiteral("Yes");
  const int row = addRound(w, cells);

  ScorecardEditor* e = open(w, row);
  ASSERT_TRUE(e);
  e->okayButton()->click();

  // Starting from the input means that a cell not named below has to come back exactly as it went
  // in, among them the greens "n" and "X".
  QStringList expected = cells;
  expected[sc::Course] = QStringLiteral("Brook");  // the chosen course's own spelling
  expected[sc::Date] = QStringLiteral("15 Jun");
  expected[sc::comment(3)] = QStringLiteral("three lines");
  for (int h = 1; h <= 18; ++h) {
    // Tee shots pass through the menu positions: "fr" comes back in the menu's spelling "Fr", and
    // the unknown "Q" becomes not known, which is stored as an empty cell.
    if (h % 4 == 1) expected[sc::fairway(h)] = QStringLiteral("Fr");
    if (h % 4 == 2) expected[sc::fairway(h)] = QString();
  }
  // Okay writes its own spelling for a ticked part round, whatever case was loaded.
  expected[sc::PartRound] = QStringLiteral("partround");
  expected[sc::weather(0)] = QStringLiteral("Y");
  // "Yes" does not count as ticked, since a box is ticked by the letter Y alone, in either case;
  // the cell is therefore stored empty.
  expected[sc::weather(1)] = QString();
  EXPECT_EQ(storedCells(w, row), expected);
  EXPECT_FALSE(ScorecardEditor::exists());
}

TEST_F(EditorLoadStoreTest, EditedRoundIsStoredCellForCell) {
  MainWindow& w = start();
  addCourse(w, eighteenHoles(QStringLiteral("Brook")));
  addCourse(w, eighteenHoles(QStringLiteral("Acre")));
  QStringList cells = roundOn(QStringLiteral("Brook"));
  for (int h = 1; h <= 18; ++h) {
    cells[sc::gir(h)] = QStringLiteral("Y");
    cells[sc::fairway(h)] = QStringLiteral("F");
  }
  const int row = addRound(w, cells);
  ScorecardEditor* e = open(w, row);
  ASSERT_TRUE(e);

  chooseCourse(*e, QStringLiteral("Acre"));
  type(e->nameText(), QStringLiteral("Bob"));
  type(e->dateText(), QStringLiteral("2009-01-02"));
  type(e->competitionField(), QStringLiteral("Club Cup"));
  type(e->handicapText(), QStringLiteral("9"));
  for (int h = 1; h <= 18; ++h) {
    // The formulas keep each entry to one digit: strokes run from 2 to 8 and putts from 0 to 2, so
    // neighbouring holes differ and a shifted cell would be noticed.
    type(e->score(h), QString::number(h % 7 + 2));
    type(e->putt(h), QString::number(h % 3));
  }
  // Menu positions, not letters: 9 is stored as "W", 13 as an empty cell and 6 as "RO".
  ASSERT_TRUE(e->fairwayButton(1)->choose(9));
  ASSERT_TRUE(e->fairwayButton(2)->choose(13));
  ASSERT_TRUE(e->fairwayButton(3)->choose(6));
  // choose refuses a separator and returns false, so hole 4 keeps its "F".
  EXPECT_FALSE(e->fairwayButton(4)->choose(3));  // a separator
  // In the green menu, position 1 is "N" and position 3 is not known, which shows as an empty
  // button.
  ASSERT_TRUE(e->girButton(1)->choose(1));
  ASSERT_TRUE(e->girButton(2)->choose(3));
  EXPECT_EQ(e->fairwayButton(1)->picture(), app::teeShotWater());
  EXPECT_EQ(e->fairwayButton(2)->picture(), app::teeShotUnknown());
  EXPECT_EQ(e->girButton(1)->text(), QStringLiteral("N"));
  EXPECT_EQ(e->girButton(1)->toolTip(),
            QStringLiteral("The green was not reached within regulation. Click to change."));
  EXPECT_EQ(e->girButton(2)->text(), QString());
  e->partialRoundCheck()->click();
  // The boxes start unticked because the row has no weather, so one click on each ticks all eight.
  for (QCheckBox* box : e->weatherBoxes()) box->click();
  e->commentButton(CommentKey::hole(4))->click();
  QTest::keyClicks(e->commentsField(), QStringLiteral("windy"));
  // Opening the round's comment closes the one of hole 4 and so stores "windy" without a Return.
  e->commentButton(CommentKey::round())->click();
  QTest::keyClicks(e->commentsField(), QStringLiteral("good day"));
  QTest::keyClick(e->commentsField(), Qt::Key_Return);
  e->okayButton()->click();

  // Built from empty cells rather than from the input, so a cell that is not named here must be
  // empty after Okay.
  QStringList expected(records::kScorecardCells);
  expected[sc::Course] = QStringLiteral("Acre");
  expected[sc::Date] = QStringLiteral("2009-01-02");
  expected[sc::Player] = QStringLiteral("Bob");
  expected[sc::Tournament] = QStringLiteral("Club Cup");
  expected[sc::Handicap] = QStringLiteral("9");
  for (int h = 1; h <= 18; ++h) {
    expected[sc::score(h)] = QString::number(h % 7 + 2);
    expected[sc::putts(h)] = QString::number(h % 3);
    expected[sc::gir(h)] = QStringLiteral("Y");
    expected[sc::fairway(h)] = QStringLiteral("F");
  }
  expected[sc::fairway(1)] = QStringLiteral("W");
  expected[sc::fairway(2)] = QString();
  expected[sc::fairway(3)] = QStringLiteral("RO");
  expected[sc::gir(1)] = QStringLiteral("N");
  expected[sc::gir(2)] = QString();
  expected[sc::comment(4)] = QStringLiteral("windy");
  expected[sc::CommentsTotal] = QStringLiteral("good day");
  expected[sc::PartRound] = QStringLiteral("partround");
  for (int i = 0; i < 8; ++i) expected[sc::weather(i)] = QStringLiteral("Y");
  EXPECT_EQ(storedCells(w, row), expected);
  EXPECT_FALSE(ScorecardEditor::exists());
}

TEST_F(EditorLoadStoreTest, LoadingShowsStoredValuesWithoutChangingThem) {
  MainWindow& w = start();
  QStringList cells = roundOn(QString());
  cells[sc::gir(1)] = QStringLiteral("y");
  cells[sc::gir(2)] = QStringLiteral("X");
  cells[sc::gir(3)] = QStringLiteral("N");
  cells[sc::fairway(1)] = QStringLiteral("fr");
  cells[sc::fairway(2)] = QStringLiteral("Q");
  cells[sc::fairway(3)] = QStringLiteral("P");
  cells[sc::PartRound] = QStringLiteral("part");
  cells[sc::weather(2)] = QStringLiteral("Y");
  cells[sc::comment(3)] = QStringLiteral("note");
  const int row = addRound(w, cells);
  ScorecardEditor* e = open(w, row);
  ASSERT_TRUE(e);

  // The button shows the stored letter as it is, while the menu value is found without regard to
  // case: "y" gives 0.
  EXPECT_EQ(e->girButton(1)->text(), QStringLiteral("y"));
  EXPECT_EQ(e->girButton(1)->menuValue(), 0);
  EXPECT_EQ(e->girButton(1)->toolTip(), QStringLiteral("The green was reached with regulation. Click to change."));
  EXPECT_EQ(e->girButton(2)->text(), QStringLiteral("X"));
  // A letter the menu does not know stays visible on the button but selects position 3, not known.
  EXPECT_EQ(e->girButton(2)->menuValue(), 3);
  EXPECT_EQ(e->girButton(3)->menuValue(), 1);
  EXPECT_EQ(e->fairwayButton(1)->menuValue(), 1);
  EXPECT_EQ(e->fairwayButton(1)->picture(), app::teeShotFringe());
  EXPECT_EQ(e->fairwayButton(2)->menuValue(), 13);
  EXPECT_EQ(e->fairwayButton(2)->picture(), app::teeShotUnknown());
  EXPECT_EQ(e->fairwayButton(3)->picture(), app::teeShotPenalty());
  // The count includes the separators: positions 0 to 13 make 14 rows.
  EXPECT_EQ(e->fairwayButton(3)->menuRowCount(), 14);
  EXPECT_EQ(e->girButton(3)->menuRowCount(), 4);
  // "part" is not the word that ticks the box; the other test shows that "PartRound" is.
  EXPECT_FALSE(e->partialRoundCheck()->isChecked());
  EXPECT_TRUE(e->weatherBoxes()[2]->isChecked());   // Rain
  EXPECT_FALSE(e->weatherBoxes()[0]->isChecked());  // Cloud
  EXPECT_EQ(e->commentButton(CommentKey::hole(3))->picture(), app::maximize());
  EXPECT_EQ(e->commentButton(CommentKey::hole(4))->picture(), app::greyedMaximize());
  // A round without a course selects the entry "None", and the eighteen-hole arrangement is used.
  EXPECT_EQ(e->courseMenu()->currentText(), QStringLiteral("None"));
  EXPECT_EQ(e->focusWidget(), e->nameText());
  // The cursor stands behind the three letters of "Ann".
  EXPECT_EQ(e->nameText()->cursorPosition(), 3);
  EXPECT_TRUE(e->finishedLoading());
  EXPECT_EQ(e->height(), ScorecardEditor::kHeight18);
  // The Stableford columns and the comment field lie beyond the window's width.
  EXPECT_GE(at(*e, e->stableford(1)).x(), ScorecardEditor::kWidth);
  EXPECT_GE(at(*e, e->adjustedParTotal()).x(), ScorecardEditor::kWidth);
  EXPECT_GE(at(*e, e->commentsField()).x(), ScorecardEditor::kWidth);
  EXPECT_EQ(ui.beeps, 0);
  EXPECT_TRUE(ui.messages.isEmpty());
}

// The main window at the top of the screen, as a first run leaves it: the
// editor, shortened for a nine-hole course once it is up, keeps its whole
// frame on the screen and stays over the main window.
TEST_F(EditorLoadStoreTest, TheNineHoleEditorOpensWithItsWholeFrameOnTheScreen) {
  MainWindow& w = start();
  const QRect available = w.screen()->availableGeometry();
  w.move(available.topLeft());
  addCourse(w, nineHoles(QStringLiteral("Short")));
  ScorecardEditor* e = open(w, addRound(w, roundOn(QStringLiteral("Short"))));
  ASSERT_TRUE(e);
  ASSERT_EQ(e->height(), ScorecardEditor::kHeight9);
  EXPECT_TRUE(available.contains(e->frameGeometry()));
  // Centres are whole pixels, so frames of odd and even width can differ by one.
  EXPECT_LE(std::abs(e->frameGeometry().center().x() - w.frameGeometry().center().x()), 1);
  EXPECT_TRUE(e->frameGeometry().intersects(w.frameGeometry()));
}

TEST_F(EditorLoadStoreTest, NineHoleCourseGivesTheShortArrangement) {
  MainWindow& w = start();
  addCourse(w, nineHoles(QStringLiteral("Short")));
  QStringList cells = roundOn(QStringLiteral("Short"));
  // The second nine gets different values on purpose: if hidden holes were counted, the strokes
  // would total 81 instead of 36 and the putts 27 instead of 9.
  for (int h = 1; h <= 18; ++h) {
    cells[sc::score(h)] = h <= 9 ? QStringLiteral("4") : QStringLiteral("5");
    cells[sc::putts(h)] = h <= 9 ? QStringLiteral("1") : QStringLiteral("2");
    cells[sc::comment(h)] = QStringLiteral("c");
    cells[sc::gir(h)] = QStringLiteral("Y");
    cells[sc::fairway(h)] = QStringLiteral("B");
  }
  const int row = addRound(w, cells);
  ScorecardEditor* e = open(w, row);
  ASSERT_TRUE(e);

  EXPECT_EQ(e->numberOfHoles(), 9);
  EXPECT_EQ(e->height(), ScorecardEditor::kHeight9);
  for (int h = 10; h <= 18; ++h) {
    for (QWidget* c :
         std::initializer_list<QWidget*>{e->holeText(h), e->par(h), e->score(h), e->putt(h), e->overUnder(h),
                                         e->fairwayButton(h), e->girButton(h), e->commentButton(CommentKey::hole(h))})
      EXPECT_FALSE(c->isVisibleTo(e)) << placeOf(*e, c);
  }
  EXPECT_TRUE(e->score(9)->isVisibleTo(e));
  for (QWidget* c : std::initializer_list<QWidget*>{e->inText(), e->parIn(), e->puttsIn(), e->scoreTotalIn(),
                                                    e->commentButton(CommentKey::firstNine()),
                                                    e->commentButton(CommentKey::lastNine())})
    EXPECT_FALSE(c->isVisibleTo(e)) << placeOf(*e, c);
  // The lower controls move up by 258: the round's button goes from 582 to 324 and the Okay button
  // from 642 to 384.
  EXPECT_EQ(at(*e, e->commentButton(CommentKey::round())).y(), 324);
  EXPECT_EQ(at(*e, e->parTotal()).y(), 325);
  EXPECT_FALSE(e->outText()->isVisibleTo(e));  // the Total label stands in its place
  EXPECT_EQ(at(*e, e->totalLabel()).y(), 328);
  EXPECT_EQ(at(*e, e->netScoreTotal()).y(), 347);
  EXPECT_EQ(at(*e, e->okayButton()).y(), 384);
  EXPECT_EQ(at(*e, e->cancelButton()).y(), 384);

  EXPECT_EQ(e->parOut()->text(), QStringLiteral("27"));
  EXPECT_EQ(e->parIn()->text(), QString());
  EXPECT_EQ(e->parTotal()->text(), QStringLiteral("27"));
  EXPECT_EQ(e->yardsOut()->text(), QStringLiteral("1350"));
  EXPECT_EQ(e->yardsIn()->text(), QString());
  EXPECT_EQ(e->scoreTotalOut()->text(), QStringLiteral("36"));
  EXPECT_EQ(e->scoreTotalIn()->text(), QString());
  EXPECT_EQ(e->scoreTotal()->text(), QStringLiteral("36"));
  // Nine holes of 4 strokes make 36, against a par of nine times 3, or 27.
  EXPECT_EQ(e->overUnderTotal()->text(), QStringLiteral("+9"));
  EXPECT_EQ(e->puttsIn()->text(), QString());
  EXPECT_EQ(e->puttsTotal()->text(), QStringLiteral("9"));

  e->okayButton()->click();
  const QStringList stored = storedCells(w, row);
  for (int h = 1; h <= 9; ++h) {
    EXPECT_EQ(stored[sc::score(h)], QStringLiteral("4"));
    EXPECT_EQ(stored[sc::fairway(h)], QStringLiteral("B"));
  }
  // The values of the second nine were loaded with the round, but Okay empties them because the
  // course has no such holes.
  for (int h = 10; h <= 18; ++h)
    for (int c : {sc::score(h), sc::comment(h), sc::putts(h), sc::gir(h), sc::fairway(h)})
      EXPECT_TRUE(stored[c].isEmpty()) << c;
}

TEST_F(EditorLoadStoreTest, ChangingTheArrangementRecomputesEveryTotalAndNoneRestoresEighteenHoles) {
  MainWindow& w = start();
  addCourse(w, nineHoles(QStringLiteral("Short")));
  addCourse(w, eighteenHoles(QStringLiteral("Brook")));
  QStringList cells = roundOn(QStringLiteral("Brook"));
  for (int h = 1; h <= 18; ++h) {
    cells[sc::score(h)] = QStringLiteral("5");
    cells[sc::putts(h)] = QStringLiteral("2");
  }
  const int row = addRound(w, cells);
  ScorecardEditor* e = open(w, row);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->puttsTotal()->text(), QStringLiteral("36"));

  chooseCourse(*e, QStringLiteral("Short"));
  EXPECT_EQ(e->numberOfHoles(), 9);
  EXPECT_EQ(e->scoreTotalIn()->text(), QString());
  // Nine times 5 strokes. The strokes of holes 10 to 18 are left out of the sum but not lost, as
  // the return to eighteen holes shows.
  EXPECT_EQ(e->scoreTotal()->text(), QStringLiteral("45"));
  EXPECT_EQ(e->puttsIn()->text(), QString());
  EXPECT_EQ(e->puttsTotal()->text(), QStringLiteral("18"));  // no putts of hidden holes

  // With "None" there are no pars or lengths, so their totals are empty rather than 0.
  chooseCourse(*e, QStringLiteral("None"));
  EXPECT_EQ(e->numberOfHoles(), 18);
  EXPECT_EQ(e->height(), ScorecardEditor::kHeight18);
  EXPECT_TRUE(e->score(18)->isVisibleTo(e));
  EXPECT_TRUE(e->commentButton(CommentKey::lastNine())->isVisibleTo(e));
  EXPECT_TRUE(e->outText()->isVisibleTo(e));
  EXPECT_EQ(at(*e, e->okayButton()).y(), 642);
  EXPECT_EQ(at(*e, e->commentButton(CommentKey::round())).y(), 582);
  for (QLineEdit* total : {e->parOut(), e->parIn(), e->parTotal(), e->yardsOut(), e->yardsIn(), e->yardsTotal()})
    EXPECT_TRUE(total->text().isEmpty()) << placeOf(*e, total);
  EXPECT_TRUE(e->par(1)->text().isEmpty());
  EXPECT_EQ(e->scoreTotal()->text(), QStringLiteral("90"));
  // Without a par the hole is measured against 0, so 5 strokes show as +5.
  EXPECT_EQ(e->overUnder(1)->text(), QStringLiteral("+5"));
  EXPECT_EQ(e->puttsTotal()->text(), QStringLiteral("36"));
  EXPECT_TRUE(ui.messages.isEmpty());

  e->okayButton()->click();
  const QStringList stored = storedCells(w, row);
  // "None" is the menu's wording; the stored course name is empty.
  EXPECT_EQ(stored[sc::Course], QString());
  for (int h = 1; h <= 18; ++h) EXPECT_EQ(stored[sc::score(h)], QStringLiteral("5")) << h;
}

TEST_F(EditorLoadStoreTest, DerivedTotalsFollowStrokesAndHandicap) {
  MainWindow& w = start();
  addCourse(w, eighteenHoles(QStringLiteral("Brook")));
  QStringList cells = roundOn(QStringLiteral("Brook"));
  cells[sc::Handicap] = QStringLiteral("12");
  const int row = addRound(w, cells);
  ScorecardEditor* e = open(w, row);
  ASSERT_TRUE(e);

  // An empty score counts as 0 strokes, so a par 4 hole shows -4, each nine -36 and the round -72.
  EXPECT_EQ(e->overUnder(1)->text(), QStringLiteral("-4"));
  EXPECT_EQ(e->overUnderTotalOut()->text(), QStringLiteral("-36"));
  EXPECT_EQ(e->overUnderTotalIn()->text(), QStringLiteral("-36"));
  EXPECT_EQ(e->overUnderTotal()->text(), QStringLiteral("-72"));
  // A stroke total of 0 is shown as an empty field, but the net figures are still worked out: 0 -
  // 12 is -12, and -72 - 12 is -84.
  EXPECT_EQ(e->scoreTotal()->text(), QString());
  EXPECT_EQ(e->netScoreTotal()->text(), QStringLiteral("-12"));
  EXPECT_EQ(e->netOverUnder()->text(), QStringLiteral("-84"));
  EXPECT_EQ(e->parOut()->text(), QStringLiteral("36"));
  EXPECT_EQ(e->yardsTotal()->text(), QStringLiteral("7200"));

  // The first nine is 4 + 8 * 5 = 44 and the second 9 * 5 = 45, together 89, which is 17 over the
  // par of 72.
  for (int h = 1; h <= 18; ++h) type(e->score(h), h == 1 ? QStringLiteral("4") : QStringLiteral("5"));
  EXPECT_EQ(e->overUnder(1)->text(), QStringLiteral("0"));
  EXPECT_EQ(e->overUnder(2)->text(), QStringLiteral("+1"));
  EXPECT_EQ(e->scoreTotalOut()->text(), QStringLiteral("44"));
  EXPECT_EQ(e->scoreTotal()->text(), QStringLiteral("89"));
  EXPECT_EQ(e->overUnderTotal()->text(), QStringLiteral("+17"));
  EXPECT_EQ(e->netScoreTotal()->text(), QStringLiteral("77"));
  // Net 89 - 12 = 77 is 5 over par. This field shows no plus sign, unlike the over/under fields of
  // the holes and the round.
  EXPECT_EQ(e->netOverUnder()->text(), QStringLiteral("5"));

  type(e->handicapText(), QStringLiteral("20"));
  // 89 - 20 - 72 = -3: a change of handicap is followed at once, without leaving the field.
  EXPECT_EQ(e->netOverUnder()->text(), QStringLiteral("-3"));
  type(e->putt(1), QStringLiteral("0"));
  // Like the strokes, a putts total of 0 is shown as an empty field.
  EXPECT_EQ(e->puttsOut()->text(), QString());
  type(e->putt(10), QStringLiteral("3"));
  EXPECT_EQ(e->puttsIn()->text(), QStringLiteral("3"));
  EXPECT_EQ(e->puttsTotal()->text(), QStringLiteral("3"));
}

TEST_F(EditorLoadStoreTest, EntryFieldsTakeTwoDigitsWhileTheProgramShowsWholeNumbers) {
  MainWindow& w = start();
  TestCourse course = eighteenHoles(QStringLiteral("Long"));
  course.lengths = repeated(QStringLiteral("450"), 18);
  addCourse(w, course);
  const int row = addRound(w, roundOn(QStringLiteral("Long")));
  ScorecardEditor* e = open(w, row);
  ASSERT_TRUE(e);

  // The third digit is refused as it is typed, so the first two stay.
  QTest::keyClicks(e->score(1), QStringLiteral("123"));
  EXPECT_EQ(e->score(1)->text(), QStringLiteral("12"));
  QTest::keyClicks(e->putt(1), QStringLiteral("a+-.,"));
  EXPECT_EQ(e->putt(1)->text(), QString());
  QTest::keyClicks(e->handicapText(), QStringLiteral("x-9.5"));
  // Characters that are not digits are dropped one by one and the digits move together: "x-9.5"
  // leaves "95".
  EXPECT_EQ(e->handicapText()->text(), QStringLiteral("95"));
  EXPECT_EQ(e->yards(1)->text(), QStringLiteral("450"));
  // 18 * 450 = 8100. The limit of two digits holds for typed entries, not for numbers the editor
  // fills in itself.
  EXPECT_EQ(e->yardsTotal()->text(), QStringLiteral("8100"));
  // Display fields take neither focus nor typing.
  EXPECT_FALSE(e->par(1)->isEnabled());
  EXPECT_EQ(e->overUnder(1)->focusPolicy(), Qt::NoFocus);
}

TEST_F(EditorLoadStoreTest, TabGoesFromPuttsToStrokesAndOnToTheNextHole) {
  MainWindow& w = start();
  const int row = addRound(w, roundOn(QString()));
  ScorecardEditor* e = open(w, row);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->putt(1)->nextInFocusChain(), e->score(1));
  // The focus chain also contains widgets that Tab passes over, so those without a focus policy
  // are skipped before the comparison.
  QWidget* next = e->score(9)->nextInFocusChain();
  while (next && next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
  EXPECT_EQ(next, e->putt(10));
}

// Tab walks the holes, the header, the buttons and the weather boxes, and
// comes round to the first hole; no bevel button is ever on the way.
TEST_F(EditorLoadStoreTest, TabWalksTheWholeOrderAndComesRoundToTheFirstHole) {
  MainWindow& w = start();
  ScorecardEditor* e = open(w, addRound(w, roundOn(QString())));
  ASSERT_TRUE(e);
  // Tab moves the focus within an active window, so the editor is activated before the walk.
  activate(e);
  std::vector<QWidget*> order;
  for (int h = 1; h <= 18; ++h) order.insert(order.end(), {e->putt(h), e->score(h)});
  const auto weather = e->weatherBoxes();  // Cloud, Sun, Rain, Wind, Hail, Snow, Mist, Fog
  // The first field is listed again at the end to show that the walk closes. The weather boxes are
  // visited as Sun, Rain, Cloud, Wind, Hail, Mist, Fog and Snow, not in the order of
  // weatherBoxes().
  order.insert(order.end(),
               {e->courseMenu(), e->nameText(), e->handicapText(), e->partialRoundCheck(), e->dateText(),
                e->competitionField(), e->stablefordCheck(), e->cancelButton(), e->okayButton(), weather[1], weather[2],
                weather[0], weather[3], weather[4], weather[6], weather[7], weather[5], e->putt(1)});
  // Controls are compared by their place, so a failure prints coordinates instead of addresses.
  const auto name = [e](const QWidget* w) { return w ? placeOf(*e, w) : std::string("none"); };
  std::vector<std::string> expected, walked;
  for (const QWidget* w : order) expected.push_back(name(w));
  e->putt(1)->setFocus(Qt::OtherFocusReason);
  walked.push_back(name(e->focusWidget()));
  // Starts at 1 because the field that received the focus is already recorded; 54 entries take 53
  // presses.
  for (size_t press = 1; press < order.size(); ++press) {
    QTest::keyClick(e->focusWidget(), Qt::Key_Tab);
    walked.push_back(name(e->focusWidget()));
  }
  EXPECT_EQ(walked, expected);
  for (const platform::BevelButton* button : e->findChildren<platform::BevelButton*>())
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << name(button);
}

TEST_F(EditorLoadStoreTest, ARoundOfADeletedCourseKeepsItsCourseName) {
  MainWindow& w = start();
  addCourse(w, eighteenHoles(QStringLiteral("Brook")));
  QStringList cells = roundOn(QStringLiteral("Gone"));
  cells[sc::score(1)] = QStringLiteral("5");
  const int row = addRound(w, cells);
  ScorecardEditor* e = open(w, row);
  ASSERT_TRUE(e);
  // The missing course is not added to the menu, so nothing is selected. That differs from "None",
  // which is an entry of its own and stores an empty name.
  EXPECT_EQ(e->courseMenu()->currentIndex(), -1);
  EXPECT_EQ(e->courseMenu()->count(), 3);
  EXPECT_EQ(e->numberOfHoles(), 18);
  EXPECT_TRUE(e->par(1)->text().isEmpty());
  EXPECT_EQ(e->scoreTotal()->text(), QStringLiteral("5"));
  EXPECT_TRUE(ui.messages.isEmpty());
  e->okayButton()->click();
  // With no entry selected, Okay leaves the stored name as it was.
  EXPECT_EQ(w.records().scorecards.cell(row, sc::Course), QStringLiteral("Gone"));
}

TEST_F(EditorLoadStoreTest, ALongCourseNameIsCutWithAnEllipsisAndShownWholeAsTheHelpTag) {
  MainWindow& w = start();
  const QString longName = QStringLiteral("Royal Windermere & Bowness Golf Club");
  addCourse(w, eighteenHoles(longName));
  addCourse(w, eighteenHoles(QStringLiteral("Brook")));
  ScorecardEditor* e = open(w, addRound(w, roundOn(longName)));
  ASSERT_TRUE(e);
  // The cast reaches shownText, the text as painted, which a plain combo box does not offer.
  auto* menu = dynamic_cast<platform::ElidingComboBox*>(e->courseMenu());
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->currentText(), longName);
  const QString shown = menu->shownText();
  EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
  // Without its last character, the ellipsis, the shown text must be the unaltered beginning of
  // the name.
  EXPECT_TRUE(longName.startsWith(shown.chopped(1)));
  EXPECT_LT(menu->fontMetrics().horizontalAdvance(shown), menu->width());
  EXPECT_EQ(menu->toolTip(), longName);

  // A name that fits shows as it is, without a help tag.
  menu->setCurrentIndex(menu->findText(QStringLiteral("Brook")));
  EXPECT_EQ(menu->shownText(), QStringLiteral("Brook"));
  EXPECT_TRUE(menu->toolTip().isEmpty());
}

TEST_F(EditorLoadStoreTest, OkayWritesNothingWhenItsRowIsGone) {
  MainWindow& w = start();
  QStringList first = roundOn(QString());
  first[sc::Player] = QStringLiteral("First");
  addRound(w, first);
  const int second = addRound(w, roundOn(QString()));
  ScorecardEditor* e = open(w, second);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->storeRow(), second);
  type(e->nameText(), QStringLiteral("Changed"));
  // Removes the row behind the editor's back. storeRow is then 1 while one row is left, so it
  // points past the end of the table.
  w.records().scorecards.removeRow(second);
  e->okayButton()->click();
  EXPECT_FALSE(ScorecardEditor::exists());
  ASSERT_EQ(w.records().scorecards.rowCount(), 1);
  // The remaining round must not receive the edits meant for the removed one.
  EXPECT_EQ(storedCells(w, 0), first);
}

TEST_F(EditorLoadStoreTest, CancelStoresNothingAndTheNextOpeningStartsAfresh) {
  MainWindow& w = start();
  QStringList cells = roundOn(QString());
  cells[sc::comment(2)] = QStringLiteral("kept");
  const int row = addRound(w, cells);
  ScorecardEditor* first = open(w, row);
  ASSERT_TRUE(first);
  type(first->score(1), QStringLiteral("7"));
  first->commentButton(CommentKey::hole(2))->click();
  QTest::keyClicks(first->commentsField(), QStringLiteral("typed"));
  // Cancel is pressed while a comment is still open, so neither the typed score nor the open
  // comment may reach the table.
  QTest::keyClick(first->cancelButton(), Qt::Key_Space);
  EXPECT_FALSE(ScorecardEditor::exists());
  EXPECT_EQ(storedCells(w, row), cells);

  ScorecardEditor* second = open(w, row);
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  // The reopened editor reads the table again: the 7 typed before is gone and no comment is open.
  EXPECT_TRUE(second->score(1)->text().isEmpty());
  EXPECT_EQ(second->form().holes[2].comment, QStringLiteral("kept"));
  EXPECT_FALSE(second->editedComment());
}

TEST_F(EditorLoadStoreTest, TheWindowManagersCloseActsAsCancelAndFreesTheMainWindow) {
  MainWindow& w = start();
  const QStringList cells = roundOn(QString());
  const int row = addRound(w, cells);
  ScorecardEditor* e = open(w, row);
  ASSERT_TRUE(e);
  activate(e);
  type(e->score(1), QStringLiteral("7"));
  // QPointer turns null when the editor is deleted, so the check below holds whether closing
  // deletes the window or just hides it.
  const QPointer<ScorecardEditor> closing = e;
  testsupport::closeAsWindowManager(e);
  EXPECT_TRUE(closing.isNull() || !closing->isVisible());
  EXPECT_FALSE(ScorecardEditor::exists());
  EXPECT_EQ(storedCells(w, row), cells);
  testsupport::expectActiveAfterClosing(&w);
  testsupport::expectMainWindowTakesCommands(w);

  // The next opening works as usual.
  ScorecardEditor* again = open(w, row);
  ASSERT_TRUE(again);
  again->cancelButton()->click();
  // A modal window left behind would keep blocking the main window.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(EditorLoadStoreTest, OpensCentredOverTheMainWindow) {
  MainWindow& w = start();
  const QRect screen = w.screen()->availableGeometry();
  const int row = addRound(w, roundOn(QString()));
  // The main window is put at the left and then at the right edge of the screen, where centring a
  // wider editor would push it off.
  for (int left : {screen.left(), screen.right() - w.frameGeometry().width()}) {
    SCOPED_TRACE(left);
    w.move(left, screen.top());
    ScorecardEditor* e = open(w, row);
    ASSERT_TRUE(e);
    const int offCentre = e->frameGeometry().center().x() - w.frameGeometry().center().x();
    // Held on the screen where centring would push it off.
    const bool held = e->frameGeometry().left() == screen.left() || e->frameGeometry().right() == screen.right();
    EXPECT_TRUE(std::abs(offCentre) <= 2 || held) << offCentre;
    // The top left corner alone must lie on the screen, so an editor taller than the screen does
    // not fail here.
    EXPECT_TRUE(screen.contains(e->frameGeometry().topLeft()));
    e->cancelButton()->click();
  }
}

TEST_F(EditorLoadStoreTest, NothingOpensWithoutAScorecard) {
  MainWindow& w = start();
  ASSERT_EQ(w.visibleRounds().rowCount(), 0);
  EXPECT_FALSE(w.editScorecardButton()->isEnabled());
  // Tries each way in without a round: a click in the list, which item views receive through their
  // viewport, Return on the list, and the loading function called directly. None of them may open
  // an editor, beep or show a message.
  QTest::mouseClick(w.scorecardList()->viewport(), Qt::LeftButton);
  QTest::keyClick(w.scorecardList(), Qt::Key_Return);
  scorecard_editor::loadSelectedRound(w);
  EXPECT_FALSE(ScorecardEditor::exists());
  EXPECT_EQ(ui.beeps, 0);
  EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(EditorLoadStoreTest, HeaderFieldsAreCleanedWhenTheyLoseTheFocus) {
  MainWindow& w = start();
  const int row = addRound(w, roundOn(QString()));
  ScorecardEditor* e = open(w, row);
  ASSERT_TRUE(e);
  activate(e);
  for (QLineEdit* field : {e->nameText(), e->dateText(), e->competitionField()}) {
    // The cleaning hangs on lost focus, so the field needs the focus first, and the editor must be
    // active for that.
    field->setFocus();
    // setText puts the tab in without a key press; typed, it would move the focus on instead.
    field->setText(QStringLiteral("a\tb"));
    e->handicapText()->setFocus();
    EXPECT_EQ(field->text(), QStringLiteral("a b")) << placeOf(*e, field);
  }
}

}  // namespace
}  // namespace editor_test
