#pragma once
// The main window: the store lists, their views, the summaries and panels.
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "platform/cell_table.h"
#include "platform/filled_rect.h"
#include "platform/list_box.h"
#include "shell/menu_bar.h"
#include "shell/sliding_panel.h"
#include "store/preferences_file.h"
#include "store/program_records.h"
#include "store/save_outcome.h"

class QToolButton;
class QPixmap;
class QLabel;

namespace shell {

class CourseSummaryBox;
class ElidedTitle;
class SplitterGrip;
class SummarySwitch;
struct MainWindowButtons;
struct SummaryLinkArea;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // The start-up creates the one main window over `records`, which outlive
  // it, and opens it.
  static MainWindow& create(store::ProgramRecords& records);
  // The one main window, for the windows it opens and the application's
  // commands; created on first use over records of its own (tests and
  // benchmarks that need no other window).
  static MainWindow& instance();
  // Whether it is up: the application's commands and the session's end.
  static bool exists();
  // The start-up drops the instance after its close (tests start a new run
  // with it).
  static void destroyInstance();
  ~MainWindow() override;

  // The records the window shows: every window it opens reads and edits them.
  store::ProgramRecords& records() { return records_; }
  const store::ProgramRecords& records() const { return records_; }
  // The scorecards the list shows, in its order: the Kivra import finds its
  // new round in them.
  platform::CellTable& visibleRounds() { return visibleRounds_; }
  const platform::CellTable& visibleRounds() const { return visibleRounds_; }
  // The store row behind a row of the visible list; -1 when there is none:
  // the scorecard editor, the printout, the deletions and the Kivra import.
  int storeRowOfVisibleRow(int visibleRow) const;

  // Rebuilds the scorecard list and the summaries after the scorecards
  // changed: the scorecard editor, the deletions, the older-file readers and
  // the Kivra import.
  void filterRounds();
  // Sorts the courses by name, the chosen one staying chosen, and rebuilds
  // the list: the course editor and the course deletion.
  void sortCourseListAlphabetically();
  // The preferences window, after a setting the summary shows changed.
  void calculateCourseSummary();
  // The list view options window, after the columns changed.
  void calculateAbbreviatedScorecardDetails();
  // The Kivra import, after it highlighted its new round.
  void updateRoundSummary();
  // Gives "All Rounds" the keyboard focus; its focus handler runs when the
  // list did not have it: the Kivra import.
  void focusAllRoundsList();

  // The older preferences reader: reads the settings and the view state
  // with `reader`, then applies the view state, held within the screen.
  void readPreferences(
      const std::function<void(preferences_file::PreferenceSet&, preferences_file::ViewState&)>& reader);
  // The end of the session: writes the preferences, scorecards and courses
  // files, showing nothing. One save at a time: asked for while one runs, it
  // does nothing, and its outcome is no save.
  store::SaveOutcome saveEverything();
  // The end of the session: whether the close is under way (its saves, their
  // messages, its question).
  bool closing() const { return closing_; }
  // The end of the session, while the close is under way: once its save is
  // done the close asks nothing and the program quits, without saving again.
  void endWithTheClose() { sessionEnding_ = true; }

  // The scorecard list: the list view options window sets its columns, the
  // Kivra import highlights its new round.
  platform::ListBox* scorecardList() const { return ui_.scorecardList; }
  // The course list and "All Rounds": the course deletion moves the choice.
  platform::ListBox* courseList() const { return ui_.courseList; }
  platform::ListBox* allRoundsList() const { return ui_.allRoundsList; }

  // Services of subsystems that plug into the window, filled by the start-up;
  // unset ones are absent (their buttons beep and their menu items stay
  // disabled).
  struct Services {
    std::function<void(MainWindow&)> openScorecardEditor;  // on the selected scorecard
    std::function<void(MainWindow&)> openCourseEditor;     // on the chosen course
    std::function<void(MainWindow&)> openNewCourseEditor;
    std::function<void(MainWindow&)> openPreferencesv50;
    std::function<void(MainWindow&)> openCoursesv50;
    std::function<void(MainWindow&)> openRoundsv50;
    // Append the records of an older data file the user chose.
    std::function<void(MainWindow&, const QString& path)> recoverOlderCourses;
    std::function<void(MainWindow&, const QString& path)> recoverOlderScorecards;
    std::function<void(MainWindow&)> importKivraFile;
    std::function<void(MainWindow&, bool startup)> checkVersion;
    std::function<void(MainWindow&)> showStatistics;
    std::function<void(MainWindow&)> showPreferences;  // on its Settings pane
    std::function<void(MainWindow&)> showAbout;        // the preferences window on its About pane
    std::function<void(MainWindow&)> showListViewOptions;
    std::function<void(MainWindow&)> printScorecard;
    std::function<void(MainWindow&)> deleteRound;   // with its confirmation
    std::function<void(MainWindow&)> deleteCourse;  // with its confirmation
  };
  static Services& services();

