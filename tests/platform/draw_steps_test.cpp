/*
 * Checks the drawing steps from layout to pixels: texts are given the width left on their line,
 * then painted into an image or recorded as a picture. Positions are baseline points, and a width
 * of 0 means the text is drawn whole. The painted results are judged by where dark pixels lie, so
 * they allow for fonts that differ between machines.
 */
#include "platform/draw_steps.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "platform/printing.h"

namespace {

using platform::DrawText;

DrawText text(int x, int y, const char* value, int width = 0) {
  return DrawText{{x, y}, QString::fromLatin1(value), platform::TextStyle{QString(), 10, false}, Qt::black, width};
}

TEST(DrawSteps, TextsAreFittedUpToTheNextTextOnTheirLine) {
  platform::DrawSteps steps = {
      text(100, 20, "b"),    text(10, 20, "a"),     text(300, 20, "c"),   platform::FillRect{{0, 0, 5, 5}, Qt::red},
      text(10, 40, "alone"), text(400, 40, "last"), text(480, 60, "edge")};
  platform::fitTextsToTheirLines(steps, 500, 5);
  std::vector<int> widths;
  for (const platform::DrawStep& step : steps)
    if (const auto* t = std::get_if<DrawText>(&step)) widths.push_back(t->width);
  // Each width is the distance to the next text on the same line, or to the right edge at 500,
  // less the gap of 5: a gets 100 - 10 - 5 = 85 and c gets 500 - 300 - 5 = 195. The steps are not
  // in order from left to right, and the rectangle does not count.
  EXPECT_EQ(widths, (std::vector<int>{195, 85, 195, 385, 95, 15}));

  // No room at all still leaves a width, so the text is cut rather than whole.
  platform::DrawSteps crowded = {text(10, 5, "x"), text(12, 5, "y")};
  platform::fitTextsToTheirLines(crowded, 500, 5);
  // 12 - 10 - 5 is -3, which is raised to 1 because 0 would mean no limit.
  EXPECT_EQ(std::get<DrawText>(crowded[0]).width, 1);
}

// The rightmost column holding a dark pixel, in logical pixels; -1 when none.
int rightmostInk(const QImage& image) {
  // Pixels are counted in device columns and divided back: at a ratio of 3, column 299 is logical
  // column 99.
  const qreal r = image.devicePixelRatio();
  for (int x = image.width() - 1; x >= 0; --x)
    for (int y = 0; y < image.height(); ++y)
      if (qGray(image.pixel(x, y)) < 128) return int(x / r);
  return -1;
}

QImage painted(const platform::DrawSteps& steps, qreal pixelRatio = 3) {
  QImage image = platform::printoutPicture(QSize(400, 30), pixelRatio);
  QPainter painter(&image);
  platform::paintSteps(painter, steps);
  return image;
}

TEST(DrawSteps, ALongTextEndsInAnEllipsisWithinItsWidth) {
  const char* long_ = "A tournament name far longer than its column";
  const int whole = rightmostInk(painted({text(10, 20, long_)}));
  const int cut = rightmostInk(painted({text(10, 20, long_, 80)}));
  // The whole text must run well past the limit, or the cut below would prove nothing.
  EXPECT_GT(whole, 150);
  EXPECT_GT(cut, 40);
  EXPECT_LE(cut, 10 + 80);
}

TEST(DrawSteps, TheRecordedPictureIsThePageAndPlaysTheSameSteps) {
  const platform::DrawSteps steps = {text(10, 20, "Tee Shot")};
  const QPicture picture = platform::recordSteps(steps, QSize(400, 30));
  EXPECT_EQ(picture.boundingRect(), QRect(0, 0, 400, 30));

  QImage played(400, 30, QImage::Format_RGB32);
  played.fill(Qt::white);
  {
    // The painter's block ends before the image is read, so painting is finished by then.
    QPainter painter(&played);
    painter.drawPicture(0, 0, picture);
  }
  // The picture was played at one pixel per unit, so the direct painting is made at ratio 1 to
  // match, with one column of tolerance.
  EXPECT_NEAR(rightmostInk(played), rightmostInk(painted(steps, 1)), 1);
  EXPECT_GT(rightmostInk(played), 40);
}

// The box of the dark pixels of an image, in logical pixels.
QRect inkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 160) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(DrawSteps, ATurnedTextReadsUpwardsFromItsBaselineWithinItsBox) {
  DrawText turned = text(50, 80, "12566");
  turned.turned = true;
  const QRectF box = platform::textRect(turned);
  const QRectF level = platform::textRect(text(50, 80, "12566"));
  // A quarter turn swaps width and height; the text then starts at y 80 and runs up, centred on x
  // 50.
  EXPECT_EQ(box.size(), level.size().transposed());
  EXPECT_EQ(box.bottom(), 80);
  EXPECT_EQ(box.center().x(), 50);

  QImage image(120, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    platform::paintSteps(painter, {turned});
  }
  const QRect ink = inkBox(image);
  ASSERT_FALSE(ink.isEmpty());
  // Level digits would make a box wider than high, so this fails if the text was not turned.
  EXPECT_GT(ink.height(), 2 * ink.width());
  EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(QRectF(ink))) << ink.x() << "," << ink.y();

  // Turned texts are on no line: fitting the lines leaves them whole.
  platform::DrawSteps steps = {turned, text(10, 80, "level")};
  platform::fitTextsToTheirLines(steps, 500, 5);
  EXPECT_EQ(std::get<DrawText>(steps[0]).width, 0);
  // Had the turned text at x 50 counted as a neighbour, this would be 50 - 10 - 5 = 35; it is 500
  // - 10 - 5 = 485 instead.
  EXPECT_EQ(std::get<DrawText>(steps[1]).width, 485);
}

}  // namespace
