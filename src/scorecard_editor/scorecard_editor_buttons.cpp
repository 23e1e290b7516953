// Tee-shot and green-in-regulation buttons after a row of their menu was chosen.
#include "platform/bevel_button.h"
#include "scorecard_editor/scorecard_editor.h"
#include "shell/pictures.h"

namespace scorecardeditor {

void wScorecardEdit::bFairway_Action(int hole) {
  bFairway[hole]->setPicture(app::teeShotPicture(bFairway[hole]->menuValue()));
}

void wScorecardEdit::GIR_Action(int hole) {
  const int position = GIR[hole]->menuValue();
  GIR[hole]->setText(girCaption(position));
  GIR[hole]->setToolTip(girHelpTag(position));
}

}  // namespace scorecardeditor
