// Every text of the hole-by-hole page and the comparison graphs reads, from a
// few rounds to a hundred thousand: each count is written whole, the bar
// labels of a page or a graph are in one size, a histogram's counts in one
// orientation, and no label overlaps another text or lies across a bar's
// edge; and the rules of placing labels.
#include "statistics/text_fitting.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

#include "page_fixture.h"
#include "statistics/comparison_graphs.h"
#include "statistics/green_panel.h"
#include "statistics/hole_page.h"
#include "statistics/page_rounds.h"
#include "statistics/putts_panel.h"
#include "statistics/stableford_panel.h"
#include "statistics/strokes_panel.h"
#include "statistics/strokes_versus_par_panel.h"
#include "statistics/tee_shot_panel.h"

namespace {

using page_test::PageData;
using platform::DrawText;
using statistics::ComparisonGraph;

// A season of `rounds` rounds as golfers play them: mostly par to double
// bogey, now and then a blow-up hole, a nine-hole course every tenth round,
// and a few mistyped putts of 100.
PageData golfersRounds(int rounds) {
  PageData d;
  d.addCourse(QStringLiteral("Heath"), {4, 5, 3, 4, 4, 5, 3, 4, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4},
              {7, 1, 17, 11, 3, 13, 15, 5, 9, 8, 18, 2, 10, 4, 16, 12, 6, 14});
  d.addCourse(QStringLiteral("Short Nine"), {3, 4, 5, 4, 3, 4, 5, 4, 4}, {9, 1, 5, 3, 7, 2, 8, 4, 6}, true);
  unsigned seed = 2024;
  const auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 16) % n);
  };
  const int overPar[] = {-1, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 4};
  const int putts[] = {0, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 4};
  const char* const codes[] = {"F", "F", "F", "Fr", "Gr", "RL", "RR", "RO", "B", "W", "P", ""};
  const char* const greens[] = {"Y", "N", "N", ""};
  for (int r = 0; r < rounds; ++r) {
    const bool nine = r % 10 == 9;
    const int row = d.addRound(nine ? QStringLiteral("short nine") : QStringLiteral("Heath"));
    d.rounds.setCell(row, statistics::wl::Handicap, QString::number(next(30)));
    for (int h = 1; h <= (nine ? 9 : 18); ++h) {
      const int par = d.courses.cell(nine ? 1 : 0, records::course::par(h)).toInt();
      const int strokes = next(100) == 0 ? 8 + next(5) : par + overPar[next(13)];
      d.rounds.setCell(row, statistics::wl::strokes(h), QString::number(strokes));
      d.rounds.setCell(row, statistics::wl::putts(h), QString::number(next(500) == 0 ? 100 : putts[next(12)]));
      d.rounds.setCell(row, statistics::wl::gir(h), QString::fromLatin1(greens[next(4)]));
      d.rounds.setCell(row, statistics::wl::teeShot(h), QString::fromLatin1(codes[next(12)]));
    }
  }
  return d;
}

struct Band {
  int left, right;
};

// The page's panels by their titles.
Band bandOfTitle(const QString& title) {
  if (title == QLatin1String("Strokes Per Hole")) return {0, 178};
  if (title == QLatin1String("Strokes Versus Par") || title == QLatin1String("Stableford Points")) return {180, 350};
  if (title == QLatin1String("Tee Shot")) return {340, 528};
  if (title == QLatin1String("Green In Regulation")) return {530, 668};
  if (title == QLatin1String("Putts Per Hole")) return {670, 810};
  ADD_FAILURE() << "no panel titled " << title.toStdString();
  return {0, 0};
}

std::vector<DrawText> textsOf(const platform::DrawSteps& steps) {
  std::vector<DrawText> texts;
  for (const auto& s : steps)
    if (const auto* t = std::get_if<DrawText>(&s)) texts.push_back(*t);
  return texts;
}

// No two texts overlap, each lies within `bandOf` its text and within the
// picture, and none is drawn below the smallest size.
template <typename BandOf>
void expectReadable(const std::vector<DrawText>& texts, BandOf&& bandOf) {
  std::vector<QRectF> rects;
  for (const DrawText& t : texts) rects.push_back(platform::textRect(t));
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(texts[i].text.toStdString());
    EXPECT_GE(texts[i].style.pixelSize, statistics::kSmallestTextSize);
    EXPECT_LE(texts[i].style.pixelSize, statistics::kStatisticsTextSize);
    const Band band = bandOf(i);
    EXPECT_GE(rects[i].left(), band.left);
    EXPECT_LE(rects[i].right(), band.right);
    EXPECT_GE(rects[i].top(), 0);
    EXPECT_LE(rects[i].bottom(), statistics::kGraphPictureSize.height());
    for (size_t j = i + 1; j < texts.size(); ++j)
      EXPECT_FALSE(rects[i].intersects(rects[j])) << "overlaps " << texts[j].text.toStdString();
  }
}

