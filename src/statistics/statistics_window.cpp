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
StatisticsWindow* theWindow = nullptr;
}  // namespace

StatisticsWindow& StatisticsWindow::instance(shell::MainWindow& main) {
  if (!theWindow) theWindow = new StatisticsWindow(main);
  return *theWindow;
}

bool StatisticsWindow::exists() { return theWindow != nullptr; }

std::function<void(StatisticsWindow&)>& StatisticsWindow::printStatisticsHook() {
  static std::function<void(StatisticsWindow&)> hook;
  return hook;
}

StatisticsWindow::StatisticsWindow(shell::MainWindow& main)
    : QDialog(&main), main_(&main), courseFacts_(std::make_unique<rules::CourseFactsTable>(main.records().courses)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowModality(Qt::ApplicationModal);
  // Movable, with a close box and a minimise box, no zoom box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint);
  setWindowTitle(kTitle);
  setSizeGripEnabled(false);
  setFixedSize(kWidth, kHeight);
  createControls();
  addMenuHandlers();
  playerMenuAboutToShow();
  coursesMenuAboutToShow();
  dateMenuAboutToShow();
  tournamentMenuAboutToShow();
  scorecardsListAboutToShow();
  holeSelectMenuAboutToShow();
  roundTypeButtonAboutToShow();
  windowOpened();
}

StatisticsWindow::~StatisticsWindow() {
  shell::Menu::instance().unregisterWindow(this);
  if (theWindow == this) theWindow = nullptr;
}

QImage& StatisticsWindow::graphPicture(ComparisonGraph graph) {
  switch (graph) {
    case ComparisonGraph::Strokes: return graphPicture2_;
    case ComparisonGraph::StrokesVersusPar: return graphPicture3_;
    case ComparisonGraph::TeeShot: return graphPicture4_;
    case ComparisonGraph::Green: return graphPicture5_;
    case ComparisonGraph::Putts: return graphPicture6_;
    case ComparisonGraph::Stableford: return graphPicture7_;
  }
  return graphPicture2_;
}

std::array<QCheckBox*, records::scorecard::WeatherCount> StatisticsWindow::weatherBoxes() const {
  return {cloudCheck_, sunCheck_, rainCheck_, windCheck_, hailCheck_, snowCheck_, mistCheck_, fogCheck_};
}

// The File menu's print item reaches this window while it is in front. A
// modal dialog keeps the keyboard from the main window's menu bar, so the
// window also takes the item's shortcut itself.
void StatisticsWindow::addMenuHandlers() {
  handlers_.bind(shell::Command::Print, [this] { return filePrintTriggered(); });
  shell::Menu& menu = shell::Menu::instance();
  menu.registerWindow(this, &handlers_);
  auto* shortcut = new QShortcut(menu.action(shell::Command::Print)->shortcut(), this);
  connect(shortcut, &QShortcut::activated, this, [] { shell::Menu::instance().dispatch(shell::Command::Print); });
}

// ---- filter menus ------------------------------------------------------------

void StatisticsWindow::playerMenuAboutToShow() {
  playerMenu_->setMenuRows(playerMenuRows(main_->records().scorecards));
}
void StatisticsWindow::coursesMenuAboutToShow() { coursesMenu_->setMenuRows(courseMenuRows(main_->records().courses)); }
void StatisticsWindow::dateMenuAboutToShow() {
  dateMenu_->setMenuRows(dateMenuRows(main_->records().scorecards, QDate::currentDate()));
}
void StatisticsWindow::tournamentMenuAboutToShow() {
  tournamentMenu_->setMenuRows(tournamentMenuRows(main_->records().scorecards));
}
void StatisticsWindow::roundTypeButtonAboutToShow() { roundTypeButton_->setMenuRows(roundTypeMenuRows()); }

void StatisticsWindow::filterMenuClicked(platform::BevelButton* menu) {
  menu->setCaption(menu->menuRowText(menu->menuValue()));
  generate();
}

FilterChoices StatisticsWindow::filterChoices() const {
  FilterChoices c;
  c.course = {coursesMenu_->menuValue(), coursesMenu_->caption()};
  c.player = {playerMenu_->menuValue(), playerMenu_->caption()};
  c.date = {dateMenu_->menuValue(), dateMenu_->caption()};
  c.tournament = {tournamentMenu_->menuValue(), tournamentMenu_->caption()};
  c.roundType = {roundTypeButton_->menuValue(), roundTypeButton_->caption()};
  c.includePartRounds = includePartRoundsCheck_->isChecked();
  c.includeNineHoleRounds = includeNineHoleRoundsCheck_->isChecked();
  const auto boxes = weatherBoxes();
  for (size_t i = 0; i < boxes.size(); ++i) c.weather[i] = boxes[i]->isChecked();
  return c;
}

StatisticsInput StatisticsWindow::statisticsInput() const {
  return {workingList,
          *courseFacts_,
          holeSetOfCaption(holeSelectMenu_->caption()),
          isStablefordRoundType(roundTypeButton_->caption()),
          include0PuttsCheck_->isChecked(),
          graphCanvas_->width()};
}

// ---- working list ------------------------------------------------------------

