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

void wStatistics::CreateControls() {
  bPlayerMenu = makeMenuButton(this, QStringLiteral("bPlayerMenu"), {23, 34, 150, 22}, menutext::AllPlayers);
  bCoursesMenuBevel =
      makeMenuButton(this, QStringLiteral("bCoursesMenuBevel"), {175, 34, 150, 22}, menutext::AllCourses);
  bDateMenu = makeMenuButton(this, QStringLiteral("bDateMenu"), {327, 34, 150, 22}, menutext::AllDates);
  bTournamentMenu =
      makeMenuButton(this, QStringLiteral("bTournamentMenu"), {481, 34, 150, 22}, menutext::AllTournaments);
  Separator2 = makeSeparator(this, QStringLiteral("Separator2"), {0, 90, 810, 4});

  lScorecardsListbox = new platform::ListBox(workingList, this);
  lScorecardsListbox->setObjectName(QStringLiteral("lScorecardsListbox"));
  lScorecardsListbox->setGeometry(10, 98, 790, 180);
  lScorecardsListbox->setFont(platform::smallSystemFont());

  bClose = new QPushButton(QStringLiteral("Close"), this);
  bClose->setObjectName(QStringLiteral("bClose"));
  bClose->setGeometry(364, 608, 80, 20);
  bClose->setDefault(true);
  StaticText1 = makeLabel(this, QStringLiteral("StaticText1"), {30, 8, 200, 20}, QStringLiteral("Filter Rounds:"), [] {
    QFont bold = QApplication::font();
    bold.setBold(true);
    return bold;
  }());
  Separator6 = makeSeparator(this, QStringLiteral("Separator6"), {0, 59, 810, 6});
  cSun = makeCheckBox(this, QStringLiteral("cSun"), {98, 68, 70, 20}, QStringLiteral("Sun"), false);
  cRain = makeCheckBox(this, QStringLiteral("cRain"), {171, 68, 70, 20}, QStringLiteral("Rain"), false);
  cCloud = makeCheckBox(this, QStringLiteral("cCloud"), {25, 68, 70, 20}, QStringLiteral("Cloud"), false);
  cWind = makeCheckBox(this, QStringLiteral("cWind"), {245, 68, 70, 20}, QStringLiteral("Wind"), false);
  cHail = makeCheckBox(this, QStringLiteral("cHail"), {318, 68, 70, 20}, QStringLiteral("Hail"), false);
  cMist = makeCheckBox(this, QStringLiteral("cMist"), {465, 68, 70, 20}, QStringLiteral("Mist"), false);
  cFog = makeCheckBox(this, QStringLiteral("cFog"), {539, 68, 70, 20}, QStringLiteral("Fog"), false);
  cSnow = makeCheckBox(this, QStringLiteral("cSnow"), {392, 68, 70, 20}, QStringLiteral("Snow"), false);
  cIncludeNineHoleRounds = makeCheckBox(this, QStringLiteral("cIncludeNineHoleRounds"), {560, 6, 227, 22},
                                        QStringLiteral("Include rounds on nine hole courses"), true);

  rAnalysisStatistics = new QRadioButton(QStringLiteral("Hole By Hole Statistics"), this);
  rAnalysisStatistics->setObjectName(QStringLiteral("rAnalysisStatistics"));
  rAnalysisStatistics->setFont(platform::smallSystemFont());
  rAnalysisStatistics->setGeometry(258, 284, 152, 20);
  rAnalysisStatistics->setChecked(true);
  rHoleComparison = new QRadioButton(QStringLiteral("Hole Comparison Graph"), this);
  rHoleComparison->setObjectName(QStringLiteral("rHoleComparison"));
  rHoleComparison->setFont(platform::smallSystemFont());
  rHoleComparison->setGeometry(414, 284, 161, 20);

  bHoleSelectMenu = makeMenuButton(this, QStringLiteral("bHoleSelectMenu"), {385, 317, 160, 22}, QString());
  StaticText7 = makeLabel(this, QStringLiteral("StaticText7"), {283, 319, 98, 20}, QStringLiteral("View Statistics:"),
                          platform::smallSystemFont());
  GraphCanvas = new StatisticsCanvas(this);
  GraphCanvas->setObjectName(QStringLiteral("GraphCanvas"));
  GraphCanvas->setGeometry(0, 351, 810, 245);
  bRoundType = makeMenuButton(this, QStringLiteral("bRoundType"), {635, 34, 150, 22}, menutext::AllRoundTypes);
  cIncludePartRounds = makeCheckBox(this, QStringLiteral("cIncludePartRounds"), {420, 6, 130, 22},
                                    QStringLiteral("Include part rounds"), false);
  cInclude0Putts = makeCheckBox(this, QStringLiteral("cInclude0Putts"), {295, 6, 120, 20},
                                QStringLiteral("Include '0' putts"), true);
  bPrintScorecard = new platform::BevelButton(this);
  bPrintScorecard->setObjectName(QStringLiteral("bPrintScorecard"));
  bPrintScorecard->setGeometry(773, 603, 25, 25);
  bPrintScorecard->setPicture(app::printicon());
  bPrintScorecard->setToolTip(QStringLiteral("Print the selected scorecard."));

  for (platform::BevelButton* menu : {bPlayerMenu, bCoursesMenuBevel, bDateMenu, bTournamentMenu})
    menu->onAction = [this, menu] { filterMenu_Action(menu); };
  bRoundType->onAction = [this] { bRoundType_Action(); };
  bHoleSelectMenu->onAction = [this] { bHoleSelectMenu_Action(); };
  bPrintScorecard->onAction = [this] { bPrintScorecard_Action(); };
  connect(bClose, &QPushButton::clicked, this, [this] { bClose_Action(); });
  for (QCheckBox* box : weatherBoxes()) connect(box, &QCheckBox::toggled, this, [this] { mGenerate(); });
  for (QCheckBox* box : {cIncludeNineHoleRounds, cIncludePartRounds, cInclude0Putts})
    connect(box, &QCheckBox::toggled, this, [this] { mGenerate(); });
  connect(rAnalysisStatistics, &QRadioButton::toggled, this, [this](bool on) {
    if (on) rAnalysisStatistics_Action();
  });
  connect(rHoleComparison, &QRadioButton::toggled, this, [this](bool on) {
    if (on) rHoleComparison_Action();
  });
}

void wStatistics::lScorecardsListbox_Open() {
  platform::ListBox& list = *lScorecardsListbox;
  list.setColumnCount(kWorkingListShownColumns);
  list.setHasHeading(true);
  for (int column = 0; column < kWorkingListShownColumns; ++column) {
    list.setHeading(column, workingListHeading(column));
    if (isCentredColumn(column)) list.model().setColumnAlignment(column, Qt::AlignHCenter);
  }
  list.setColumnWidths(QString::fromLatin1(kWorkingListWidths));
  std::vector<int> whole;
  for (int column = 0; column < kWorkingListShownColumns; ++column)
    if (isShownWholeColumn(column)) whole.push_back(column);
  list.setColumnsShownWhole(std::move(whole));
  list.setRowHeight(13);
  list.onHeaderPressed = [this](int column) { return lScorecardsListbox_HeaderPressed(column); };
  list.onCellBackgroundPaint = [](QPainter& p, const QSize& size, int row, int) {
    if (const auto tint = workingListRowTint(row)) p.fillRect(QRect(QPoint(0, 0), size), *tint);
    return false;
  };
}

}  // namespace statistics