  // The controls, for tests.
  platform::FilledRect* roundSummaryPanel() const { return ui_.roundSummaryPanel; }
  QLabel* roundSummaryText() const { return ui_.roundSummaryText; }
  platform::ListBox* roundSummaryBox() const { return ui_.roundSummaryBox; }
  platform::FilledRect* courseSummaryPanel() const { return ui_.courseSummaryPanel; }
  ElidedTitle* courseSummaryText() const { return ui_.courseSummaryText; }
  CourseSummaryBox* courseSummaryBox() const { return ui_.courseSummaryBox; }
  SummarySwitch* summarySwitch() const { return ui_.summarySwitch; }
  SplitterGrip* splitterGrip() const { return ui_.splitterGrip; }
  QToolButton* newCourseButton() const { return ui_.newCourseButton; }
  QToolButton* editCourseButton() const { return ui_.editCourseButton; }
  QToolButton* deleteCourseButton() const { return ui_.deleteCourseButton; }
  QToolButton* courseSummaryHideButton() const { return ui_.courseSummaryHideButton; }
  QToolButton* newScorecardButton() const { return ui_.newScorecardButton; }
  QToolButton* editScorecardButton() const { return ui_.editScorecardButton; }
  QToolButton* deleteScorecardButton() const { return ui_.deleteScorecardButton; }
  QToolButton* printScorecardButton() const { return ui_.printScorecardButton; }
  QToolButton* roundSummaryHideButton() const { return ui_.roundSummaryHideButton; }
  QToolButton* viewStatisticsButton() const { return ui_.viewStatisticsButton; }
  QToolButton* prefsButton() const { return ui_.prefsButton; }
  // The picture a hide button shows (compared by identity), for tests.
  const QPixmap* courseHideIcon() const { return courseHideIcon_; }
  const QPixmap* roundHideIcon() const { return roundHideIcon_; }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend struct MainWindowButtons;

  struct Controls {
    QWidget* content = nullptr;  // the window below its menu bar
    // Left column.
    platform::ListBox* allRoundsList = nullptr;  // "All Rounds"
    platform::ListBox* courseList = nullptr;
    platform::FilledRect* courseSummaryPanel = nullptr;
    ElidedTitle* courseSummaryText = nullptr;
    CourseSummaryBox* courseSummaryBox = nullptr;
    SummarySwitch* summarySwitch = nullptr;
    SplitterGrip* splitterGrip = nullptr;
    // Right column.
    platform::ListBox* scorecardList = nullptr;
    platform::FilledRect* roundSummaryPanel = nullptr;
    QLabel* roundSummaryText = nullptr;
    platform::ListBox* roundSummaryBox = nullptr;
    // The buttons along the foot.
    QToolButton* newCourseButton = nullptr;
    QToolButton* editCourseButton = nullptr;
    QToolButton* deleteCourseButton = nullptr;
    QToolButton* courseSummaryHideButton = nullptr;
    QToolButton* newScorecardButton = nullptr;
    QToolButton* editScorecardButton = nullptr;
    QToolButton* deleteScorecardButton = nullptr;
    QToolButton* printScorecardButton = nullptr;
    QToolButton* roundSummaryHideButton = nullptr;
    QToolButton* viewStatisticsButton = nullptr;
    QToolButton* prefsButton = nullptr;
  };

  explicit MainWindow(store::ProgramRecords& records);
  void createControls();
  void createRoundSummaryPanel();
  void createCourseList();
  void createCourseSummaryPanel();
  void createScorecardList();
  void createButtons();
  void createAllRoundsList();
  void placeScorecardButtons(int listLeft);
  void placeCourseSummaryContents();
  void attachSummaryPanels();
  void addMenuHandlers();
  void applyAnchors(QSize from, QSize to);