bool StatisticsWindow::scorecardsListHeaderPressed(int column) {
  platform::ListBox::BulkUpdate bulk(*scorecardsList_);
  sortWorkingList(workingList, column, QDateTime::currentDateTime());
  return true;
}

// ---- view and hole selection -------------------------------------------------

void StatisticsWindow::fillHoleMenu() { holeSelectMenu_->setMenuRows(holeMenuRows()); }

void StatisticsWindow::fillComparisonMenu() {
  holeSelectMenu_->setMenuRows(comparisonMenuRows(isStablefordRoundType(roundTypeButton_->caption())));
}

void StatisticsWindow::holeSelectMenuAboutToShow() {
  fillHoleMenu();
  holeSelectMenu_->setCaption(rules::kTotalLabel);
}

void StatisticsWindow::holeSelectMenuClicked() {
  holeSelectMenu_->setCaption(holeSelectMenu_->menuRowText(holeSelectMenu_->menuValue()));
  generate();
}

void StatisticsWindow::analysisStatisticsRadioClicked() {
  if (analysisStatisticsRadio_->isChecked()) {
    fillHoleMenu();
    holeSelectMenu_->setCaption(rules::kTotalLabel);
    holeSelectMenu_->setMenuValue(kTotalHoleRow);
  }
  generate();
}

// The view menu lists the graphs, the strokes graph chosen.
void StatisticsWindow::showComparisonMenu() {
  fillComparisonMenu();
  holeSelectMenu_->setCaption(captionOfGraph(ComparisonGraph::Strokes));
  holeSelectMenu_->setMenuValue(0);
}

void StatisticsWindow::holeComparisonRadioClicked() {
  if (holeComparisonRadio_->isChecked()) {
    showComparisonMenu();
  }
  generate();
}

void StatisticsWindow::roundTypeButtonClicked() {
  roundTypeButton_->setCaption(roundTypeButton_->menuRowText(roundTypeButton_->menuValue()));
  if (holeComparisonRadio_->isChecked()) {
    showComparisonMenu();
  }
  generate();
}

// ---- buttons, printing and window events -------------------------------------

void StatisticsWindow::closeButtonClicked() { close(); }

void StatisticsWindow::printButtonClicked() { printShownStatistics(); }

// Reports the command as not handled, as the menu item expects.
bool StatisticsWindow::filePrintTriggered() {
  printShownStatistics();
  return false;
}

// The layout has the nine-hole and '0'-putt boxes on and the part-round box
// off; a box is written only where its setting disagrees, and each write
// regenerates through the box's handler.
void StatisticsWindow::windowOpened() {
  const preferences_file::PreferenceSet& prefs = main_->records().prefs;
  if (!prefs.analysisInclude9HoleRounds) includeNineHoleRoundsCheck_->setChecked(false);
  if (!prefs.analysisIgnorePartRounds) includePartRoundsCheck_->setChecked(true);
  if (!prefs.analysisInclude0Putts) include0PuttsCheck_->setChecked(false);
  generate();
}

void StatisticsWindow::windowClosing() {
  preferences_file::PreferenceSet& prefs = main_->records().prefs;
  prefs.analysisIgnorePartRounds = !includePartRoundsCheck_->isChecked();
  prefs.analysisInclude0Putts = include0PuttsCheck_->isChecked();
  prefs.analysisInclude9HoleRounds = includeNineHoleRoundsCheck_->isChecked();
}

void StatisticsWindow::windowActivated() { generate(); }

void StatisticsWindow::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    closed_ = true;
    windowClosing();
    shell::Menu::instance().unregisterWindow(this);
    if (theWindow == this) theWindow = nullptr;
  }
  // Accepted here: QDialog's own handler would call reject(), which closes
  // again and so refuses the close.
  event->accept();
  shell::MainWindow::takeBackKeyboard();
}

// Escape closes the window the way its close box does.
void StatisticsWindow::reject() { close(); }

bool StatisticsWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !closed_) windowActivated();
  return QDialog::event(event);
}

// ---- generation --------------------------------------------------------------

void StatisticsWindow::generate() {
  ++generations_;
  const FilterChoices choices = filterChoices();
  {
    platform::ListBox::BulkUpdate bulk(*scorecardsList_);
    courseFacts_ = std::make_unique<rules::CourseFactsTable>(main_->records().courses);
    buildWorkingList(main_->records().scorecards, FilterContext{*courseFacts_, choices, QDateTime::currentDateTime()},
                     workingList);
  }
  const StatisticsView view = statisticsView(holeSelectMenu_->caption(), statisticsInput());
  graphCanvas_->clear();
  switch (view.kind) {
    case StatisticsView::Kind::Notice: graphCanvas_->drawSteps(view.steps); break;
    case StatisticsView::Kind::Page:
      graphPicture1_ = pictureOfSteps(view.steps);
      graphCanvas_->drawPicture(graphPicture1_);
      break;
    case StatisticsView::Kind::Graph: {
      QImage& picture = graphPicture(view.graph);
      picture = pictureOfSteps(view.steps);
      graphCanvas_->drawPicture(picture);
      break;
    }
  }
}

}  // namespace statistics
