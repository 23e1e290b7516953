/*
 * Checks the printed statistics from the caption text down to the finished PDF page. The first
 * tests look at the printout as a value: its size, the origin of each picture and the draw steps,
 * which must equal those drawn on screen for the same input. Another paints the printout into an
 * image and compares it with the screen pictures pixel by pixel. The fixture tests queue a file
 * name as the answer to the print request, call printStatistics and read the PDF back with
 * pdftoppm and pdftotext, so these need both tools installed.
 */
#include "statistics/statistics_printout.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>

#include "graph_test_support.h"
#include "platform/printing.h"
#include "statistics/comparison_graphs.h"
#include "statistics/hole_page.h"
#include "support/recording_interaction.h"

namespace {

using graph_test::labelAt;
using graph_test::Tables;
using statistics::ComparisonGraph;
using statistics::PrintoutFilters;

TEST(StatisticsPrintout, CaptionNamesTheFiltersOnThreeLines) {
  PrintoutFilters defaults;
  // The second argument decides the '0' putts wording. It is passed separately because that choice
  // is not among the filters.
  EXPECT_EQ(statistics::printoutCaptionLines(defaults, true),
            QStringList({"All Players, All Courses, All Dates, All Tournaments, All Round Types",
                         "Nine Hole Rounds Included, Part Rounds Excluded, '0' Putts Included",
                         "Weather: All Rounds Included"}));

  PrintoutFilters chosen;
  chosen.player = QStringLiteral("Ann");
  chosen.course = QStringLiteral("No Course Specified");
  chosen.date = QStringLiteral("2024");
  chosen.tournament = QStringLiteral("Spring Cup");
  chosen.roundType = QStringLiteral("Stableford Rounds");
  chosen.nineHoleRounds = false;
  chosen.partRounds = true;
  // Only the first two lines are compared here; the weather line has its own cases below.
  EXPECT_EQ(statistics::printoutCaptionLines(chosen, false).mid(0, 2),
            QStringList({"Ann, No Course Specified, 2024, Spring Cup, Stableford Rounds",
                         "Nine Hole Rounds Excluded, Part Rounds Included, '0' Putts Excluded"}));

  // The numbers in `on` are positions in the filter's weather flags, and the names come out in
  // that order: 0 is Cloud, 1 is Sun, 7 is Fog. With no flag set the line reads "All Rounds
  // Included", as above, but with all eight set each is still named.
  struct Weather {
    std::vector<int> on;
    QString line;
  };
  const Weather weather[] = {{{1}, "Weather: Sun"},
                             {{0, 7}, "Weather: Cloud, Fog"},
                             {{0, 1, 2, 3, 4, 5, 6, 7}, "Weather: Cloud, Sun, Rain, Wind, Hail, Snow, Mist, Fog"}};
  for (const Weather& w : weather) {
    PrintoutFilters f;
    for (int i : w.on) f.weather[i] = true;
    // value() yields an empty string when there is no third line, so a short caption fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(statistics::printoutCaptionLines(f, true).value(2), w.line);
  }
}

TEST(StatisticsPrintout, HeadingNamesTheHoleSet) {
  using K = statistics::HoleSet::Kind;
  // The number matters only for a single hole, where it becomes an ordinal; the other kinds carry
  // 0.
  const std::pair<statistics::HoleSet, QString> cases[] = {
      {{K::Total, 0}, "Total"}, {{K::Out, 0}, "Out"}, {{K::In, 0}, "In"}, {{K::Hole, 7}, "7th"}, {{K::Hole, 1}, "1st"}};
  for (const auto& [holes, name] : cases)
    EXPECT_EQ(statistics::printoutHeading(holes), QStringLiteral("This graph shows statistics for : ") + name);
}

TEST(StatisticsPrintout, StrokePlayStacksThePageAndFiveGraphsStablefordSix) {
  Tables t;
  t.sampleRounds(12);
  for (bool stableford : {false, true}) {
    SCOPED_TRACE(stableford);
    statistics::StatisticsInput input = t.input();
    input.stablefordRounds = stableford;
    const auto printout = statistics::statisticsPrintout(input, PrintoutFilters());
    // A band of 90 for the caption and heading is followed by pictures of 245 each: 90 + 6 * 245 =
    // 1560 for the page and five graphs, and 90 + 7 * 245 = 1805 with the Stableford graph.
    EXPECT_EQ(printout.size, QSize(810, stableford ? 1805 : 1560));
    std::vector<ComparisonGraph> graphs = {ComparisonGraph::Strokes, ComparisonGraph::StrokesVersusPar,
                                           ComparisonGraph::TeeShot, ComparisonGraph::Green, ComparisonGraph::Putts};
    if (stableford) graphs.push_back(ComparisonGraph::Stableford);
    // This has to stop the test on a mismatch, because the loop below indexes the pictures by
    // graph number.
    ASSERT_EQ(printout.pictures.size(), graphs.size() + 1);
    EXPECT_EQ(printout.pictures[0].origin, QPoint(0, 90));
    EXPECT_EQ(printout.pictures[0].steps, statistics::holeByHolePageSteps(input));
    for (size_t i = 0; i < graphs.size(); ++i) {
      // The graphs start one picture below the page, at 90 + 245 = 335. The steps themselves stay
      // in the picture's own coordinates, which is why they can be compared unchanged with the
      // screen's.
      EXPECT_EQ(printout.pictures[i + 1].origin, QPoint(0, 335 + 245 * int(i)));
      EXPECT_EQ(printout.pictures[i + 1].steps, statistics::comparisonGraphSteps(graphs[i], input)) << i;
    }
  }
}

TEST(StatisticsPrintout, CaptionLinesAndBoldHeadingAboveThePage) {
  Tables t;
  statistics::StatisticsInput input = t.input();
  input.holes = {statistics::HoleSet::Kind::Hole, 7};
  // The caption takes the '0' putts choice from the input: the filters passed below are all
  // defaults, yet the second line must say "Excluded".
  input.include0Putts = false;
  const auto printout = statistics::statisticsPrintout(input, PrintoutFilters());
  const auto texts = graph_test::texts(printout.captionAndHeading);
  // Three caption lines come first and the heading last; the indexes below rely on that order.
  ASSERT_EQ(texts.size(), 4u);
  // The line height depends on the font, so it is measured and only held to a range. The third
  // baseline then proves that the lines are evenly spaced.
  const int lineHeight = texts[1].baseline.y() - texts[0].baseline.y();
  EXPECT_GT(lineHeight, 10);
  EXPECT_LT(lineHeight, 25);
  EXPECT_EQ(texts[0].baseline, QPoint(0, 20));
  EXPECT_EQ(texts[2].baseline, QPoint(0, 20 + 2 * lineHeight));
  EXPECT_TRUE(texts[1].text.endsWith(QStringLiteral("'0' Putts Excluded")));
  EXPECT_FALSE(texts[0].style.bold);
  EXPECT_EQ(texts[3].baseline, QPoint(320, 85));
  EXPECT_EQ(texts[3].text, "This graph shows statistics for : 7th");
  EXPECT_TRUE(texts[3].style.bold);
}

TEST(StatisticsPrintout, IsScaledDownInProportionToThePrintableArea) {
  struct Case {
    bool stableford;
    QSize printable;
    QSize drawn;
  };
  // The tighter side sets the scale and nothing is enlarged: 900 x 2000 leaves 810 x 1560 as it
  // is, and a width of 405 halves both sides. Fractions are dropped: 842 / 1805 * 810 is 377.85
  // and becomes 377.
  const Case cases[] = {{false, {900, 2000}, {810, 1560}},
                        {true, {810, 1805}, {810, 1805}},
                        {false, {405, 2000}, {405, 780}},
                        {false, {1000, 1000}, {519, 1000}},
                        {true, {595, 842}, {377, 842}}};
  for (const Case& c : cases)
    EXPECT_EQ(platform::fittedPictureSize(statistics::statisticsPrintoutSize(c.stableford), c.printable), c.drawn)
        << c.printable.width() << "x" << c.printable.height();
}

// No round passed the filters: the page says so, the graphs are drawn.
TEST(StatisticsPrintout, WithoutRoundsThePageCarriesTheNotice) {
  Tables t;
  const auto printout = statistics::statisticsPrintout(t.input(), PrintoutFilters());
  // The page and the five stroke play graphs keep their places, so a printout without rounds has
  // the same layout as one with them.
  ASSERT_EQ(printout.pictures.size(), 6u);
  // The notice is the page's only step, so no table is drawn around it.
  EXPECT_EQ(printout.pictures[0].steps.size(), 1u);
  EXPECT_EQ(labelAt(printout.pictures[0].steps, 350, 170), "No statistics to display.");
  EXPECT_EQ(labelAt(printout.pictures[1].steps, 335, 16), "Strokes Per Hole");
}

// Plays the printout into an image of its own size, one pixel per unit, so that a picture can be
// cut out at its origin. The bounding rectangle must start at 0, 0 and match that size, or the
// regions would be shifted or cut off.
QImage renderedPrintout(const statistics::StatisticsPrintout& printout) {
  const QPicture picture = statistics::statisticsPrintoutPicture(printout);
  EXPECT_EQ(picture.boundingRect(), QRect(QPoint(0, 0), printout.size));
  QImage image(printout.size, QImage::Format_RGB32);
  // A new QImage has undefined pixels, so the paper has to be painted before the picture is
  // played.
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.drawPicture(0, 0, picture);
  return image;
}

TEST(StatisticsPrintout, ItsRegionsEqualThePicturesShownOnScreen) {
  Tables t;
  t.sampleRounds(30);
  for (bool stableford : {false, true}) {
    SCOPED_TRACE(stableford);
    statistics::StatisticsInput input = t.input();
    input.stablefordRounds = stableford;
    const auto printout = statistics::statisticsPrintout(input, PrintoutFilters());
    const QImage image = renderedPrintout(printout);
    // The order here must be the stacking order of the printout, since picture i is compared with
    // the region at 90 + 245 * i.
    std::vector<platform::DrawSteps> onScreen = {statistics::holeByHolePageSteps(input)};
    for (ComparisonGraph g : {ComparisonGraph::Strokes, ComparisonGraph::StrokesVersusPar, ComparisonGraph::TeeShot,
                              ComparisonGraph::Green, ComparisonGraph::Putts, ComparisonGraph::Stableford})
      onScreen.push_back(statistics::comparisonGraphSteps(g, input));
    // The Stableford graph was appended last, so this removes just that one.
    if (!stableford) onScreen.pop_back();
    for (size_t i = 0; i < onScreen.size(); ++i) {
      QImage region = image.copy(QRect(QPoint(0, 90 + 245 * int(i)), statistics::kGraphPictureSize));
      QImage shown = graph_test::painted(onScreen[i]);
      // A turned text is smoothed a little differently when a picture is
      // played back: the same text, its pixels not quite alike.
      for (const platform::DrawText& text : graph_test::texts(onScreen[i])) {
        if (!text.turned) continue;
        // One pixel more on each side takes in the smoothed edges of the letters.
        const QRect box = platform::textRect(text).toAlignedRect().adjusted(-1, -1, 1, 1);
        QSet<QRgb> colours;
        for (int y = box.top(); y <= box.bottom(); ++y)
          for (int x = box.left(); x <= box.right(); ++x) colours.insert(region.pixel(x, y));
        // Blanking the box would also hide a missing text. More than two colours in it show that
        // smoothed letters were painted there, so this has to be checked before the box is filled.
        EXPECT_GT(colours.size(), 2) << "no text drawn: " << text.text.toStdString();
        // The same box is cleared in both images, so everything outside the turned texts must
        // still match exactly.
        for (QImage* picture : {&region, &shown}) {
          QPainter blank(picture);
          blank.fillRect(box, Qt::white);
        }
      }
      EXPECT_EQ(region, shown) << "picture " << i;
    }
    // The caption stands above the page and nothing lies below the last picture.
    EXPECT_NE(image.copy(0, 0, 810, 90), graph_test::painted({}, QSize(810, 90)));
  }
}

// Counts pixels with a grey value below 160, so faint smoothing is ignored. The area is clipped to
// the image first because callers pass rectangles that reach past the page.
int darkPixels(const QImage& image, const QRect& area) {
  int n = 0;
  const QRect r = area.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(image.pixel(x, y)) < 160) ++n;
  return n;
}

