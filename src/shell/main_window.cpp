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

std::unique_ptr<MainWindow>& theInstance() {
  static std::unique_ptr<MainWindow> window;
  return window;
}

enum Lock { L = 1, T = 2, R = 4, B = 8 };

// The summary box's top in its panel, and the switch's top in the box: the
// switch stays at 66 in the panel.
constexpr int kSummaryBoxTop = 15;
constexpr int kSummaryChangeTop = 66 - kSummaryBoxTop;

const QColor kPanelFill(225, 255, 225);
const QColor kPanelBorder(192, 192, 192);

// The buttons along the window's foot: the course buttons keep to the left,
// the scorecard buttons move with the splitter, the last two keep to the right.
struct BevelButton {
  QToolButton* MainWindow::*control;
  const QPixmap* (*picture)();
  QPoint position;
  int locks;
  void (MainWindow::*handler)();
  const char* toolTip;
};

// clang-format off
}  // namespace

// A friend of the window: its rows name the window's private buttons.
struct MainWindowButtons {
  static const BevelButton rows[];
};

const BevelButton MainWindowButtons::rows[] = {
    {&MainWindow::newCourseButton_, app::newNote, {1, 315}, L | B, &MainWindow::openNewCourse,
     "Create A New Course."},
    {&MainWindow::editCourseButton_, app::infoIcon, {31, 315}, L | B, &MainWindow::openSelectedCourse,
     "Edit the selected course."},
    {&MainWindow::deleteCourseButton_, app::deleteIcon, {61, 315}, L | B, &MainWindow::deleteCourseButtonClicked,
     "Delete the selected course."},
    {&MainWindow::courseSummaryHideButton_, app::arrowDown, {91, 315}, L | B, &MainWindow::courseSummaryHideButtonClicked,
     "Hide / show the course summary."},
    {&MainWindow::newScorecardButton_, app::newNote, {228, 315}, B, &MainWindow::newScorecardButtonClicked,
     "Create a new scorecard."},
    {&MainWindow::editScorecardButton_, app::infoIcon, {258, 315}, B, &MainWindow::openSelectedScorecard,
     "Edit the selected scorecard."},
    {&MainWindow::deleteScorecardButton_, app::deleteIcon, {288, 315}, B, &MainWindow::deleteScorecardButtonClicked,
     "Delete the selected scorecard."},
    {&MainWindow::printScorecardButton_, app::printIcon, {318, 315}, B, &MainWindow::printSelectedScorecard,
     "Print the selected scorecard."},
    {&MainWindow::roundSummaryHideButton_, app::arrowDown, {348, 315}, B, &MainWindow::roundSummaryHideButtonClicked,
     "Hide / show the scorecard summary."},
    {&MainWindow::viewStatisticsButton_, app::statistics, {560, 315}, R | B, &MainWindow::openStatistics,
     "Open statistics viewer."},
    {&MainWindow::prefsButton_, app::prefsIcon, {590, 315}, R | B, &MainWindow::openPreferences,
     "Preferences."},
};
// clang-format on

namespace {

QToolButton* makeBevelButton(QWidget* parent, const QPixmap* icon, const QString& tip) {
  auto* button = new QToolButton(parent);
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolTip(tip);
  button->setIconSize(QSize(19, 19));
  if (icon) button->setIcon(QIcon(*icon));
  return button;
}

}  // namespace

MainWindow& MainWindow::create(store::ProgramRecords& records) {
  auto& window = theInstance();
  window.reset(new MainWindow(records));
  window->windowOpened();
  return *window;
}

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

bool MainWindow::exists() { return theInstance() != nullptr; }

void MainWindow::destroyInstance() { theInstance().reset(); }

