/*
 * Builds the main window's controls at fixed coordinates for a content area of 616 by 344 pixels
 * and keeps them in place as that area is resized. The constructor makes the controls, lists their
 * anchor bits in lockOf_ and hooks event filters last; windowOpened runs only after the new window
 * is stored as the one instance. From then on a resize of the content passes through eventFilter
 * to applyAnchors, which shifts or stretches each listed control by the change since laidOutSize_.
 * The foot buttons come from one table that gives their place, picture, handler and anchors, so it
 * is read again whenever they are placed.
 */
#include "shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include <memory>

#include "platform/fonts.h"
#include "platform/window_placement.h"
#include "shell/computed_columns.h"
#include "shell/main_window_controls.h"
#include "shell/pictures.h"

namespace shell {
namespace {

// Holds the one window. A window still held at program exit is destroyed with the statics, after
// main has returned, so destroyInstance has to run while the QApplication still exists.
std::unique_ptr<MainWindow>& theInstance() {
  static std::unique_ptr<MainWindow> window;
  return window;
}

// Anchor bits, combined with |. Both bits of an opposing pair stretch the control, R or B alone
// moves it, and L or T alone, or no bit, leaves that direction as it is.
enum Lock { L = 1, T = 2, R = 4, B = 8 };

// The summary box's top in its panel, and the switch's top in the box: the
// switch stays at 66 in the panel.
constexpr int kSummaryBoxTop = 15;
constexpr int kSummaryChangeTop = 66 - kSummaryBoxTop;

const QColor kPanelFill(225, 255, 225);
const QColor kPanelBorder(192, 192, 192);

}  // namespace

// The buttons along the window's foot: the course buttons keep to the left,
// the scorecard buttons move with the splitter, the last two keep to the
// right. A friend of the window: its rows name the window's private buttons
// and handlers.
struct MainWindowButtons {
  struct Row {
    QToolButton* MainWindow::Controls::*control;
    // A function and not a pixmap, because this table is static and a QPixmap needs the
    // application object to exist first; it is called when the buttons are made.
    const QPixmap* (*picture)();
    // Top left corner in the content area at its laid-out size, 616 by 344.
    QPoint position;
    // A row with neither L nor R is one that placeScorecardButtons moves.
    int locks;
    void (MainWindow::*handler)();
    const char* toolTip;
  };
  static const Row rows[];
};

// clang-format off
const MainWindowButtons::Row MainWindowButtons::rows[] = {
    {&MainWindow::Controls::newCourseButton, app::newNote, {1, 315}, L | B, &MainWindow::openNewCourse,
     "Create A New Course."},
    {&MainWindow::Controls::editCourseButton, app::infoIcon, {31, 315}, L | B, &MainWindow::openSelectedCourse,
     "Edit the selected course."},
    {&MainWindow::Controls::deleteCourseButton, app::deleteIcon, {61, 315}, L | B, &MainWindow::deleteCourseButtonClicked,
     "Delete the selected course."},
    {&MainWindow::Controls::courseSummaryHideButton, app::arrowDown, {91, 315}, L | B, &MainWindow::courseSummaryHideButtonClicked,
     "Hide / show the course summary."},
    {&MainWindow::Controls::newScorecardButton, app::newNote, {228, 315}, B, &MainWindow::newScorecardButtonClicked,
     "Create a new scorecard."},
    {&MainWindow::Controls::editScorecardButton, app::infoIcon, {258, 315}, B, &MainWindow::openSelectedScorecard,
     "Edit the selected scorecard."},
    {&MainWindow::Controls::deleteScorecardButton, app::deleteIcon, {288, 315}, B, &MainWindow::deleteScorecardButtonClicked,
     "Delete the selected scorecard."},
    {&MainWindow::Controls::printScorecardButton, app::printIcon, {318, 315}, B, &MainWindow::printSelectedScorecard,
     "Print the selected scorecard."},
    {&MainWindow::Controls::roundSummaryHideButton, app::arrowDown, {348, 315}, B, &MainWindow::roundSummaryHideButtonClicked,
     "Hide / show the scorecard summary."},
    {&MainWindow::Controls::viewStatisticsButton, app::statistics, {560, 315}, R | B, &MainWindow::openStatistics,
     "Open statistics viewer."},
    {&MainWindow::Controls::prefsButton, app::prefsIcon, {590, 315}, R | B, &MainWindow::openPreferences,
     "Preferences."},
};
// clang-format on

namespace {

// The button takes no keyboard focus, so a click leaves the focus in the list it was in. A null
// icon gives a button without a picture.
QToolButton* makeBevelButton(QWidget* parent, const QPixmap* icon, const QString& tip) {
  auto* button = new QToolButton(parent);
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolTip(tip);
  button->setIconSize(QSize(19, 19));
  if (icon) button->setIcon(QIcon(*icon));
  return button;
}

}  // namespace

// Replaces any window already there: the new one is fully constructed before reset deletes the old
// one. Until reset returns, instance() does not yet give the new window, so the opening work waits
// in windowOpened.
MainWindow& MainWindow::create(store::ProgramRecords& records) {
  auto& window = theInstance();
  window.reset(new MainWindow(records));
  window->windowOpened();
  return *window;
}

// The records live on the heap, so the reference the constructor took stays good when their
// ownership moves into the window. Both steps come before windowOpened, which may already need the
// records.
MainWindow& MainWindow::instance() {
  auto& window = theInstance();
  if (!window) {
    auto records = std::make_unique<store::ProgramRecords>();
    window.reset(new MainWindow(*records));
    window->ownRecords_ = std::move(records);
    window->windowOpened();
  }
  return *window;
}

// Already true while windowOpened runs, since the window is stored before that call.
bool MainWindow::exists() { return theInstance() != nullptr; }

// Every reference got from create or instance is dead after this; a later instance() builds a
// fresh window over new records of its own.
void MainWindow::destroyInstance() { theInstance().reset(); }

MainWindow::MainWindow(store::ProgramRecords& records) : records_(records) {
  platform::keepWindowsPlaced();
  platform::setHomeWindow(this);
  setWindowTitle(QStringLiteral("Teebrook"));
  setAttribute(Qt::WA_QuitOnClose, true);
  Menu::instance().installInto(menuBar());
  ui_.content = new QWidget(this);
  setCentralWidget(ui_.content);
  ui_.content->resize(616, 344);
  // The controls are about to be placed for exactly this size, so the first real resize must be
  // measured from it. With another value here every anchored control would be off by the
  // difference.
  laidOutSize_ = QSize(616, 344);
  createControls();
  addMenuHandlers();
  // The width cannot go below the laid-out 616, but the height can lose 44 pixels: the course list
  // then shrinks from its laid-out 183 to 139.
  ui_.content->setMinimumSize(616, 300);
  ui_.content->setMaximumSize(3000, 2000);
  resize(616, 344 + menuBar()->sizeHint().height());
  // The menu is given the address of a member, so the destructor has to unregister the window
  // before that member goes.
  Menu::instance().registerWindow(this, &handlers_);
  // Follows focus changes in the whole application, not just this window. Passing this as context
  // ends the connection when the window is destroyed.
  connect(qApp, &QApplication::focusChanged, this, [] { Menu::instance().updateEnabling(); });
}

// The destructor's body runs before the members are destroyed, so handlers_ is still whole while
// the menu lets go of it.
MainWindow::~MainWindow() { Menu::instance().unregisterWindow(this); }

QSize MainWindow::contentSize() const { return ui_.content->size(); }

// In screen coordinates, without menu bar or frame: the same terms that setContentGeometry takes.
QRect MainWindow::contentGeometry() const { return QRect(ui_.content->mapToGlobal(QPoint(0, 0)), ui_.content->size()); }

// Grows the rectangle upwards by the menu bar. With a bar of 22 pixels, a content top of 100 and
// height of 344 give a window top of 78 and height of 366. Before the window is shown the bar has
// no settled height, so its size hint stands in.
void MainWindow::setContentGeometry(const QRect& rect) {
  const int menuHeight = menuBar()->isVisible() ? menuBar()->height() : menuBar()->sizeHint().height();
  setGeometry(rect.left(), rect.top() - menuHeight, rect.width(), rect.height() + menuHeight);
}

// Controls made later lie above earlier ones at first: the scorecard list, ending at 228, covers
// the top pixel row of the round summary panel, which starts at 227.
void MainWindow::createControls() {
  createRoundSummaryPanel();
  createCourseList();
  createCourseSummaryPanel();
  createScorecardList();
  createButtons();

  ui_.splitterGrip = new SplitterGrip(ui_.content);
  // Sits in the gap between the columns, which end at 224 and start at 228. It has no entry in
  // lockOf_, so applyAnchors does not move it.
  ui_.splitterGrip->setGeometry(225, 165, 2, 25);
  ui_.splitterGrip->setDragHandler([this](int x) { splitterGripDragged(x); });

  createAllRoundsList();

  // Command+Backspace reaches the window whichever control has the focus.
  auto* deleteKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Backspace), this);
  // Character 8 is backspace. Qt::CTRL stands for the Command key on macOS and for Ctrl elsewhere.
  connect(deleteKey, &QShortcut::activated, this, [this] { keyPressed(QString(QChar(8))); });

  // Only direct children of the content area belong here. What lies inside a panel moves with it
  // and is sized in eventFilter.
  lockOf_ = {{ui_.roundSummaryPanel, L | R | B},
             {ui_.courseList, T | B},
             {ui_.courseSummaryPanel, L | B},
             {ui_.scorecardList, L | T | R | B},
             {ui_.allRoundsList, T}};
  // Reads the pointers that createButtons stored; a button missing there would enter the list as
  // null and be dereferenced at the first resize.
  for (const MainWindowButtons::Row& b : MainWindowButtons::rows) lockOf_.emplace_back(ui_.*b.control, b.locks);
  attachSummaryPanels();
  // Filters go in last: from here a content resize runs applyAnchors and a panel resize touches
  // the panel's contents, so all of them must exist by now.
  ui_.content->installEventFilter(this);
  ui_.roundSummaryPanel->installEventFilter(this);
  ui_.courseSummaryPanel->installEventFilter(this);
}

