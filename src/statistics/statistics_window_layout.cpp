// The statistics window's controls, placed as its layout has them.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "platform/bevel_button.h"
#include "platform/fonts.h"
#include "platform/list_box.h"
#include "shell/pictures.h"
#include "statistics/filter_menus.h"
#include "statistics/statistics_window.h"
#include "statistics/statistics_window_canvas.h"
#include "statistics/working_list_build.h"

namespace statistics {
namespace {

platform::BevelButton* makeMenuButton(QWidget* parent, const QString& name, QRect rect, const QString& caption) {
  auto* button = new platform::BevelButton(parent);
  button->setObjectName(name);
  button->setGeometry(rect);
  button->setFocusPolicy(Qt::StrongFocus);  // the menus are reached by Tab here
  button->setFont(QApplication::font());
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setCaption(caption);
  return button;
}

QFrame* makeSeparator(QWidget* parent, const QString& name, QRect rect) {
  auto* line = new QFrame(parent);
  line->setObjectName(name);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(rect);
  return line;
}

QCheckBox* makeCheckBox(QWidget* parent, const QString& name, QRect rect, const QString& text, bool on) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  box->setFont(platform::smallSystemFont());
  box->setGeometry(rect);
  box->setChecked(on);
  return box;
}

QLabel* makeLabel(QWidget* parent, const QString& name, QRect rect, const QString& text, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(font);
  label->setGeometry(rect);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  return label;
}

}  // namespace

