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
#include "shell/main_window_controls.h"
#include "shell/pictures.h"

namespace shell {
namespace {

std::unique_ptr<mainwin>& theInstance() {
  static std::unique_ptr<mainwin> window;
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
  QToolButton* mainwin::*control;
  const QPixmap* (*picture)();
  QPoint position;
  int locks;
  void (mainwin::*handler)();
  const char* toolTip;
};

// clang-format off
const BevelButton kBevelButtons[] = {
    {&mainwin::bNewCourse, app::newnote, {1, 315}, L | B, &mainwin::bNewCourse_Action,
     "Create A New Course."},
    {&mainwin::bEditCourse, app::infoicon, {31, 315}, L | B, &mainwin::bEditCourse_Action,
     "Edit the selected course."},
    {&mainwin::bDeleteCourse, app::deleteicon, {61, 315}, L | B, &mainwin::bDeleteCourse_Action,
     "Delete the selected course."},
    {&mainwin::bCourseSummaryHideButton, app::arrowdown, {91, 315}, L | B, &mainwin::bCourseSummaryHideButton_Action,
     "Hide / show the course summary."},
    {&mainwin::newbut, app::newnote, {228, 315}, B, &mainwin::newbut_Action,
     "Create a new scorecard."},
    {&mainwin::bEditScorecard, app::infoicon, {258, 315}, B, &mainwin::bEditScorecard_Action,
     "Edit the selected scorecard."},
    {&mainwin::bDeleteScorecard, app::deleteicon, {288, 315}, B, &mainwin::bDeleteScorecard_Action,
     "Delete the selected scorecard."},
    {&mainwin::bPrintScorecard, app::printicon, {318, 315}, B, &mainwin::bPrintScorecard_Action,
     "Print the selected scorecard."},
    {&mainwin::bRoundSummaryHideButton, app::arrowdown, {348, 315}, B, &mainwin::bRoundSummaryHideButton_Action,
     "Hide / show the scorecard summary."},
    {&mainwin::bViewStatistics, app::statistics, {560, 315}, R | B, &mainwin::bViewStatistics_Action,
     "Open statistics viewer."},
    {&mainwin::bPrefs, app::prefsicon, {590, 315}, R | B, &mainwin::bPrefs_Action,
     "Preferences."},
};
// clang-format on

QToolButton* makeBevelButton(QWidget* parent, const QPixmap* icon, const QString& tip) {
  auto* button = new QToolButton(parent);
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolTip(tip);
  button->setIconSize(QSize(19, 19));
  if (icon) button->setIcon(QIcon(*icon));
  return button;
}

}  // namespace

mainwin& mainwin::create(store::ProgramRecords& records) {
  auto& window = theInstance();
  window.reset(new mainwin(records));
  window->Event_Open();
  return *window;
}

mainwin& mainwin::instance() {
  auto& window = theInstance();
  if (!window) {
    auto records = std::make_unique<store::ProgramRecords>();
    window.reset(new mainwin(*records));
    window->ownRecords_ = std::move(records);
    window->Event_Open();
  }
  return *window;
}

bool mainwin::exists() { return theInstance() != nullptr; }

void mainwin::destroyInstance() { theInstance().reset(); }

void mainwin::takeBackKeyboard() {
  if (exists() && instance().isVisible()) instance().activateWindow();
}

mainwin::mainwin(store::ProgramRecords& records) : records_(records) {
  platform::keepWindowsPlaced();
  platform::setHomeWindow(this);
  setWindowTitle(QStringLiteral("Teebrook"));
  setAttribute(Qt::WA_QuitOnClose, true);
  Menu::instance().installInto(menuBar());
  content_ = new QWidget(this);
  setCentralWidget(content_);
  content_->resize(616, 344);
  laidOutSize_ = QSize(616, 344);
  CreateControls();
  AddMenuHandlers();
  content_->setMinimumSize(616, 300);
  content_->setMaximumSize(3000, 2000);
  resize(616, 344 + menuBar()->sizeHint().height());
  Menu::instance().registerWindow(this, &handlers_);
  connect(qApp, &QApplication::focusChanged, this, [] { Menu::instance().updateEnabling(); });
}

mainwin::~mainwin() { Menu::instance().unregisterWindow(this); }

QSize mainwin::contentSize() const { return content_->size(); }

QRect mainwin::contentGeometry() const { return QRect(content_->mapToGlobal(QPoint(0, 0)), content_->size()); }

void mainwin::setContentGeometry(const QRect& rect) {
  const int menuHeight = menuBar()->isVisible() ? menuBar()->height() : menuBar()->sizeHint().height();
  setGeometry(rect.left(), rect.top() - menuHeight, rect.width(), rect.height() + menuHeight);
}

void mainwin::CreateControls() {
  createRoundSummaryPanel();
  createCourseList();
  createCourseSummaryPanel();
  createScorecardList();
  createButtons();

  sliderectangle1 = new SplitterGrip(content_);
  sliderectangle1->setObjectName(QStringLiteral("sliderectangle1"));
  sliderectangle1->setGeometry(225, 165, 2, 25);
  sliderectangle1->onDrag = [this](int x) { sliderectangle1_MouseDrag(x); };

  createAllRoundsList();

  // Command+Backspace reaches the window whichever control has the focus.
  auto* deleteKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Backspace), this);
  connect(deleteKey, &QShortcut::activated, this, [this] { Event_KeyDown(QString(QChar(8))); });

  lockOf_ = {{RoundSummaryRectangle, L | R | B},
             {CourseListbox, T | B},
             {SummaryRectangle, L | B},
             {AbbScorecardListbox, L | T | R | B},
             {AllRoundListbox, T}};
  for (const BevelButton& b : kBevelButtons) lockOf_.emplace_back(this->*b.control, b.locks);
  attachSummaryPanels();
  content_->installEventFilter(this);
  RoundSummaryRectangle->installEventFilter(this);
  SummaryRectangle->installEventFilter(this);
}