void MainWindow::createRoundSummaryPanel() {
  QWidget* w = ui_.content;
  ui_.roundSummaryPanel = new platform::FilledRect(kPanelFill, 1, kPanelBorder, w);
  ui_.roundSummaryPanel->setGeometry(228, 227, 388, 85);
  ui_.roundSummaryText = new QLabel(QStringLiteral("Round Summary"), ui_.roundSummaryPanel);
  ui_.roundSummaryText->setFont(platform::smallSystemFont(true));
  ui_.roundSummaryText->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  ui_.roundSummaryText->setGeometry(0, 4, 388, 16);
  ui_.roundSummaryBox = new platform::ListBox(roundSummaryCells_, ui_.roundSummaryPanel);
  // Three rows of 20 pixels fill the 60 exactly, and 25 + 60 reaches the panel's foot at 85, so no
  // scroll bar is needed.
  ui_.roundSummaryBox->setGeometry(0, 25, 388, 60);
  ui_.roundSummaryBox->setColumnCount(12);
  ui_.roundSummaryBox->setHasHeading(false);
  ui_.roundSummaryBox->setRowHeight(20);
  ui_.roundSummaryBox->setFont(platform::smallSystemFont());
  ui_.roundSummaryBox->setShowGrid(true);
  ui_.roundSummaryBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ui_.roundSummaryBox->setEnabled(false);
  {
    // Display only, but its figures stay as readable as an enabled list's.
    QPalette palette = ui_.roundSummaryBox->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
    ui_.roundSummaryBox->setPalette(palette);
  }
  ui_.roundSummaryBox->setFocusPolicy(Qt::NoFocus);
  for (int column = 0; column < 12; ++column) ui_.roundSummaryBox->model().setColumnAlignment(column, Qt::AlignHCenter);
  ui_.roundSummaryBox->setCellBackgroundPainter([this](QPainter& p, const QSize& size, int row, int column) {
    paintRoundSummaryCell(p, size, row, column);
    return false;
  });
}