bool crosses(const QRectF& a, const QRectF& b) {
  const QRectF common = a.intersected(b);
  return common.width() > 0 && common.height() > 0;
}

bool within(const QRectF& box, const QRectF& frame) {
  return box.left() >= frame.left() && box.right() <= frame.right() && box.top() >= frame.top() &&
         box.bottom() <= frame.bottom();
}

// The counts each panel shows, in the page's order of panels: per histogram
// from its first shown value up to its highest with holes (`always`: every
// value from the first).
template <size_t N>
std::vector<int> shown(const std::array<int, N>& counts, size_t first, bool always = false) {
  size_t end = always ? N : first;
  if (!always)
    for (size_t v = first; v < N; ++v)
      if (counts[v] > 0) end = v + 1;
  return std::vector<int>(counts.begin() + std::ptrdiff_t(first), counts.begin() + std::ptrdiff_t(end));
}
std::vector<std::vector<int>> pageCounts(const statistics::StatisticsInput& in) {
  using namespace statistics::page;
  const PageRounds rounds = pageRounds(in);
  const StrokesFigures strokes = strokesPanelFigures(in, rounds);
  const PuttsFigures putts = puttsPanelFigures(in, rounds);
  const GreenFigures green = greenPanelFigures(in, rounds);
  const TeeShotFigures teeShot = teeShotPanelFigures(in, rounds);
  std::vector<int> second;
  if (in.stablefordRounds) {
    second = shown(stablefordPanelFigures(in, rounds).histogram, 0, true);
  } else {
    const StrokesVersusParFigures versus = strokesVersusParPanelFigures(in, rounds);
    second = shown(versus.under, 1);
    std::reverse(second.begin(), second.end());
    std::vector<int> over = shown(versus.over, 1);
    second.push_back(versus.over[0]);
    second.insert(second.end(), over.begin(), over.end());
  }
  return {shown(strokes.histogram, 1), shown(putts.histogram, in.include0Putts ? 0 : 1),
          std::vector<int>(green.counts.begin(), green.counts.end()),
          std::vector<int>(teeShot.counts.begin(), teeShot.counts.end()), second};
}

// One panel of the page as drawn: its title, its bars with their colours,
// and after them the label under each bar and its count.
struct PagePanel {
  DrawText title;
  std::vector<platform::FillRect> bars;
  std::vector<DrawText> values;
  std::vector<DrawText> counts;
};
std::vector<PagePanel> pagePanels(const platform::DrawSteps& steps) {
  std::vector<PagePanel> panels;
  for (const auto& s : steps) {
    if (const auto* t = std::get_if<DrawText>(&s)) {
      if (t->style.bold) {
        panels.push_back({*t, {}, {}, {}});
      } else if (!panels.back().bars.empty()) {
        PagePanel& p = panels.back();
        (p.values.size() > p.counts.size() ? p.counts : p.values).push_back(*t);
      }
    } else if (const auto* r = std::get_if<platform::FillRect>(&s)) {
      panels.back().bars.push_back(*r);
    }
  }
  return panels;
}

