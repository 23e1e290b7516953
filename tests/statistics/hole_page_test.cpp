// The whole hole-by-hole page: its panels in order, painted inside their bands.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "page_fixture.h"
#include "statistics/green_panel.h"
#include "statistics/hole_page.h"
#include "statistics/putts_panel.h"
#include "statistics/stableford_panel.h"
#include "statistics/strokes_panel.h"
#include "statistics/strokes_versus_par_panel.h"
#include "statistics/tee_shot_panel.h"

using namespace statistics::page;
using namespace page_test;

namespace {

// Checks the hole-by-hole page in three ways: as lists of draw steps, as painted pixels and as
// measured extents. The first test joins the steps of the separate panels and compares them with
// the whole page, once for each round type. The second paints one strokes panel on a white picture
// and probes single pixels around a bar. The last measures what each panel draws, without painting
// it, and holds that against the columns the panel may use.
QImage paintPage(const platform::DrawSteps& steps) {
  QImage image(statistics::kGraphPictureSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  platform::paintSteps(painter, steps);
  return image;
}

// A title is recognised by its bold style alone, so a bold line elsewhere in a panel would appear
// in this list and upset the comparison.
QStringList titles(const platform::DrawSteps& steps) {
  QStringList list;
  for (const platform::DrawStep& step : steps)
    if (const auto* text = std::get_if<platform::DrawText>(&step); text && text->style.bold) list << text->text;
  return list;
}

// The horizontal extent of what a panel's steps draw, and their lowest pixel.
struct Extent {
  // The sides start inverted, far beyond any picture, so the first thing measured replaces both;
  // the bottom starts at the top edge, 0.
  int left = 1 << 20, right = -(1 << 20), bottom = 0;
};
// Texts are measured through font metrics and bars through their rectangles. A bar with a count of
// 0 has no height and paints nothing, so it is left out. Bars widen only the sides; the lowest
// pixel comes from the texts.
Extent extentOf(const platform::DrawSteps& steps) {
  Extent e;
  for (const platform::DrawStep& step : steps) {
    if (const auto* text = std::get_if<platform::DrawText>(&step)) {
      const QFontMetrics metrics(platform::fontOf(text->style));
      // Turned text gets the whole-pixel rectangle that encloses it. For upright text the metrics
      // give a box relative to the baseline's start, which has to be moved to the baseline to
      // become picture coordinates.
      const QRect ink = text->turned ? platform::textRect(*text).toAlignedRect()
                                     : metrics.boundingRect(text->text).translated(text->baseline);
      e.left = std::min(e.left, ink.left());
      // QRect's right() is the last column inside the rectangle, not the one after it, which is
      // why the band check below is a strict less-than.
      e.right = std::max(e.right, ink.right());
      e.bottom = std::max(e.bottom, text->baseline.y() + metrics.descent());
    } else if (const auto* bar = std::get_if<platform::FillRect>(&step); bar && !bar->rect.isEmpty()) {
      e.left = std::min(e.left, bar->rect.left());
      e.right = std::max(e.right, bar->rect.right());
    }
  }
  return e;
}

}  // namespace

TEST(HoleByHolePage, DrawsTheFivePanelsInOrderWithTheSecondByRoundType) {
  const PageData d = season();
  for (bool stableford : {false, true}) {
    const statistics::StatisticsInput in = d.input(kTotal, stableford);
    const platform::DrawSteps page = statistics::holeByHolePageSteps(in);
    // The panel that depends on the round type is drawn last although it stands second from the
    // left, so the order of steps is not the order across the page.
    platform::DrawSteps expected;
    for (const platform::DrawSteps& panel :
         {strokesPanelSteps(in), puttsPanelSteps(in), greenPanelSteps(in), teeShotPanelSteps(in),
          stableford ? stablefordPanelSteps(in) : strokesVersusParPanelSteps(in)})
      expected.insert(expected.end(), panel.begin(), panel.end());
    EXPECT_EQ(page, expected);
    // The lists above would also agree if a panel carried a wrong title, so the titles are
    // compared with literal texts too.
    EXPECT_EQ(titles(page), (QStringList{"Strokes Per Hole", "Putts Per Hole", "Green In Regulation", "Tee Shot",
                                         stableford ? "Stableford Points" : "Strokes Versus Par"}));
  }
}

TEST(HoleByHolePage, BarsArePaintedFromTheirTopDownToTheBaseLine) {
  PageData d;
  d.addParFourCourse(QStringLiteral("Oak"));
  d.addRound(QStringLiteral("Oak"), {"4"});
  // One round on one hole gives a peak of 1, so the bar has the full 100 pixels. With 170 / 4 = 42
  // pixels for each bar, the fourth begins at 3 x 42 = 126 and is 40 wide, leaving a gap of 2.
  const QImage image = paintPage(strokesPanelSteps(d.input(hole(1))));
  // The bar of 4 spans x 126-165 and y 36-135; the flat bars leave the base white.
  EXPECT_EQ(image.pixelColor(126, 36), QColor(50, 200, 50));
  EXPECT_EQ(image.pixelColor(165, 135), QColor(50, 200, 50));
  EXPECT_EQ(image.pixelColor(166, 100), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(126, 136), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(126, 35), QColor(Qt::white));
  // Column 20 lies where the bar of 1 would stand; its count is 0, so nothing is painted there.
  EXPECT_EQ(image.pixelColor(20, 135), QColor(Qt::white));
}

TEST(HoleByHolePage, EveryPanelStaysInsideItsBand) {
  // The widest figures: every hole in one result, shares of 100%.
  PageData wide;
  wide.addParFourCourse(QStringLiteral("Oak"));
  for (int r = 0; r < 12; ++r) {
    // The twelve rounds have 1 to 9 and then 1 to 3 strokes on each hole, and 0 to 9 and then 0
    // and 1 putts, which makes for many narrow bars. Tee shots and greens stay empty here; their
    // full shares are tried at the end with figures filled in by hand.
    const int row = wide.addRound(QStringLiteral("Oak"), times(18, QString::number(1 + r % 9)));
    wide.setHoles(row, statistics::wl::putts, times(18, QString::number(r % 10)));
    wide.rounds.setCell(row, statistics::wl::Handicap, QStringLiteral("36"));
  }
  // Left is the first column allowed and right the first one forbidden. Bands may overlap: versus
  // par may reach column 350 while the tee shot begins at 340.
  struct Band {
    const char* panel;
    int left, right;  // where the neighbouring panels' drawing begins
  };
  const auto check = [](const platform::DrawSteps& steps, const Band& band) {
    const Extent e = extentOf(steps);
    EXPECT_GE(e.left, band.left) << band.panel;
    EXPECT_LT(e.right, band.right) << band.panel;
    EXPECT_LE(e.bottom, statistics::kGraphPictureSize.height()) << band.panel;
  };
  for (const PageData& d : {season(), wide}) {
    for (HoleSet holes : {kTotal, kIn, hole(7)}) {
      // The panels are called directly, not through the page, so both versus par and Stableford
      // are measured on the same input whatever its round type.
      const statistics::StatisticsInput in = d.input(holes);
      check(strokesPanelSteps(in), {"strokes", 0, 180});
      check(strokesVersusParPanelSteps(in), {"versus par", 180, 351});
      check(stablefordPanelSteps(in), {"Stableford", 180, 351});
      check(teeShotPanelSteps(in), {"tee shot", 340, 531});
      check(greenPanelSteps(in), {"green", 530, 670});
      // Labels centred on a narrow first bar reach into the gap after the
      // green-in-regulation bars, which end at x 657.
      check(puttsPanelSteps(in), {"putts", 658, 811});
    }
  }
  // The shares at 100% in the tee-shot panel's two columns.
  for (int result : {4, 5}) {
    TeeShotFigures all;
    all.counts[size_t(result)] = 100;
    const PanelLayout layout = teeShotPanelLayout(all);
    // Results 0 to 4 are the lines of the second text block and 5 to 9 those of the third. Result
    // 4 is thus the last line of the left column, and result 5 the first line of the right one.
    const TextBlock& block = layout.texts[result < 5 ? 1 : 2];
    const QString line = block.lines[result % 5].trimmed();
    const int end = block.baseline.x() + QFontMetrics(platform::fontOf(pageTextStyle())).boundingRect(line).right();
    // The left column has to end before x 425, the right one before the end of the panel's band.
    EXPECT_LT(end, result < 5 ? 425 : 531) << line.toStdString();
  }
  GreenFigures missed;
  // All holes fall in the middle result, so one line shows the widest share while the others show
  // 0%.
  missed.counts = {0, 100, 0};
  check(panelSteps(greenPanelLayout(missed)), {"green", 530, 670});
}
