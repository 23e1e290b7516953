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
#include "shell/save_messages.h"
#include "store/data_files.h"
#include "store/example_data.h"
#include "store/opening_report.h"
#include "store/preference_settings.h"
#include "store/preferences_file.h"

namespace shell {
namespace {

// A window top below this becomes this.
constexpr int kLowestWindowTop = 42;

}  // namespace

// Runs the start-up in a fixed order: default values, preferences, courses, scorecards, then the
// lists, and last any report and the window's position. Each later stage works on what the earlier
// ones loaded.
void MainWindow::windowOpened() {
  // The readers and handlers below each ask for the views to be rebuilt;
  // they are rebuilt once, by the sort of the course list at the end.
  opening_ = true;
  selectedRow = 0;
  selectedCourse = -1;
  // The defaults go in before the file is read, so settings the file does not supply still have a
  // value.
  prefs.setOpenHandlerStartValues();
  // Sorts by the first column, ascending, until stored preferences choose another column through
  // applyViewState.
  visibleRounds_.setColumnSortDirection(0, platform::CellTable::Ascending);
  ui_.scorecardList->pressHeader(0);

  if (platform::preferencesFileExists(preferences_file::kPreferencesFile))
    openPreferencesV60();
  else if (services().openPreferencesv50)
    services().openPreferencesv50(*this);

  // Each file is read once: an unreadable current file is kept aside and its
  // automatic backup read in its place.
  const data_files::Opening coursesOpening = data_files::openCoursesAtStart(courses, records_.filesSeen);
  tellMessages(coursesOpening.messages);
  // The older reader is tried only when there is no current file. A file that exists but could not
  // be read does not lead here.
  if (coursesOpening.noFile() && services().openCoursesv50) services().openCoursesv50(*this);
  const data_files::Opening roundsOpening = data_files::openRoundsAtStart(scorecards, records_.filesSeen);
  tellMessages(roundsOpening.messages);
  if (roundsOpening.noFile() && services().openRoundsv50) services().openRoundsv50(*this);
  // Runs after both ways of loading scorecards, since it works through the whole scorecards table.
  updateTeeShotInformation();
  if (prefs.autoVersionCheck && services().checkVersion) services().checkVersion(*this, true);
  // Resets the choice, whatever the readers above left in it.
  selectedCourse = -1;

  allRounds_.removeAllRows();
  allRounds_.addRow(QStringLiteral("All Rounds"));
  // The focus handler is also called directly, so All Rounds is chosen even if the focus does not
  // arrive yet. Its request for a rebuild is dropped while opening_ is set.
  ui_.allRoundsList->setFocus(Qt::OtherFocusReason);
  allRoundsListFocusIn();

  // Example data needs both empty tables and the absence of both files. Someone who deleted all
  // records but still has the files therefore starts with empty lists.
  if (courses.rowCount() == 0 && scorecards.rowCount() == 0 &&
      !platform::preferencesFileExists(data_files::kScorecardsFile) &&
      !platform::preferencesFileExists(data_files::kCoursesFile))
    addDemoCourseAndScorecard();
  // Must be cleared before the sort, because filterRounds returns at once while it is set and the
  // lists would stay unbuilt.
  opening_ = false;
  sortCourseListAlphabetically();

  // Shown once the lists are filled, so the message appears over a finished window.
  if (const QString report = data_files::openingReport(coursesOpening, roundsOpening); !report.isEmpty()) {
    platform::beep();
    platform::showMessage(report);
  }
  keepOnScreen();
  Menu::instance().updateEnabling();
}

void MainWindow::openRoundsV60(const QString& name) {
  tellMessages(data_files::openRoundsV60(scorecards, name, records_.filesSeen).messages);
  // The chosen course is dropped, so the scorecards just read are shown without a course filter.
  selectedCourse = -1;
  filterRounds();
}

void MainWindow::addDemoCourseAndScorecard() {
  example_data::addExampleCourseAndScorecard(courses, scorecards, platform::shortDateText(QDate::currentDate()));
  // An empty list has no last row, so the index is held at 0 or more.
  selectedRow = std::max(0, ui_.scorecardList->table().lastIndex());
  filterRounds();
}

void MainWindow::updateTeeShotInformation() { rules::updateTeeShotInformation(scorecards); }

void MainWindow::keepOnScreen() {
  QRect window = geometry();
  // The screen under the window's centre is preferred, then the window's own, then the primary
  // one. Without a screen the window stays where it is.
  QScreen* screen = QGuiApplication::screenAt(window.center());
  if (!screen) screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  // The whole window, its frame and menu bar included, goes inside the
  // screen's available area, made smaller when it does not fit; its top is
  // never above 42.
  const QMargins frame = platform::frameMarginsOf(*this);
  QRect area = screen->availableGeometry();
  // The area includes the frame, so the limit is raised by the frame's height: with a frame of 30
  // on top the area starts no higher than 12, which puts the window itself at 42.
  area.setTop(std::max(area.top(), kLowestWindowTop - frame.top()));
  if (window.top() < kLowestWindowTop) window.moveTop(kLowestWindowTop);
  const QRect fitted = platform::fitWindowOnScreen(window, frame, area, minimumSizeHint());
  // Setting the geometry only when it differs avoids needless move and resize events.
  if (fitted != geometry()) setGeometry(fitted);
}

bool MainWindow::event(QEvent* event) {
  // The window system tells the frame once the window is up; then the
  // window is kept on the screen once more, frame included.
  if (!frameKeptOnScreen_ && isVisible() && !platform::frameMarginsOf(*this).isNull()) {
    // Set before the call, because moving the window can deliver further events to this method,
    // which would otherwise repeat the step.
    frameKeptOnScreen_ = true;
    keepOnScreen();
  }
  // The event is passed on in either case; this method only watches for the frame.
  return QMainWindow::event(event);
}

void MainWindow::openPreferencesV60() {
  readPreferences([](preferences_file::PreferenceSet& settings, preferences_file::ViewState& view) {
    tellMessages(preferences_file::openPreferencesV60(settings, view));
  });
}

// Gives the reader the current view to change and then applies the result. Values the reader
// leaves alone therefore keep their present state instead of becoming zero.
void MainWindow::readPreferences(
    const std::function<void(preferences_file::PreferenceSet&, preferences_file::ViewState&)>& reader) {
  preferences_file::ViewState view = currentViewState();
  reader(prefs, view);
  applyViewState(view);
}

// Collects the values applyViewState puts back; a value added to one needs its counterpart in the
// other. Position and size are those of the content, without the frame.
preferences_file::ViewState MainWindow::currentViewState() const {
  preferences_file::ViewState view;
  const QRect content = contentGeometry();
  view.left = content.left();
  view.top = content.top();
  view.width = content.width();
  view.height = content.height();
  view.summaryHeight = ui_.courseSummaryPanel->height();
  view.roundSummaryHeight = ui_.roundSummaryPanel->height();
  view.sliderLeft = splitterLeft();
  view.sortedColumn = visibleRounds_.sortedColumn();
  // Only the sorted column's direction is recorded, not that of the other columns.
  view.sortDirection = visibleRounds_.columnSortDirection(view.sortedColumn);
  view.columnCount = ui_.scorecardList->columnCount();
  view.columnWidths = ui_.scorecardList->columnWidths();
  return view;
}

void MainWindow::applyViewState(const preferences_file::ViewState& stored) {
  preferences_file::ViewState view = stored;
  // Window size: held within what the screen can show.
  QScreen* screen = QGuiApplication::screenAt(QPoint(view.left + 20, view.top + 20));
  if (!screen) screen = QGuiApplication::primaryScreen();
  // Without a screen, a nominal area stands in so that the limits below still work.
  const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 3000, 2000);
  // The inner clamp sets the upper limit. On a screen 1920 wide a stored 2500 becomes 1920; on one
  // 500 wide the limit is raised to 616, which keeps the bounds in order and makes 616 the width.
  const int width = std::clamp(view.width, 616, std::clamp(available.width(), 616, 3000));
  const int height = std::clamp(view.height, 300, std::clamp(available.height(), 300, 2000));
  // The position is brought onto the screen by the open handler's last step.
  setContentGeometry(QRect(view.left, view.top, width, height));
  ui_.content->resize(width, height);

