// The main window's splitter, layout pass and sliding summary panels.
#include <QLabel>
#include <QToolButton>
#include <cmath>

#include "shell/main_window.h"
#include "shell/main_window_controls.h"
#include "shell/pictures.h"

namespace shell {
// The grip's own x is the sole record of the splitter position; there is no separate field to keep
// in step.
int MainWindow::splitterLeft() const { return ui_.splitterGrip->x(); }

// Does no range check: callers pass a position already held within limits, as applyViewState does.
void MainWindow::setSplitterLeft(int left) {
  ui_.splitterGrip->move(left, ui_.splitterGrip->y());
  paintWindow();
}

void MainWindow::splitterGripDragged(int windowX) {
  const int width = contentSize().width();
  // In a window 900 wide the grip stays between 120 and 625, so a drag to 700 stops at 625. At a
  // width of 300 the upper limit would be 25; std::max raises it to 120, since std::clamp needs
  // its bounds in order.
  const int s = std::clamp(windowX, 120, std::max(120, width - 275));
  ui_.splitterGrip->move(s, ui_.splitterGrip->y());
  paintWindow();
}

void MainWindow::windowResized() {
  // 272 is the list width left by a grip at 275 from the right edge, because the list starts 3
  // pixels after the grip. This moves just the grip; paintWindow applies the new position.
  if (ui_.scorecardList->width() < 272) ui_.splitterGrip->move(contentSize().width() - 275, ui_.splitterGrip->y());
}

// Derives the horizontal layout from the grip position and the content size. It mostly keeps tops
// and heights, which the sliding panels change on their own.
void MainWindow::paintWindow() {
  const int s = splitterLeft();
  const int w = contentSize().width();
  const int h = contentSize().height();
  const int listLeft = s + 3;
  // The widths are held at zero or more, since a narrow window could make the subtraction
  // negative.
  ui_.scorecardList->setGeometry(listLeft, ui_.scorecardList->y(), std::max(0, w - listLeft),
                                 ui_.scorecardList->height());
  ui_.roundSummaryPanel->setGeometry(listLeft, ui_.roundSummaryPanel->y(), ui_.scorecardList->width(),
                                     ui_.roundSummaryPanel->height());
  const int leftWidth = std::max(0, listLeft - 4);
  ui_.courseList->setGeometry(0, ui_.courseList->y(), leftWidth, ui_.courseList->height());
  ui_.allRoundsList->setGeometry(0, ui_.allRoundsList->y(), leftWidth, ui_.allRoundsList->height());
  // The panel's top follows the course list's height, so it moves along when that list grows or
  // shrinks.
  ui_.courseSummaryPanel->setGeometry(0, ui_.courseList->height() + 44, leftWidth, ui_.courseSummaryPanel->height());
  placeScorecardButtons(listLeft);
  // Centres the grip vertically, allowing 25 pixels for it: a height of 600 gives 287.5, cut to
  // 287.
  ui_.splitterGrip->move(s, int((h - 25) / 2.0));
  // The switch sits inside the summary box, which starts 5 pixels into its panel.
  ui_.summarySwitch->move(ui_.courseSummaryPanel->width() - 21 - ui_.courseSummaryBox->x(), ui_.summarySwitch->y());
}

// The slot remembers which picture the button shows, as a QIcon cannot be compared with the
// original. The click handlers read it back to learn the panel's state.
void MainWindow::setHideIcon(QToolButton* button, const QPixmap*& slot, const QPixmap* picture) {
  slot = picture;
  button->setIcon(picture ? QIcon(*picture) : QIcon());
}

void MainWindow::courseSummaryHideButtonClicked() {
  // The down arrow stands for an open panel, so a click hides it; with another picture or none the
  // click shows it. The picture changes as the slide starts, so a second click during the slide
  // reverses it.
  if (courseHideIcon_ && courseHideIcon_ == app::arrowDown()) {
    setHideIcon(ui_.courseSummaryHideButton, courseHideIcon_, app::arrowUp());
    courseSummarySlide_.startHiding();
  } else {
    setHideIcon(ui_.courseSummaryHideButton, courseHideIcon_, app::arrowDown());
    courseSummarySlide_.startShowing();
  }
}

void MainWindow::roundSummaryHideButtonClicked() {
  if (roundHideIcon_ && roundHideIcon_ == app::arrowDown()) {
    setHideIcon(ui_.roundSummaryHideButton, roundHideIcon_, app::arrowUp());
    roundSummarySlide_.startHiding();
  } else {
    setHideIcon(ui_.roundSummaryHideButton, roundHideIcon_, app::arrowDown());
    roundSummarySlide_.startShowing();
  }
}

void MainWindow::attachSummaryPanels() {
  constexpr int kCourseStep = 5;
  constexpr int kRoundStep = 17;
  // Each slide is given pointers to its panel, the list beside it, the panel's contents and
  // separate timers for hiding and showing.
  courseSummarySlide_.attach({ui_.courseSummaryPanel,
                              ui_.courseList,
                              {ui_.courseSummaryBox, ui_.courseSummaryText},
                              kCourseStep,
                              &hideCourseSummaryTimer_,
                              &showCourseSummaryTimer_},
                             this);
  roundSummarySlide_.attach({ui_.roundSummaryPanel,
                             ui_.scorecardList,
                             {ui_.roundSummaryBox, ui_.roundSummaryText},
                             kRoundStep,
                             &hideRoundSummaryTimer_,
                             &showRoundSummaryTimer_},
                            this);
}

}  // namespace shell
