// The statistics window: its single instance, its events, its handlers and
// the generation.
#include "statistics/statistics_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include "platform/bevel_button.h"
#include "platform/list_box.h"
#include "rules/hole_label.h"
#include "shell/main_window.h"
#include "statistics/filter_menus.h"
#include "statistics/hole_selection.h"
#include "statistics/statistics_generation.h"
#include "statistics/statistics_window_canvas.h"

namespace statistics {

namespace {
wStatistics* theWindow = nullptr;
const QString kFilePrint = QStringLiteral("FilePrint");
}  // namespace

wStatistics& wStatistics::instance(shell::mainwin& main) {
  if (!theWindow) theWindow = new wStatistics(main);
  return *theWindow;
}

bool wStatistics::exists() { return theWindow != nullptr; }

std::function<void(wStatistics&)>& wStatistics::printStatisticsHook() {
  static std::function<void(wStatistics&)> hook;
  return hook;
}

wStatistics::wStatistics(shell::mainwin& main)
    : QDialog(&main), main_(&main), courseFacts_(std::make_unique<rules::CourseFactsTable>(main.records().courses)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowModality(Qt::ApplicationModal);
  // Movable, with a close box and a minimise box, no zoom box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint);
  setWindowTitle(kTitle);
  setSizeGripEnabled(false);
  setFixedSize(kWidth, kHeight);
  CreateControls();
  AddMenuHandlers();
  bPlayerMenu_Open();
  bCoursesMenuBevel_Open();
  bDateMenu_Open();
  bTournamentMenu_Open();
  lScorecardsListbox_Open();
  bHoleSelectMenu_Open();
  bRoundType_Open();
  Event_Open();
}

wStatistics::~wStatistics() {
  shell::Menu::instance().unregisterWindow(this);
  if (theWindow == this) theWindow = nullptr;
}

QImage& wStatistics::graphPicture(ComparisonGraph graph) {
  switch (graph) {
    case ComparisonGraph::Strokes: return GraphPicture2;
    case ComparisonGraph::StrokesVersusPar: return GraphPicture3;
    case ComparisonGraph::TeeShot: return GraphPicture4;
    case ComparisonGraph::Green: return GraphPicture5;
    case ComparisonGraph::Putts: return GraphPicture6;
    case ComparisonGraph::Stableford: return GraphPicture7;
  }
  return GraphPicture2;
}

std::array<QCheckBox*, records::scorecard::WeatherCount> wStatistics::weatherBoxes() const {
  return {cCloud, cSun, cRain, cWind, cHail, cSnow, cMist, cFog};
}

// The File menu's print item reaches this window while it is in front. A
// modal dialog keeps the keyboard from the main window's menu bar, so the
// window also takes the item's shortcut itself.
void wStatistics::AddMenuHandlers() {
  handlers_.bind(kFilePrint, [this] { return _FilePrint_Action(); });
  shell::Menu& menu = shell::Menu::instance();
  menu.registerWindow(this, &handlers_);
  if (const QAction* item = menu.item(kFilePrint)) {
    auto* shortcut = new QShortcut(item->shortcut(), this);
    connect(shortcut, &QShortcut::activated, this, [] { shell::Menu::instance().dispatch(kFilePrint); });
  }
}

// ---- filter menus ------------------------------------------------------------

void wStatistics::bPlayerMenu_Open() { bPlayerMenu->setMenuRows(playerMenuRows(main_->records().scorecards)); }
void wStatistics::bCoursesMenuBevel_Open() { bCoursesMenuBevel->setMenuRows(courseMenuRows(main_->records().courses)); }
void wStatistics::bDateMenu_Open() {
  bDateMenu->setMenuRows(dateMenuRows(main_->records().scorecards, QDate::currentDate()));
}
void wStatistics::bTournamentMenu_Open() {
  bTournamentMenu->setMenuRows(tournamentMenuRows(main_->records().scorecards));
}
void wStatistics::bRoundType_Open() { bRoundType->setMenuRows(roundTypeMenuRows()); }

void wStatistics::filterMenu_Action(platform::BevelButton* menu) {
  menu->setCaption(menu->menuRowText(menu->menuValue()));
  mGenerate();
}

FilterChoices wStatistics::filterChoices() const {
  FilterChoices c;
  c.course = {bCoursesMenuBevel->menuValue(), bCoursesMenuBevel->caption()};
  c.player = {bPlayerMenu->menuValue(), bPlayerMenu->caption()};
  c.date = {bDateMenu->menuValue(), bDateMenu->caption()};
  c.tournament = {bTournamentMenu->menuValue(), bTournamentMenu->caption()};
  c.roundType = {bRoundType->menuValue(), bRoundType->caption()};
  c.includePartRounds = cIncludePartRounds->isChecked();
  c.includeNineHoleRounds = cIncludeNineHoleRounds->isChecked();
  const auto boxes = weatherBoxes();
  for (size_t i = 0; i < boxes.size(); ++i) c.weather[i] = boxes[i]->isChecked();
  return c;
}

StatisticsInput wStatistics::statisticsInput() const {
  return {workingList,
          *courseFacts_,
          holeSetOfCaption(bHoleSelectMenu->caption()),
          isStablefordRoundType(bRoundType->caption()),
          cInclude0Putts->isChecked(),
          GraphCanvas->width()};
}

// ---- working list ------------------------------------------------------------

bool wStatistics::lScorecardsListbox_HeaderPressed(int column) {
  platform::ListBox::BulkUpdate bulk(*lScorecardsListbox);
  sortWorkingList(workingList, column, QDateTime::currentDateTime());
  formatWorkingList();
  return true;
}

void wStatistics::formatWorkingList() {
  platform::CellTableModel& model = lScorecardsListbox->model();
  for (int row = 0; row < workingList.rowCount(); ++row)
    for (int column : {kOutColumn, kInColumn, kTotalColumn}) model.setCellBold(row, column, true);
}

// ---- view and hole selection -------------------------------------------------

void wStatistics::fillHoleMenu() { bHoleSelectMenu->setMenuRows(holeMenuRows()); }

void wStatistics::fillComparisonMenu() {
  bHoleSelectMenu->setMenuRows(comparisonMenuRows(isStablefordRoundType(bRoundType->caption())));
}

void wStatistics::bHoleSelectMenu_Open() {
  fillHoleMenu();
  bHoleSelectMenu->setCaption(rules::kTotalLabel);
}

void wStatistics::bHoleSelectMenu_Action() {
  bHoleSelectMenu->setCaption(bHoleSelectMenu->menuRowText(bHoleSelectMenu->menuValue()));
  mGenerate();
}

void wStatistics::rAnalysisStatistics_Action() {
  if (rAnalysisStatistics->isChecked()) {
    fillHoleMenu();
    bHoleSelectMenu->setCaption(rules::kTotalLabel);
    bHoleSelectMenu->setMenuValue(kTotalHoleRow);
  }
  mGenerate();
}

// The view menu lists the graphs, the strokes graph chosen.
void wStatistics::showComparisonMenu() {
  fillComparisonMenu();
  bHoleSelectMenu->setCaption(captionOfGraph(ComparisonGraph::Strokes));
  bHoleSelectMenu->setMenuValue(0);
}

void wStatistics::rHoleComparison_Action() {
  if (rHoleComparison->isChecked()) {
    showComparisonMenu();
  }
  mGenerate();
}

void wStatistics::bRoundType_Action() {
  bRoundType->setCaption(bRoundType->menuRowText(bRoundType->menuValue()));
  if (rHoleComparison->isChecked()) {
    showComparisonMenu();
  }
  mGenerate();
}

// ---- buttons, printing and window events -------------------------------------

void wStatistics::bClose_Action() { close(); }

void wStatistics::bPrintScorecard_Action() { mPrintStatistics(); }

// Reports the command as not handled, as the menu item expects.
bool wStatistics::_FilePrint_Action() {
  mPrintStatistics();
  return false;
}

// The layout has the nine-hole and '0'-putt boxes on and the part-round box
// off; a box is written only where its setting disagrees, and each write
// regenerates through the box's handler.
void wStatistics::Event_Open() {
  const prefsfile::PreferenceSet& prefs = main_->records().prefs;
  if (!prefs.pAnalysisInclude9HoleRounds) cIncludeNineHoleRounds->setChecked(false);
  if (!prefs.pAnalysisIgnorePartRounds) cIncludePartRounds->setChecked(true);
  if (!prefs.pAnalysisInclude0Putts) cInclude0Putts->setChecked(false);
  mGenerate();
}

void wStatistics::Event_Close() {
  prefsfile::PreferenceSet& prefs = main_->records().prefs;
  prefs.pAnalysisIgnorePartRounds = !cIncludePartRounds->isChecked();
  prefs.pAnalysisInclude0Putts = cInclude0Putts->isChecked();
  prefs.pAnalysisInclude9HoleRounds = cIncludeNineHoleRounds->isChecked();
}

void wStatistics::Event_Activate() { mGenerate(); }

void wStatistics::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    closed_ = true;
    Event_Close();
    shell::Menu::instance().unregisterWindow(this);
    if (theWindow == this) theWindow = nullptr;
  }
  // Accepted here: QDialog's own handler would call reject(), which closes
  // again and so refuses the close.
  event->accept();
  shell::mainwin::takeBackKeyboard();
}

