/*
 * Opens the scorecard editor on the selected round, through a service slot of the main window that
 * registerScorecardEditor must fill first.
 */
#include "scorecard_editor/scorecard_editor.h"
#include "shell/main_window.h"

namespace scorecard_editor {

void loadSelectedRound(shell::MainWindow& main) {
  const int storeRow = main.storeRowOfVisibleRow(main.records().selectedRow);
  // A negative row means no record stands behind the selection.
  if (storeRow < 0) return;
  ScorecardEditor::instance(main).load(storeRow);
}

void registerScorecardEditor() {
  shell::MainWindow::services().openScorecardEditor = [](shell::MainWindow& main) { loadSelectedRound(main); };
}

}  // namespace scorecard_editor
