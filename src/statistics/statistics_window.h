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

  // The working list behind scorecardsList_.
  platform::CellTable workingList{kWorkingListShownColumns, kDateSortKeyColumn + 1};

  // Pictures: the hole-by-hole page, then the graphs "Strokes", "Strokes
  // Versus Par", "Tee Shot", "Green In Regulation", "Putts" and "Stableford
  // Points"; null until made. Each maker replaces its picture.
  QImage graphPicture1_;
  QImage graphPicture2_;
  QImage graphPicture3_;
  QImage graphPicture4_;
  QImage graphPicture5_;
  QImage graphPicture6_;
  QImage graphPicture7_;
  QImage& graphPicture(ComparisonGraph graph);

  // Controls, in the order of their creation (the tab order).
  platform::BevelButton* playerMenu_ = nullptr;
  platform::BevelButton* coursesMenu_ = nullptr;
  platform::BevelButton* dateMenu_ = nullptr;
  platform::BevelButton* tournamentMenu_ = nullptr;
  QFrame* filterSeparator_ = nullptr;
  platform::ListBox* scorecardsList_ = nullptr;
  QPushButton* closeButton_ = nullptr;
  QLabel* filterRoundsLabel_ = nullptr;
  QFrame* optionsSeparator_ = nullptr;
  QCheckBox* sunCheck_ = nullptr;
  QCheckBox* rainCheck_ = nullptr;
  QCheckBox* cloudCheck_ = nullptr;
  QCheckBox* windCheck_ = nullptr;
  QCheckBox* hailCheck_ = nullptr;
  QCheckBox* mistCheck_ = nullptr;
  QCheckBox* fogCheck_ = nullptr;
  QCheckBox* snowCheck_ = nullptr;
  QCheckBox* includeNineHoleRoundsCheck_ = nullptr;
  QRadioButton* analysisStatisticsRadio_ = nullptr;
  QRadioButton* holeComparisonRadio_ = nullptr;
  platform::BevelButton* holeSelectMenu_ = nullptr;
  QLabel* viewStatisticsLabel_ = nullptr;
  StatisticsCanvas* graphCanvas_ = nullptr;
  platform::BevelButton* roundTypeButton_ = nullptr;
  QCheckBox* includePartRoundsCheck_ = nullptr;
  QCheckBox* include0PuttsCheck_ = nullptr;
  platform::BevelButton* printButton_ = nullptr;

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

  // Rebuilds and filters the working list, then draws the page, the notice
  // or the chosen graph on the canvas.
  void generate();
  void printShownStatistics();
  int generationCount() const { return generations_; }

  // The choices of the filter controls as they stand.
  FilterChoices filterChoices() const;
  // What the page and the graphs are drawn from: the working list as the
  // last generation left it, the courses and the view's choices.
  StatisticsInput statisticsInput() const;
  // The filter captions and boxes as the printout's caption names them.
  PrintoutFilters printoutFilters() const;

  shell::MainWindow& mainWindow() const { return *main_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool event(QEvent* event) override;

 private:
  explicit StatisticsWindow(shell::MainWindow& main);
  void createControls();
  void addMenuHandlers();
  void fillHoleMenu();
  void fillComparisonMenu();
  void showComparisonMenu();

  shell::MainWindow* main_;
  // The facts of the courses, read afresh by each generation.
  std::unique_ptr<rules::CourseFactsTable> courseFacts_;
  shell::MenuHandlers handlers_;
  int generations_ = 0;
  bool closed_ = false;
};

}  // namespace statistics
