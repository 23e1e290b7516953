#include "preferences/list_view_options_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "platform/fonts.h"
#include "shell/main_window.h"

namespace preferences {

QPointer<wListViewOptions>& wListViewOptions::current() {
  static QPointer<wListViewOptions> window;
  return window;
}

wListViewOptions& wListViewOptions::instance(shell::mainwin& main) {
  QPointer<wListViewOptions>& window = current();
  if (!window) {
    window = new wListViewOptions(main);
    window->show();
    window->activateWindow();
  }
  return *window;
}

wListViewOptions* wListViewOptions::openWindow() { return current(); }

wListViewOptions::wListViewOptions(shell::mainwin& main)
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
  cNetScore = box("cNetScore", "Net Score", 39, 152, false);
  cIn = box("cIn", "In", 180, 74, false);
  cOut = box("cOut", "Out", 180, 48, false);
  cHandicap = box("cHandicap", "Handicap", 39, 178, false);
  cPartRound = box("cPartRound", "Part Round", 180, 100, false);
  cStableford = box("cStableford", "Stableford", 180, 126, false);
  cTournament = box("cTournament", "Tournament", 180, 152, false);

  PushButton1 = new QPushButton(QStringLiteral("Okay"), this);
  PushButton1->setObjectName(QStringLiteral("PushButton1"));
  PushButton1->setGeometry(176, 225, 80, 20);
  PushButton1->setDefault(true);
  PushButton2 = new QPushButton(QStringLiteral("Cancel"), this);
  PushButton2->setObjectName(QStringLiteral("PushButton2"));
  PushButton2->setGeometry(84, 225, 80, 20);
  PushButton2->setAutoDefault(false);
  connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
  connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
  Event_Open();
}

std::array<QCheckBox*, kOptionalColumns> wListViewOptions::optionalBoxes() const {
  return {cNetScore, cHandicap, cOut, cIn, cPartRound, cStableford, cTournament};
}

void wListViewOptions::Event_Open() {
  const ColumnChoice shown = shownColumns(main_->records().prefs);
  const auto boxes = optionalBoxes();
  for (size_t k = 0; k < boxes.size(); ++k) boxes[k]->setChecked(shown[k]);
}

void wListViewOptions::PushButton1_Action() {
  ColumnChoice choice{};
  const auto boxes = optionalBoxes();
  for (size_t k = 0; k < boxes.size(); ++k) choice[k] = boxes[k]->isChecked();
  const int columns = setColumnPositions(choice, main_->records().prefs);
  platform::ListBox& list = *main_->AbbScorecardListbox;
  const bool changed = list.columnCount() != columns;
  list.setColumnCount(columns);
  if (changed) list.setColumnWidths(equalColumnWidths(columns));
  main_->mCalculateAbbScorecardDetails();
  accept();
}

void wListViewOptions::PushButton2_Action() { reject(); }

void wListViewOptions::done(int result) {
  QDialog::done(result);
  // Closed for good: the next use builds a new window.
  if (current() == this) current() = nullptr;
  shell::mainwin::takeBackKeyboard();
}

}  // namespace preferences