// Prints through the interaction layer into PDF files and reads them back.
class StatisticsPrinting : public ::testing::Test {
 protected:
  // One path serves both directions: tests queue it as the print answer, and pageOf and textOf
  // read the file from there.
  QString pdf(const QString& name) const { return dir.filePath(name + QStringLiteral(".pdf")); }
  // The page at 72 dots per inch, one dot a point.
  QImage pageOf(const QString& name) const {
    // With -singlefile pdftoppm writes only one page and adds just ".png" to this prefix, with no
    // page number, which is the name loaded at the end.
    const QString prefix = dir.filePath(name);
    EXPECT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                 QStringLiteral("-singlefile"), pdf(name), prefix}),
              0);
    // When this variable names an existing folder, the PDF and a sharper picture at 150 dots per
    // inch are kept there for viewing. QFile::copy does not overwrite, so files of an earlier run
    // are removed first. The image returned is not affected.
    const QString screens = qEnvironmentVariable("TEEBROOK_SCREENSHOT_DIR");
    if (!screens.isEmpty() && QDir(screens).exists()) {
      const QString kept = screens + QStringLiteral("/statistics_printout_") + name + QStringLiteral(".png");
      QFile::remove(kept);
      QFile::remove(kept.chopped(4) + QStringLiteral(".pdf"));
      QFile::copy(pdf(name), kept.chopped(4) + QStringLiteral(".pdf"));
      QProcess::execute(QStringLiteral("pdftoppm"),
                        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("150"),
                         QStringLiteral("-singlefile"), pdf(name), kept.chopped(4)});
    }
    return QImage(prefix + QStringLiteral(".png"));
  }
  // The "-" makes pdftotext write to standard output. If the tool cannot run, the result is empty
  // and the callers' checks for expected words fail.
  QString textOf(const QString& name) const {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf(name), QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
  }

  testsupport::RecordingInteraction ui{/*strict=*/true};
  // Holds the PDFs and page images of one test; the folder is deleted with the fixture.
  QTemporaryDir dir;
  // A4 without margins: 595 x 842 points.
  const QString a4 = QStringLiteral("page=A4;orientation=portrait;margins=0,0,0,0;");
};

