// The main window's splitter, layout pass and sliding summary panels.
#include <QLabel>
#include <QToolButton>
#include <cmath>

#include "shell/main_window.h"
#include "shell/main_window_controls.h"
#include "shell/pictures.h"

namespace shell {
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
  placeScorecardButtons(listLeft);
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
    courseSummaryPanel_.startHiding();
  } else {
    setHideIcon(bCourseSummaryHideButton, courseHideIcon_, app::arrowdown());
    courseSummaryPanel_.startShowing();
  }
}

void mainwin::bRoundSummaryHideButton_Action() {
  if (roundHideIcon_ && roundHideIcon_ == app::arrowdown()) {
    setHideIcon(bRoundSummaryHideButton, roundHideIcon_, app::arrowup());
    roundSummaryPanel_.startHiding();
  } else {
    setHideIcon(bRoundSummaryHideButton, roundHideIcon_, app::arrowdown());
    roundSummaryPanel_.startShowing();
  }
}

void mainwin::HideSummaryRectangleTimer_Action() { courseSummaryPanel_.hideStep(); }
void mainwin::ShowSummaryRectangleTimer_Action() { courseSummaryPanel_.showStep(); }
void mainwin::HideRoundSummaryRectangleTimer_Action() { roundSummaryPanel_.hideStep(); }
void mainwin::ShowRoundSummaryRectangleTimer_Action() { roundSummaryPanel_.showStep(); }

void mainwin::attachSummaryPanels() {
  constexpr int kCourseStep = 5;
  constexpr int kRoundStep = 17;
  courseSummaryPanel_.attach({SummaryRectangle,
                              CourseListbox,
                              {eCourseSummaryBox, coursesummarytext},
                              kCourseStep,
                              &HideSummaryRectangleTimer,
                              &ShowSummaryRectangleTimer},
                             this);
  roundSummaryPanel_.attach({RoundSummaryRectangle,
                             AbbScorecardListbox,
                             {eRoundSummaryBox, roundsummarytext},
                             kRoundStep,
                             &HideRoundSummaryRectangleTimer,
                             &ShowRoundSummaryRectangleTimer},
                            this);
}

}  // namespace shell
