// The main window's splitter, layout pass and sliding summary panels.
#include <QLabel>
#include <QToolButton>
#include <cmath>

#include "shell/main_window.h"
#include "shell/main_window_controls.h"
#include "shell/pictures.h"

namespace shell {
namespace {
constexpr int kCourseStep = 5;
constexpr int kRoundStep = 17;
constexpr int kOpen = prefsfile::kPanelOpenHeight;
}  // namespace

int mainwin::splitterLeft() const { return sliderectangle1->x(); }

void mainwin::setSplitterLeft(int left) {
  sliderectangle1->move(left, sliderectangle1->y());
  Event_Paint();
}

void mainwin::sliderectangle1_MouseDrag(int windowX) {
  const int width = contentSize().width();
  const int s = std::clamp(windowX, 120, std::max(120, width - 275));
  sliderectangle1->move(s, sliderectangle1->y());
  Event_Paint();
}

void mainwin::Event_Resized() {
  if (AbbScorecardListbox->width() < 272) sliderectangle1->move(contentSize().width() - 275, sliderectangle1->y());
}

void mainwin::Event_Paint() {
  const int s = splitterLeft();
  const int w = contentSize().width();
  const int h = contentSize().height();
  const int listLeft = s + 3;
  AbbScorecardListbox->setGeometry(listLeft, AbbScorecardListbox->y(), std::max(0, w - listLeft),
                                   AbbScorecardListbox->height());
  RoundSummaryRectangle->setGeometry(listLeft, RoundSummaryRectangle->y(), AbbScorecardListbox->width(),
                                     RoundSummaryRectangle->height());
  const int leftWidth = std::max(0, listLeft - 4);
  CourseListbox->setGeometry(0, CourseListbox->y(), leftWidth, CourseListbox->height());
  AllRoundListbox->setGeometry(0, AllRoundListbox->y(), leftWidth, AllRoundListbox->height());
  SummaryRectangle->setGeometry(0, CourseListbox->height() + 44, leftWidth, SummaryRectangle->height());
  newbut->move(leftWidth + 4, newbut->y());
  bEditScorecard->move(leftWidth + 34, bEditScorecard->y());
  bDeleteScorecard->move(leftWidth + 64, bDeleteScorecard->y());
  bPrintScorecard->move(leftWidth + 94, bPrintScorecard->y());
  bRoundSummaryHideButton->move(leftWidth + 124, bRoundSummaryHideButton->y());
  sliderectangle1->move(s, int((h - 25) / 2.0));
  // The switch sits inside the summary box, which starts 5 pixels into its panel.
  cSummaryChange->move(SummaryRectangle->width() - 21 - eCourseSummaryBox->x(), cSummaryChange->y());
}

void mainwin::setHideIcon(QToolButton* button, const QPixmap*& slot, const QPixmap* picture) {
  slot = picture;
  button->setIcon(picture ? QIcon(*picture) : QIcon());
}

void mainwin::bCourseSummaryHideButton_Action() {
  if (courseHideIcon_ && courseHideIcon_ == app::arrowdown()) {
    setHideIcon(bCourseSummaryHideButton, courseHideIcon_, app::arrowup());
    HideSummaryRectangleTimer.start();
    ShowSummaryRectangleTimer.stop();
  } else {
    setHideIcon(bCourseSummaryHideButton, courseHideIcon_, app::arrowdown());
    ShowSummaryRectangleTimer.start();
    HideSummaryRectangleTimer.stop();
  }
}

void mainwin::bRoundSummaryHideButton_Action() {
  if (roundHideIcon_ && roundHideIcon_ == app::arrowdown()) {
    setHideIcon(bRoundSummaryHideButton, roundHideIcon_, app::arrowup());
    HideRoundSummaryRectangleTimer.start();
    ShowRoundSummaryRectangleTimer.stop();
  } else {
    setHideIcon(bRoundSummaryHideButton, roundHideIcon_, app::arrowdown());
    ShowRoundSummaryRectangleTimer.start();
    HideRoundSummaryRectangleTimer.stop();
  }
}

void mainwin::HideSummaryRectangleTimer_Action() {
  QRect panel = SummaryRectangle->geometry();
  if (panel.height() > 0) {
    SummaryRectangle->setGeometry(panel.x(), panel.y() + kCourseStep, panel.width(), panel.height() - kCourseStep);
    CourseListbox->resize(CourseListbox->width(), CourseListbox->height() + kCourseStep);
    eCourseSummaryBox->hide();
    coursesummarytext->hide();
  } else {
    HideSummaryRectangleTimer.stop();
  }
}

void mainwin::ShowSummaryRectangleTimer_Action() {
  QRect panel = SummaryRectangle->geometry();
  if (panel.height() < kOpen) {
    SummaryRectangle->setGeometry(panel.x(), panel.y() - kCourseStep, panel.width(), panel.height() + kCourseStep);
    CourseListbox->resize(CourseListbox->width(), CourseListbox->height() - kCourseStep);
  } else {
    ShowSummaryRectangleTimer.stop();
    eCourseSummaryBox->show();
    coursesummarytext->show();
  }
}

void mainwin::HideRoundSummaryRectangleTimer_Action() {
  QRect panel = RoundSummaryRectangle->geometry();
  if (panel.height() > 0) {
    RoundSummaryRectangle->setGeometry(panel.x(), panel.y() + kRoundStep, panel.width(), panel.height() - kRoundStep);
    AbbScorecardListbox->resize(AbbScorecardListbox->width(), AbbScorecardListbox->height() + kRoundStep);
    eRoundSummaryBox->hide();
    roundsummarytext->hide();
  } else {
    HideRoundSummaryRectangleTimer.stop();
  }
}

void mainwin::ShowRoundSummaryRectangleTimer_Action() {
  QRect panel = RoundSummaryRectangle->geometry();
  if (panel.height() < kOpen) {
    RoundSummaryRectangle->setGeometry(panel.x(), panel.y() - kRoundStep, panel.width(), panel.height() + kRoundStep);
    AbbScorecardListbox->resize(AbbScorecardListbox->width(), AbbScorecardListbox->height() - kRoundStep);
  } else {
    ShowRoundSummaryRectangleTimer.stop();
    eRoundSummaryBox->show();
    roundsummarytext->show();
  }
}

}  // namespace shell
