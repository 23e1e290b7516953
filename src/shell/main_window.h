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

class QToolButton;
class QPixmap;
class QLabel;

namespace shell {

class CourseSummaryBox;
class ElidedTitle;
class SplitterGrip;
class SummarySwitch;

class mainwin : public QMainWindow {
  Q_OBJECT
 public:
  // Creates the one main window over `records`, which outlive it, and opens it.
  static mainwin& create(store::ProgramRecords& records);
  // The one main window; created on first use over records of its own
  // (tests and benchmarks that need no other window).
  static mainwin& instance();
  static bool exists();
  // Drops the instance after its close (tests start a new run with it).
  static void destroyInstance();
  // After a dialog in front of it closes: without a window manager nothing
  // hands the keyboard back to the window below.
  static void takeBackKeyboard();
  ~mainwin() override;

  // The records the window shows and edits.
  store::ProgramRecords& records() { return records_; }
  const store::ProgramRecords& records() const { return records_; }

  // Views.
  platform::CellTable visibleRounds{5, 12};
  platform::CellTable allRounds{1};
  platform::CellTable roundSummaryCells{12};

  // Which list had the keyboard focus last.
  bool pCourseListboxGotFocus = false;
  bool pAbbScorecardListboxGotFocus = false;

  // Controls.
  platform::FilledRect* RoundSummaryRectangle = nullptr;
  QLabel* roundsummarytext = nullptr;
  platform::ListBox* eRoundSummaryBox = nullptr;
  platform::ListBox* CourseListbox = nullptr;
  platform::FilledRect* SummaryRectangle = nullptr;
  ElidedTitle* coursesummarytext = nullptr;
  CourseSummaryBox* eCourseSummaryBox = nullptr;
  SummarySwitch* cSummaryChange = nullptr;
  platform::ListBox* AbbScorecardListbox = nullptr;
  QToolButton* bNewCourse = nullptr;
  QToolButton* bEditCourse = nullptr;
  QToolButton* bDeleteCourse = nullptr;
  QToolButton* newbut = nullptr;
  QToolButton* bEditScorecard = nullptr;
  QToolButton* bDeleteScorecard = nullptr;
  QToolButton* bPrintScorecard = nullptr;
  QToolButton* bViewStatistics = nullptr;
  QToolButton* bPrefs = nullptr;
  SplitterGrip* sliderectangle1 = nullptr;
  QToolButton* bCourseSummaryHideButton = nullptr;
  platform::ListBox* AllRoundListbox = nullptr;
  QToolButton* bRoundSummaryHideButton = nullptr;
  QTimer HideSummaryRectangleTimer;
  QTimer ShowSummaryRectangleTimer;
  QTimer HideRoundSummaryRectangleTimer;
  QTimer ShowRoundSummaryRectangleTimer;

  QWidget* content() const { return content_; }

  // Window events.
  void Event_Open();
  // Writes the preferences, scorecards and courses files; false when the
  // user chose to stay after a failed write.
  bool Event_Close();
  void Event_Paint();
  void Event_Resized();
  bool Event_KeyDown(const QString& key);
  void Event_EnableMenuItems();

  // Views of the store.
  void mFilterRounds();
  void mSortCourseListAlphabetically();
  void mCalculateCourseSummary();
  void mCalculateAbbScorecardDetails();
  void mUpdateRoundSummary();
  void mUpdateTeeShotInformation();

  // Records.
  void makenewround();
  void mAddDemoCourseandScorecard();
  // The store row behind a row of the visible list; -1 when there is none.
  int storeRowOfVisibleRow(int visibleRow) const;

  // Files.
  void OpenPreferencesv60();
  // Reads the settings and the view state with `reader`, then applies the
  // view state, held within the screen.
  void readPreferences(const std::function<void(prefsfile::PreferenceSet&, prefsfile::ViewState&)>& reader);
  void OpenRoundsv60(const QString& name);
  // Writes the preferences, scorecards and courses files; false when any failed.
  bool saveEverything();
  void mCreateBackupOfCourses();
  void mCreateBackupOfScorecards();
  void mRecoverFromScorecardBackup();
  void mRecoverFromCoursesBackup();

  // List events.
  bool CourseListbox_CellClick(int row);
  void CourseListbox_GotFocus();
  void CourseListbox_LostFocus();
  bool CourseListbox_KeyDown(const QString& key);
  void CourseListbox_DoubleClick();
  void CourseListbox_Change();
  bool AbbScorecardListbox_CellClick(int row);
  bool AbbScorecardListbox_KeyDown(const QString& key);
  void AbbScorecardListbox_Change();
  void AbbScorecardListbox_DoubleClick();
  void AllRoundListbox_GotFocus();
  // Gives "All Rounds" the keyboard focus; its focus handler runs when the
  // list did not have it.
  void focusAllRoundsList();
  bool AllRoundListbox_CellClick();
  bool AllRoundListbox_KeyDown(const QString& key);

