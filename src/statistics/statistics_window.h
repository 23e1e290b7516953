#pragma once
// The statistics window: filter menus, include options and weather boxes
// over the working list of the rounds that pass, the choice of the
// hole-by-hole page or a comparison graph, and the canvas that shows it.
// The filtering and the dispatch are widget-free (statistics_generation.h);
// the window reads its controls into them.
#include <QDialog>
#include <QImage>
#include <array>
#include <functional>
#include <memory>

#include "platform/cell_table.h"
#include "rules/course_lookup.h"
#include "shell/menu_bar.h"
#include "statistics/comparison_graphs.h"
#include "statistics/round_filters.h"
#include "statistics/statistics_inputs.h"
#include "statistics/statistics_printout.h"
#include "statistics/working_list.h"
#include "statistics/working_list_build.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace platform {
class BevelButton;
class ListBox;
}  // namespace platform
namespace shell {
class mainwin;
}

namespace statistics {

class StatisticsCanvas;

class wStatistics : public QDialog {
  Q_OBJECT
 public:
  // The open window, or a new one built from its layout (its menus filled
  // from the store, its include boxes set from the settings).
  static wStatistics& instance(shell::mainwin& main);
  static bool exists();
  ~wStatistics() override;

  inline static const QString kTitle = QStringLiteral("Statistics");
  static constexpr int kWidth = 810;
  static constexpr int kHeight = 640;

  // Set by tests to see the print command reached; unset, it prints.
  static std::function<void(wStatistics&)>& printStatisticsHook();

  // The working list behind lScorecardsListbox.
  platform::CellTable workingList{kWorkingListShownColumns, kDateSortKeyColumn + 1};

  // Pictures: the hole-by-hole page, then the graphs "Strokes", "Strokes
  // Versus Par", "Tee Shot", "Green In Regulation", "Putts" and "Stableford
  // Points"; null until made. Each maker replaces its picture.
  QImage GraphPicture1;
  QImage GraphPicture2;
  QImage GraphPicture3;
  QImage GraphPicture4;
  QImage GraphPicture5;
  QImage GraphPicture6;
  QImage GraphPicture7;
  QImage& graphPicture(ComparisonGraph graph);

  // Controls, in the order of their creation (the tab order).
  platform::BevelButton* bPlayerMenu = nullptr;
  platform::BevelButton* bCoursesMenuBevel = nullptr;
  platform::BevelButton* bDateMenu = nullptr;
  platform::BevelButton* bTournamentMenu = nullptr;
  QFrame* Separator2 = nullptr;
  platform::ListBox* lScorecardsListbox = nullptr;
  QPushButton* bClose = nullptr;
  QLabel* StaticText1 = nullptr;
  QFrame* Separator6 = nullptr;
  QCheckBox* cSun = nullptr;
  QCheckBox* cRain = nullptr;
  QCheckBox* cCloud = nullptr;
  QCheckBox* cWind = nullptr;
  QCheckBox* cHail = nullptr;
  QCheckBox* cMist = nullptr;
  QCheckBox* cFog = nullptr;
  QCheckBox* cSnow = nullptr;
  QCheckBox* cIncludeNineHoleRounds = nullptr;
  QRadioButton* rAnalysisStatistics = nullptr;
  QRadioButton* rHoleComparison = nullptr;
  platform::BevelButton* bHoleSelectMenu = nullptr;
  QLabel* StaticText7 = nullptr;
  StatisticsCanvas* GraphCanvas = nullptr;
  platform::BevelButton* bRoundType = nullptr;
  QCheckBox* cIncludePartRounds = nullptr;
  QCheckBox* cInclude0Putts = nullptr;
  platform::BevelButton* bPrintScorecard = nullptr;

  // The weather boxes in record order: Cloud, Sun, Rain, Wind, Hail, Snow, Mist, Fog.
  std::array<QCheckBox*, records::scorecard::WeatherCount> weatherBoxes() const;

  // Filter menus.
  void bPlayerMenu_Open();
  void bCoursesMenuBevel_Open();
  void bDateMenu_Open();
  void bTournamentMenu_Open();
  void bRoundType_Open();
  // A row of a data menu chosen: its text becomes the caption.
  void filterMenu_Action(platform::BevelButton* menu);
  // Working list.
  void lScorecardsListbox_Open();
  bool lScorecardsListbox_HeaderPressed(int column);
  // View and hole selection.
  void bHoleSelectMenu_Open();
  void bHoleSelectMenu_Action();
  void rAnalysisStatistics_Action();
  void rHoleComparison_Action();
  void bRoundType_Action();
  // Buttons and menu item.
  void bClose_Action();
  void bPrintScorecard_Action();
  bool _FilePrint_Action();
  // Window events.
  void Event_Open();
  void Event_Close();
  void Event_Activate();

  // Rebuilds and filters the working list, then draws the page, the notice
  // or the chosen graph on the canvas.
  void mGenerate();
  void mPrintStatistics();
  int generationCount() const { return generations_; }

  // The choices of the filter controls as they stand.
  FilterChoices filterChoices() const;
  // What the page and the graphs are drawn from: the working list as the
  // last generation left it, the courses and the view's choices.
  StatisticsInput statisticsInput() const;
  // The filter captions and boxes as the printout's caption names them.
  PrintoutFilters printoutFilters() const;

  shell::mainwin& mainWindow() const { return *main_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool event(QEvent* event) override;

 private:
  explicit wStatistics(shell::mainwin& main);
  void CreateControls();
  void AddMenuHandlers();
  void formatWorkingList();
  void fillHoleMenu();
  void fillComparisonMenu();
  void showComparisonMenu();

  shell::mainwin* main_;
  // The facts of the courses, read afresh by each generation.
  std::unique_ptr<rules::CourseFactsTable> courseFacts_;
  shell::MenuHandlers handlers_;
  int generations_ = 0;
  bool closed_ = false;
};

}  // namespace statistics
