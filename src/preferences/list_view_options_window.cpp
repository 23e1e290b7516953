/*
 * Shows a modal dialog of column check boxes and applies the choice to the main window's
 * preferences and scorecard list. instance() builds and shows the window when current() holds
 * none, and done() clears current() again. The boxes are filled from the preferences at the end of
 * construction and read back only by okayClicked(), so cancelling changes nothing.
 */
#include "preferences/list_view_options_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "platform/fonts.h"
#include "shell/main_window.h"

namespace preferences {

// The QPointer turns null by itself when the window is destroyed, for instance together with its
// parent.
QPointer<ListViewOptionsWindow>& ListViewOptionsWindow::current() {
  static QPointer<ListViewOptionsWindow> window;
  return window;
}

ListViewOptionsWindow& ListViewOptionsWindow::instance(shell::MainWindow& main) {
  QPointer<ListViewOptionsWindow>& window = current();
  if (!window) {
    window = new ListViewOptionsWindow(main);
    window->show();
    window->activateWindow();
  }
  return *window;
}

ListViewOptionsWindow* ListViewOptionsWindow::openWindow() { return current(); }

ListViewOptionsWindow::ListViewOptionsWindow(shell::MainWindow& main)
    : QDialog(&main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), main_(&main) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowModality(Qt::ApplicationModal);
  setWindowTitle(QStringLiteral("View Options"));
  setFixedSize(340, 265);
  setSizeGripEnabled(false);

  auto* heading = new QLabel(QStringLiteral("Show Columns"), this);
  heading->setGeometry(20, 14, 139, 20);
  // Fixed boxes are ticked and disabled, and okayClicked() does not read them.
  auto box = [this](const char* caption, int left, int top, bool fixed) {
    auto* check = new QCheckBox(QString::fromLatin1(caption), this);
    check->setGeometry(left, top, 140, 20);
    check->setFont(platform::smallSystemFont());
    if (fixed) {
      check->setChecked(true);
      check->setEnabled(false);
    }
    return check;
  };
  ui_.fixedBoxes = {box("Player", 39, 48, true), box("Date", 39, 74, true), box("Course", 39, 100, true),
                    box("Score", 39, 126, true)};
  ui_.netScoreCheck = box("Net Score", 39, 152, false);
  ui_.inCheck = box("In", 180, 74, false);
  ui_.outCheck = box("Out", 180, 48, false);
  ui_.handicapCheck = box("Handicap", 39, 178, false);
  ui_.partRoundCheck = box("Part Round", 180, 100, false);
  ui_.stablefordCheck = box("Stableford", 180, 126, false);
  ui_.tournamentCheck = box("Tournament", 180, 152, false);

  ui_.okayButton = new QPushButton(QStringLiteral("Okay"), this);
  ui_.okayButton->setGeometry(176, 225, 80, 20);
  ui_.okayButton->setDefault(true);
  ui_.cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  ui_.cancelButton->setGeometry(84, 225, 80, 20);
  // Otherwise Cancel would become the default button, pressed by Enter, while it has the focus.
  ui_.cancelButton->setAutoDefault(false);
  connect(ui_.okayButton, &QPushButton::clicked, this, [this] { okayClicked(); });
  connect(ui_.cancelButton, &QPushButton::clicked, this, [this] { cancelClicked(); });
  // Has to come last, since it sets the boxes made above.
  windowOpened();
}

// The order must be that of preferences_file::kListColumns, not that of creation or layout: the
// index alone ties a box to its flag in ColumnChoice.
std::array<QCheckBox*, kOptionalColumns> ListViewOptionsWindow::optionalBoxes() const {
  return {ui_.netScoreCheck,  ui_.handicapCheck,   ui_.outCheck,       ui_.inCheck,
          ui_.partRoundCheck, ui_.stablefordCheck, ui_.tournamentCheck};
}

std::array<QCheckBox*, kFixedColumns> ListViewOptionsWindow::fixedBoxes() const { return ui_.fixedBoxes; }

void ListViewOptionsWindow::windowOpened() {
  const ColumnChoice shown = shownColumns(main_->records().prefs);
  const auto boxes = optionalBoxes();
  for (size_t k = 0; k < boxes.size(); ++k) boxes[k]->setChecked(shown[k]);
}

void ListViewOptionsWindow::okayClicked() {
  ColumnChoice choice{};
  const auto boxes = optionalBoxes();
  for (size_t k = 0; k < boxes.size(); ++k) choice[k] = boxes[k]->isChecked();
  const int columns = setColumnPositions(choice, main_->records().prefs);
  platform::ListBox& list = *main_->scorecardList();
  // Compared before the count is set. Swapping one column for another keeps the current widths;
  // going from five to six resets them to 99 / 6 = 16.5 percent each.
  const bool changed = list.columnCount() != columns;
  list.setColumnCount(columns);
  if (changed) list.setColumnWidths(equalColumnWidths(columns));
  // Runs after the positions and the column count are in place, even when neither changed.
  main_->calculateAbbreviatedScorecardDetails();
  accept();
}

void ListViewOptionsWindow::cancelClicked() { reject(); }

// accept() and reject() both come through here. WA_DeleteOnClose defers the deletion, so until
// then the QPointer would still give the closed window to instance().
void ListViewOptionsWindow::done(int result) {
  QDialog::done(result);
  // Closed for good: the next use builds a new window.
  if (current() == this) current() = nullptr;
}

}  // namespace preferences
