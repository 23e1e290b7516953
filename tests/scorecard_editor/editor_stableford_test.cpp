/*
 * Drives the editor's Stableford switch through its three entry points: a click on the check box,
 * opening a stored round, and changing the course while the mode is on. The mode needs a course
 * whose stroke indexes are distinct and run from 1 to its number of holes; otherwise the editor
 * beeps and stays in, or returns to, stroke play. The two arrangement checks in the fixture tell
 * the tests which mode the editor is really in, since the columns move with it. Beeps and messages
 * pile up in the shared ui record, so expected counts depend on what ran earlier in the same test.
 */
#include "editor_fixture.h"

namespace editor_test {
namespace {

// Compared as a whole string, blank line included. A click on the check box raises it, whereas
// opening a round or changing the course only beeps.
const QString kRefusal = QStringLiteral(
    "Insufficient course detail was entered to allow stableford calculation on this course.\n\n"
    "Ensure that unique stroke indexes between 1 and 18 are entered for this course.");

// Holds the two layouts as pixel positions. Going to Stableford moves the left canvas 66 pixels
// left (35 to -31) and the right one 20 pixels right (359 to 379), which opens the gap that the
// adjusted par and points columns fill.
class StablefordTest : public EditorTest {
 protected:
  // The Stableford columns are put away by position: their x lies at or beyond the editor's width.
  // A change that merely hides them in place would fail here.
  static void expectStrokePlayArrangement(const ScorecardEditor& e) {
    EXPECT_EQ(at(e, e.leftCanvas()).x(), 35);
    EXPECT_EQ(at(e, e.rightCanvas()).x(), 359);
    EXPECT_EQ(at(e, e.score(1)).x(), 282);
    EXPECT_GE(at(e, e.stableford(1)).x(), ScorecardEditor::kWidth);
    EXPECT_GE(at(e, e.adjustedPar(1)).x(), ScorecardEditor::kWidth);
    EXPECT_GE(at(e, e.stablefordTotal()).x(), ScorecardEditor::kWidth);
  }
  // Score boxes move with the left canvas, so hole 1 goes from 282 to 216, the same 66 pixels. The
  // two Stableford totals must also share the y of the score total, whatever row that is on.
  static void expectStablefordArrangement(const ScorecardEditor& e) {
    EXPECT_EQ(at(e, e.leftCanvas()).x(), -31);
    EXPECT_EQ(at(e, e.rightCanvas()).x(), 379);
    EXPECT_EQ(at(e, e.score(1)).x(), 216);
    EXPECT_EQ(at(e, e.overUnder(18)).x(), 260);
    EXPECT_EQ(at(e, e.fairwayButton(1)).x(), 386);
    EXPECT_EQ(at(e, e.commentButton(CommentKey::hole(1))).x(), 454);
    EXPECT_EQ(at(e, e.adjustedPar(1)).x(), 302);
    EXPECT_EQ(at(e, e.stableford(18)).x(), 344);
    EXPECT_EQ(at(e, e.stablefordHeader()).x(), 302);
    EXPECT_EQ(at(e, e.adjustedParTotal()).y(), at(e, e.scoreTotal()).y());
    EXPECT_EQ(at(e, e.stablefordTotal()).y(), at(e, e.scoreTotal()).y());
  }
};

// Runs through no course at all and four courses that each break the index rule differently. A
// refused click must leave the box unchecked and the layout untouched.
TEST_F(StablefordTest, RefusedWithoutValidStrokeIndexes) {
  MainWindow& w = start();
  TestCourse twice = eighteenHoles(QStringLiteral("Twice"));
  twice.indexes[5] = QStringLiteral("5");  // two holes of index 5, none of 6
  addCourse(w, twice);
  TestCourse leading = eighteenHoles(QStringLiteral("Leading"));
  leading.indexes[0] = QStringLiteral("01");  // the same number as hole 2's "1"
  leading.indexes[1] = QStringLiteral("1");
  addCourse(w, leading);
  TestCourse gap = eighteenHoles(QStringLiteral("Gap"));
  // An empty index is enough to refuse the course, even though the other seventeen are valid.
  gap.indexes[17] = QString();
  addCourse(w, gap);
  // The message speaks of 1 to 18, yet 10 is refused on nine holes: the upper limit follows the
  // course's hole count.
  TestCourse high = nineHoles(QStringLiteral("High"));
  high.indexes[8] = QStringLiteral("10");
  addCourse(w, high);

  for (const QString& course :
       {QString(), QStringLiteral("Twice"), QStringLiteral("Leading"), QStringLiteral("Gap"), QStringLiteral("High")}) {
    SCOPED_TRACE(course.toStdString());
    const int row = addRound(w, roundOn(course));
    ScorecardEditor* e = open(w, row);
    ASSERT_TRUE(e);
    // Reset on each pass, because the counts below are meant for this course alone.
    ui.beeps = 0;
    ui.messages.clear();
    e->stablefordCheck()->click();
    EXPECT_FALSE(e->stablefordCheck()->isChecked());
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(ui.messages, QStringList{kRefusal});
    expectStrokePlayArrangement(*e);
    // The refusal has already cleared the box, so this click is a second attempt to switch on, not
    // a switch-off, and it beeps again.
    e->stablefordCheck()->click();
    EXPECT_EQ(ui.beeps, 2);
    expectStrokePlayArrangement(*e);
    e->cancelButton()->click();
  }
}

// Follows one round through switch-on, edits with the mode on, switch-off, an edit with it off,
// switch-on again and saving.
TEST_F(StablefordTest, SwitchingOnBringsInTheColumnsAndComputesThem) {
  MainWindow& w = start();
  addCourse(w, eighteenHoles(QStringLiteral("Brook")));
  QStringList cells = roundOn(QStringLiteral("Brook"));
  cells[sc::Handicap] = QStringLiteral("20");
  // Seventeen values on purpose: hole 18 stays without strokes until it is typed in further down.
  const int strokes[] = {5, 6, 7, 4, 3, 9, 2, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
  for (int h = 1; h <= 17; ++h) cells[sc::score(h)] = QString::number(strokes[h - 1]);
  const int row = addRound(w, cells);
  ScorecardEditor* e = open(w, row);
  ASSERT_TRUE(e);
  expectStrokePlayArrangement(*e);

  e->stablefordCheck()->click();
  ASSERT_TRUE(e->stablefordCheck()->isChecked());
  EXPECT_EQ(ui.beeps, 0);
  expectStablefordArrangement(*e);
  // Handicap 20 over indexes 1-18: one stroke on every hole, two on indexes 1 and 2.
  EXPECT_EQ(e->adjustedPar(1)->text(), QStringLiteral("6"));
  EXPECT_EQ(e->adjustedPar(2)->text(), QStringLiteral("6"));
  EXPECT_EQ(e->adjustedPar(3)->text(), QStringLiteral("5"));
  // Par 72 plus the 20 handicap strokes. The front nine gets 11 of them (one per hole and a second
  // on holes 1 and 2), so 36 + 11 = 47; the back nine gets 9, so 36 + 9 = 45.
  EXPECT_EQ(e->adjustedParTotal()->text(), QStringLiteral("92"));
  EXPECT_EQ(e->adjustedParOut()->text(), QStringLiteral("47"));
  EXPECT_EQ(e->adjustedParIn()->text(), QStringLiteral("45"));
  // Points are adjusted par minus strokes plus 2, never below 0. Hole 1: 6 - 5 + 2 = 3; hole 7: 5
  // - 2 + 2 = 5; hole 6: 5 - 9 + 2 = -2, which becomes 0.
  const char* points[] = {"3", "2", "0", "3", "4", "0", "5", "2", "2"};
  for (int h = 1; h <= 9; ++h) EXPECT_EQ(e->stableford(h)->text(), QLatin1String(points[h - 1])) << h;
  EXPECT_EQ(e->stableford(18)->text(), QStringLiteral("0"));  // no strokes
  EXPECT_EQ(e->stablefordOut()->text(), QStringLiteral("21"));
  EXPECT_EQ(e->stablefordIn()->text(), QStringLiteral("16"));
  EXPECT_EQ(e->stablefordTotal()->text(), QStringLiteral("37"));

  type(e->score(18), QStringLiteral("4"));
  EXPECT_EQ(e->stableford(18)->text(), QStringLiteral("3"));
  // With the mode on, a new handicap recomputes at once. Hole 1 falls back to par 4, so its 5
  // strokes now earn 4 - 5 + 2 = 1.
  type(e->handicapText(), QStringLiteral("0"));
  EXPECT_EQ(e->adjustedPar(1)->text(), QStringLiteral("4"));
  EXPECT_EQ(e->adjustedParTotal()->text(), QStringLiteral("72"));
  EXPECT_EQ(e->stableford(1)->text(), QStringLiteral("1"));

  e->stablefordCheck()->click();
  expectStrokePlayArrangement(*e);
  EXPECT_EQ(at(*e, e->stablefordTotal()).y(), at(*e, e->scoreTotal()).y());
  type(e->score(1), QStringLiteral("2"));
  EXPECT_EQ(e->stableford(1)->text(), QStringLiteral("1"));  // hidden points wait for the next switch-on
  e->stablefordCheck()->click();
  expectStablefordArrangement(*e);
  // Switching on recomputes from the current strokes: 4 - 2 + 2 = 4 replaces the stale 1.
  EXPECT_EQ(e->stableford(1)->text(), QStringLiteral("4"));
  EXPECT_TRUE(ui.messages.isEmpty());

  e->okayButton()->click();
  EXPECT_EQ(w.records().scorecards.cell(row, sc::RoundType), QStringLiteral("Stableford"));
}

// The stored word is matched without regard to case, and saving writes it back as "Stableford". On
// a course with bad indexes the round opens as stroke play, and pressing okay then clears the
// stored round type.
TEST_F(StablefordTest, StoredStablefordRoundOpensInStablefordModeOrFallsBackWithOneBeep) {
  MainWindow& w = start();
  addCourse(w, nineHoles(QStringLiteral("Short")));
  TestCourse broken = eighteenHoles(QStringLiteral("Broken"));
  broken.indexes[3] = QStringLiteral("0");
  addCourse(w, broken);

  QStringList cells = roundOn(QStringLiteral("Short"));
  cells[sc::RoundType] = QStringLiteral("stableford");
  cells[sc::Handicap] = QStringLiteral("18");
  cells[sc::score(1)] = QStringLiteral("5");
  int row = addRound(w, cells);
  ScorecardEditor* e = open(w, row);
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->stablefordCheck()->isChecked());
  EXPECT_EQ(ui.beeps, 0);
  expectStablefordArrangement(*e);
  EXPECT_EQ(at(*e, e->stablefordTotal()).y(), 325);
  // Eighteen strokes over nine holes: two on each.
  EXPECT_EQ(e->adjustedPar(1)->text(), QStringLiteral("5"));
  EXPECT_EQ(e->adjustedParIn()->text(), QStringLiteral("0"));
  // Nine holes at 5 each: the course par of 27 plus 18 strokes. The back nine adds 0, and since
  // just hole 1 has a score, its 5 - 5 + 2 = 2 points are also the total.
  EXPECT_EQ(e->adjustedParTotal()->text(), QStringLiteral("45"));
  EXPECT_EQ(e->stableford(1)->text(), QStringLiteral("2"));
  EXPECT_EQ(e->stablefordTotal()->text(), QStringLiteral("2"));
  EXPECT_FALSE(e->stableford(10)->isVisibleTo(e));
  e->okayButton()->click();
  EXPECT_EQ(w.records().scorecards.cell(row, sc::RoundType), QStringLiteral("Stableford"));

  cells[sc::Course] = QStringLiteral("Broken");
  row = addRound(w, cells);
  e = open(w, row);
  ASSERT_TRUE(e);
  EXPECT_FALSE(e->stablefordCheck()->isChecked());
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_TRUE(ui.messages.isEmpty());
  expectStrokePlayArrangement(*e);
  e->okayButton()->click();
  EXPECT_EQ(w.records().scorecards.cell(row, sc::RoundType), QString());
}

// Changing to another valid course keeps the mode on, even from eighteen holes to nine. Changing
// to an invalid one switches it off with a beep and no message.
TEST_F(StablefordTest, ACourseWithoutValidIndexesEndsStablefordModeWithABeep) {
  MainWindow& w = start();
  addCourse(w, eighteenHoles(QStringLiteral("Brook")));
  addCourse(w, nineHoles(QStringLiteral("Short")));
  TestCourse broken = eighteenHoles(QStringLiteral("Broken"));
  // However "4 " is read, the set fails: as 4 it repeats the next hole's index, and 5 is missing
  // in either case.
  broken.indexes[3] = QStringLiteral("4 ");
  broken.indexes[4] = QStringLiteral("4");
  addCourse(w, broken);
  QStringList cells = roundOn(QStringLiteral("Brook"));
  cells[sc::RoundType] = QStringLiteral("Stableford");
  const int row = addRound(w, cells);
  ScorecardEditor* e = open(w, row);
  ASSERT_TRUE(e);
  ASSERT_TRUE(e->stablefordCheck()->isChecked());

  chooseCourse(*e, QStringLiteral("Short"));
  EXPECT_TRUE(e->stablefordCheck()->isChecked());
  expectStablefordArrangement(*e);
  EXPECT_EQ(at(*e, e->adjustedParTotal()).y(), 325);

  chooseCourse(*e, QStringLiteral("Broken"));
  EXPECT_FALSE(e->stablefordCheck()->isChecked());
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_TRUE(ui.messages.isEmpty());
  expectStrokePlayArrangement(*e);
}

}  // namespace
}  // namespace editor_test