void mainwin::createRoundSummaryPanel() {
  QWidget* w = content_;
  RoundSummaryRectangle = new platform::FilledRect(kPanelFill, 1, kPanelBorder, w);
  RoundSummaryRectangle->setObjectName(QStringLiteral("RoundSummaryRectangle"));
  RoundSummaryRectangle->setGeometry(228, 227, 388, 85);
  roundsummarytext = new QLabel(QStringLiteral("Round Summary"), RoundSummaryRectangle);
  roundsummarytext->setFont(platform::smallSystemFont(true));
  roundsummarytext->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  roundsummarytext->setGeometry(0, 4, 388, 16);
  eRoundSummaryBox = new platform::ListBox(roundSummaryCells, RoundSummaryRectangle);
  eRoundSummaryBox->setObjectName(QStringLiteral("eRoundSummaryBox"));
  eRoundSummaryBox->setGeometry(0, 25, 388, 60);
  eRoundSummaryBox->setColumnCount(12);
  eRoundSummaryBox->setHasHeading(false);
  eRoundSummaryBox->setRowHeight(20);
  eRoundSummaryBox->setFont(platform::smallSystemFont());
  eRoundSummaryBox->setShowGrid(true);
  eRoundSummaryBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  eRoundSummaryBox->setEnabled(false);
  {
    // Display only, but its figures stay as readable as an enabled list's.
    QPalette palette = eRoundSummaryBox->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
    eRoundSummaryBox->setPalette(palette);
  }
  eRoundSummaryBox->setFocusPolicy(Qt::NoFocus);
  for (int column = 0; column < 12; ++column) eRoundSummaryBox->model().setColumnAlignment(column, Qt::AlignHCenter);
  eRoundSummaryBox->onCellBackgroundPaint = [this](QPainter& p, const QSize& size, int row, int column) {
    paintRoundSummaryCell(p, size, row, column);
    return false;
  };
}