void StatisticsWindow::createControls() {
  playerMenu_ = makeMenuButton(this, QStringLiteral("bPlayerMenu"), {23, 34, 150, 22}, menu_text::AllPlayers);
  coursesMenu_ = makeMenuButton(this, QStringLiteral("bCoursesMenuBevel"), {175, 34, 150, 22}, menu_text::AllCourses);
  dateMenu_ = makeMenuButton(this, QStringLiteral("bDateMenu"), {327, 34, 150, 22}, menu_text::AllDates);
  tournamentMenu_ =
      makeMenuButton(this, QStringLiteral("bTournamentMenu"), {481, 34, 150, 22}, menu_text::AllTournaments);
  filterSeparator_ = makeSeparator(this, QStringLiteral("Separator2"), {0, 90, 810, 4});

  scorecardsList_ = new platform::ListBox(workingList, this);
  scorecardsList_->setObjectName(QStringLiteral("lScorecardsListbox"));
  scorecardsList_->setGeometry(10, 98, 790, 180);
  scorecardsList_->setFont(platform::smallSystemFont());

  closeButton_ = new QPushButton(QStringLiteral("Close"), this);
  closeButton_->setObjectName(QStringLiteral("bClose"));
  closeButton_->setGeometry(364, 608, 80, 20);
  closeButton_->setDefault(true);
  filterRoundsLabel_ =
      makeLabel(this, QStringLiteral("StaticText1"), {30, 8, 200, 20}, QStringLiteral("Filter Rounds:"), [] {
        QFont bold = QApplication::font();
        bold.setBold(true);
        return bold;
      }());
  optionsSeparator_ = makeSeparator(this, QStringLiteral("Separator6"), {0, 59, 810, 6});
  sunCheck_ = makeCheckBox(this, QStringLiteral("cSun"), {98, 68, 70, 20}, QStringLiteral("Sun"), false);
  rainCheck_ = makeCheckBox(this, QStringLiteral("cRain"), {171, 68, 70, 20}, QStringLiteral("Rain"), false);
  cloudCheck_ = makeCheckBox(this, QStringLiteral("cCloud"), {25, 68, 70, 20}, QStringLiteral("Cloud"), false);
  windCheck_ = makeCheckBox(this, QStringLiteral("cWind"), {245, 68, 70, 20}, QStringLiteral("Wind"), false);
  hailCheck_ = makeCheckBox(this, QStringLiteral("cHail"), {318, 68, 70, 20}, QStringLiteral("Hail"), false);
  mistCheck_ = makeCheckBox(this, QStringLiteral("cMist"), {465, 68, 70, 20}, QStringLiteral("Mist"), false);
  fogCheck_ = makeCheckBox(this, QStringLiteral("cFog"), {539, 68, 70, 20}, QStringLiteral("Fog"), false);
  snowCheck_ = makeCheckBox(this, QStringLiteral("cSnow"), {392, 68, 70, 20}, QStringLiteral("Snow"), false);
  includeNineHoleRoundsCheck_ = makeCheckBox(this, QStringLiteral("cIncludeNineHoleRounds"), {560, 6, 227, 22},
                                             QStringLiteral("Include rounds on nine hole courses"), true);

  analysisStatisticsRadio_ = new QRadioButton(QStringLiteral("Hole By Hole Statistics"), this);
  analysisStatisticsRadio_->setObjectName(QStringLiteral("rAnalysisStatistics"));
  analysisStatisticsRadio_->setFont(platform::smallSystemFont());
  analysisStatisticsRadio_->setGeometry(258, 284, 152, 20);
  analysisStatisticsRadio_->setChecked(true);
  holeComparisonRadio_ = new QRadioButton(QStringLiteral("Hole Comparison Graph"), this);
  holeComparisonRadio_->setObjectName(QStringLiteral("rHoleComparison"));
  holeComparisonRadio_->setFont(platform::smallSystemFont());
  holeComparisonRadio_->setGeometry(414, 284, 161, 20);

  holeSelectMenu_ = makeMenuButton(this, QStringLiteral("bHoleSelectMenu"), {385, 317, 160, 22}, QString());
  viewStatisticsLabel_ = makeLabel(this, QStringLiteral("StaticText7"), {283, 319, 98, 20},
                                   QStringLiteral("View Statistics:"), platform::smallSystemFont());
  graphCanvas_ = new StatisticsCanvas(this);
  graphCanvas_->setObjectName(QStringLiteral("GraphCanvas"));
  graphCanvas_->setGeometry(0, 351, 810, 245);
  roundTypeButton_ = makeMenuButton(this, QStringLiteral("bRoundType"), {635, 34, 150, 22}, menu_text::AllRoundTypes);
  includePartRoundsCheck_ = makeCheckBox(this, QStringLiteral("cIncludePartRounds"), {420, 6, 130, 22},
                                         QStringLiteral("Include part rounds"), false);
  include0PuttsCheck_ = makeCheckBox(this, QStringLiteral("cInclude0Putts"), {295, 6, 120, 20},
                                     QStringLiteral("Include '0' putts"), true);
  printButton_ = new platform::BevelButton(this);
  printButton_->setObjectName(QStringLiteral("bPrintScorecard"));
  printButton_->setGeometry(773, 603, 25, 25);
  printButton_->setFocusPolicy(Qt::StrongFocus);
  printButton_->setPicture(app::printIcon());
  printButton_->setToolTip(QStringLiteral("Print the selected scorecard."));

  for (platform::BevelButton* menu : {playerMenu_, coursesMenu_, dateMenu_, tournamentMenu_})
    menu->onAction = [this, menu] { filterMenuClicked(menu); };
  roundTypeButton_->onAction = [this] { roundTypeButtonClicked(); };
  holeSelectMenu_->onAction = [this] { holeSelectMenuClicked(); };
  printButton_->onAction = [this] { printButtonClicked(); };
  connect(closeButton_, &QPushButton::clicked, this, [this] { closeButtonClicked(); });
  for (QCheckBox* box : weatherBoxes()) connect(box, &QCheckBox::toggled, this, [this] { generate(); });
  for (QCheckBox* box : {includeNineHoleRoundsCheck_, includePartRoundsCheck_, include0PuttsCheck_})
    connect(box, &QCheckBox::toggled, this, [this] { generate(); });
  connect(analysisStatisticsRadio_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) analysisStatisticsRadioClicked();
  });
  connect(holeComparisonRadio_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) holeComparisonRadioClicked();
  });
}

void StatisticsWindow::scorecardsListAboutToShow() {
  platform::ListBox& list = *scorecardsList_;
  list.setColumnCount(kWorkingListShownColumns);
  list.setHasHeading(true);
  for (int column = 0; column < kWorkingListShownColumns; ++column) {
    list.setHeading(column, workingListHeading(column));
    if (isCentredColumn(column)) list.model().setColumnAlignment(column, Qt::AlignHCenter);
  }
  for (int column : {kOutColumn, kInColumn, kTotalColumn}) list.model().setColumnBold(column, true);
  list.setColumnWidths(QString::fromLatin1(kWorkingListWidths));
  std::vector<int> whole;
  for (int column = 0; column < kWorkingListShownColumns; ++column)
    if (isShownWholeColumn(column)) whole.push_back(column);
  list.setColumnsShownWhole(std::move(whole));
  list.setRowHeight(13);
  list.onHeaderPressed = [this](int column) { return scorecardsListHeaderPressed(column); };
  list.onCellBackgroundPaint = [](QPainter& p, const QSize& size, int row, int) {
    if (const auto tint = workingListRowTint(row)) p.fillRect(QRect(QPoint(0, 0), size), *tint);
    return false;
  };
}

}  // namespace statistics
