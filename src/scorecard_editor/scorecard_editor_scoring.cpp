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

void ScorecardEditor::recalculate() {
  const scoring::HoleTexts strokes = textsOf(score);
  const scoring::HoleTexts pars = textsOf(par);
  const scoring::StrokeTotals t = scoring::strokeTotals(strokes, pars, handicapText_->text(), numberOfHoles);
  for (int h = 1; h <= kHoles; ++h) overUnder_[h]->setText(t.overUnder[h - 1]);
  showTotals(t.strokes, scoreTotalOut_, scoreTotalIn_, scoreTotal_);
  showTotals(t.overUnderSums, overUnderTotalOut_, overUnderTotalIn_, overUnderTotal_);
  netScoreTotal_->setText(t.netScore);
  netOverUnder_->setText(t.netOverUnder);
  showTotals(scoring::puttTotals(textsOf(putt), numberOfHoles), puttsOut_, puttsIn_, puttsTotal_);

  // Adjusted pars and points only while the round is a Stableford round;
  // otherwise their hidden columns keep what they showed.
  if (!stablefordCheck_->isChecked()) return;
  const int holes = numberOfHoles;
  const scoring::StablefordCard card =
      scoring::stablefordCard(scoring::cellValues(pars), scoring::cellValues(textsOf(strokeIndex_)),
                              scoring::cellValues(strokes), scoring::handicapValue(handicapText_->text()), holes);
  for (int h = 1; h <= holes; ++h) {
    adjustedPar_[h]->setText(scoring::numberText(card.adjustedPar[h - 1]));
    if (card.points[h - 1]) stableford[h]->setText(QString::number(*card.points[h - 1]));
  }
  showSums(card.adjustedParSums, adjustedParOut_, adjustedParIn_, adjustedParTotal_);
  // Points sums from the texts shown, so a hole whose points were left as
  // they were counts what it shows.
  scoring::HoleValues points{};
  for (int h = 1; h <= holes; ++h) points[h - 1] = scoring::cellValue(stableford[h]->text());
  showSums(scoring::nineSums(points, holes), stablefordOut_, stablefordIn_, stablefordTotal_);
}

bool ScorecardEditor::checkForValidStrokeIndex() const {
  return scoring::strokeIndexesValid(textsOf(strokeIndex_), numberOfHoles);
}

void ScorecardEditor::stablefordCheckClicked() {
  closeCommentsWindow();
  if (!stablefordCheck_->isChecked()) {
    setStablefordArrangement(false);
    return;
  }
  validStrokeIndexes = checkForValidStrokeIndex();
  if (!validStrokeIndexes) {
    stablefordCheck_->setChecked(false);
    platform::beep();
    if (finishedLoadingRound)
      platform::showMessage(
          QStringLiteral("Insufficient course detail was entered to allow stableford calculation on this course.") +
          platform::lineEnd() + platform::lineEnd() +
          QStringLiteral("Ensure that unique stroke indexes between 1 and 18 are entered for this course."));
    return;
  }
  setStablefordArrangement(true);
  if (finishedLoading) recalculate();
}

void ScorecardEditor::setStablefordArrangement(bool on) {
  leftCanvas_->move(on ? 35 - 66 : 35, leftCanvas_->y());
  rightCanvas_->move(on ? 359 + 20 : 359, rightCanvas_->y());
  const int pointsLeft = on ? 344 : 1000;
  const int adjustedLeft = on ? 302 : 1100;
  for (int h = 1; h <= kHoles; ++h) {
    stableford[h]->move(pointsLeft, stableford[h]->y());
    adjustedPar_[h]->move(adjustedLeft, adjustedPar_[h]->y());
  }
  for (QWidget* w : std::initializer_list<QWidget*>{stablefordIn_, stablefordOut_, stablefordTotal_, stablefordText_})
    w->move(pointsLeft, w->y());
  for (QWidget* w :
       std::initializer_list<QWidget*>{adjustedParLabel_, adjustedParIn_, adjustedParOut_, adjustedParTotal_})
    w->move(adjustedLeft, w->y());
  stablefordHeader_->move(on ? 302 : 1000, stablefordHeader_->y());
  const int totalTop = positionInWindow(scoreTotal_).y();
  adjustedParTotal_->move(adjustedParTotal_->x(), totalTop);
  stablefordTotal_->move(stablefordTotal_->x(), totalTop);
}

}  // namespace scorecard_editor
