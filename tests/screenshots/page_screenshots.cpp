// Pictures of the hole-by-hole statistics page for looking at, written into
// the folder TEEBROOK_SCREENSHOT_DIR names (tools/screenshots.sh sets it).
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include "statistics/hole_page.h"
#include "statistics/page_fixture.h"

namespace page_test {
namespace {

TEST(PageScreenshots, TotalInAndOneHoleForStrokePlayAndStableford) {
  const QString folder = qEnvironmentVariable("TEEBROOK_SCREENSHOT_DIR");
  ASSERT_FALSE(folder.isEmpty()) << "TEEBROOK_SCREENSHOT_DIR names no folder";
  QDir().mkpath(folder);
  const PageData d = season();
  const struct {
    HoleSet holes;
    const char* name;
  } shots[] = {{kTotal, "total"}, {kIn, "in"}, {hole(7), "hole-7"}};
  // Two ways of scoring times three hole sets give six pictures, with names such as
  // statistics-page-stroke-play-total.png.
  for (bool stableford : {false, true})
    for (const auto& shot : shots) {
      QImage page(statistics::kGraphPictureSize, QImage::Format_RGB32);
      // A QImage made from a size starts with uninitialised pixels, so the background has to be
      // filled before the steps are painted over it.
      page.fill(Qt::white);
      QPainter painter(&page);
      platform::paintSteps(painter, statistics::holeByHolePageSteps(d.input(shot.holes, stableford)));
      // Ends painting before the image is saved; left alone, the painter would stay active on the
      // page until the loop body ends.
      painter.end();
      const QString file = QDir(folder).filePath(
          QStringLiteral("statistics-page-%1-%2.png").arg(stableford ? "stableford" : "stroke-play", shot.name));
      EXPECT_TRUE(page.save(file)) << file.toStdString();
    }
}

}  // namespace
}  // namespace page_test
