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
// The open window, or null when there is none. It does not own the window, which is a child of the
// main window and deletes itself on closing. It is assigned after the constructor returns, so
// exists() is still false while the first generation runs.
StatisticsWindow* theWindow = nullptr;
}  // namespace

// `main` counts only when a window has to be built; while one is open it is returned as it stands,
// whatever is passed.
StatisticsWindow& StatisticsWindow::instance(shell::MainWindow& main) {
  if (!theWindow) theWindow = new StatisticsWindow(main);
  return *theWindow;
}

bool StatisticsWindow::exists() { return theWindow != nullptr; }

std::function<void(StatisticsWindow&)>& StatisticsWindow::printStatisticsHook() {
  static std::function<void(StatisticsWindow&)> hook;
  return hook;
}

// The order matters. The controls must exist before their menus are filled, and windowOpened()
// comes last because it generates, reading the captions that the fillers and the layout have set.
// The course facts are made in the initialiser list, so courseFacts_ is not null before the first
// generation replaces it.
StatisticsWindow::StatisticsWindow(shell::MainWindow& main)
    : QDialog(&main), main_(&main), courseFacts_(std::make_unique<rules::CourseFactsTable>(main.records().courses)) {
  // Closing deletes the window, so the next instance() builds a new one with menus read again from
  // the store.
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

// Covers a window destroyed without a close event, such as along with its parent. After an
// ordinary close theWindow may already point to a newer window, hence the comparison before it is
// reset.
StatisticsWindow::~StatisticsWindow() {
  shell::Menu::instance().unregisterWindow(this);
  if (theWindow == this) theWindow = nullptr;
}

// Position i must be weather i of the records, because filterChoices() and printoutFilters() copy
// the boxes by index. The layout creates Sun first, yet it belongs at 1, after Cloud at 0.
std::array<QCheckBox*, records::scorecard::WeatherCount> StatisticsWindow::weatherBoxes() const {
  return {ui_.cloudCheck, ui_.sunCheck,  ui_.rainCheck, ui_.windCheck,
          ui_.hailCheck,  ui_.snowCheck, ui_.mistCheck, ui_.fogCheck};
}

// The File menu's print item reaches this window while it is in front. A
// modal dialog keeps the keyboard from the main window's menu bar, so the
// window also takes the item's shortcut itself.
void StatisticsWindow::addMenuHandlers() {
  handlers_.bind(shell::Command::Print, [this] { return filePrintTriggered(); });
  shell::Menu& menu = shell::Menu::instance();
  // The menu is given the address of handlers_, so the window must be unregistered before that
  // member dies; closeEvent() and the destructor both see to it.
  menu.registerWindow(this, &handlers_);
  auto* shortcut = new QShortcut(menu.action(shell::Command::Print)->shortcut(), this);
  // Goes through the menu's dispatch instead of calling the handler, so the key and the menu item
  // take the same path.
  connect(shortcut, &QShortcut::activated, this, [] { shell::Menu::instance().dispatch(shell::Command::Print); });
}

// ---- filter menus ------------------------------------------------------------

void StatisticsWindow::playerMenuAboutToShow() {
  ui_.playerMenu->setMenuRows(playerMenuRows(main_->records().scorecards));
}
void StatisticsWindow::coursesMenuAboutToShow() {
  ui_.coursesMenu->setMenuRows(courseMenuRows(main_->records().courses));
}
void StatisticsWindow::dateMenuAboutToShow() {
  ui_.dateMenu->setMenuRows(dateMenuRows(main_->records().scorecards, QDate::currentDate()));
}
void StatisticsWindow::tournamentMenuAboutToShow() {
  ui_.tournamentMenu->setMenuRows(tournamentMenuRows(main_->records().scorecards));
}
void StatisticsWindow::roundTypeButtonAboutToShow() { ui_.roundTypeButton->setMenuRows(roundTypeMenuRows()); }

// The caption is set before generating because the filters and the printout read the choice back
// from it.
void StatisticsWindow::filterMenuClicked(platform::BevelButton* menu) {
  menu->setCaption(menu->menuRowText(menu->menuValue()));
  generate();
}

// Each menu gives its row number together with its caption, as they stand at the moment of the
// call.
FilterChoices StatisticsWindow::filterChoices() const {
  FilterChoices c;
  c.course = {ui_.coursesMenu->menuValue(), ui_.coursesMenu->caption()};
  c.player = {ui_.playerMenu->menuValue(), ui_.playerMenu->caption()};
  c.date = {ui_.dateMenu->menuValue(), ui_.dateMenu->caption()};
  c.tournament = {ui_.tournamentMenu->menuValue(), ui_.tournamentMenu->caption()};
  c.roundType = {ui_.roundTypeButton->menuValue(), ui_.roundTypeButton->caption()};
  c.includePartRounds = ui_.includePartRoundsCheck->isChecked();
  c.includeNineHoleRounds = ui_.includeNineHoleRoundsCheck->isChecked();
  const auto boxes = weatherBoxes();
  for (size_t i = 0; i < boxes.size(); ++i) c.weather[i] = boxes[i]->isChecked();
  return c;
}

// The hole set and the Stableford flag are worked out from caption text, so a caption must keep
// the wording of its menu row. courseFacts_ is dereferenced here and must not be null.
StatisticsInput StatisticsWindow::statisticsInput() const {
  return {workingList_,
          *courseFacts_,
          holeSetOfCaption(ui_.holeSelectMenu->caption()),
          isStablefordRoundType(ui_.roundTypeButton->caption()),
          ui_.include0PuttsCheck->isChecked(),
          ui_.graphCanvas->width()};
}

// ---- working list ------------------------------------------------------------

bool StatisticsWindow::scorecardsListHeaderPressed(int column) {
  // Held until the function returns, so the whole sort of the table behind the list falls within
  // one bulk update.
  platform::ListBox::BulkUpdate bulk(*ui_.scorecardsList);
  sortWorkingList(workingList_, column, QDateTime::currentDateTime());
  return true;
}

// ---- view and hole selection -------------------------------------------------

void StatisticsWindow::fillHoleMenu() { ui_.holeSelectMenu->setMenuRows(holeMenuRows()); }

// The rows depend on the round type's caption, so that caption must be up to date before this is
// called.
void StatisticsWindow::fillComparisonMenu() {
  ui_.holeSelectMenu->setMenuRows(comparisonMenuRows(isStablefordRoundType(ui_.roundTypeButton->caption())));
}

void StatisticsWindow::holeSelectMenuAboutToShow() {
  fillHoleMenu();
  ui_.holeSelectMenu->setCaption(rules::kTotalLabel);
}

// One menu serves both views: its caption names a hole set in one and a graph in the other, and
// generate() picks what to draw from that text.
void StatisticsWindow::holeSelectMenuClicked() {
  ui_.holeSelectMenu->setCaption(ui_.holeSelectMenu->menuRowText(ui_.holeSelectMenu->menuValue()));
  generate();
}

// Rows are replaced before the value is set, since the value is an index into them. Printing from
// the comparison view also arrives here, through the radio button.
void StatisticsWindow::analysisStatisticsRadioClicked() {
  if (ui_.analysisStatisticsRadio->isChecked()) {
    fillHoleMenu();
    ui_.holeSelectMenu->setCaption(rules::kTotalLabel);
    ui_.holeSelectMenu->setMenuValue(kTotalHoleRow);
  }
  generate();
}

// The view menu lists the graphs, the strokes graph chosen.
void StatisticsWindow::showComparisonMenu() {
  fillComparisonMenu();
  ui_.holeSelectMenu->setCaption(captionOfGraph(ComparisonGraph::Strokes));
  // The row is set by hand to match the caption above, so the strokes graph has to stay the first
  // comparison row.
  ui_.holeSelectMenu->setMenuValue(0);
}

void StatisticsWindow::holeComparisonRadioClicked() {
  if (ui_.holeComparisonRadio->isChecked()) {
    showComparisonMenu();
  }
  generate();
}

// The new caption goes in first because the comparison rows are built from it. In the comparison
// view the choice then falls back to the strokes graph, even if another was showing, as the list
// of graphs may have changed.
void StatisticsWindow::roundTypeButtonClicked() {
  ui_.roundTypeButton->setCaption(ui_.roundTypeButton->menuRowText(ui_.roundTypeButton->menuValue()));
  if (ui_.holeComparisonRadio->isChecked()) {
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
  if (!prefs.analysisInclude9HoleRounds) ui_.includeNineHoleRoundsCheck->setChecked(false);
  // The setting says "ignore" and the box says "include", so the sense is reversed here and again
  // in windowClosing().
  if (!prefs.analysisIgnorePartRounds) ui_.includePartRoundsCheck->setChecked(true);
  if (!prefs.analysisInclude0Putts) ui_.include0PuttsCheck->setChecked(false);
  // Needed for when no box was written. With all three settings differing from the layout,
  // generate() runs four times here; with none differing, once.
  generate();
}

// The counterpart of windowOpened(). The filter menus and weather boxes are not stored here.
void StatisticsWindow::windowClosing() {
  preferences_file::PreferenceSet& prefs = main_->records().prefs;
  prefs.analysisIgnorePartRounds = !ui_.includePartRoundsCheck->isChecked();
  prefs.analysisInclude0Putts = ui_.include0PuttsCheck->isChecked();
  prefs.analysisInclude9HoleRounds = ui_.includeNineHoleRoundsCheck->isChecked();
}

// Coming to the front reads the records, the current time and the screen's pixel ratio again.
void StatisticsWindow::windowActivated() { generate(); }

// closed_ lets the settings be written once and stops later activations from generating. theWindow
// is reset here because the deletion comes later, and instance() must not return a closing window
// meanwhile.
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
}

// Escape closes the window the way its close box does.
void StatisticsWindow::reject() { close(); }

bool StatisticsWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !closed_) windowActivated();
  return QDialog::event(event);
}