void MainWindow::createCourseList() {
  QWidget* w = ui_.content;
  ui_.courseList = new platform::ListBox(courses, w);
  ui_.courseList->setGeometry(0, 45, 224, 183);
  ui_.courseList->setColumnCount(1);
  ui_.courseList->setColumnWidths(QStringLiteral("100%"));
  ui_.courseList->setHasHeading(false);
  ui_.courseList->setHeading(0, QStringLiteral("Course"));
  ui_.courseList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ui_.courseList->setCellClickHandler([this](int row, int, int, int) { return courseListCellClicked(row); });
  ui_.courseList->setGotFocusHandler([this] { courseListFocusIn(); });
  ui_.courseList->setLostFocusHandler([this] { courseListFocusOut(); });
  ui_.courseList->setKeyDownHandler([this](const QString& key) { return courseListKeyPressed(key); });
  ui_.courseList->setDoubleClickHandler([this] { courseListDoubleClicked(); });
  ui_.courseList->setChangeHandler([this] { courseListChanged(); });
  ui_.courseList->setCellBackgroundPainter([](QPainter& p, const QSize& size, int, int) {
    p.fillRect(QRect(QPoint(0, 0), size), QColor(230, 235, 245));
    return false;
  });
  // Every cell, the empty rows below the last course included, shows the tint.
  {
    QPalette palette = ui_.courseList->palette();
    palette.setColor(QPalette::Base, QColor(230, 235, 245));
    ui_.courseList->setPalette(palette);
  }
}

