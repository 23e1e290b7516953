#include "scorecard_editor/scorecard_editor.h"
#include "shell/main_window.h"

namespace scorecardeditor {

void LoadCurrentlySelectedRound(shell::mainwin& main) {
  const int storeRow = main.storeRowOfVisibleRow(main.records().pCurrentlySelectedRow);
  if (storeRow < 0) return;
  wScorecardEdit::instance(main).load(storeRow);
}

void registerScorecardEditor() {
  shell::mainwin::services().openScorecardEditor = [](shell::mainwin& main) { LoadCurrentlySelectedRound(main); };
}

}  // namespace scorecardeditor
