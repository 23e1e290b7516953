// The derived displays of the editor and Stableford mode.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/interaction.h"
#include "platform/line_end.h"
#include "rules/scorecard_totals.h"
#include "scorecard_editor/scorecard_editor.h"

namespace scorecardeditor {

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

void wScorecardEdit::recalculate() {
  const scoring::HoleTexts strokes = textsOf(score);
  const scoring::HoleTexts pars = textsOf(par);
  const scoring::StrokeTotals t = scoring::strokeTotals(strokes, pars, handicaptext->text(), pNumberofHoles);
  for (int h = 1; h <= kHoles; ++h) overunder[h]->setText(t.overUnder[h - 1]);
  showTotals(t.strokes, scoretotalout, scoretotalin, scoretotal);
  showTotals(t.overUnderSums, overundertotalout, overundertotalin, overundertotal);
  netscoretotal->setText(t.netScore);
  netoverunder->setText(t.netOverUnder);
  showTotals(scoring::puttTotals(textsOf(putt), pNumberofHoles), puttsout, puttsin, puttstotal);

  // Adjusted pars and points only while the round is a Stableford round;
  // otherwise their hidden columns keep what they showed.
  if (!cStableford->isChecked()) return;
  const int holes = pNumberofHoles;
  const scoring::StablefordCard card =
      scoring::stablefordCard(scoring::cellValues(pars), scoring::cellValues(textsOf(strokeindex)),
                              scoring::cellValues(strokes), scoring::handicapValue(handicaptext->text()), holes);
  for (int h = 1; h <= holes; ++h) {
    adjustedpar[h]->setText(scoring::numberText(card.adjustedPar[h - 1]));
    if (card.points[h - 1]) stableford[h]->setText(QString::number(*card.points[h - 1]));
  }
  showSums(card.adjustedParSums, adjustedparout, adjustedparin, adjustedpartotal);
  // Points sums from the texts shown, so a hole whose points were left as
  // they were counts what it shows.
  scoring::HoleValues points{};
  for (int h = 1; h <= holes; ++h) points[h - 1] = scoring::cellValue(stableford[h]->text());
  showSums(scoring::nineSums(points, holes), stablefordout, stablefordin, stablefordtotal);
}

bool wScorecardEdit::mCheckForValidStrokeIndex() const {
  return scoring::strokeIndexesValid(textsOf(strokeindex), pNumberofHoles);
}

void wScorecardEdit::cStableford_Action() {
  mCloseCommentsWindow();
  if (!cStableford->isChecked()) {
    setStablefordArrangement(false);
    return;
  }
  pValidStrokeIndexes = mCheckForValidStrokeIndex();
  if (!pValidStrokeIndexes) {
    cStableford->setChecked(false);
    platform::beep();
    if (finishedloading2)
      platform::showMessage(
          QStringLiteral("Insufficient course detail was entered to allow stableford calculation on this course.") +
          platform::lineEnd() + platform::lineEnd() +
          QStringLiteral("Ensure that unique stroke indexes between 1 and 18 are entered for this course."));
    return;
  }
  setStablefordArrangement(true);
  if (finishedloading) recalculate();
}

void wScorecardEdit::setStablefordArrangement(bool on) {
  cLeftCanvas->move(on ? 35 - 66 : 35, cLeftCanvas->y());
  cRightCanvas->move(on ? 359 + 20 : 359, cRightCanvas->y());
  const int pointsLeft = on ? 344 : 1000;
  const int adjustedLeft = on ? 302 : 1100;
  for (int h = 1; h <= kHoles; ++h) {
    stableford[h]->move(pointsLeft, stableford[h]->y());
    adjustedpar[h]->move(adjustedLeft, adjustedpar[h]->y());
  }
  for (QWidget* w : std::initializer_list<QWidget*>{stablefordin, stablefordout, stablefordtotal, tStablefordText})
    w->move(pointsLeft, w->y());
  for (QWidget* w : std::initializer_list<QWidget*>{tAdjustedPar, adjustedparin, adjustedparout, adjustedpartotal})
    w->move(adjustedLeft, w->y());
  tStablefordHeader->move(on ? 302 : 1000, tStablefordHeader->y());
  const int totalTop = positionInWindow(scoretotal).y();
  adjustedpartotal->move(adjustedpartotal->x(), totalTop);
  stablefordtotal->move(stablefordtotal->x(), totalTop);
}

}  // namespace scorecardeditor