void MainWindow::createCourseSummaryPanel() {
  QWidget* w = ui_.content;
  ui_.courseSummaryPanel = new platform::FilledRect(kPanelFill, 1, kPanelBorder, w);
  ui_.courseSummaryPanel->setGeometry(0, 227, 224, 85);
  ui_.courseSummaryText = new ElidedTitle(QStringLiteral("Course Summary"), ui_.courseSummaryPanel);
  ui_.courseSummaryText->setFont(platform::smallSystemFont(true));
  ui_.courseSummaryBox = new CourseSummaryBox(ui_.courseSummaryPanel);
  // Needs both the title and the box, so it comes after the two are made.
  placeCourseSummaryContents();
  ui_.courseSummaryBox->setMouseMoveHandler([this](int x, int y) { courseSummaryBoxMouseMoved(x, y); });
  ui_.courseSummaryBox->setMouseDownHandler([this](int x, int y) { courseSummaryBoxPressed(x, y); });
  ui_.summarySwitch = new SummarySwitch(ui_.courseSummaryBox);
  ui_.summarySwitch->setBackdrop(app::numbers());
  // Relative to the box, being its child. The box is 214 wide and 68 high here, so the switch ends
  // flush with its right edge (200 + 14) and 3 pixels above its foot (51 + 14 = 65).
  ui_.summarySwitch->setGeometry(200, kSummaryChangeTop, 14, 14);
  ui_.summarySwitch->setMouseDownHandler([this] { summarySwitchPressed(); });
}