MainWindow::MainWindow(store::ProgramRecords& records) : records_(records) {
  platform::keepWindowsPlaced();
  platform::setHomeWindow(this);
  setWindowTitle(QStringLiteral("Teebrook"));
  setAttribute(Qt::WA_QuitOnClose, true);
  Menu::instance().installInto(menuBar());
  content_ = new QWidget(this);
  setCentralWidget(content_);
  content_->resize(616, 344);
  laidOutSize_ = QSize(616, 344);
  createControls();
  addMenuHandlers();
  content_->setMinimumSize(616, 300);
  content_->setMaximumSize(3000, 2000);
  resize(616, 344 + menuBar()->sizeHint().height());
  Menu::instance().registerWindow(this, &handlers_);
  connect(qApp, &QApplication::focusChanged, this, [] { Menu::instance().updateEnabling(); });
}

MainWindow::~MainWindow() { Menu::instance().unregisterWindow(this); }

QSize MainWindow::contentSize() const { return content_->size(); }

QRect MainWindow::contentGeometry() const { return QRect(content_->mapToGlobal(QPoint(0, 0)), content_->size()); }

void MainWindow::setContentGeometry(const QRect& rect) {
  const int menuHeight = menuBar()->isVisible() ? menuBar()->height() : menuBar()->sizeHint().height();
  setGeometry(rect.left(), rect.top() - menuHeight, rect.width(), rect.height() + menuHeight);
}

void MainWindow::createControls() {
  createRoundSummaryPanel();
  createCourseList();
  createCourseSummaryPanel();
  createScorecardList();
  createButtons();

  splitterGrip_ = new SplitterGrip(content_);
  splitterGrip_->setGeometry(225, 165, 2, 25);
  splitterGrip_->setDragHandler([this](int x) { splitterGripDragged(x); });

  createAllRoundsList();

  // Command+Backspace reaches the window whichever control has the focus.
  auto* deleteKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Backspace), this);
  connect(deleteKey, &QShortcut::activated, this, [this] { keyPressed(QString(QChar(8))); });

  lockOf_ = {{roundSummaryPanel_, L | R | B},
             {courseList_, T | B},
             {courseSummaryPanel_, L | B},
             {scorecardList_, L | T | R | B},
             {allRoundsList_, T}};
  for (const BevelButton& b : MainWindowButtons::rows) lockOf_.emplace_back(this->*b.control, b.locks);
  attachSummaryPanels();
  content_->installEventFilter(this);
  roundSummaryPanel_->installEventFilter(this);
  courseSummaryPanel_->installEventFilter(this);
}

void MainWindow::createRoundSummaryPanel() {
  QWidget* w = content_;
  roundSummaryPanel_ = new platform::FilledRect(kPanelFill, 1, kPanelBorder, w);
  roundSummaryPanel_->setGeometry(228, 227, 388, 85);
  roundSummaryText_ = new QLabel(QStringLiteral("Round Summary"), roundSummaryPanel_);
  roundSummaryText_->setFont(platform::smallSystemFont(true));
  roundSummaryText_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  roundSummaryText_->setGeometry(0, 4, 388, 16);
  roundSummaryBox_ = new platform::ListBox(roundSummaryCells_, roundSummaryPanel_);
  roundSummaryBox_->setGeometry(0, 25, 388, 60);
  roundSummaryBox_->setColumnCount(12);
  roundSummaryBox_->setHasHeading(false);
  roundSummaryBox_->setRowHeight(20);
  roundSummaryBox_->setFont(platform::smallSystemFont());
  roundSummaryBox_->setShowGrid(true);
  roundSummaryBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  roundSummaryBox_->setEnabled(false);
  {
    // Display only, but its figures stay as readable as an enabled list's.
    QPalette palette = roundSummaryBox_->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
    roundSummaryBox_->setPalette(palette);
  }
  roundSummaryBox_->setFocusPolicy(Qt::NoFocus);
  for (int column = 0; column < 12; ++column) roundSummaryBox_->model().setColumnAlignment(column, Qt::AlignHCenter);
  roundSummaryBox_->setCellBackgroundPainter([this](QPainter& p, const QSize& size, int row, int column) {
    paintRoundSummaryCell(p, size, row, column);
    return false;
  });
}