// Escape closes the window the way its close box does.
void wStatistics::reject() { close(); }

bool wStatistics::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !closed_) Event_Activate();
  return QDialog::event(event);
}

// ---- generation --------------------------------------------------------------

void wStatistics::mGenerate() {
  ++generations_;
  const FilterChoices choices = filterChoices();
  {
    platform::ListBox::BulkUpdate bulk(*lScorecardsListbox);
    courseFacts_ = std::make_unique<rules::CourseFactsTable>(main_->records().courses);
    buildWorkingList(main_->records().scorecards, FilterContext{*courseFacts_, choices, QDateTime::currentDateTime()},
                     workingList);
    formatWorkingList();
  }
  const StatisticsView view = statisticsView(bHoleSelectMenu->caption(), statisticsInput());
  GraphCanvas->clear();
  switch (view.kind) {
    case StatisticsView::Kind::Notice: GraphCanvas->drawSteps(view.steps); break;
    case StatisticsView::Kind::Page:
      GraphPicture1 = pictureOfSteps(view.steps);
      GraphCanvas->drawPicture(GraphPicture1);
      break;
    case StatisticsView::Kind::Graph: {
      QImage& picture = graphPicture(view.graph);
      picture = pictureOfSteps(view.steps);
      GraphCanvas->drawPicture(picture);
      break;
    }
  }
}

}  // namespace statistics