TEST_F(StatisticsPrinting, StrokeAndStablefordPrintoutsMakeReadablePagesWithRealText) {
  Tables t;
  t.sampleRounds(30);
  struct Case {
    QString name;
    bool stableford;
    int fittedWidth;  // 810 x 1560 or 1805 scaled into 595 x 842
  };
  // The height limits both: 842 / 1560 * 810 is 437.2 and 842 / 1805 * 810 is 377.85, each cut to
  // a whole number.
  for (const Case& c : {Case{"stroke", false, 437}, Case{"stableford", true, 377}}) {
    SCOPED_TRACE(c.name.toStdString());
    statistics::StatisticsInput input = t.input();
    input.stablefordRounds = c.stableford;
    // The answer must be queued before the call, which takes it as the file to print to.
    ui.printAnswers.push_back(pdf(c.name));
    ASSERT_TRUE(statistics::printStatistics(a4, nullptr,
                                            [&] { return statistics::statisticsPrintout(input, PrintoutFilters()); }));
    const QImage page = pageOf(c.name);
    ASSERT_EQ(page.size(), QSize(595, 842));
    // The two counts show together that the printout is scaled to the expected width and set
    // against the left edge: there is plenty of ink inside, and none from 2 pixels beyond it.
    EXPECT_GT(darkPixels(page, QRect(0, 0, c.fittedWidth, 842)), 5000);
    EXPECT_EQ(darkPixels(page, QRect(c.fittedWidth + 2, 0, 595, 842)), 0);
    const QString text = textOf(c.name);
    for (const char* expected : {"Strokes Per Hole", "Strokes Versus Par", "Tee Shot", "Green In Regulation",
                                 "Putts Per Hole", "All Players", "Weather: All Rounds Included", "18th"})
      EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
    EXPECT_EQ(text.contains(QLatin1String("Stableford Points")), c.stableford);
  }
  // Both prints went through the same fixture, so their requests add up. The first one shows that
  // the layout string reached the request as A4.
  ASSERT_EQ(ui.printRequests.size(), 2u);
  EXPECT_EQ(ui.printRequests[0].layout.pageSize().id(), QPageSize::A4);
}