void MainWindow::createCourseList() {
  QWidget* w = content_;
  courseList_ = new platform::ListBox(courses, w);
  courseList_->setGeometry(0, 45, 224, 183);
  courseList_->setColumnCount(1);
  courseList_->setColumnWidths(QStringLiteral("100%"));
  courseList_->setHasHeading(false);
  courseList_->setHeading(0, QStringLiteral("Course"));
  courseList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  courseList_->setCellClickHandler([this](int row, int, int, int) { return courseListCellClicked(row); });
  courseList_->setGotFocusHandler([this] { courseListFocusIn(); });
  courseList_->setLostFocusHandler([this] { courseListFocusOut(); });
  courseList_->setKeyDownHandler([this](const QString& key) { return courseListKeyPressed(key); });
  courseList_->setDoubleClickHandler([this] { courseListDoubleClicked(); });
  courseList_->setChangeHandler([this] { courseListChanged(); });
  courseList_->setCellBackgroundPainter([](QPainter& p, const QSize& size, int, int) {
    p.fillRect(QRect(QPoint(0, 0), size), QColor(230, 235, 245));
    return false;
  });
  // Every cell, the empty rows below the last course included, shows the tint.
  {
    QPalette palette = courseList_->palette();
    palette.setColor(QPalette::Base, QColor(230, 235, 245));
    courseList_->setPalette(palette);
  }
}

void MainWindow::createCourseSummaryPanel() {
  QWidget* w = content_;
  courseSummaryPanel_ = new platform::FilledRect(kPanelFill, 1, kPanelBorder, w);
  courseSummaryPanel_->setGeometry(0, 227, 224, 85);
  courseSummaryText_ = new ElidedTitle(QStringLiteral("Course Summary"), courseSummaryPanel_);
  courseSummaryText_->setFont(platform::smallSystemFont(true));
  courseSummaryBox_ = new CourseSummaryBox(courseSummaryPanel_);
  placeCourseSummaryContents();
  courseSummaryBox_->setMouseMoveHandler([this](int x, int y) { courseSummaryBoxMouseMoved(x, y); });
  courseSummaryBox_->setMouseDownHandler([this](int x, int y) { courseSummaryBoxPressed(x, y); });
  summarySwitch_ = new SummarySwitch(courseSummaryBox_);
  summarySwitch_->setBackdrop(app::numbers());
  summarySwitch_->setGeometry(200, kSummaryChangeTop, 14, 14);
  summarySwitch_->setMouseDownHandler([this] { summarySwitchPressed(); });
}

void MainWindow::createScorecardList() {
  QWidget* w = content_;
  scorecardList_ = new platform::ListBox(visibleRounds_, w);
  scorecardList_->setGeometry(228, 0, 388, 228);
  scorecardList_->setColumnCount(5);
  scorecardList_->setColumnWidths(preferences_file::kDefaultColumnWidths);
  // A date cut short misleads: it shows whole, and the other columns share what it leaves.
  scorecardList_->setColumnsShownWhole({list_cell::Date}, platform::ListBox::WholeColumnRoom::TakenFromOthers);
  scorecardList_->setHasHeading(true);
  scorecardList_->setShowsSortIndicator(true);
  scorecardList_->setRowsDraggable(true);
  scorecardList_->setArrowKeysMoveSelection(false);
  {
    const QStringList headings = {QStringLiteral("Player"), QStringLiteral("Date"), QStringLiteral("Course"),
                                  QStringLiteral("Total"), QStringLiteral("Net")};
    for (int c = 0; c < headings.size(); ++c) scorecardList_->setHeading(c, headings[c]);
  }
  scorecardList_->setCellClickHandler([this](int row, int, int, int) { return scorecardListCellClicked(row); });
  scorecardList_->setGotFocusHandler([this] {
    abbreviatedScorecardListGotFocus_ = true;
    Menu::instance().updateEnabling();
  });
  scorecardList_->setLostFocusHandler([this] {
    abbreviatedScorecardListGotFocus_ = false;
    Menu::instance().updateEnabling();
  });
  scorecardList_->setKeyDownHandler([this](const QString& key) { return scorecardListKeyPressed(key); });
  scorecardList_->setChangeHandler([this] { scorecardListChanged(); });
  scorecardList_->setDoubleClickHandler([this] { scorecardListDoubleClicked(); });
  scorecardList_->setHeaderPressedHandler([this](int column) { return scorecardListHeaderPressed(column); });
  scorecardList_->setCellBackgroundPainter([](QPainter& p, const QSize& size, int row, int) {
    if (row % 2 == 0) p.fillRect(QRect(QPoint(0, 0), size), QColor(230, 235, 255));
    return false;
  });
}