  // The start: the files, the example, the view state and the screen.
  void windowOpened();
  void openPreferencesV60();
  void openRoundsV60(const QString& name);
  void updateTeeShotInformation();
  void addDemoCourseAndScorecard();
  void applyViewState(const preferences_file::ViewState& view);
  preferences_file::ViewState currentViewState() const;
  void keepOnScreen();
  // The close: writes the preferences, scorecards and courses files and
  // tells what happened once all three are in place; false when the user
  // chose to stay after a failed write.
  bool windowClosing();

  // Content size and place (the window without its menu bar).
  QSize contentSize() const;
  void setContentGeometry(const QRect& rect);
  QRect contentGeometry() const;

  // Views of the store.
  void setComputedHeadings();
  void paintRoundSummaryCell(QPainter& p, const QSize& size, int row, int column);
  SummaryLinkArea courseSummaryLinkArea() const;

  // Records and files.
  void makeNewRound();
  void loadSelectedRound();
  void loadSelectedCourse();
  void deleteSelectedRound();
  void deleteChosenCourse();
  void createBackupOfCourses();
  void createBackupOfScorecards();
  void recoverFromScorecardBackup();
  void recoverFromCoursesBackup();
  // Shows Net beside the four fixed columns, at the laid-out widths.
  void restoreDefaultScorecardView();

  // Handlers.
  bool keyPressed(const QString& key);
  bool courseListCellClicked(int row);
  void courseListFocusIn();
  void courseListFocusOut();
  bool courseListKeyPressed(const QString& key);
  void courseListDoubleClicked();
  void courseListChanged();
  void chooseAllRounds();
  void allRoundsListFocusIn();
  bool allRoundsListCellClicked();
  bool allRoundsListKeyPressed(const QString& key);
  bool scorecardListCellClicked(int row);
  bool scorecardListKeyPressed(const QString& key);
  void scorecardListChanged();
  void scorecardListDoubleClicked();
  bool scorecardListHeaderPressed(int column);
  void summarySwitchPressed();
  void courseSummaryBoxMouseMoved(int x, int y);
  void courseSummaryBoxPressed(int x, int y);
  void openNewCourse();
  void openSelectedCourse();
  void deleteCourseButtonClicked();
  void newScorecardButtonClicked();
  void openSelectedScorecard();
  void deleteScorecardButtonClicked();
  void printSelectedScorecard();
  void openStatistics();
  void openPreferences();
  void courseSummaryHideButtonClicked();
  void roundSummaryHideButtonClicked();
  void splitterGripDragged(int windowX);

  // Layout.
  int splitterLeft() const;
  void setSplitterLeft(int left);
  void windowResized();
  void paintWindow();
  void setHideIcon(QToolButton* button, const QPixmap*& slot, const QPixmap* picture);

  Controls ui_;
  std::unique_ptr<store::ProgramRecords> ownRecords_;  // when created without records
  store::ProgramRecords& records_;
  // The records' members under the names the window's code uses.
  platform::CellTable& courses = records_.courses;
  platform::CellTable& scorecards = records_.scorecards;
  preferences_file::PreferenceSet& prefs = records_.prefs;
  int& selectedRow = records_.selectedRow;
  int& selectedCourse = records_.selectedCourse;

  // Views.
  platform::CellTable visibleRounds_{5, 12};
  platform::CellTable allRounds_{1};
  platform::CellTable roundSummaryCells_{12};
  // Which list had the keyboard focus last.
  bool courseListGotFocus_ = false;
  bool abbreviatedScorecardListGotFocus_ = false;
  // The slides of the two summary panels, one step a tick.
  QTimer hideCourseSummaryTimer_;
  QTimer showCourseSummaryTimer_;
  QTimer hideRoundSummaryTimer_;
  QTimer showRoundSummaryTimer_;
  SlidingPanel courseSummarySlide_;
  SlidingPanel roundSummarySlide_;

  std::vector<std::pair<QWidget*, int>> lockOf_;
  const QPixmap* courseHideIcon_ = nullptr;
  const QPixmap* roundHideIcon_ = nullptr;
  QSize laidOutSize_;
  MenuHandlers handlers_;
  bool closing_ = false;
  bool sessionEnding_ = false;
  bool saving_ = false;
  bool filtering_ = false;
  bool opening_ = false;  // views are rebuilt once, at the end of the open handler
  int selectionChanges_ = 0;
  bool closed_ = false;
  bool frameKeptOnScreen_ = false;
};

}  // namespace shell
