// The main window's start-up and close: reading and writing every data file.
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>

#include "platform/build_config.h"
#include "platform/dates.h"
#include "platform/interaction.h"
#include "platform/preferences_folder.h"
#include "platform/window_placement.h"
#include "rules/tee_shot_codes.h"
#include "shell/backup_commands.h"
#include "shell/main_window.h"
#include "shell/main_window_controls.h"
#include "shell/pictures.h"
#include "store/data_files.h"
#include "store/example_data.h"
#include "store/opening_report.h"
#include "store/preference_settings.h"
#include "store/preferences_file.h"
#include "store/xml_preferences.h"

namespace shell {
namespace {

// A window top below this becomes this.
constexpr int kLowestWindowTop = 42;

}  // namespace

void mainwin::Event_Open() {
  // The readers and handlers below each ask for the views to be rebuilt;
  // they are rebuilt once, by the sort of the course list at the end.
  opening_ = true;
  pCurrentlySelectedRow = 0;
  pCurrentlySelectedCourse = -1;
  prefs.setOpenHandlerStartValues();
  visibleRounds.setColumnSortDirection(0, platform::CellTable::Ascending);
  AbbScorecardListbox->pressHeader(0);

  if (platform::preferencesFileExists(prefsfile::kPreferencesFile))
    OpenPreferencesv60();
  else if (services().openPreferencesv50)
    services().openPreferencesv50(*this);

  // Each file is read once: an unreadable current file is kept aside and its
  // automatic backup read in its place.
  const datafiles::Opening coursesOpening = datafiles::openCoursesAtStart(courses);
  if (coursesOpening.noFile && services().openCoursesv50) services().openCoursesv50(*this);
  const datafiles::Opening roundsOpening = datafiles::openRoundsAtStart(scorecards);
  if (roundsOpening.noFile && services().openRoundsv50) services().openRoundsv50(*this);
  mUpdateTeeShotInformation();
  // The preferences are applied; the store's copy of them would only hold
  // memory for the rest of the run.
  XMLPreferences::ResetStore();
  if (prefs.pAutoVersionCheck && services().checkVersion) services().checkVersion(*this, true);
  pCurrentlySelectedCourse = -1;

  allRounds.removeAllRows();
  allRounds.addRow(QStringLiteral("All Rounds"));
  AllRoundListbox->setFocus(Qt::OtherFocusReason);
  AllRoundListbox_GotFocus();

  if (courses.rowCount() == 0 && scorecards.rowCount() == 0 &&
      !platform::preferencesFileExists(datafiles::kScorecardsFile) &&
      !platform::preferencesFileExists(datafiles::kCoursesFile))
    mAddDemoCourseandScorecard();
  opening_ = false;
  mSortCourseListAlphabetically();

  if (const QString report = datafiles::openingReport(coursesOpening, roundsOpening); !report.isEmpty()) {
    platform::beep();
    platform::showMessage(report);
  }
  keepOnScreen();
  Menu::instance().updateEnabling();
}

void mainwin::OpenRoundsv60(const QString& name) {
  datafiles::OpenRoundsv60(scorecards, name);
  pCurrentlySelectedCourse = -1;
  mFilterRounds();
}

void mainwin::mAddDemoCourseandScorecard() {
  exampledata::addExampleCourseAndScorecard(courses, scorecards, platform::shortDateText(QDate::currentDate()));
  pCurrentlySelectedRow = std::max(0, AbbScorecardListbox->table().lastIndex());
  mFilterRounds();
}

void mainwin::mUpdateTeeShotInformation() { rules::mUpdateTeeShotInformation(scorecards); }

void mainwin::keepOnScreen() {
  QRect window = geometry();
  QScreen* screen = QGuiApplication::screenAt(window.center());
  if (!screen) screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  // The whole window, its frame and menu bar included, goes inside the
  // screen's available area, made smaller when it does not fit; its top is
  // never above 42.
  const QMargins frame = platform::frameMarginsOf(*this);
  QRect area = screen->availableGeometry();
  area.setTop(std::max(area.top(), kLowestWindowTop - frame.top()));
  if (window.top() < kLowestWindowTop) window.moveTop(kLowestWindowTop);
  const QRect fitted = platform::fitWindowOnScreen(window, frame, area, minimumSizeHint());
  if (fitted != geometry()) setGeometry(fitted);
}

bool mainwin::event(QEvent* event) {
  // The window system tells the frame once the window is up; then the
  // window is kept on the screen once more, frame included.
  if (!frameKeptOnScreen_ && isVisible() && !platform::frameMarginsOf(*this).isNull()) {
    frameKeptOnScreen_ = true;
    keepOnScreen();
  }
  return QMainWindow::event(event);
}

void mainwin::OpenPreferencesv60() { readPreferences(prefsfile::OpenPreferencesv60); }

void mainwin::readPreferences(const std::function<void(prefsfile::PreferenceSet&, prefsfile::ViewState&)>& reader) {
  prefsfile::ViewState view = currentViewState();
  reader(prefs, view);
  applyViewState(view);
}

prefsfile::ViewState mainwin::currentViewState() const {
  prefsfile::ViewState view;
  const QRect content = contentGeometry();
  view.left = content.left();
  view.top = content.top();
  view.width = content.width();
  view.height = content.height();
  view.summaryHeight = SummaryRectangle->height();
  view.roundSummaryHeight = RoundSummaryRectangle->height();
  view.sliderLeft = splitterLeft();
  view.sortedColumn = visibleRounds.sortedColumn();
  view.sortDirection = visibleRounds.columnSortDirection(view.sortedColumn);
  view.columnCount = AbbScorecardListbox->columnCount();
  view.columnWidths = AbbScorecardListbox->columnWidths();
  return view;
}

void mainwin::applyViewState(const prefsfile::ViewState& stored) {
  prefsfile::ViewState view = stored;
  // Window size: held within what the screen can show.
  QScreen* screen = QGuiApplication::screenAt(QPoint(view.left + 20, view.top + 20));
  if (!screen) screen = QGuiApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 3000, 2000);
  const int width = std::clamp(view.width, 616, std::clamp(available.width(), 616, 3000));
  const int height = std::clamp(view.height, 300, std::clamp(available.height(), 300, 2000));
  // The position is brought onto the screen by the open handler's last step.
  setContentGeometry(QRect(view.left, view.top, width, height));
  content_->resize(width, height);