// Every label of a panel whole and in place: the counts read as the panel
// counted, in one orientation, turned only when some count is wider than
// its slot; each count 2 pixels or less above its bar and below the title,
// else inside the top of its bar in white or black; no label across the
// edge of any bar of the page.
void expectPanelLabelsInPlace(const PagePanel& panel, const std::vector<int>& counts,
                              const std::vector<QRectF>& pageBars) {
  ASSERT_EQ(panel.bars.size(), counts.size());
  ASSERT_EQ(panel.values.size(), counts.size()) << "a value label left out";
  ASSERT_EQ(panel.counts.size(), counts.size()) << "a count left out";
  std::vector<QRectF> bars;
  for (const platform::FillRect& bar : panel.bars) bars.push_back(QRectF(bar.rect));
  const std::vector<statistics::LabelSlot> barSlots = statistics::barSlots(bars);
  const double titleFoot = platform::textRect(panel.title).bottom();
  const bool turned = panel.counts.front().turned;
  bool widerThanItsSlot = false;
  for (size_t i = 0; i < counts.size(); ++i) {
    const DrawText& count = panel.counts[i];
    SCOPED_TRACE(count.text.toStdString());
    EXPECT_EQ(count.text, QString::number(counts[i]));
    EXPECT_EQ(count.turned, turned) << "one orientation a histogram";
    EXPECT_FALSE(panel.values[i].turned);
    const QFontMetricsF metrics(platform::fontOf(count.style));
    widerThanItsSlot = widerThanItsSlot || metrics.horizontalAdvance(count.text) > barSlots[i].right - barSlots[i].left;
    const QRectF box = platform::textRect(count);
    if (box.bottom() <= bars[i].top()) {
      EXPECT_EQ(count.colour, QColor(100, 100, 100));
      EXPECT_LE(bars[i].top() - box.bottom(), 2) << "2 pixels above its bar";
      EXPECT_GE(box.top(), titleFoot) << "below the title";
      EXPECT_GE(box.left(), barSlots[i].left);
      EXPECT_LE(box.right(), barSlots[i].right);
    } else {
      EXPECT_TRUE(within(box, bars[i])) << "inside its bar";
      EXPECT_LE(box.top() - bars[i].top(), 3) << "at the top of its bar";
      EXPECT_LT(bars[i].top() - 2 - box.height(), titleFoot) << "inside although it fits above";
      EXPECT_EQ(count.colour, statistics::labelColourOn(panel.bars[i].colour));
    }
    for (const DrawText& label : {count, panel.values[i]}) {
      const QRectF labelBox = platform::textRect(label);
      for (const QRectF& bar : pageBars)
        if (crosses(labelBox, bar)) {
          EXPECT_TRUE(bar == bars[i] && within(labelBox, bar))
              << label.text.toStdString() << " across the bar " << bar.x() << "," << bar.y();
        }
    }
  }
  EXPECT_EQ(turned, widerThanItsSlot);
}

