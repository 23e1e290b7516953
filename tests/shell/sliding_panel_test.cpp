/*
 * Checks a panel that slides shut and open while the list above it takes up or gives back the
 * freed height. Two tests call the step methods by hand, so the positions after a known number of
 * ticks are exact; the last one lets the real timers run in the event loop.
 */
#include "shell/sliding_panel.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <QWidget>

#include "store/preferences_file.h"

namespace {

// A list with an open panel of 85 pixels under it, sliding 5 a tick, on
// timers the test holds.
class SlidingPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list.setGeometry(0, 45, 224, 183);
    panel.setGeometry(0, 227, 224, preferences_file::kPanelOpenHeight);
    slide.attach({&panel, &list, {&contents}, 5, &hideTimer, &showTimer}, &context);
    // Showing the parent also shows its children, so the contents start out not hidden.
    parent.show();
  }

  // Declared before its child widgets, so it is destroyed after them and never tries to delete a
  // member.
  QWidget parent;
  QWidget list{&parent};
  QWidget panel{&parent};
  QWidget contents{&panel};
  QTimer hideTimer;
  QTimer showTimer;
  QObject context;
  shell::SlidingPanel slide;
};

TEST_F(SlidingPanelTest, HidingShutsThePanelIntoTheListsFootThenStops) {
  ASSERT_FALSE(contents.isHidden());
  slide.startHiding();
  EXPECT_TRUE(hideTimer.isActive());
  EXPECT_FALSE(showTimer.isActive());
  // 85 pixels at 5 a tick take 17 ticks; the panel's top moves from 227 to 312 as its height falls
  // to 0.
  for (int tick = 0; tick < 17; ++tick) slide.hideStep();
  EXPECT_EQ(panel.geometry(), QRect(0, 227 + 85, 224, 0));
  EXPECT_EQ(list.height(), 183 + 85);
  EXPECT_TRUE(contents.isHidden());
  EXPECT_TRUE(hideTimer.isActive());
  slide.hideStep();  // the tick after the slide
  EXPECT_FALSE(hideTimer.isActive());
  EXPECT_EQ(panel.height(), 0);
}

TEST_F(SlidingPanelTest, ShowingOpensThePanelAndShowsItsContentsOnTheTickAfter) {
  slide.collapse();
  EXPECT_EQ(panel.geometry(), QRect(0, 227 + 85, 224, 0));
  EXPECT_EQ(list.height(), 183 + 85);
  EXPECT_TRUE(contents.isHidden());

  slide.startShowing();
  EXPECT_TRUE(showTimer.isActive());
  EXPECT_FALSE(hideTimer.isActive());
  for (int tick = 0; tick < 17; ++tick) slide.showStep();
  EXPECT_EQ(panel.geometry(), QRect(0, 227, 224, 85));
  EXPECT_EQ(list.height(), 183);
  EXPECT_TRUE(contents.isHidden());
  // The 18th tick moves nothing: it shows the contents and stops the timer.
  slide.showStep();
  EXPECT_FALSE(contents.isHidden());
  EXPECT_FALSE(showTimer.isActive());
}

TEST_F(SlidingPanelTest, TheTimersTicksDriveTheSlideUntilStopped) {
  slide.startHiding();
  EXPECT_TRUE(QTest::qWaitFor([this] { return !hideTimer.isActive(); }, 5000));
  EXPECT_EQ(panel.height(), 0);
  slide.startShowing();
  slide.stop();
  EXPECT_FALSE(showTimer.isActive());
  EXPECT_FALSE(hideTimer.isActive());
}

}  // namespace
