#include "preferences/list_view_options_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "platform/fonts.h"
#include "shell/main_window.h"

namespace preferences {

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
  setObjectName(QStringLiteral("wListViewOptions"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowModality(Qt::ApplicationModal);
  setWindowTitle(QStringLiteral("View Options"));
  setFixedSize(340, 265);
  setSizeGripEnabled(false);

  auto* heading = new QLabel(QStringLiteral("Show Columns"), this);
  heading->setObjectName(QStringLiteral("StaticText1"));
  heading->setGeometry(20, 14, 139, 20);
  auto box = [this](const char* name, const char* caption, int left, int top, bool fixed) {
    auto* check = new QCheckBox(QString::fromLatin1(caption), this);
    check->setObjectName(QString::fromLatin1(name));
    check->setGeometry(left, top, 140, 20);
    check->setFont(platform::smallSystemFont());
    if (fixed) {
      check->setChecked(true);
      check->setEnabled(false);
    }
    return check;
  };
  box("CheckBox1", "Player", 39, 48, true);
  box("CheckBox2", "Date", 39, 74, true);
  box("CheckBox3", "Course", 39, 100, true);
  box("CheckBox4", "Score", 39, 126, true);
  netScoreCheck_ = box("cNetScore", "Net Score", 39, 152, false);
  inCheck_ = box("cIn", "In", 180, 74, false);
  outCheck_ = box("cOut", "Out", 180, 48, false);
  handicapCheck_ = box("cHandicap", "Handicap", 39, 178, false);
  partRoundCheck_ = box("cPartRound", "Part Round", 180, 100, false);
  stablefordCheck_ = box("cStableford", "Stableford", 180, 126, false);
  tournamentCheck_ = box("cTournament", "Tournament", 180, 152, false);

  okayButton_ = new QPushButton(QStringLiteral("Okay"), this);
  okayButton_->setObjectName(QStringLiteral("PushButton1"));
  okayButton_->setGeometry(176, 225, 80, 20);
  okayButton_->setDefault(true);
  cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancelButton_->setObjectName(QStringLiteral("PushButton2"));
  cancelButton_->setGeometry(84, 225, 80, 20);
  cancelButton_->setAutoDefault(false);
  connect(okayButton_, &QPushButton::clicked, this, [this] { okayClicked(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { cancelClicked(); });
  windowOpened();
}

std::array<QCheckBox*, kOptionalColumns> ListViewOptionsWindow::optionalBoxes() const {
  return {netScoreCheck_, handicapCheck_, outCheck_, inCheck_, partRoundCheck_, stablefordCheck_, tournamentCheck_};
}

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
  const bool changed = list.columnCount() != columns;
  list.setColumnCount(columns);
  if (changed) list.setColumnWidths(equalColumnWidths(columns));
  main_->calculateAbbreviatedScorecardDetails();
  accept();
}

void ListViewOptionsWindow::cancelClicked() { reject(); }

void ListViewOptionsWindow::done(int result) {
  QDialog::done(result);
  // Closed for good: the next use builds a new window.
  if (current() == this) current() = nullptr;
  shell::MainWindow::takeBackKeyboard();
}

}  // namespace preferences