  // A panel stored as closed is collapsed at once, without a slide. Its arrow must change too,
  // because the next click reads the panel's state from that picture.
  if (view.summaryHeight < preferences_file::kPanelOpenHeight) {
    courseSummarySlide_.collapse();
    setHideIcon(ui_.courseSummaryHideButton, courseHideIcon_, app::arrowUp());
  }
  if (view.roundSummaryHeight < preferences_file::kPanelOpenHeight) {
    roundSummarySlide_.collapse();
    setHideIcon(ui_.roundSummaryHideButton, roundHideIcon_, app::arrowUp());
  }
  // The splitter is held within its range so both columns stay usable.
  if (view.sliderLeft != 0) setSplitterLeft(std::clamp(view.sliderLeft, 120, contentSize().width() - 275));

  // Columns: the four fixed ones always show; positions beyond the list are dropped.
  const int columns = std::clamp(view.columnCount, 4, 11);
  // The count is held between 4 and 11 and set before the widths and the sorted column, which
  // refer to these columns.
  ui_.scorecardList->setColumnCount(columns);
  for (const preferences_file::ListColumn& listColumn : preferences_file::kListColumns) {
    // A reference into prefs, so the correction changes the setting itself. With 6 columns,
    // positions 4 and 5 are kept, while 3 or 6 becomes 0, which is no computed column's place.
    std::int32_t& position = prefs.*listColumn.position;
    if (position < 4 || position >= columns) position = 0;
  }
  ui_.scorecardList->setColumnWidths(view.columnWidths);

