// Every text of the hole-by-hole page and the comparison graphs reads: none
// overlaps another or a bar and each stays within its panel, and the labels
// of each histogram are drawn alike, from a few rounds to a hundred
// thousand; and the rules of shortening and placing labels.
#include "statistics/text_fitting.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>

#include "page_fixture.h"
#include "statistics/comparison_graphs.h"
#include "statistics/hole_page.h"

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

// No two texts overlap, each lies within `bandOf` its text, and none is drawn
// below the smallest size.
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

// The bars and labels of one histogram as drawn.
struct Histogram {
  std::vector<QRectF> bars;
  std::vector<DrawText> labels;
};

bool crosses(const QRectF& a, const QRectF& b) {
  const QRectF common = a.intersected(b);
  return common.width() > 0 && common.height() > 0;
}

// Drawn alike: one size and one form, full or shortened, every number of
// the same kind; every label clear of every bar of the picture.
void expectDrawnAlike(const Histogram& h, const std::vector<QRectF>& allBars) {
  static const QRegularExpression full(QStringLiteral("\\d{4,}"));
  static const QRegularExpression shortened(QStringLiteral("\\d[kM]$"));
  ASSERT_FALSE(h.labels.empty());
  bool anyFull = false, anyShortened = false;
  for (const DrawText& label : h.labels) {
    SCOPED_TRACE(label.text.toStdString());
    EXPECT_EQ(label.style.pixelSize, h.labels.front().style.pixelSize)
        << "beside " << h.labels.front().text.toStdString();
    anyFull = anyFull || full.match(label.text).hasMatch();
    anyShortened = anyShortened || shortened.match(label.text).hasMatch();
    const QRectF box = platform::textRect(label);
    for (const QRectF& bar : allBars)
      EXPECT_FALSE(crosses(box, bar)) << "on the bar " << bar.x() << "," << bar.y() << " " << bar.width() << "x"
                                      << bar.height();
  }
  EXPECT_FALSE(anyFull && anyShortened) << "full and shortened numbers side by side";
}

// The page's histograms, one a panel: its bars, and its grey texts.
std::vector<Histogram> pageHistograms(const platform::DrawSteps& steps, std::vector<QRectF>& allBars) {
  std::vector<Histogram> panels;
  for (const auto& s : steps) {
    if (const auto* t = std::get_if<DrawText>(&s)) {
      if (t->style.bold) panels.emplace_back();
      if (t->colour == QColor(100, 100, 100)) panels.back().labels.push_back(*t);
    } else if (const auto* r = std::get_if<platform::FillRect>(&s)) {
      panels.back().bars.push_back(QRectF(r->rect));
      allBars.push_back(QRectF(r->rect));
    }
  }
  return panels;
}

// A graph's one histogram: its bars, and its value labels, the texts that
// are numbers.
Histogram graphHistogram(const platform::DrawSteps& steps) {
  static const QRegularExpression number(QStringLiteral("^-?[\\d.]+[kM]?$"));
  Histogram h;
  for (const auto& s : steps) {
    if (const auto* t = std::get_if<DrawText>(&s); t && number.match(t->text).hasMatch()) h.labels.push_back(*t);
    if (const auto* p = std::get_if<platform::FillPolygon>(&s)) {
      const QRect r = p->points.boundingRect();
      h.bars.push_back(QRectF(r.topLeft(), QSizeF(r.width() - 1, r.height() - 1)));
    }
  }
  return h;
}

TEST(ReadableStatistics, EachHistogramsLabelsAreDrawnAlikeClearOfBarsAndTextsFromThirtyToAHundredThousandRounds) {
  for (int rounds : {30, 300, 3000, 100000}) {
    const PageData d = golfersRounds(rounds);
    for (bool stableford : {false, true}) {
      SCOPED_TRACE(testing::Message() << rounds << " rounds" << (stableford ? ", Stableford" : ""));
      const statistics::StatisticsInput in = d.input(page_test::kTotal, stableford);
      const platform::DrawSteps pageSteps = statistics::holeByHolePageSteps(in);
      const std::vector<DrawText> page = textsOf(pageSteps);
      std::vector<Band> bands;
      Band current{0, 0};
      for (const DrawText& t : page) {
        if (t.style.bold) current = bandOfTitle(t.text);
        bands.push_back(current);
      }
      expectReadable(page, [&](size_t i) { return bands[i]; });
      std::vector<QRectF> pageBars;
      const std::vector<Histogram> panels = pageHistograms(pageSteps, pageBars);
      ASSERT_EQ(panels.size(), 5u);
      for (const Histogram& panel : panels) {
        SCOPED_TRACE(testing::Message() << "panel from x " << panel.bars.front().x());
        expectDrawnAlike(panel, pageBars);
        // No label left out: each bar keeps its value and its count.
        EXPECT_EQ(panel.labels.size(), 2 * panel.bars.size());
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
        const Histogram h = graphHistogram(steps);
        EXPECT_EQ(texts.size(), 1 + 18 + legend + h.labels.size());
        if (!labelled) continue;
        expectDrawnAlike(h, h.bars);
        EXPECT_EQ(h.labels.size(), h.bars.size()) << "one label a bar";
        EXPECT_EQ(h.labels.size(), 3u * 18);
      }
    }
  }
}

