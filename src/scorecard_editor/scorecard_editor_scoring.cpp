// The derived displays of the editor and Stableford mode.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/interaction.h"
#include "platform/line_end.h"
#include "rules/scorecard_totals.h"
#include "scorecard_editor/scorecard_editor.h"

namespace scorecard_editor {

namespace {

// Reads what the fields show at this moment, shifted from control 1 to index 0. Hidden rows are
// read as well; numberOfHoles_ tells the rules how many count.
scoring::HoleTexts textsOf(const HoleControls<QLineEdit>& fields) {
  scoring::HoleTexts texts;
  for (int h = 1; h <= kHoles; ++h) texts[h - 1] = fields[h]->text();
  return texts;
}

void showTotals(const scoring::NineTotals& totals, QLineEdit* out, QLineEdit* in, QLineEdit* total) {
  out->setText(totals.out);
  in->setText(totals.in);
  total->setText(totals.total);
}

void showSums(const scoring::NineSums& sums, QLineEdit* out, QLineEdit* in, QLineEdit* total) {
  out->setText(scoring::numberText(sums.out));
  in->setText(scoring::numberText(sums.in));
  total->setText(scoring::numberText(sums.total));
}

}  // namespace

// The visible texts are the only input, so every figure is worked out anew on each call and no
// running totals have to be kept in step with the fields.
void ScorecardEditor::recalculate() {
  const scoring::HoleTexts strokes = textsOf(ui_.score);
  const scoring::HoleTexts pars = textsOf(ui_.par);
  const scoring::StrokeTotals t = scoring::strokeTotals(strokes, pars, ui_.handicapText->text(), numberOfHoles_);
  // Runs over all eighteen holes, not just numberOfHoles_, so hidden rows do not keep results from
  // a longer course.
  for (int h = 1; h <= kHoles; ++h) ui_.overUnder[h]->setText(t.overUnder[h - 1]);
  showTotals(t.strokes, ui_.scoreTotalOut, ui_.scoreTotalIn, ui_.scoreTotal);
  showTotals(t.overUnderSums, ui_.overUnderTotalOut, ui_.overUnderTotalIn, ui_.overUnderTotal);
  ui_.netScoreTotal->setText(t.netScore);
  ui_.netOverUnder->setText(t.netOverUnder);
  showTotals(scoring::puttTotals(textsOf(ui_.putt), numberOfHoles_), ui_.puttsOut, ui_.puttsIn, ui_.puttsTotal);

  // Adjusted pars and points only while the round is a Stableford round;
  // otherwise their hidden columns keep what they showed.
  if (!ui_.stablefordCheck->isChecked()) return;
  const int holes = numberOfHoles_;
  const scoring::StablefordCard card =
      scoring::stablefordCard(scoring::cellValues(pars), scoring::cellValues(textsOf(ui_.strokeIndex)),
                              scoring::cellValues(strokes), scoring::handicapValue(ui_.handicapText->text()), holes);
  for (int h = 1; h <= holes; ++h) {
    ui_.adjustedPar[h]->setText(scoring::numberText(card.adjustedPar[h - 1]));
    // A hole without a points value keeps its earlier text, whereas a result of 0 is a value and
    // is written.
    if (card.points[h - 1]) ui_.stableford[h]->setText(QString::number(*card.points[h - 1]));
  }
  showSums(card.adjustedParSums, ui_.adjustedParOut, ui_.adjustedParIn, ui_.adjustedParTotal);
  // Points sums from the texts shown, so a hole whose points were left as
  // they were counts what it shows.
  scoring::HoleValues points{};
  for (int h = 1; h <= holes; ++h) points[h - 1] = scoring::cellValue(ui_.stableford[h]->text());
  showSums(scoring::nineSums(points, holes), ui_.stablefordOut, ui_.stablefordIn, ui_.stablefordTotal);
}

bool ScorecardEditor::checkForValidStrokeIndex() const {
  return scoring::strokeIndexesValid(textsOf(ui_.strokeIndex), numberOfHoles_);
}

// Runs on every change of the box, by the user or by code. Switching on is refused unless the
// stroke indexes pass the check.
void ScorecardEditor::stablefordCheckClicked() {
  closeCommentsWindow();
  if (!ui_.stablefordCheck->isChecked()) {
    setStablefordArrangement(false);
    return;
  }
  if (!checkForValidStrokeIndex()) {
    // This calls the method again through toggled. The inner call finds the box unchecked and
    // restores the normal arrangement, so only the sound and the message are left to do here.
    ui_.stablefordCheck->setChecked(false);
    platform::beep();
    // Keeps a message box from appearing while a round is still being loaded; the beep is not held
    // back.
    if (finishedLoadingRound_)
      platform::showMessage(
          QStringLiteral("Insufficient course detail was entered to allow stableford calculation on this course.") +
          platform::lineEnd() + platform::lineEnd() +
          QStringLiteral("Ensure that unique stroke indexes between 1 and 18 are entered for this course."));
    return;
  }
  setStablefordArrangement(true);
  if (finishedLoading_) recalculate();
}

void ScorecardEditor::setStablefordArrangement(bool on) {
  // Makes a gap for two columns. The left canvas moves by 66, the width of the hole labels, so its
  // last field ends at 360 - 66 = 294. The first button on the right moves from 366 to 386. The
  // columns fit between, at 302 to 340 and 344 to 382.
  ui_.leftCanvas->move(on ? 35 - 66 : 35, ui_.leftCanvas->y());
  ui_.rightCanvas->move(on ? 359 + 20 : 359, ui_.rightCanvas->y());
  // When the mode is off the columns are moved beyond the right edge, not hidden, and keep their
  // texts.
  const int pointsLeft = on ? 344 : 1000;
  const int adjustedLeft = on ? 302 : 1100;
  for (int h = 1; h <= kHoles; ++h) {
    ui_.stableford[h]->move(pointsLeft, ui_.stableford[h]->y());
    ui_.adjustedPar[h]->move(adjustedLeft, ui_.adjustedPar[h]->y());
  }
  for (QWidget* w :
       std::initializer_list<QWidget*>{ui_.stablefordIn, ui_.stablefordOut, ui_.stablefordTotal, ui_.stablefordText})
    w->move(pointsLeft, w->y());
  for (QWidget* w : std::initializer_list<QWidget*>{ui_.adjustedParLabel, ui_.adjustedParIn, ui_.adjustedParOut,
                                                    ui_.adjustedParTotal})
    w->move(adjustedLeft, w->y());
  ui_.stablefordHeader->move(on ? 302 : 1000, ui_.stablefordHeader->y());
  // The Total row stands higher on a nine-hole course, so its top is taken from the score total as
  // placed now. Call this after setArrangement, or the two totals line up with the old row. The
  // window position is needed because the score total lies on the canvas and these fields do not.
  const int totalTop = positionInWindow(ui_.scoreTotal).y();
  ui_.adjustedParTotal->move(ui_.adjustedParTotal->x(), totalTop);
  ui_.stablefordTotal->move(ui_.stablefordTotal->x(), totalTop);
}

}  // namespace scorecard_editor