  // Course summary switch and links.
  void cSummaryChange_MouseDown();
  void eCourseSummaryBox_MouseMove(int x, int y);
  void eCourseSummaryBox_MouseDown(int x, int y);
  bool AbbScorecardListbox_HeaderPressed(int column);

  // Buttons.
  void bNewCourse_Action();
  void bEditCourse_Action();
  void bDeleteCourse_Action();
  void newbut_Action();
  void bEditScorecard_Action();
  void bDeleteScorecard_Action();
  void bPrintScorecard_Action();
  void bViewStatistics_Action();
  void bPrefs_Action();
  // The picture a hide button shows (compared by identity).
  const QPixmap* courseHideIcon() const { return courseHideIcon_; }
  const QPixmap* roundHideIcon() const { return roundHideIcon_; }

  // Splitter and panels.
  int splitterLeft() const;
  void setSplitterLeft(int left);
  void sliderectangle1_MouseDrag(int windowX);
  void bCourseSummaryHideButton_Action();
  void bRoundSummaryHideButton_Action();
  void HideSummaryRectangleTimer_Action();
  void ShowSummaryRectangleTimer_Action();
  void HideRoundSummaryRectangleTimer_Action();
  void ShowRoundSummaryRectangleTimer_Action();

  // Services of subsystems that plug into the window; unset ones are absent
  // (their buttons beep and their menu items stay disabled).
  struct Services {
    std::function<void(mainwin&)> openScorecardEditor;  // on the selected scorecard
    std::function<void(mainwin&)> openCourseEditor;     // on the chosen course
    std::function<void(mainwin&)> openNewCourseEditor;
    std::function<void(mainwin&)> openPreferencesv50;
    std::function<void(mainwin&)> openCoursesv50;
    std::function<void(mainwin&)> openRoundsv50;
    // Append the records of an older data file the user chose.
    std::function<void(mainwin&, const QString& path)> recoverOlderCourses;
    std::function<void(mainwin&, const QString& path)> recoverOlderScorecards;
    std::function<void(mainwin&)> importKivraFile;
    std::function<void(mainwin&, bool startup)> checkVersion;
    std::function<void(mainwin&)> showStatistics;
    std::function<void(mainwin&)> showPreferences;  // on its Settings pane
    std::function<void(mainwin&)> showAbout;        // the preferences window on its About pane
    std::function<void(mainwin&)> showListViewOptions;
    std::function<void(mainwin&)> printScorecard;
    std::function<void(mainwin&)> deleteRound;   // with its confirmation
    std::function<void(mainwin&)> deleteCourse;  // with its confirmation
  };
  static Services& services();

  void LoadCurrentlySelectedRound();
  void LoadCurrentlySelectedCourse();

  MenuHandlers& menuHandlers() { return handlers_; }

  // Content size (the window without its menu bar).
  QSize contentSize() const;
  void setContentGeometry(const QRect& rect);
  QRect contentGeometry() const;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit mainwin(store::ProgramRecords& records);
  void CreateControls();
  void createRoundSummaryPanel();
  void createCourseList();
  void createCourseSummaryPanel();
  void createScorecardList();
  void createButtons();
  void createAllRoundsList();
  void placeScorecardButtons(int listLeft);
  void AddMenuHandlers();
  // Shows Net beside the four fixed columns, at the laid-out widths.
  void restoreDefaultScorecardView();
  void applyAnchors(QSize from, QSize to);
  void applyViewState(const prefsfile::ViewState& view);
  prefsfile::ViewState currentViewState() const;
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
  prefsfile::PreferenceSet& prefs = records_.prefs;
  int& pCurrentlySelectedRow = records_.pCurrentlySelectedRow;
  int& pCurrentlySelectedCourse = records_.pCurrentlySelectedCourse;

  QWidget* content_ = nullptr;
  std::vector<std::pair<QWidget*, int>> lockOf_;
  const QPixmap* courseHideIcon_ = nullptr;
  const QPixmap* roundHideIcon_ = nullptr;
  QSize laidOutSize_;
  SlidingPanel courseSummaryPanel_;
  SlidingPanel roundSummaryPanel_;
  MenuHandlers handlers_;
  bool closing_ = false;
  bool filtering_ = false;
  bool opening_ = false;  // views are rebuilt once, at the end of the open handler
  int selectionChanges_ = 0;
  bool closed_ = false;
  bool frameKeptOnScreen_ = false;
};

}  // namespace shell
