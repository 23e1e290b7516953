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
class MainWindow;
}

namespace statistics {

class StatisticsCanvas;

// The window's pictures: the hole-by-hole page, then one for each graph.
enum class StatisticsPicture {
  Page,
  Strokes = 1 + int(ComparisonGraph::Strokes),
  StrokesVersusPar = 1 + int(ComparisonGraph::StrokesVersusPar),
  TeeShot = 1 + int(ComparisonGraph::TeeShot),
  Green = 1 + int(ComparisonGraph::Green),
  Putts = 1 + int(ComparisonGraph::Putts),
  Stableford = 1 + int(ComparisonGraph::Stableford),
};
inline constexpr size_t kStatisticsPictureCount = size_t(StatisticsPicture::Stableford) + 1;
// The picture a graph is drawn in.
constexpr StatisticsPicture pictureOfGraph(ComparisonGraph graph) { return StatisticsPicture(1 + int(graph)); }

class StatisticsWindow : public QDialog {
  Q_OBJECT
 public:
  // The open window, or a new one built from its layout (its menus filled
  // from the store, its include boxes set from the settings).
  static StatisticsWindow& instance(shell::MainWindow& main);
  static bool exists();
  ~StatisticsWindow() override;

  inline static const QString kTitle = QStringLiteral("Statistics");
  static constexpr int kWidth = 810;
  static constexpr int kHeight = 640;

  // Set by tests to see the print command reached; unset, it prints.
  static std::function<void(StatisticsWindow&)>& printStatisticsHook();

  // The working list: the rounds that passed the filters, as the last
  // generation left them.
  const platform::CellTable& workingList() const { return workingList_; }
  // A picture as its maker last left it; null until made.
  const QImage& picture(StatisticsPicture which) const { return pictures_[size_t(which)]; }
  int generationCount() const { return generations_; }

  // Rebuilds and filters the working list, then draws the page, the notice
  // or the chosen graph on the canvas.
  void generate();

  // Controls, for tests to drive and read.
  platform::BevelButton* playerMenu() const { return ui_.playerMenu; }
  platform::BevelButton* coursesMenu() const { return ui_.coursesMenu; }
  platform::BevelButton* dateMenu() const { return ui_.dateMenu; }
  platform::BevelButton* tournamentMenu() const { return ui_.tournamentMenu; }
  platform::ListBox* scorecardsList() const { return ui_.scorecardsList; }
  QPushButton* closeButton() const { return ui_.closeButton; }
  QCheckBox* sunCheck() const { return ui_.sunCheck; }
  QCheckBox* includeNineHoleRoundsCheck() const { return ui_.includeNineHoleRoundsCheck; }
  QRadioButton* analysisStatisticsRadio() const { return ui_.analysisStatisticsRadio; }
  QRadioButton* holeComparisonRadio() const { return ui_.holeComparisonRadio; }
  platform::BevelButton* holeSelectMenu() const { return ui_.holeSelectMenu; }
  const StatisticsCanvas* graphCanvas() const { return ui_.graphCanvas; }
  platform::BevelButton* roundTypeButton() const { return ui_.roundTypeButton; }
  QCheckBox* includePartRoundsCheck() const { return ui_.includePartRoundsCheck; }
  QCheckBox* include0PuttsCheck() const { return ui_.include0PuttsCheck; }
  platform::BevelButton* printButton() const { return ui_.printButton; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool event(QEvent* event) override;

 private:
  // The controls, in the order of their creation (the tab order).
  struct Controls {
    platform::BevelButton* playerMenu = nullptr;
    platform::BevelButton* coursesMenu = nullptr;
    platform::BevelButton* dateMenu = nullptr;
    platform::BevelButton* tournamentMenu = nullptr;
    QFrame* filterSeparator = nullptr;
    platform::ListBox* scorecardsList = nullptr;
    QPushButton* closeButton = nullptr;
    QLabel* filterRoundsLabel = nullptr;
    QFrame* optionsSeparator = nullptr;
    QCheckBox* sunCheck = nullptr;
    QCheckBox* rainCheck = nullptr;
    QCheckBox* cloudCheck = nullptr;
    QCheckBox* windCheck = nullptr;
    QCheckBox* hailCheck = nullptr;
    QCheckBox* mistCheck = nullptr;
    QCheckBox* fogCheck = nullptr;
    QCheckBox* snowCheck = nullptr;
    QCheckBox* includeNineHoleRoundsCheck = nullptr;
    QRadioButton* analysisStatisticsRadio = nullptr;
    QRadioButton* holeComparisonRadio = nullptr;
    platform::BevelButton* holeSelectMenu = nullptr;
    QLabel* viewStatisticsLabel = nullptr;
    StatisticsCanvas* graphCanvas = nullptr;
    platform::BevelButton* roundTypeButton = nullptr;
    QCheckBox* includePartRoundsCheck = nullptr;
    QCheckBox* include0PuttsCheck = nullptr;
    platform::BevelButton* printButton = nullptr;
  };

  explicit StatisticsWindow(shell::MainWindow& main);
  void createControls();
  void addMenuHandlers();
  void fillHoleMenu();
  void fillComparisonMenu();
  void showComparisonMenu();

  // The weather boxes in record order: Cloud, Sun, Rain, Wind, Hail, Snow, Mist, Fog.
  std::array<QCheckBox*, records::scorecard::WeatherCount> weatherBoxes() const;

  // Filter menus.
  void playerMenuAboutToShow();
  void coursesMenuAboutToShow();
  void dateMenuAboutToShow();
  void tournamentMenuAboutToShow();
  void roundTypeButtonAboutToShow();
  // A row of a data menu chosen: its text becomes the caption.
  void filterMenuClicked(platform::BevelButton* menu);
  // Working list.
  void scorecardsListAboutToShow();
  bool scorecardsListHeaderPressed(int column);
  // View and hole selection.
  void holeSelectMenuAboutToShow();
  void holeSelectMenuClicked();
  void analysisStatisticsRadioClicked();
  void holeComparisonRadioClicked();
  void roundTypeButtonClicked();
  // Buttons and menu item.
  void closeButtonClicked();
  void printButtonClicked();
  bool filePrintTriggered();
  // Window events.
  void windowOpened();
  void windowClosing();
  void windowActivated();

  void printShownStatistics();
  // The choices of the filter controls as they stand.
  FilterChoices filterChoices() const;
  // What the page and the graphs are drawn from: the working list as the
  // last generation left it, the courses and the view's choices.
  StatisticsInput statisticsInput() const;
  // The filter captions and boxes as the printout's caption names them.
  PrintoutFilters printoutFilters() const;

  Controls ui_;
  shell::MainWindow* main_;
  platform::CellTable workingList_{kWorkingListShownColumns, kDateSortKeyColumn + 1};
  // Each maker replaces its picture.
  std::array<QImage, kStatisticsPictureCount> pictures_;
  // The facts of the courses, read afresh by each generation.
  std::unique_ptr<rules::CourseFactsTable> courseFacts_;
  shell::MenuHandlers handlers_;
  int generations_ = 0;
  bool closed_ = false;
};

}  // namespace statistics