void MainWindow::createScorecardList() {
  QWidget* w = ui_.content;
  // Row numbers from this list count in visibleRounds_, not in the store; storeRowOfVisibleRow
  // turns one into the other.
  ui_.scorecardList = new platform::ListBox(visibleRounds_, w);
  ui_.scorecardList->setGeometry(228, 0, 388, 228);
  ui_.scorecardList->setColumnCount(5);
  ui_.scorecardList->setColumnWidths(preferences_file::kDefaultColumnWidths);
  // A date cut short misleads: it shows whole, and the other columns share what it leaves.
  ui_.scorecardList->setColumnsShownWhole({list_cell::Date}, platform::ListBox::WholeColumnRoom::TakenFromOthers);
  ui_.scorecardList->setHasHeading(true);
  ui_.scorecardList->setShowsSortIndicator(true);
  ui_.scorecardList->setRowsDraggable(true);
  ui_.scorecardList->setArrowKeysMoveSelection(false);
  {
    const QStringList headings = {QStringLiteral("Player"), QStringLiteral("Date"), QStringLiteral("Course"),
                                  QStringLiteral("Total"), QStringLiteral("Net")};
    for (int c = 0; c < headings.size(); ++c) ui_.scorecardList->setHeading(c, headings[c]);
  }
  ui_.scorecardList->setCellClickHandler([this](int row, int, int, int) { return scorecardListCellClicked(row); });
  ui_.scorecardList->setGotFocusHandler([this] {
    // Set before the menu update, so that enabling which depends on the focus flag sees the new
    // state.
    abbreviatedScorecardListGotFocus_ = true;
    Menu::instance().updateEnabling();
  });
  ui_.scorecardList->setLostFocusHandler([this] {
    abbreviatedScorecardListGotFocus_ = false;
    Menu::instance().updateEnabling();
  });
  ui_.scorecardList->setKeyDownHandler([this](const QString& key) { return scorecardListKeyPressed(key); });
  ui_.scorecardList->setChangeHandler([this] { scorecardListChanged(); });
  ui_.scorecardList->setDoubleClickHandler([this] { scorecardListDoubleClicked(); });
  ui_.scorecardList->setHeaderPressedHandler([this](int column) { return scorecardListHeaderPressed(column); });
  ui_.scorecardList->setCellBackgroundPainter([](QPainter& p, const QSize& size, int row, int) {
    // Rows 0, 2, 4 and so on are tinted; the odd ones keep the list's own background.
    if (row % 2 == 0) p.fillRect(QRect(QPoint(0, 0), size), QColor(230, 235, 255));
    return false;
  });
}

void MainWindow::createButtons() {
  QWidget* w = ui_.content;
  for (const MainWindowButtons::Row& b : MainWindowButtons::rows) {
    QToolButton* button = makeBevelButton(w, b.picture(), QString::fromLatin1(b.toolTip));
    button->setGeometry(QRect(b.position, QSize(25, 25)));
    // The handlers take no arguments, so the checked flag of the clicked signal is dropped.
    connect(button, &QToolButton::clicked, this, [this, handler = b.handler] { (this->*handler)(); });
    // Stored through the row's member pointer, which is how the anchor list and
    // placeScorecardButtons find the button again.
    ui_.*b.control = button;
  }
  // The same picture the table gives both hide buttons, so these pointers match what is on screen
  // from the start.
  courseHideIcon_ = app::arrowDown();
  roundHideIcon_ = app::arrowDown();
}

void MainWindow::createAllRoundsList() {
  QWidget* w = ui_.content;
  ui_.allRoundsList = new platform::ListBox(allRounds_, w);
  // Ends at 45, where the course list begins. Its heading "Courses" serves both lists, as the
  // course list hides its own.
  ui_.allRoundsList->setGeometry(0, 0, 224, 45);
  ui_.allRoundsList->setColumnCount(1);
  ui_.allRoundsList->setColumnWidths(QStringLiteral("100%"));
  ui_.allRoundsList->setHasHeading(true);
  ui_.allRoundsList->setHeading(0, QStringLiteral("Courses"));
  ui_.allRoundsList->setRowHeight(22);
  {
    QFont bold = ui_.allRoundsList->font();
    bold.setBold(true);
    ui_.allRoundsList->setFont(bold);
    QPalette palette = ui_.allRoundsList->palette();
    palette.setColor(QPalette::Base, QColor(230, 235, 245));
    ui_.allRoundsList->setPalette(palette);
  }
  ui_.allRoundsList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ui_.allRoundsList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ui_.allRoundsList->setGotFocusHandler([this] { allRoundsListFocusIn(); });
  ui_.allRoundsList->setCellClickHandler([this](int, int, int, int) { return allRoundsListCellClicked(); });
  ui_.allRoundsList->setKeyDownHandler([this](const QString& key) { return allRoundsListKeyPressed(key); });
  ui_.allRoundsList->setCellBackgroundPainter([](QPainter& p, const QSize& size, int, int) {
    p.fillRect(QRect(QPoint(0, 0), size), QColor(230, 235, 245));
    return false;
  });
}

