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

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Creates the one main window over `records`, which outlive it, and opens it.
  static MainWindow& create(store::ProgramRecords& records);
  // The one main window; created on first use over records of its own
  // (tests and benchmarks that need no other window).
  static MainWindow& instance();
  static bool exists();
  // Drops the instance after its close (tests start a new run with it).
  static void destroyInstance();
  ~MainWindow() override;

  // The records the window shows and edits.
  store::ProgramRecords& records() { return records_; }
  const store::ProgramRecords& records() const { return records_; }

  // Views.
  platform::CellTable& visibleRounds() { return visibleRounds_; }
  const platform::CellTable& visibleRounds() const { return visibleRounds_; }
  platform::CellTable& roundSummaryCells() { return roundSummaryCells_; }
  const platform::CellTable& roundSummaryCells() const { return roundSummaryCells_; }
  // Which list had the keyboard focus last.
  bool courseListGotFocus() const { return courseListGotFocus_; }
  void setCourseListGotFocus(bool got) { courseListGotFocus_ = got; }
  void setAbbreviatedScorecardListGotFocus(bool got) { abbreviatedScorecardListGotFocus_ = got; }
  // Controls.
  platform::FilledRect* roundSummaryPanel() const { return roundSummaryPanel_; }
  QLabel* roundSummaryText() const { return roundSummaryText_; }
  platform::ListBox* roundSummaryBox() const { return roundSummaryBox_; }
  platform::ListBox* courseList() const { return courseList_; }
  platform::FilledRect* courseSummaryPanel() const { return courseSummaryPanel_; }
  ElidedTitle* courseSummaryText() const { return courseSummaryText_; }
  CourseSummaryBox* courseSummaryBox() const { return courseSummaryBox_; }
  SummarySwitch* summarySwitch() const { return summarySwitch_; }
  platform::ListBox* scorecardList() const { return scorecardList_; }
  QToolButton* newCourseButton() const { return newCourseButton_; }
  QToolButton* editCourseButton() const { return editCourseButton_; }
  QToolButton* deleteCourseButton() const { return deleteCourseButton_; }
  QToolButton* newScorecardButton() const { return newScorecardButton_; }
  QToolButton* editScorecardButton() const { return editScorecardButton_; }
  QToolButton* deleteScorecardButton() const { return deleteScorecardButton_; }
  QToolButton* viewStatisticsButton() const { return viewStatisticsButton_; }
  QToolButton* prefsButton() const { return prefsButton_; }
  platform::ListBox* allRoundsList() const { return allRoundsList_; }
  QToolButton* roundSummaryHideButton() const { return roundSummaryHideButton_; }
  QTimer& hideCourseSummaryTimer() { return hideCourseSummaryTimer_; }
  QTimer& hideRoundSummaryTimer() { return hideRoundSummaryTimer_; }
  QTimer& showRoundSummaryTimer() { return showRoundSummaryTimer_; }

  QWidget* content() const { return content_; }

  // Window events.
  void windowOpened();
  // Writes the preferences, scorecards and courses files and tells what
  // happened once all three are in place; false when the user chose to stay
  // after a failed write.
  bool windowClosing();
  // Whether the close is under way: its saves, their messages, its question.
  bool closing() const { return closing_; }
  // The session ends while the close is under way: once its save is done the
  // close asks nothing and the program quits, without saving again.
  void endWithTheClose() { sessionEnding_ = true; }
  void paintWindow();
  void windowResized();
  bool keyPressed(const QString& key);

  // Views of the store.
  void filterRounds();
  void sortCourseListAlphabetically();
  void calculateCourseSummary();
  void calculateAbbreviatedScorecardDetails();
  void updateRoundSummary();
  void updateTeeShotInformation();

  // Records.
  void makeNewRound();
  void addDemoCourseAndScorecard();
  // The store row behind a row of the visible list; -1 when there is none.
  int storeRowOfVisibleRow(int visibleRow) const;

  // Files.
  void openPreferencesV60();
  // Reads the settings and the view state with `reader`, then applies the
  // view state, held within the screen.
  void readPreferences(
      const std::function<void(preferences_file::PreferenceSet&, preferences_file::ViewState&)>& reader);
  void openRoundsV60(const QString& name);
  // Writes the preferences, scorecards and courses files, showing nothing.
  // One save at a time: asked for while one runs, it does nothing, and its
  // outcome is no save.
  store::SaveOutcome saveEverything();
  void createBackupOfCourses();
  void createBackupOfScorecards();
  void recoverFromScorecardBackup();
  void recoverFromCoursesBackup();

  // List events.
  bool courseListCellClicked(int row);
  void courseListFocusIn();
  void courseListFocusOut();
  bool courseListKeyPressed(const QString& key);
  void courseListDoubleClicked();
  void courseListChanged();
  bool scorecardListCellClicked(int row);
  bool scorecardListKeyPressed(const QString& key);
  void scorecardListChanged();
  void scorecardListDoubleClicked();
  void allRoundsListFocusIn();
  // Gives "All Rounds" the keyboard focus; its focus handler runs when the
  // list did not have it.
  void focusAllRoundsList();
  bool allRoundsListCellClicked();
  bool allRoundsListKeyPressed(const QString& key);

  // Course summary switch and links.
  void summarySwitchPressed();
  void courseSummaryBoxMouseMoved(int x, int y);
  void courseSummaryBoxPressed(int x, int y);
  bool scorecardListHeaderPressed(int column);

  // Buttons.
  void openNewCourse();
  void openSelectedCourse();
  void deleteCourseButtonClicked();
  void newScorecardButtonClicked();
  void openSelectedScorecard();
  void deleteScorecardButtonClicked();
  void printSelectedScorecard();
  void openStatistics();
  void openPreferences();
  // The picture a hide button shows (compared by identity).
  const QPixmap* courseHideIcon() const { return courseHideIcon_; }
  const QPixmap* roundHideIcon() const { return roundHideIcon_; }

  // Splitter and panels.
  int splitterLeft() const;
  void setSplitterLeft(int left);
  void splitterGripDragged(int windowX);
  void courseSummaryHideButtonClicked();
  void roundSummaryHideButtonClicked();
  void hideCourseSummaryStep();
  void showCourseSummaryStep();
  void hideRoundSummaryStep();

  // Services of subsystems that plug into the window; unset ones are absent
  // (their buttons beep and their menu items stay disabled).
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

  void loadSelectedRound();
  void loadSelectedCourse();

  // Content size (the window without its menu bar).
  QSize contentSize() const;
  void setContentGeometry(const QRect& rect);
  QRect contentGeometry() const;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend struct MainWindowButtons;
  explicit MainWindow(store::ProgramRecords& records);
  void createControls();
  void createRoundSummaryPanel();
  void createCourseList();
  void createCourseSummaryPanel();
  void createScorecardList();
  void createButtons();
  void createAllRoundsList();
  void placeScorecardButtons(int listLeft);
  void addMenuHandlers();
  // Shows Net beside the four fixed columns, at the laid-out widths.
  void restoreDefaultScorecardView();
  void applyAnchors(QSize from, QSize to);
  void applyViewState(const preferences_file::ViewState& view);
  preferences_file::ViewState currentViewState() const;
  void keepOnScreen();
  void placeCourseSummaryContents();
  void paintRoundSummaryCell(QPainter& p, const QSize& size, int row, int column);
  void setComputedHeadings();
  void chooseAllRounds();
  void deleteSelectedRound();
  void deleteChosenCourse();
  void setHideIcon(QToolButton* button, const QPixmap*& slot, const QPixmap* picture);
  void attachSummaryPanels();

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
  // Controls.
  platform::FilledRect* roundSummaryPanel_ = nullptr;
  QLabel* roundSummaryText_ = nullptr;
  platform::ListBox* roundSummaryBox_ = nullptr;
  platform::ListBox* courseList_ = nullptr;
  platform::FilledRect* courseSummaryPanel_ = nullptr;
  ElidedTitle* courseSummaryText_ = nullptr;
  CourseSummaryBox* courseSummaryBox_ = nullptr;
  SummarySwitch* summarySwitch_ = nullptr;
  platform::ListBox* scorecardList_ = nullptr;
  QToolButton* newCourseButton_ = nullptr;
  QToolButton* editCourseButton_ = nullptr;
  QToolButton* deleteCourseButton_ = nullptr;
  QToolButton* newScorecardButton_ = nullptr;
  QToolButton* editScorecardButton_ = nullptr;
  QToolButton* deleteScorecardButton_ = nullptr;
  QToolButton* printScorecardButton_ = nullptr;
  QToolButton* viewStatisticsButton_ = nullptr;
  QToolButton* prefsButton_ = nullptr;
  SplitterGrip* splitterGrip_ = nullptr;
  QToolButton* courseSummaryHideButton_ = nullptr;
  platform::ListBox* allRoundsList_ = nullptr;
  QToolButton* roundSummaryHideButton_ = nullptr;
  QTimer hideCourseSummaryTimer_;
  QTimer showCourseSummaryTimer_;
  QTimer hideRoundSummaryTimer_;
  QTimer showRoundSummaryTimer_;

  QWidget* content_ = nullptr;
  std::vector<std::pair<QWidget*, int>> lockOf_;
  const QPixmap* courseHideIcon_ = nullptr;
  const QPixmap* roundHideIcon_ = nullptr;
  QSize laidOutSize_;
  SlidingPanel courseSummarySlide_;
  SlidingPanel roundSummarySlide_;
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