TEST(TextFitting, NumbersOfAThousandAndMoreAreShortenedAsPeopleWriteThem) {
  const struct {
    const char* text;
    int decimals;
    const char* shortened;
  } cases[] = {
      {"12372", 1, "12.4k"},   {"12372", 0, "12k"},
      {"999", 1, "999"},       {"1000", 1, "1k"},
      {"999950", 1, "1M"},     {"2500000", 1, "2.5M"},
      {"4.5", 1, "4.5"},       {"Total Score : 81234", 1, "Total Score : 81.2k"},
      {"-12372", 1, "-12.4k"}, {"+1500", 0, "+2k"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(statistics::shortenedNumbers(QString::fromLatin1(c.text), c.decimals), QString::fromLatin1(c.shortened))
        << c.text;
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

struct PlacedSet {
  std::vector<std::optional<DrawText>> labels;
  std::vector<QRectF> bars;
};

// Counts over bars 14 wide, 2 apart, 100 pixels for the largest, each at
// the panels' place: 2 above its bar, centred at 8 pixels a character.
PlacedSet countsOverBars(const std::vector<int>& counts) {
  statistics::TextPlacer placer(QRect(0, 0, 810, 245));
  const int peak = *std::max_element(counts.begin(), counts.end());
  PlacedSet set;
  for (size_t i = 0; i < counts.size(); ++i) {
    const int top = 136 - 100 * counts[i] / peak;
    set.bars.push_back(QRectF(360 + 16 * int(i), top, 14, 136 - top));
    placer.addShape(set.bars.back());
  }
  const std::vector<statistics::LabelSlot> columns = statistics::barSlots(set.bars);
  std::vector<statistics::HistogramLabel> labels;
  for (size_t i = 0; i < counts.size(); ++i) {
    const QString text = QString::number(counts[i]);
    const QPoint at(368 + 16 * int(i) - 4 * int(text.size()), int(set.bars[i].top()) - 2);
    labels.push_back({DrawText{at, text, statistics::statisticsTextStyle(), Qt::gray}, columns[i]});
  }
  set.labels = placer.placeHistogram(labels, 340, 528);
  return set;
}

TEST(TextFitting, AHistogramsLabelsTakeOneSizeAndOneFormEachInItsSlotAndClearOfItsBar) {
  struct Case {
    std::vector<int> counts;
    std::vector<const char*> texts;
    bool smaller;  // than the page's size
  };
  const Case cases[] = {
      {{7, 12, 3}, {"7", "12", "3"}, false},
      {{674, 676, 660}, {"674", "676", "660"}, true},
      {{3157, 3000, 3242, 980}, {"3k", "3k", "3k", "980"}, true},
      {{12372, 8, 1050}, {"12k", "8", "1k"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts.front());
    const PlacedSet set = countsOverBars(c.counts);
    ASSERT_EQ(set.labels.size(), c.counts.size());
    for (size_t i = 0; i < set.labels.size(); ++i) {
      ASSERT_TRUE(set.labels[i]) << i;
      const DrawText& label = *set.labels[i];
      EXPECT_EQ(label.text, QLatin1String(c.texts[i]));
      EXPECT_EQ(label.style.pixelSize, set.labels[0]->style.pixelSize);
      EXPECT_EQ(label.style.pixelSize < statistics::kStatisticsTextSize, c.smaller);
      const QRectF box = platform::textRect(label);
      EXPECT_GE(box.left(), 360 + 16 * int(i));
      EXPECT_LE(box.right(), 374 + 16 * int(i));
      // Just clear of its bar: on it one pixel lower.
      EXPECT_LE(box.bottom(), set.bars[i].top());
      EXPECT_GT(box.bottom() + 1, set.bars[i].top());
    }
  }
}

TEST(TextFitting, ALabelOverATallerNeighbourOrTextRisesAboveItAndOneWithNoRoomLeftIsLeftOut) {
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
  const auto placed = placer.placeHistogram({{at(96, 120, "12"), slot}, {at(104, 80, "9"), slot}}, 0, 810);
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
  EXPECT_EQ(full.placeHistogram({{at(104, 134, "9"), slot}}, 0, 810),
            (std::vector<std::optional<DrawText>>{std::nullopt}));
}

}  // namespace