void MainWindow::createButtons() {
  QWidget* w = content_;
  for (const BevelButton& b : MainWindowButtons::rows) {
    QToolButton* button = makeBevelButton(w, b.picture(), QString::fromLatin1(b.toolTip));
    button->setGeometry(QRect(b.position, QSize(25, 25)));
    connect(button, &QToolButton::clicked, this, [this, handler = b.handler] { (this->*handler)(); });
    this->*b.control = button;
  }
  courseHideIcon_ = app::arrowDown();
  roundHideIcon_ = app::arrowDown();
}

void MainWindow::createAllRoundsList() {
  QWidget* w = content_;
  allRoundsList_ = new platform::ListBox(allRounds_, w);
  allRoundsList_->setGeometry(0, 0, 224, 45);
  allRoundsList_->setColumnCount(1);
  allRoundsList_->setColumnWidths(QStringLiteral("100%"));
  allRoundsList_->setHasHeading(true);
  allRoundsList_->setHeading(0, QStringLiteral("Courses"));
  allRoundsList_->setRowHeight(22);
  {
    QFont bold = allRoundsList_->font();
    bold.setBold(true);
    allRoundsList_->setFont(bold);
    QPalette palette = allRoundsList_->palette();
    palette.setColor(QPalette::Base, QColor(230, 235, 245));
    allRoundsList_->setPalette(palette);
  }
  allRoundsList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  allRoundsList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  allRoundsList_->setGotFocusHandler([this] { allRoundsListFocusIn(); });
  allRoundsList_->setCellClickHandler([this](int, int, int, int) { return allRoundsListCellClicked(); });
  allRoundsList_->setKeyDownHandler([this](const QString& key) { return allRoundsListKeyPressed(key); });
  allRoundsList_->setCellBackgroundPainter([](QPainter& p, const QSize& size, int, int) {
    p.fillRect(QRect(QPoint(0, 0), size), QColor(230, 235, 245));
    return false;
  });
}

// The buttons held to neither side keep their laid-out distance from the
// scorecard list's left edge.
void MainWindow::placeScorecardButtons(int listLeft) {
  constexpr int kLaidOutListLeft = 228;
  for (const BevelButton& b : MainWindowButtons::rows) {
    if (b.locks & (L | R)) continue;
    QToolButton* button = this->*b.control;
    button->move(listLeft + b.position.x() - kLaidOutListLeft, button->y());
  }
}

// The title and the five lines of the box keep the panel's margins: 5
// pixels at the sides, a few above the title and below the last line.
void MainWindow::placeCourseSummaryContents() {
  const int width = std::max(0, courseSummaryPanel_->width() - 10);
  courseSummaryText_->setGeometry(5, 1, width, 14);
  courseSummaryBox_->setGeometry(5, kSummaryBoxTop, width, 68);
}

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
    control->setGeometry(g);
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    if (watched == content_) {
      const QSize size = content_->size();
      applyAnchors(laidOutSize_, size);
      laidOutSize_ = size;
      windowResized();
      paintWindow();
    } else if (watched == roundSummaryPanel_) {
      // Panel contents follow their panel's width.
      const int width = roundSummaryPanel_->width();
      roundSummaryText_->setGeometry(0, 4, width, 16);
      roundSummaryBox_->setGeometry(0, 25, width, 60);
    } else if (watched == courseSummaryPanel_) {
      placeCourseSummaryContents();
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (closed_) {
    event->accept();
    return;
  }
  if (!windowClosing()) {
    event->ignore();
    return;
  }
  closed_ = true;
  event->accept();
}

}  // namespace shell
