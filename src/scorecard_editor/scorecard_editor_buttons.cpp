// Tee-shot and green-in-regulation buttons after a row of their menu was chosen.
#include "platform/bevel_button.h"
#include "scorecard_editor/scorecard_editor.h"
#include "shell/pictures.h"

namespace scorecard_editor {

void ScorecardEditor::fairwayButtonClicked(int hole) {
  ui_.fairwayButton[hole]->setPicture(app::teeShotPicture(ui_.fairwayButton[hole]->menuValue()));
}

void ScorecardEditor::girButtonsClicked(int hole) {
  const int position = ui_.girButtons[hole]->menuValue();
  ui_.girButtons[hole]->setText(girCaption(position));
  ui_.girButtons[hole]->setToolTip(girHelpTag(position));
}

}  // namespace scorecard_editor