// The buttons held to neither side keep their laid-out distance from the
// scorecard list's left edge.
void MainWindow::placeScorecardButtons(int listLeft) {
  // Must equal the left edge given to the list in createScorecardList, or the buttons jump
  // sideways on the first placing.
  constexpr int kLaidOutListLeft = 228;
  for (const MainWindowButtons::Row& b : MainWindowButtons::rows) {
    if (b.locks & (L | R)) continue;
    QToolButton* button = ui_.*b.control;
    // Worked out from the table and not from the button's present place, so repeated drags add up
    // no error: with the list at 300, the button laid out at 258 goes to 330. The height is kept
    // because applyAnchors looks after it.
    button->move(listLeft + b.position.x() - kLaidOutListLeft, button->y());
  }
}

// The title and the five lines of the box keep the panel's margins: 5
// pixels at the sides, a few above the title and below the last line.
void MainWindow::placeCourseSummaryContents() {
  // A panel of 224 leaves 214; one narrower than 10 gives 0 instead of a negative width.
  const int width = std::max(0, ui_.courseSummaryPanel->width() - 10);
  ui_.courseSummaryText->setGeometry(5, 1, width, 14);
  // Five lines of 13 pixels take 65 of the 68, and the box ends at 83 in a panel 85 high.
  ui_.courseSummaryBox->setGeometry(5, kSummaryBoxTop, width, 68);
}

// Adds the change to each control's present geometry, so a moved splitter or a slid panel keeps
// its offset. From 616 by 344 to 716 by 300 the scorecard list goes from 388 by 228 to 488 by 184,
// and the preferences button from (590, 315) to (690, 271). The same change must not be applied
// twice.
void MainWindow::applyAnchors(QSize from, QSize to) {
  const int dw = to.width() - from.width();
  const int dh = to.height() - from.height();
  if (dw == 0 && dh == 0) return;
  for (const auto& [control, locks] : lockOf_) {
    QRect g = control->geometry();
    if ((locks & L) && (locks & R))
      g.setWidth(g.width() + dw);
    else if (locks & R)
      g.moveLeft(g.left() + dw);
    if ((locks & T) && (locks & B))
      g.setHeight(g.height() + dh);
    else if (locks & B)
      g.moveTop(g.top() + dh);
    // A panel that changes size here gets a Resize event of its own, and eventFilter then fits its
    // contents.
    control->setGeometry(g);
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    if (watched == ui_.content) {
      const QSize size = ui_.content->size();
      applyAnchors(laidOutSize_, size);
      // Recorded straight after the anchors, so the next resize counts from this size;
      // windowResized then starts from controls already shifted.
      laidOutSize_ = size;
      windowResized();
      paintWindow();
    } else if (watched == ui_.roundSummaryPanel) {
      // Panel contents follow their panel's width.
      const int width = ui_.roundSummaryPanel->width();
      ui_.roundSummaryText->setGeometry(0, 4, width, 16);
      ui_.roundSummaryBox->setGeometry(0, 25, width, 60);
    } else if (watched == ui_.courseSummaryPanel) {
      placeCourseSummaryContents();
    }
  }
  // The event is passed on and not swallowed, so the watched widget still handles its own resize.
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A close that already went through is accepted at once, so a second close event does not run
  // windowClosing, with its saves and messages, again.
  if (closed_) {
    event->accept();
    return;
  }
  if (!windowClosing()) {
    // The window stays open and closed_ stays false, so the next attempt goes through
    // windowClosing afresh.
    event->ignore();
    return;
  }
  closed_ = true;
  event->accept();
}

}  // namespace shell