void mainwin::createCourseList() {
  QWidget* w = content_;
  CourseListbox = new platform::ListBox(courses, w);
  CourseListbox->setObjectName(QStringLiteral("CourseListbox"));
  CourseListbox->setGeometry(0, 45, 224, 183);
  CourseListbox->setColumnCount(1);
  CourseListbox->setColumnWidths(QStringLiteral("100%"));
  CourseListbox->setHasHeading(false);
  CourseListbox->setHeading(0, QStringLiteral("Course"));
  CourseListbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  CourseListbox->onCellClick = [this](int row, int, int, int) { return CourseListbox_CellClick(row); };
  CourseListbox->onGotFocus = [this] { CourseListbox_GotFocus(); };
  CourseListbox->onLostFocus = [this] { CourseListbox_LostFocus(); };
  CourseListbox->onKeyDown = [this](const QString& key) { return CourseListbox_KeyDown(key); };
  CourseListbox->onDoubleClick = [this] { CourseListbox_DoubleClick(); };
  CourseListbox->onChange = [this] { CourseListbox_Change(); };
  CourseListbox->onCellBackgroundPaint = [](QPainter& p, const QSize& size, int, int) {
    p.fillRect(QRect(QPoint(0, 0), size), QColor(230, 235, 245));
    return false;
  };
  // Every cell, the empty rows below the last course included, shows the tint.
  {
    QPalette palette = CourseListbox->palette();
    palette.setColor(QPalette::Base, QColor(230, 235, 245));
    CourseListbox->setPalette(palette);
  }
}

void mainwin::createCourseSummaryPanel() {
  QWidget* w = content_;
  SummaryRectangle = new platform::FilledRect(kPanelFill, 1, kPanelBorder, w);
  SummaryRectangle->setObjectName(QStringLiteral("SummaryRectangle"));
  SummaryRectangle->setGeometry(0, 227, 224, 85);
  coursesummarytext = new ElidedTitle(QStringLiteral("Course Summary"), SummaryRectangle);
  coursesummarytext->setFont(platform::smallSystemFont(true));
  eCourseSummaryBox = new CourseSummaryBox(SummaryRectangle);
  eCourseSummaryBox->setObjectName(QStringLiteral("eCourseSummaryBox"));
  placeCourseSummaryContents();
  eCourseSummaryBox->onMouseMove = [this](int x, int y) { eCourseSummaryBox_MouseMove(x, y); };
  eCourseSummaryBox->onMouseDown = [this](int x, int y) { eCourseSummaryBox_MouseDown(x, y); };
  cSummaryChange = new SummarySwitch(eCourseSummaryBox);
  cSummaryChange->setObjectName(QStringLiteral("cSummaryChange"));
  cSummaryChange->setBackdrop(app::numbers());
  cSummaryChange->setGeometry(200, kSummaryChangeTop, 14, 14);
  cSummaryChange->onMouseDown = [this] { cSummaryChange_MouseDown(); };
}

void mainwin::createScorecardList() {
  QWidget* w = content_;
  AbbScorecardListbox = new platform::ListBox(visibleRounds, w);
  AbbScorecardListbox->setObjectName(QStringLiteral("AbbScorecardListbox"));
  AbbScorecardListbox->setGeometry(228, 0, 388, 228);
  AbbScorecardListbox->setColumnCount(5);
  AbbScorecardListbox->setColumnWidths(prefsfile::kDefaultColumnWidths);
  AbbScorecardListbox->setHasHeading(true);
  AbbScorecardListbox->setShowsSortIndicator(true);
  AbbScorecardListbox->setRowsDraggable(true);
  AbbScorecardListbox->setArrowKeysMoveSelection(false);
  {
    const QStringList headings = {QStringLiteral("Player"), QStringLiteral("Date"), QStringLiteral("Course"),
                                  QStringLiteral("Total"), QStringLiteral("Net")};
    for (int c = 0; c < headings.size(); ++c) AbbScorecardListbox->setHeading(c, headings[c]);
  }
  AbbScorecardListbox->onCellClick = [this](int row, int, int, int) { return AbbScorecardListbox_CellClick(row); };
  AbbScorecardListbox->onGotFocus = [this] {
    pAbbScorecardListboxGotFocus = true;
    Menu::instance().updateEnabling();
  };
  AbbScorecardListbox->onLostFocus = [this] {
    pAbbScorecardListboxGotFocus = false;
    Menu::instance().updateEnabling();
  };
  AbbScorecardListbox->onKeyDown = [this](const QString& key) { return AbbScorecardListbox_KeyDown(key); };
  AbbScorecardListbox->onChange = [this] { AbbScorecardListbox_Change(); };
  AbbScorecardListbox->onDoubleClick = [this] { AbbScorecardListbox_DoubleClick(); };
  AbbScorecardListbox->onHeaderPressed = [this](int column) { return AbbScorecardListbox_HeaderPressed(column); };
  AbbScorecardListbox->onCellBackgroundPaint = [](QPainter& p, const QSize& size, int row, int) {
    if (row % 2 == 0) p.fillRect(QRect(QPoint(0, 0), size), QColor(230, 235, 255));
    return false;
  };
}