  if (view.summaryHeight < prefsfile::kPanelOpenHeight) {
    courseSummaryPanel_.collapse();
    setHideIcon(bCourseSummaryHideButton, courseHideIcon_, app::arrowup());
  }
  if (view.roundSummaryHeight < prefsfile::kPanelOpenHeight) {
    roundSummaryPanel_.collapse();
    setHideIcon(bRoundSummaryHideButton, roundHideIcon_, app::arrowup());
  }
  // The splitter is held within its range so both columns stay usable.
  if (view.sliderLeft != 0) setSplitterLeft(std::clamp(view.sliderLeft, 120, contentSize().width() - 275));

  // Columns: the four fixed ones always show; positions beyond the list are dropped.
  const int columns = std::clamp(view.columnCount, 4, 11);
  AbbScorecardListbox->setColumnCount(columns);
  for (const prefsfile::ListColumn& listColumn : prefsfile::kListColumns) {
    std::int32_t& position = prefs.*listColumn.position;
    if (position < 4 || position >= columns) position = 0;
  }
  AbbScorecardListbox->setColumnWidths(view.columnWidths);

  int column = view.sortedColumn;
  if (column < 0 || column > columns - 1) column = 0;
  visibleRounds.setColumnSortDirection(
      column, view.sortDirection < 0 ? platform::CellTable::Descending : platform::CellTable::Ascending);
  AbbScorecardListbox->pressHeader(column);
  Event_Paint();
}

bool mainwin::saveEverything() {
  const bool preferencesSaved =
      prefsfile::SavePreferences(prefs, currentViewState(), QString::fromLatin1(platform::kAppShortVersion));
  const bool roundsSaved = datafiles::SaveRounds(scorecards);
  const bool coursesSaved = datafiles::SaveCourses(courses);
  return preferencesSaved && roundsSaved && coursesSaved;
}

bool mainwin::Event_Close() {
  if (closing_) return false;
  closing_ = true;
  for (;;) {
    {
      // One message for all the files that could not be written.
      XMLPreferences::HeldSaveFailures failures;
      if (saveEverything()) break;
      if (!failures.files().isEmpty()) platform::showMessage(XMLPreferences::saveFailuresText(failures.files()));
    }
    const int answer = platform::interaction().ask(
        QStringLiteral("Teebrook could not save all of your data. If you quit now, the changes made since Teebrook "
                       "was started may be lost."),
        {QStringLiteral("Try Again"), QStringLiteral("Don't Quit"), QStringLiteral("Quit Anyway")}, 0, 1);
    if (answer == 0) continue;
    if (answer == 2) break;
    closing_ = false;
    return false;
  }
  courseSummaryPanel_.stop();
  roundSummaryPanel_.stop();
  closing_ = false;
  QCoreApplication::quit();
  return true;
}

void mainwin::mCreateBackupOfCourses() {
  createBackup(backups::Kind::Courses, [this] { return datafiles::SaveCourses(courses); });
}

void mainwin::mCreateBackupOfScorecards() {
  createBackup(backups::Kind::Scorecards, [this] { return datafiles::SaveRounds(scorecards); });
}

void mainwin::mRecoverFromScorecardBackup() {
  backups::RecoveryActions actions;
  actions.readBackup = [this](const QString& name) { OpenRoundsv60(name); };
  if (services().recoverOlderScorecards)
    actions.readOlderFile = [this](const QString& path) { services().recoverOlderScorecards(*this, path); };
  recoverFromBackup(backups::Kind::Scorecards, actions, [this] { mFilterRounds(); });
}

void mainwin::mRecoverFromCoursesBackup() {
  backups::RecoveryActions actions;
  actions.readBackup = [this](const QString& name) { datafiles::OpenCoursesv60(courses, name); };
  if (services().recoverOlderCourses)
    actions.readOlderFile = [this](const QString& path) { services().recoverOlderCourses(*this, path); };
  recoverFromBackup(backups::Kind::Courses, actions, [this] {
    focusAllRoundsList();
    mSortCourseListAlphabetically();
  });
}

}  // namespace shell
