// Every text of the hole-by-hole page and the comparison graphs reads: none
// overlaps another and each stays within its panel, from a few rounds to a
// hundred thousand; and the rules of shortening and placing a label.
#include "statistics/text_fitting.h"

#include <gtest/gtest.h>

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

TEST(ReadableStatistics, NoTextOverlapsOrLeavesItsPanelFromThirtyToAHundredThousandRounds) {
  for (int rounds : {30, 3000, 100000}) {
    const PageData d = golfersRounds(rounds);
    for (bool stableford : {false, true}) {
      SCOPED_TRACE(testing::Message() << rounds << " rounds" << (stableford ? ", Stableford" : ""));
      const statistics::StatisticsInput in = d.input(page_test::kTotal, stableford);
      const std::vector<DrawText> page = textsOf(statistics::holeByHolePageSteps(in));
      std::vector<Band> bands;
      Band current{0, 0};
      for (const DrawText& t : page) {
        if (t.style.bold) current = bandOfTitle(t.text);
        bands.push_back(current);
      }
      expectReadable(page, [&](size_t i) { return bands[i]; });
      // Every bar keeps both its labels: besides them, the strokes, second and
      // putts panels have a title and five lines, green in regulation a title
      // and four, the tee-shot panel a title and eleven.
      size_t bars = 0;
      for (const auto& s : statistics::holeByHolePageSteps(in)) bars += std::holds_alternative<platform::FillRect>(s);
      EXPECT_EQ(page.size(), 3 * 6 + 5 + 12 + 2 * bars);

      std::vector<ComparisonGraph> graphs{ComparisonGraph::Strokes, ComparisonGraph::StrokesVersusPar,
                                          ComparisonGraph::TeeShot, ComparisonGraph::Green, ComparisonGraph::Putts};
      if (stableford) graphs.push_back(ComparisonGraph::Stableford);
      for (ComparisonGraph g : graphs) {
        SCOPED_TRACE(int(g));
        const std::vector<DrawText> texts = textsOf(statistics::comparisonGraphSteps(g, in));
        expectReadable(texts, [](size_t) { return Band{0, 810}; });
        const size_t legend = g == ComparisonGraph::TeeShot ? 10 : 3;
        const size_t values = g == ComparisonGraph::TeeShot || g == ComparisonGraph::Green ? 0 : 3 * 18;
        EXPECT_EQ(texts.size(), 1 + 18 + legend + values);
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

TEST(TextFitting, ALabelKeepsItsPlaceWhereItFitsAndIsCentredSmallerOrShortenedWhereItDoesNot) {
  const platform::TextStyle style = statistics::statisticsTextStyle();
  const DrawText given{{100, 50}, QStringLiteral("7"), style, Qt::black};
  statistics::TextPlacer placer(QRect(0, 0, 810, 245));
  EXPECT_EQ(placer.placeLabel(given, 104, 90, 120, false), given);

  // Too wide for its given place: centred on its bar within its room.
  DrawText wide = given;
  wide.text = QStringLiteral("6676");
  const auto centred = placer.placeLabel(wide, 205, 190, 220, false);
  ASSERT_TRUE(centred);
  const QRectF r = platform::textRect(*centred);
  EXPECT_GE(r.left(), 190);
  EXPECT_LE(r.right(), 220);
  EXPECT_LE(std::abs(r.center().x() - 205), 1.0);

  // A room too narrow for the figure at any size: shortened.
  DrawText count = given;
  count.text = QStringLiteral("12372");
  const auto shortened = placer.placeLabel(count, 305, 295, 316, false);
  ASSERT_TRUE(shortened);
  EXPECT_TRUE(shortened->text == QLatin1String("12.4k") || shortened->text == QLatin1String("12k"));

  // A place taken: moved up or down when it may, else left out.
  const DrawText again{{100, 50}, QStringLiteral("8"), style, Qt::black};
  EXPECT_FALSE(placer.placeLabel(again, 104, 90, 120, false));
  const auto moved = placer.placeLabel(again, 104, 90, 120, true);
  ASSERT_TRUE(moved);
  EXPECT_NE(moved->baseline.y(), 50);
}

}  // namespace