// Writes a picture of the steps when TEEBROOK_SCREENSHOT_DIR names a folder.
void keepPicture(const platform::DrawSteps& steps, const QString& name) {
  const QString screens = qEnvironmentVariable("TEEBROOK_SCREENSHOT_DIR");
  if (screens.isEmpty() || !QDir(screens).exists()) return;
  QImage image(statistics::kGraphPictureSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  platform::paintSteps(painter, steps);
  painter.end();
  image.save(screens + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// A graph's value labels, the texts that are numbers, and its hole labels.
struct GraphTexts {
  std::vector<DrawText> values;
  std::vector<DrawText> holes;
  std::vector<QRectF> bars;
};
GraphTexts graphTexts(const platform::DrawSteps& steps) {
  static const QRegularExpression number(QStringLiteral("^-?[\\d.]+$"));
  static const QRegularExpression hole(QStringLiteral("^\\d+(st|nd|rd|th)$"));
  GraphTexts g;
  for (const auto& s : steps) {
    if (const auto* t = std::get_if<DrawText>(&s)) {
      if (number.match(t->text).hasMatch()) g.values.push_back(*t);
      if (hole.match(t->text).hasMatch()) g.holes.push_back(*t);
    }
    if (const auto* p = std::get_if<platform::FillPolygon>(&s)) {
      const QRect r = p->points.boundingRect();
      g.bars.push_back(QRectF(r.topLeft(), QSizeF(r.width() - 1, r.height() - 1)));
    }
  }
  return g;
}

TEST(ReadableStatistics, CountsAreWholeInOneSizeAndClearOfBarsAndTextsFromThirtyToAHundredThousandRounds) {
  for (int rounds : {30, 300, 3000, 30000, 100000}) {
    const PageData d = golfersRounds(rounds);
    for (bool stableford : {false, true}) {
      SCOPED_TRACE(testing::Message() << rounds << " rounds" << (stableford ? ", Stableford" : ""));
      const statistics::StatisticsInput in = d.input(page_test::kTotal, stableford);
      const platform::DrawSteps pageSteps = statistics::holeByHolePageSteps(in);
      if (rounds == 300 || rounds == 3000)
        keepPicture(pageSteps, QStringLiteral("page_%1_rounds%2").arg(rounds).arg(stableford ? "_stableford" : ""));
      const std::vector<DrawText> page = textsOf(pageSteps);
      std::vector<Band> bands;
      Band current{0, 0};
      for (const DrawText& t : page) {
        if (t.style.bold) current = bandOfTitle(t.text);
        bands.push_back(current);
      }
      expectReadable(page, [&](size_t i) { return bands[i]; });

      const std::vector<PagePanel> panels = pagePanels(pageSteps);
      ASSERT_EQ(panels.size(), 5u);
      std::vector<QRectF> pageBars;
      for (const PagePanel& panel : panels)
        for (const platform::FillRect& bar : panel.bars) pageBars.push_back(QRectF(bar.rect));
      const std::vector<std::vector<int>> counts = pageCounts(in);
      const int size = panels.front().values.front().style.pixelSize;
      for (size_t p = 0; p < panels.size(); ++p) {
        SCOPED_TRACE(panels[p].title.text.toStdString());
        expectPanelLabelsInPlace(panels[p], counts[p], pageBars);
        for (const std::vector<DrawText>* labels : {&panels[p].values, &panels[p].counts})
          for (const DrawText& label : *labels)
            EXPECT_EQ(label.style.pixelSize, size) << "one size a page: " << label.text.toStdString();
      }
      // Besides the labels, the strokes, second and putts panels have a title
      // and five lines, green in regulation a title and four, the tee-shot
      // panel a title and eleven.
      EXPECT_EQ(page.size(), 3 * 6 + 5 + 12 + 2 * pageBars.size());

      std::vector<ComparisonGraph> graphs{ComparisonGraph::Strokes, ComparisonGraph::StrokesVersusPar,
                                          ComparisonGraph::TeeShot, ComparisonGraph::Green, ComparisonGraph::Putts};
      if (stableford) graphs.push_back(ComparisonGraph::Stableford);
      for (ComparisonGraph g : graphs) {
        SCOPED_TRACE(int(g));
        const platform::DrawSteps steps = statistics::comparisonGraphSteps(g, in);
        const std::vector<DrawText> texts = textsOf(steps);
        expectReadable(texts, [](size_t) { return Band{0, 810}; });
        const size_t legend = g == ComparisonGraph::TeeShot ? 10 : 3;
        const bool labelled = g != ComparisonGraph::TeeShot && g != ComparisonGraph::Green;
        const GraphTexts labels = graphTexts(steps);
        EXPECT_EQ(texts.size(), 1 + 18 + legend + labels.values.size());
        ASSERT_EQ(labels.holes.size(), 18u);
        if (!labelled) continue;
        EXPECT_EQ(labels.values.size(), labels.bars.size()) << "one label a bar";
        EXPECT_EQ(labels.values.size(), 3u * 18);
        const int graphSize = labels.values.front().style.pixelSize;
        for (const std::vector<DrawText>* set : {&labels.values, &labels.holes})
          for (const DrawText& label : *set) {
            SCOPED_TRACE(label.text.toStdString());
            EXPECT_EQ(label.style.pixelSize, graphSize) << "one size a graph";
            EXPECT_FALSE(label.turned);
            for (const QRectF& bar : labels.bars) EXPECT_FALSE(crosses(platform::textRect(label), bar));
          }
      }
    }
  }
}

// One histogram of a page: the bars and labels of the tee-shot panel's
// shape, 14 wide and 2 apart, 100 pixels for the largest count, each label
// where the panel's rules put it, under a title whose foot is at y 19.
struct PlacedSet {
  std::vector<QRectF> bars;
  statistics::PlacedHistogram labels;
};
PlacedSet countsOverBars(const std::vector<int>& counts, const QColor& colour = QColor(75, 40, 40)) {
  statistics::TextPlacer placer(QRect(0, 0, 810, 245));
  const int peak = *std::max_element(counts.begin(), counts.end());
  statistics::BarHistogram h;
  h.left = 340;
  h.right = 528;
  h.ceiling = 19;
  PlacedSet set;
  for (size_t i = 0; i < counts.size(); ++i) {
    const int x = 360 + 16 * int(i);
    const int top = 136 - 100 * counts[i] / peak;
    h.bars.push_back(QRectF(x, top, 14, 136 - top));
    h.colours.push_back(colour);
    placer.addShape(h.bars.back());
    const QString text = QString::number(counts[i]);
    h.values.push_back(DrawText{{x + 4, 151}, QStringLiteral("F"), statistics::statisticsTextStyle(), Qt::gray});
    h.counts.push_back(DrawText{
        {x + 8 - 4 * int(text.size()), top - 2}, text, statistics::statisticsTextStyle(), QColor(100, 100, 100)});
  }
  set.bars = h.bars;
  set.labels = placer.placeHistograms({h}).front();
  return set;
}

TEST(TextFitting, AHistogramsCountsAreWholeAndTurnedTogetherWhenOneIsWiderThanItsSlot) {
  enum Place { Above, Inside };
  struct Case {
    std::vector<int> counts;
    bool turned;
    std::vector<Place> places;
  };
  const Case cases[] = {
      {{7, 12, 3}, false, {Above, Above, Above}},
      // Turned at the page's size: the tallest reach the title and stand
      // inside their bars.
      {{674, 676, 660}, true, {Inside, Inside, Inside}},
      {{3157, 3000, 3242, 980}, true, {Inside, Inside, Inside, Above}},
      {{12372, 8, 1050}, true, {Inside, Above, Above}},
      {{523401, 2, 0}, true, {Inside, Above, Above}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counts.front());
    const PlacedSet set = countsOverBars(c.counts);
    ASSERT_EQ(set.labels.counts.size(), c.counts.size());
    for (size_t i = 0; i < c.counts.size(); ++i) {
      const DrawText& label = set.labels.counts[i];
      EXPECT_EQ(label.text, QString::number(c.counts[i]));
      EXPECT_EQ(label.style.pixelSize, statistics::kStatisticsTextSize);
      EXPECT_EQ(label.turned, c.turned);
      const QRectF box = platform::textRect(label);
      const QRectF& bar = set.bars[i];
      if (c.turned) {
        EXPECT_NEAR(box.center().x(), bar.center().x(), 0.5) << "centred on its bar";
      }
      if (c.places[i] == Above) {
        EXPECT_LE(box.bottom(), bar.top());
        EXPECT_GE(box.bottom(), bar.top() - 2);
        EXPECT_GE(box.top(), 19);
        EXPECT_GE(box.left(), bar.left());
        EXPECT_LE(box.right(), bar.right());
        EXPECT_EQ(label.colour, QColor(100, 100, 100));
      } else {
        EXPECT_GE(box.top(), bar.top() + 2);
        EXPECT_LE(box.top(), bar.top() + 3);
        EXPECT_GE(box.left(), bar.left());
        EXPECT_LE(box.right(), bar.right());
        EXPECT_LE(box.bottom(), bar.bottom());
        EXPECT_EQ(label.colour, QColor(Qt::white)) << "on a dark bar";
      }
    }
  }
  // Black on a light bar.
  EXPECT_EQ(countsOverBars({674, 676}, QColor(255, 220, 220)).labels.counts[0].colour, QColor(Qt::black));
}

TEST(TextFitting, LabelsAreWhiteOnDarkBarsAndBlackOnLightOnes) {
  for (const QColor& dark : {QColor(0, 100, 200), QColor(75, 40, 40), QColor(150, 50, 200), QColor(135, 100, 100)})
    EXPECT_EQ(statistics::labelColourOn(dark), QColor(Qt::white)) << dark.name().toStdString();
  for (const QColor& light :
       {QColor(100, 255, 100), QColor(50, 200, 50), QColor(255, 150, 0), QColor(100, 200, 255), QColor(255, 220, 220)})
    EXPECT_EQ(statistics::labelColourOn(light), QColor(Qt::black)) << light.name().toStdString();
}

// Every bar label of the page, in all five panels.
std::vector<DrawText> barLabels(const platform::DrawSteps& steps) {
  std::vector<DrawText> labels;
  for (const PagePanel& panel : pagePanels(steps)) {
    labels.insert(labels.end(), panel.values.begin(), panel.values.end());
    labels.insert(labels.end(), panel.counts.begin(), panel.counts.end());
  }
  return labels;
}

TEST(TextFitting, ThePagesBarLabelsTakeTheLargestSizeThatFitsTheNarrowestBars) {
  PageData d;
  d.addParFourCourse(QStringLiteral("Oak Hill"));
  for (int r = 0; r < 12; ++r) d.addRound(QStringLiteral("Oak Hill"), page_test::times(18, QString::number(3 + r % 6)));
  const std::vector<DrawText> roomy = barLabels(statistics::holeByHolePageSteps(d.input()));
  ASSERT_FALSE(roomy.empty());
  for (const DrawText& label : roomy) EXPECT_EQ(label.style.pixelSize, statistics::kStatisticsTextSize);

  // A hole of 15 strokes makes the strokes panel's bars 9 pixels wide: every
  // panel's labels take the one smaller size.
  d.addRound(QStringLiteral("Oak Hill"), {QStringLiteral("15")});
  const std::vector<DrawText> narrow = barLabels(statistics::holeByHolePageSteps(d.input()));
  ASSERT_GT(narrow.size(), roomy.size());
  const int size = narrow.front().style.pixelSize;
  EXPECT_LT(size, statistics::kStatisticsTextSize);
  EXPECT_GE(size, statistics::kSmallestTextSize);
  for (const DrawText& label : narrow) EXPECT_EQ(label.style.pixelSize, size) << label.text.toStdString();
}

TEST(TextFitting, SlotsTakeHalfTheGapBesideEachBarAndEndWhereAnOverlappingBarBegins) {
  using statistics::LabelSlot;
  const auto bar = [](double left, double right) { return QRectF(left, 50, right - left, 10); };
  EXPECT_EQ(statistics::barSlots({bar(360, 374), bar(376, 390), bar(392, 406)}),
            (std::vector<LabelSlot>{{359, 375}, {375, 391}, {391, 407}}));
  // The comparison graphs' groups: the second bar starts one inside the
  // first, the third touches the second, two pixels to the next group.
  EXPECT_EQ(statistics::barSlots({bar(1, 16), bar(15, 30), bar(30, 44), bar(46, 61)}),
            (std::vector<LabelSlot>{{0, 15}, {16, 30}, {30, 45}, {45, 62}}));
  EXPECT_EQ(statistics::barSlots({bar(180, 348)}), (std::vector<LabelSlot>{{180, 348}}));
}

TEST(TextFitting, AGraphLabelOverATallerNeighbourOrTextRisesAboveItAndOneWithNoRoomLeftIsLeftOut) {
  statistics::TextPlacer placer(QRect(0, 0, 810, 245));
  const QRectF bar(100, 100, 20, 36);
  placer.addShape(bar);
  const DrawText holes =
      placer.placeFixed(DrawText{{95, 70}, QStringLiteral("Holes"), statistics::statisticsTextStyle(), Qt::black}, 810);
  const statistics::LabelSlot slot{99, 121};
  const auto at = [](int x, int y, const char* text) {
    return DrawText{{x, y}, QString::fromLatin1(text), statistics::statisticsTextStyle(), Qt::gray};
  };
  // Given on the bar and on the text "Holes": raised clear of both.
  const std::vector<statistics::HistogramLabel> labels{{at(96, 120, "12"), slot}, {at(104, 80, "9"), slot}};
  EXPECT_EQ(placer.fittingSize(labels, 0, 810), statistics::kStatisticsTextSize);
  const auto placed = placer.placeHistogram(labels, 0, 810, statistics::kStatisticsTextSize);
  ASSERT_EQ(placed.size(), 2u);
  ASSERT_TRUE(placed[0] && placed[1]);
  EXPECT_EQ(placed[0]->baseline.x(), 100);  // moved into its slot
  EXPECT_LE(platform::textRect(*placed[0]).bottom(), bar.top());
  EXPECT_GT(platform::textRect(*placed[0]).bottom() + 1, bar.top());
  EXPECT_LE(platform::textRect(*placed[1]).bottom(), platform::textRect(holes).top());
  EXPECT_EQ(placed[1]->baseline.x(), 104);

  // Nowhere clear above: left out.
  statistics::TextPlacer full(QRect(0, 0, 810, 245));
  full.addShape(QRectF(0, 0, 810, 136));
  EXPECT_EQ(full.placeHistogram({{at(104, 134, "9"), slot}}, 0, 810, statistics::kStatisticsTextSize),
            (std::vector<std::optional<DrawText>>{std::nullopt}));
}

TEST(TextFitting, AGraphsLabelsShrinkTogetherToTheLargestSizeAtWhichEachFitsItsSlot) {
  statistics::TextPlacer placer(QRect(0, 0, 810, 245));
  const auto at = [](const char* text) {
    return DrawText{{30, 40}, QString::fromLatin1(text), statistics::statisticsTextStyle(), Qt::gray};
  };
  const statistics::LabelSlot narrow{30, 45};
  EXPECT_EQ(placer.fittingSize({{at("4"), narrow}, {at("12"), narrow}}, 0, 810), statistics::kStatisticsTextSize);
  const int smaller = placer.fittingSize({{at("4"), narrow}, {at("12.5"), narrow}}, 0, 810);
  EXPECT_LT(smaller, statistics::kStatisticsTextSize);
  EXPECT_GE(smaller, statistics::kSmallestTextSize);
  // Never below the smallest size, however narrow.
  EXPECT_EQ(placer.fittingSize({{at("123456"), narrow}}, 0, 810), statistics::kSmallestTextSize);
}

}  // namespace
