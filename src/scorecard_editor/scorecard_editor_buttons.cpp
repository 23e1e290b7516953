// Tee-shot and green-in-regulation buttons after a row of their menu was chosen.
#include "platform/bevel_button.h"
#include "scorecard_editor/scorecard_editor.h"
#include "shell/pictures.h"

namespace scorecard_editor {

void ScorecardEditor::fairwayButtonClicked(int hole) {
  fairwayButton_[hole]->setPicture(app::teeShotPicture(fairwayButton_[hole]->menuValue()));
}

void ScorecardEditor::girButtonsClicked(int hole) {
  const int position = girButtons_[hole]->menuValue();
  girButtons_[hole]->setText(girCaption(position));
  girButtons_[hole]->setToolTip(girHelpTag(position));
}

}  // namespace scorecard_editor
