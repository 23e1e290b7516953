/*
 * Checks that a window is moved, shrunk or grown so that it and its frame fit the available area,
 * with the minimum size winning over the fit.
 */
#include "platform/window_placement.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacement, TheWindowAndItsFrameAreKeptInsideTheAvailableArea) {
  // The limits follow from area and frame. The rightmost x is 1280 - 1 - 616 = 663 and the lowest
  // y is 900 - 5 - 363 = 532; the largest size is 1280 - 2 by 870 - 25, or 1278 by 845.
  const QRect available(0, 30, 1280, 870);  // below a panel at the top
  const QMargins frame(1, 20, 1, 5);
  const QSize minimum(616, 319);
  struct Case {
    const char* what;
    QRect window;
    QRect expected;
  } cases[] = {
      {"fits", {100, 100, 616, 363}, {100, 100, 616, 363}},
      {"touching the corner", {663, 532, 616, 363}, {663, 532, 616, 363}},
      {"frame past the bottom right", {700, 540, 616, 363}, {663, 532, 616, 363}},
      {"title bar under the panel", {100, 30, 616, 363}, {100, 50, 616, 363}},
      {"off the left", {-400, 100, 616, 363}, {1, 100, 616, 363}},
      {"a maximised window's size", {1, 50, 1280, 862}, {1, 50, 1278, 845}},
      {"a screen smaller than the window can be", {0, 0, 600, 300}, {1, 50, 616, 319}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(platform::fitWindowOnScreen(c.window, frame, available, minimum), c.expected);
  }
  // Too large for the screen even at its minimum: the title bar stays on it.
  const QRect tiny(0, 0, 500, 300);
  const QRect held = platform::fitWindowOnScreen({200, 200, 700, 400}, frame, tiny, minimum);
  EXPECT_EQ(held.topLeft(), QPoint(1, 20));
  EXPECT_EQ(held.size(), QSize(616, 319));
}

}  // namespace