TEST_F(StatisticsPrinting, PrintsWhenNoRoundPassedTheFilters) {
  Tables t;
  ui.printAnswers.push_back(pdf(QStringLiteral("empty")));
  // An empty layout string must be enough to print with.
  ASSERT_TRUE(statistics::printStatistics(
      QString(), nullptr, [&] { return statistics::statisticsPrintout(t.input(), PrintoutFilters()); }));
  EXPECT_TRUE(textOf(QStringLiteral("empty")).contains(QLatin1String("No statistics to display.")));
}

TEST_F(StatisticsPrinting, CancelBuildsAndPrintsNothing) {
  Tables t;
  // An empty answer stands for a cancelled dialog. The printout is handed over as a function so
  // that it is built only after the user agrees, which `built` checks.
  ui.printAnswers.push_back(std::nullopt);
  bool built = false;
  EXPECT_FALSE(statistics::printStatistics(QStringLiteral("page=A5;orientation=landscape;"), nullptr, [&] {
    built = true;
    return statistics::statisticsPrintout(t.input(), PrintoutFilters());
  }));
  EXPECT_FALSE(built);
  // The request is made even though it is cancelled, and it already carries the page size and
  // orientation read from the string.
  ASSERT_EQ(ui.printRequests.size(), 1u);
  EXPECT_EQ(ui.printRequests[0].layout.pageSize().id(), QPageSize::A5);
  EXPECT_EQ(ui.printRequests[0].layout.orientation(), QPageLayout::Landscape);
}

