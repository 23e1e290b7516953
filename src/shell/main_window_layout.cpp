// The main window's splitter, layout pass and sliding summary panels.
#include <QLabel>
#include <QToolButton>
#include <cmath>

#include "shell/main_window.h"
#include "shell/main_window_controls.h"
#include "shell/pictures.h"

namespace shell {
int MainWindow::splitterLeft() const { return splitterGrip_->x(); }

void MainWindow::setSplitterLeft(int left) {
  splitterGrip_->move(left, splitterGrip_->y());
  paintWindow();
}

void MainWindow::splitterGripDragged(int windowX) {
  const int width = contentSize().width();
  const int s = std::clamp(windowX, 120, std::max(120, width - 275));
  splitterGrip_->move(s, splitterGrip_->y());
  paintWindow();
}

void MainWindow::windowResized() {
  if (scorecardList_->width() < 272) splitterGrip_->move(contentSize().width() - 275, splitterGrip_->y());
}

void MainWindow::paintWindow() {
  const int s = splitterLeft();
  const int w = contentSize().width();
  const int h = contentSize().height();
  const int listLeft = s + 3;
  scorecardList_->setGeometry(listLeft, scorecardList_->y(), std::max(0, w - listLeft), scorecardList_->height());
  roundSummaryPanel_->setGeometry(listLeft, roundSummaryPanel_->y(), scorecardList_->width(),
                                  roundSummaryPanel_->height());
  const int leftWidth = std::max(0, listLeft - 4);
  courseList_->setGeometry(0, courseList_->y(), leftWidth, courseList_->height());
  allRoundsList_->setGeometry(0, allRoundsList_->y(), leftWidth, allRoundsList_->height());
  courseSummaryPanel_->setGeometry(0, courseList_->height() + 44, leftWidth, courseSummaryPanel_->height());
  placeScorecardButtons(listLeft);
  splitterGrip_->move(s, int((h - 25) / 2.0));
  // The switch sits inside the summary box, which starts 5 pixels into its panel.
  summarySwitch_->move(courseSummaryPanel_->width() - 21 - courseSummaryBox_->x(), summarySwitch_->y());
}

void MainWindow::setHideIcon(QToolButton* button, const QPixmap*& slot, const QPixmap* picture) {
  slot = picture;
  button->setIcon(picture ? QIcon(*picture) : QIcon());
}

void MainWindow::courseSummaryHideButtonClicked() {
  if (courseHideIcon_ && courseHideIcon_ == app::arrowDown()) {
    setHideIcon(courseSummaryHideButton_, courseHideIcon_, app::arrowUp());
    courseSummarySlide_.startHiding();
  } else {
    setHideIcon(courseSummaryHideButton_, courseHideIcon_, app::arrowDown());
    courseSummarySlide_.startShowing();
  }
}

void MainWindow::roundSummaryHideButtonClicked() {
  if (roundHideIcon_ && roundHideIcon_ == app::arrowDown()) {
    setHideIcon(roundSummaryHideButton_, roundHideIcon_, app::arrowUp());
    roundSummarySlide_.startHiding();
  } else {
    setHideIcon(roundSummaryHideButton_, roundHideIcon_, app::arrowDown());
    roundSummarySlide_.startShowing();
  }
}

void MainWindow::hideCourseSummaryStep() { courseSummarySlide_.hideStep(); }
void MainWindow::showCourseSummaryStep() { courseSummarySlide_.showStep(); }
void MainWindow::hideRoundSummaryStep() { roundSummarySlide_.hideStep(); }

void MainWindow::attachSummaryPanels() {
  constexpr int kCourseStep = 5;
  constexpr int kRoundStep = 17;
  courseSummarySlide_.attach({courseSummaryPanel_,
                              courseList_,
                              {courseSummaryBox_, courseSummaryText_},
                              kCourseStep,
                              &hideCourseSummaryTimer_,
                              &showCourseSummaryTimer_},
                             this);
  roundSummarySlide_.attach({roundSummaryPanel_,
                             scorecardList_,
                             {roundSummaryBox_, roundSummaryText_},
                             kRoundStep,
                             &hideRoundSummaryTimer_,
                             &showRoundSummaryTimer_},
                            this);
}

}  // namespace shell