void mainwin::createButtons() {
  QWidget* w = content_;
  for (const BevelButton& b : kBevelButtons) {
    QToolButton* button = makeBevelButton(w, b.picture(), QString::fromLatin1(b.toolTip));
    button->setGeometry(QRect(b.position, QSize(25, 25)));
    connect(button, &QToolButton::clicked, this, [this, handler = b.handler] { (this->*handler)(); });
    this->*b.control = button;
  }
  courseHideIcon_ = app::arrowdown();
  roundHideIcon_ = app::arrowdown();
}

void mainwin::createAllRoundsList() {
  QWidget* w = content_;
  AllRoundListbox = new platform::ListBox(allRounds, w);
  AllRoundListbox->setObjectName(QStringLiteral("AllRoundListbox"));
  AllRoundListbox->setGeometry(0, 0, 224, 45);
  AllRoundListbox->setColumnCount(1);
  AllRoundListbox->setColumnWidths(QStringLiteral("100%"));
  AllRoundListbox->setHasHeading(true);
  AllRoundListbox->setHeading(0, QStringLiteral("Courses"));
  AllRoundListbox->setRowHeight(22);
  {
    QFont bold = AllRoundListbox->font();
    bold.setBold(true);
    AllRoundListbox->setFont(bold);
    QPalette palette = AllRoundListbox->palette();
    palette.setColor(QPalette::Base, QColor(230, 235, 245));
    AllRoundListbox->setPalette(palette);
  }
  AllRoundListbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  AllRoundListbox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  AllRoundListbox->onGotFocus = [this] { AllRoundListbox_GotFocus(); };
  AllRoundListbox->onCellClick = [this](int, int, int, int) { return AllRoundListbox_CellClick(); };
  AllRoundListbox->onKeyDown = [this](const QString& key) { return AllRoundListbox_KeyDown(key); };
  AllRoundListbox->onCellBackgroundPaint = [](QPainter& p, const QSize& size, int, int) {
    p.fillRect(QRect(QPoint(0, 0), size), QColor(230, 235, 245));
    return false;
  };
}

// The buttons held to neither side keep their laid-out distance from the
// scorecard list's left edge.
void mainwin::placeScorecardButtons(int listLeft) {
  constexpr int kLaidOutListLeft = 228;
  for (const BevelButton& b : kBevelButtons) {
    if (b.locks & (L | R)) continue;
    QToolButton* button = this->*b.control;
    button->move(listLeft + b.position.x() - kLaidOutListLeft, button->y());
  }
}

// The title and the five lines of the box keep the panel's margins: 5
// pixels at the sides, a few above the title and below the last line.
void mainwin::placeCourseSummaryContents() {
  const int width = std::max(0, SummaryRectangle->width() - 10);
  coursesummarytext->setGeometry(5, 1, width, 14);
  eCourseSummaryBox->setGeometry(5, kSummaryBoxTop, width, 68);
}

void mainwin::applyAnchors(QSize from, QSize to) {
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

bool mainwin::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    if (watched == content_) {
      const QSize size = content_->size();
      applyAnchors(laidOutSize_, size);
      laidOutSize_ = size;
      Event_Resized();
      Event_Paint();
    } else if (watched == RoundSummaryRectangle) {
      // Panel contents follow their panel's width.
      const int width = RoundSummaryRectangle->width();
      roundsummarytext->setGeometry(0, 4, width, 16);
      eRoundSummaryBox->setGeometry(0, 25, width, 60);
    } else if (watched == SummaryRectangle) {
      placeCourseSummaryContents();
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void mainwin::closeEvent(QCloseEvent* event) {
  if (closed_) {
    event->accept();
    return;
  }
  if (!Event_Close()) {
    event->ignore();
    return;
  }
  closed_ = true;
  event->accept();
}

}  // namespace shell
