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
#include "platform/separator.h"
#include "shell/pictures.h"
#include "statistics/filter_menus.h"
#include "statistics/statistics_window.h"
#include "statistics/statistics_window_canvas.h"
#include "statistics/working_list_build.h"

namespace statistics {
namespace {

// The caption given here is already a working choice, since the filters read it before any row has
// been picked.
platform::BevelButton* makeMenuButton(QWidget* parent, QRect rect, const QString& caption) {
  auto* button = new platform::BevelButton(parent);
  button->setGeometry(rect);
  button->setFocusPolicy(Qt::StrongFocus);  // the menus are reached by Tab here
  button->setFont(QApplication::font());
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setCaption(caption);
  return button;
}

// The state is set before createControls() connects the box, so building the window starts no
// generation.
QCheckBox* makeCheckBox(QWidget* parent, QRect rect, const QString& text, bool on) {
  auto* box = new QCheckBox(text, parent);
  box->setFont(platform::smallSystemFont());
  box->setGeometry(rect);
  box->setChecked(on);
  return box;
}

QLabel* makeLabel(QWidget* parent, QRect rect, const QString& text, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  label->setGeometry(rect);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  return label;
}

}  // namespace

// Creation order sets the tab order, so moving a line changes how Tab travels; positions come from
// the rectangles alone, within a fixed 810 x 640 window. The connections are made at the end,
// because their handlers read controls from all over the window and would meet null pointers if
// they fired earlier.
void StatisticsWindow::createControls() {
  ui_.playerMenu = makeMenuButton(this, {23, 34, 150, 22}, menu_text::AllPlayers);
  ui_.coursesMenu = makeMenuButton(this, {175, 34, 150, 22}, menu_text::AllCourses);
  ui_.dateMenu = makeMenuButton(this, {327, 34, 150, 22}, menu_text::AllDates);
  ui_.tournamentMenu = makeMenuButton(this, {481, 34, 150, 22}, menu_text::AllTournaments);
  ui_.filterSeparator = new platform::Separator(QRect(0, 90, 810, 4), this);

  // Built over the window's own table, which generate() refills and a heading press sorts, each
  // under a bulk update of this list.
  ui_.scorecardsList = new platform::ListBox(workingList_, this);
  ui_.scorecardsList->setGeometry(10, 98, 790, 180);
  ui_.scorecardsList->setFont(platform::smallSystemFont());

  ui_.closeButton = new QPushButton(QStringLiteral("Close"), this);
  ui_.closeButton->setGeometry(364, 608, 80, 20);
  ui_.closeButton->setDefault(true);
  ui_.filterRoundsLabel = makeLabel(this, {30, 8, 200, 20}, QStringLiteral("Filter Rounds:"), [] {
    QFont bold = QApplication::font();
    bold.setBold(true);
    return bold;
  }());
  ui_.optionsSeparator = new platform::Separator(QRect(0, 59, 810, 6), this);
  // The number passed to weatherName() must agree with the box's place in weatherBoxes(). Creation
  // runs Sun, Rain, Cloud, but the x positions put Cloud (25) before Sun (98) and Rain (171), and
  // Snow (392) before Mist (465).
  ui_.sunCheck = makeCheckBox(this, {98, 68, 70, 20}, records::scorecard::weatherName(1), false);
  ui_.rainCheck = makeCheckBox(this, {171, 68, 70, 20}, records::scorecard::weatherName(2), false);
  ui_.cloudCheck = makeCheckBox(this, {25, 68, 70, 20}, records::scorecard::weatherName(0), false);
  ui_.windCheck = makeCheckBox(this, {245, 68, 70, 20}, records::scorecard::weatherName(3), false);
  ui_.hailCheck = makeCheckBox(this, {318, 68, 70, 20}, records::scorecard::weatherName(4), false);
  ui_.mistCheck = makeCheckBox(this, {465, 68, 70, 20}, records::scorecard::weatherName(6), false);
  ui_.fogCheck = makeCheckBox(this, {539, 68, 70, 20}, records::scorecard::weatherName(7), false);
  ui_.snowCheck = makeCheckBox(this, {392, 68, 70, 20}, records::scorecard::weatherName(5), false);
  ui_.includeNineHoleRoundsCheck =
      makeCheckBox(this, {560, 6, 227, 22}, QStringLiteral("Include rounds on nine hole courses"), true);

  ui_.analysisStatisticsRadio = new QRadioButton(QStringLiteral("Hole By Hole Statistics"), this);
  ui_.analysisStatisticsRadio->setFont(platform::smallSystemFont());
  ui_.analysisStatisticsRadio->setGeometry(258, 284, 152, 20);
  // Checked before the handlers are connected, so the window starts in the hole-by-hole view
  // without running analysisStatisticsRadioClicked().
  ui_.analysisStatisticsRadio->setChecked(true);
  ui_.holeComparisonRadio = new QRadioButton(QStringLiteral("Hole Comparison Graph"), this);
  ui_.holeComparisonRadio->setFont(platform::smallSystemFont());
  ui_.holeComparisonRadio->setGeometry(414, 284, 161, 20);

  // Left without a caption or rows here; holeSelectMenuAboutToShow() supplies both, and must do so
  // before the first generation, which chooses the view by this caption.
  ui_.holeSelectMenu = makeMenuButton(this, {385, 317, 160, 22}, QString());
  ui_.viewStatisticsLabel =
      makeLabel(this, {283, 319, 98, 20}, QStringLiteral("View Statistics:"), platform::smallSystemFont());
  ui_.graphCanvas = new StatisticsCanvas(this);
  // The width also reaches the page and the graphs, through statisticsInput().
  ui_.graphCanvas->setGeometry(0, 351, 810, 245);
  ui_.roundTypeButton = makeMenuButton(this, {635, 34, 150, 22}, menu_text::AllRoundTypes);
  ui_.includePartRoundsCheck = makeCheckBox(this, {420, 6, 130, 22}, QStringLiteral("Include part rounds"), false);
  ui_.include0PuttsCheck = makeCheckBox(this, {295, 6, 120, 20}, QStringLiteral("Include '0' putts"), true);
  ui_.printButton = new platform::BevelButton(this);
  ui_.printButton->setGeometry(773, 603, 25, 25);
  ui_.printButton->setFocusPolicy(Qt::StrongFocus);
  ui_.printButton->setPicture(app::printIcon());
  ui_.printButton->setToolTip(QStringLiteral("Print the selected scorecard."));

  // The round type menu is left out of this loop because choosing from it may also have to rebuild
  // the list of graphs. Each handler captures its own copy of the pointer, as the loop variable is
  // gone by the time it runs.
  for (platform::BevelButton* menu : {ui_.playerMenu, ui_.coursesMenu, ui_.dateMenu, ui_.tournamentMenu})
    menu->setActionHandler([this, menu] { filterMenuClicked(menu); });
  ui_.roundTypeButton->setActionHandler([this] { roundTypeButtonClicked(); });
  ui_.holeSelectMenu->setActionHandler([this] { holeSelectMenuClicked(); });
  ui_.printButton->setActionHandler([this] { printButtonClicked(); });
  connect(ui_.closeButton, &QPushButton::clicked, this, [this] { closeButtonClicked(); });
  // toggled also fires when code changes a box, unlike clicked. windowOpened() relies on that for
  // the include boxes below, where each write of a differing setting regenerates.
  for (QCheckBox* box : weatherBoxes()) connect(box, &QCheckBox::toggled, this, [this] { generate(); });
  for (QCheckBox* box : {ui_.includeNineHoleRoundsCheck, ui_.includePartRoundsCheck, ui_.include0PuttsCheck})
    connect(box, &QCheckBox::toggled, this, [this] { generate(); });
  // The two radio buttons exclude each other, so one switch makes both emit toggled. Acting on the
  // button that went on gives one generation per switch instead of two. Printing from the
  // comparison view calls setChecked(true) and depends on this handler having finished, menu and
  // generation included, before the printout's input is read.
  connect(ui_.analysisStatisticsRadio, &QRadioButton::toggled, this, [this](bool on) {
    if (on) analysisStatisticsRadioClicked();
  });
  connect(ui_.holeComparisonRadio, &QRadioButton::toggled, this, [this](bool on) {
    if (on) holeComparisonRadioClicked();
  });
}

// Sets up the list's looks and handlers once, without touching its rows. The constructor calls it
// before the first generation fills the table.
void StatisticsWindow::scorecardsListAboutToShow() {
  platform::ListBox& list = *ui_.scorecardsList;
  list.setColumnCount(kWorkingListShownColumns);
  list.setHasHeading(true);
  // Covers the shown columns alone; the table is made wider, up to kDateSortKeyColumn, and what
  // lies beyond them gets no heading.
  for (int column = 0; column < kWorkingListShownColumns; ++column) {
    list.setHeading(column, workingListHeading(column));
    if (isCentredColumn(column)) list.model().setColumnAlignment(column, Qt::AlignHCenter);
  }
  for (int column : {kOutColumn, kInColumn, kTotalColumn}) list.model().setColumnBold(column, true);
  list.setColumnWidths(QString::fromLatin1(kWorkingListWidths));
  std::vector<int> whole;
  for (int column = 0; column < kWorkingListShownColumns; ++column)
    if (isShownWholeColumn(column)) whole.push_back(column);
  // Gathers the columns that isShownWholeColumn() picks and hands them over in one call, in rising
  // order.
  list.setColumnsShownWhole(std::move(whole));
  list.setRowHeight(13);
  list.setHeaderPressedHandler([this](int column) { return scorecardsListHeaderPressed(column); });
  // Painting is in the cell's own coordinates, so the fill starts at (0, 0) whatever the column.
  // The tint depends on the row alone, giving an unbroken band across the list; a row without a
  // tint is not filled.
  list.setCellBackgroundPainter([](QPainter& p, const QSize& size, int row, int) {
    if (const auto tint = workingListRowTint(row)) p.fillRect(QRect(QPoint(0, 0), size), *tint);
    return false;
  });
}

}  // namespace statistics