// The words pdftotext finds on the printed page, with their boxes.
struct PrintedWord {
  QRectF box;
  QString text;
};

// Reads the word elements that pdftotext writes with -bbox, each with its corners as attributes.
// The text is taken as it stands in that output, without decoding escaped characters.
std::vector<PrintedWord> printedWords(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  p.waitForFinished();
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  static const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  std::vector<PrintedWord> words;
  for (const QRegularExpressionMatch& m : word.globalMatch(html))
    words.push_back({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                     m.captured(5)});
  return words;
}

// Printed through the print dialog of the interaction layer, as the window
// prints: no two words overlap on the page, and every figure printed is one
// that was drawn on its own, so no two figures ran together.
TEST_F(StatisticsPrinting, ThreeHundredAndThreeThousandRoundsPrintWithoutOverlapsOrFiguresRunTogether) {
  for (int rounds : {300, 3000}) {
    for (bool stableford : {false, true}) {
      const QString name = QStringLiteral("rounds%1%2").arg(rounds).arg(stableford ? "s" : "");
      SCOPED_TRACE(name.toStdString());
      Tables t;
      t.sampleRounds(rounds);
      statistics::StatisticsInput input = t.input();
      input.stablefordRounds = stableford;
      const statistics::StatisticsPrintout printout = statistics::statisticsPrintout(input, PrintoutFilters());
      // Words are split at spaces because pdftotext also reports single words. Only the pictures
      // are collected; the '0' of the caption is in quotes and so does not match the figure
      // pattern below.
      QSet<QString> drawn;
      QStringList turned;
      for (const statistics::PrintoutPicture& picture : printout.pictures)
        for (const platform::DrawText& text : graph_test::texts(picture.steps)) {
          for (const QString& w : text.text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) drawn.insert(w);
          if (text.turned) turned << text.text;
        }
      ui.printAnswers.push_back(pdf(name));
      // Hands over the printout already built, so the words collected above belong to exactly what
      // is printed.
      ASSERT_TRUE(statistics::printStatistics(a4, nullptr, [&] { return printout; }));
      // Called for its check that the PDF converts and for the copies it may keep; the image is
      // not needed.
      pageOf(name);

      const std::vector<PrintedWord> words = printedWords(pdf(name));
      // The loops below would pass on an empty list, so a failed extraction has to stop here.
      ASSERT_GT(words.size(), 300u);
      // A turned count is printed as text, reading upwards.
      if (rounds == 3000) {
        // With this many rounds some counts must be turned, or the next loop would check nothing.
        EXPECT_FALSE(turned.isEmpty());
      }
      for (const QString& count : turned) {
        // A box taller than it is wide marks a word that runs upwards.
        const bool printed = std::any_of(words.begin(), words.end(), [&](const PrintedWord& w) {
          return w.text == count && w.box.height() > w.box.width();
        });
        EXPECT_TRUE(printed) << "turned count not printed as text: " << count.toStdString();
      }
      // Matches figures such as 12, +3, 2.5k or 45%, but not words like 18th. If 12 and 7 ran
      // together, the page would yield 127, which is then looked up among the drawn words.
      static const QRegularExpression figure(QStringLiteral("^[-+]?[\\d.]+[kM%]?$"));
      for (size_t i = 0; i < words.size(); ++i) {
        if (figure.match(words[i].text).hasMatch()) {
          EXPECT_TRUE(drawn.contains(words[i].text)) << "figures run together: " << words[i].text.toStdString();
        }
        // Each pair is compared once. Boxes that merely touch, or share no more than 0.05 point in
        // either direction, do not count as overlapping.
        for (size_t j = i + 1; j < words.size(); ++j) {
          const QRectF common = words[i].box.intersected(words[j].box);
          EXPECT_FALSE(common.width() > 0.05 && common.height() > 0.05)
              << words[i].text.toStdString() << " overlaps " << words[j].text.toStdString();
        }
      }
    }
  }
}

}  // namespace