  int column = view.sortedColumn;
  // A sorted column that is no longer shown falls back to the first one.
  if (column < 0 || column > columns - 1) column = 0;
  visibleRounds_.setColumnSortDirection(
      column, view.sortDirection < 0 ? platform::CellTable::Descending : platform::CellTable::Ascending);
  // The direction is stored before the header is pressed, the same order as in windowOpened.
  ui_.scorecardList->pressHeader(column);
  // Lays the lists and panels out again for the restored size, splitter and panels.
  paintWindow();
}

// Writes preferences, scorecards and courses and adds up the results. A failure in one does not
// stop the next from being written.
store::SaveOutcome MainWindow::saveEverything() {
  // A call that arrives while a save is running writes nothing and says so through notRun, so the
  // caller can tell it from a completed save.
  if (saving_) {
    store::SaveOutcome notRun;
    notRun.notRun = true;
    return notRun;
  }
  saving_ = true;
  store::SaveOutcome outcome =
      preferences_file::savePreferences(prefs, currentViewState(), QString::fromLatin1(platform::kAppShortVersion));
  outcome += data_files::saveRounds(scorecards, records_.filesSeen);
  outcome += data_files::saveCourses(courses, records_.filesSeen);
  saving_ = false;
  return outcome;
}

// Saves, and quits when that succeeds, when the session is ending or when the user accepts the
// loss. Returns true only when the application is told to quit.
bool MainWindow::windowClosing() {
  // The question below can let further events in, so a second close request during it is turned
  // away.
  if (closing_) return false;
  closing_ = true;
  for (;;) {
    const store::SaveOutcome outcome = saveEverything();
    // One message for all the files that could not be written.
    tellSavesOutcome(outcome);
    // When the session is ending no question is asked, even if a save failed.
    if (outcome.saved() || sessionEnding_) break;
    const int answer = platform::interaction().ask(
        QStringLiteral("Teebrook could not save all of your data. If you quit now, the changes made since Teebrook "
                       "was started may be lost."),
        {QStringLiteral("Try Again"), QStringLiteral("Don't Quit"), QStringLiteral("Quit Anyway")}, 0, 1);
    // The end of the session takes no answer.
    if (sessionEnding_ || answer == 2) break;
    // Answers are the button indexes: 0 saves again, 2 has already left the loop, and anything
    // else keeps the window open. closing_ is cleared on that path so that a later close is not
    // turned away.
    if (answer == 0) continue;
    closing_ = false;
    return false;
  }
  // The slides are stopped first, so their timers do not go on moving widgets during the shutdown.
  courseSummarySlide_.stop();
  roundSummarySlide_.stop();
  closing_ = false;
  QCoreApplication::quit();
  return true;
}

void MainWindow::createBackupOfCourses() {
  // The callback saves the courses in memory, tells the user about a failure and reports whether
  // the save worked.
  createBackup(backups::Kind::Courses, [this] {
    const store::SaveOutcome outcome = data_files::saveCourses(courses, records_.filesSeen);
    tellSaveOutcome(outcome);
    return outcome.saved();
  });
}

void MainWindow::createBackupOfScorecards() {
  // Works as for courses, but saves only the scorecards table.
  createBackup(backups::Kind::Scorecards, [this] {
    const store::SaveOutcome outcome = data_files::saveRounds(scorecards, records_.filesSeen);
    tellSaveOutcome(outcome);
    return outcome.saved();
  });
}

void MainWindow::recoverFromScorecardBackup() {
  backups::RecoveryActions actions;
  actions.readBackup = [this](const QString& name) { openRoundsV60(name); };
  // readOlderFile stays unset when the service is missing, so the recovery can tell that older
  // files are not supported.
  if (services().recoverOlderScorecards)
    actions.readOlderFile = [this](const QString& path) { services().recoverOlderScorecards(*this, path); };
  recoverFromBackup(backups::Kind::Scorecards, actions, [this] { filterRounds(); });
}

void MainWindow::recoverFromCoursesBackup() {
  backups::RecoveryActions actions;
  // Only reads the table and shows messages. Unlike openRoundsV60 it rebuilds nothing; the
  // callback passed to recoverFromBackup does that.
  actions.readBackup = [this](const QString& name) {
    tellMessages(data_files::openCoursesV60(courses, name, records_.filesSeen).messages);
  };
  if (services().recoverOlderCourses)
    actions.readOlderFile = [this](const QString& path) { services().recoverOlderCourses(*this, path); };
  recoverFromBackup(backups::Kind::Courses, actions, [this] {
    // The chosen row was an index into the courses as they were before, so the choice moves to All
    // Rounds before the new table is sorted and the lists are rebuilt.
    focusAllRoundsList();
    sortCourseListAlphabetically();
  });
}

}  // namespace shell