// ---- generation --------------------------------------------------------------

void StatisticsWindow::generate() {
  // Runs in two stages: the working list is rebuilt from the store and the filters, then the view
  // is drawn from that list. The inner block ends the list's bulk update before any drawing
  // starts.
  ++generations_;
  const FilterChoices choices = filterChoices();
  {
    platform::ListBox::BulkUpdate bulk(*ui_.scorecardsList);
    // Replaced before the list is built, as both the filter context and statisticsInput() use it.
    // The old table is destroyed here, so no reference into it may be kept across a generation.
    courseFacts_ = std::make_unique<rules::CourseFactsTable>(main_->records().courses);
    buildWorkingList(main_->records().scorecards, FilterContext{*courseFacts_, choices, QDateTime::currentDateTime()},
                     workingList_);
  }
  const StatisticsView view = statisticsView(ui_.holeSelectMenu->caption(), statisticsInput());
  ui_.graphCanvas->clear();
  // A notice is drawn straight onto the cleared canvas, leaving pictures_ untouched: picture()
  // still returns what an earlier generation made.
  if (view.kind == StatisticsView::Kind::Notice) {
    ui_.graphCanvas->drawSteps(view.steps);
    return;
  }
  // The page has slot 0, so pictureOfGraph() moves each graph up by one. Just the slot being shown
  // is redrawn; the others keep their older contents.
  const StatisticsPicture which =
      view.kind == StatisticsView::Kind::Page ? StatisticsPicture::Page : pictureOfGraph(view.graph);
  QImage& picture = pictures_[size_t(which)];
  picture = pictureOfSteps(view.steps, ui_.graphCanvas->pixelRatio());
  ui_.graphCanvas->drawPicture(picture);
}

}  // namespace statistics
