/*
 * Checks the printed scorecard in three stages: the figures worked out from a round and its
 * course, the drawing steps that place those figures on the page, and the main window's commands
 * that print the page. The figure tests use made-up rounds with sums that are easy to follow, and
 * the step tests use coded texts that show which field landed where. The window tests queue the
 * user's answers in a recording interaction before they trigger a command, then inspect the
 * recorded requests and the PDF. Reading the PDF needs the command-line tools pdftoppm, pdftotext
 * and pdfimages on the path.
 */
#include "shell/scorecard_printout.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <map>

#include "platform/printing.h"
#include "rules/course_lookup.h"
#include "rules/hole_label.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "shell/menu_bar.h"
#include "store/records.h"
#include "support/main_window_run.h"
#include "support/recording_interaction.h"
#include "support/temp_preferences.h"

namespace {

namespace sc = records::scorecard;
namespace cc = records::course;
using platform::DrawText;

// The list has its full length from the start, so a test can assign to a cell by index.
QStringList emptyRound() {
  QStringList r;
  for (int i = 0; i < records::kScorecardCells; ++i) r.append(QString());
  return r;
}

QStringList emptyCourse() {
  QStringList c;
  for (int i = 0; i < records::kCourseCells; ++i) c.append(QString());
  return c;
}

// Par 4 on every hole, lengths 300 + h, stroke index h (holes 1..holes).
QStringList course(int holes = 18) {
  QStringList c = emptyCourse();
  c[cc::Name] = QStringLiteral("Heath");
  for (int h = 1; h <= holes; ++h) {
    c[cc::par(h)] = QStringLiteral("4");
    c[cc::length(h)] = QString::number(300 + h);
    c[cc::strokeIndex(h)] = QString::number(h);
  }
  // Holes 10 to 18 then stay empty, and this cell marks the course as a nine-hole one.
  if (holes == 9) c[cc::NineHole] = QStringLiteral("9");
  return c;
}

// Five strokes and two putts on every hole.
QStringList round() {
  // Against course() this is one over par on each hole: 90 strokes, less handicap 18, gives a net
  // of 72, exactly par.
  QStringList r = emptyRound();
  r[sc::Course] = QStringLiteral("Heath");
  r[sc::Date] = QStringLiteral("2024-05-01");
  r[sc::Player] = QStringLiteral("Ann Player");
  r[sc::Tournament] = QStringLiteral("Spring Cup");
  r[sc::Handicap] = QStringLiteral("18");
  for (int h = 1; h <= 18; ++h) {
    r[sc::score(h)] = QStringLiteral("5");
    r[sc::putts(h)] = QStringLiteral("2");
    r[sc::fairway(h)] = QStringLiteral("F");
    r[sc::gir(h)] = QStringLiteral("N");
  }
  r[sc::comment(3)] = QStringLiteral("bunker");
  r[sc::CommentsOut] = QStringLiteral("windy");
  r[sc::CommentsTotal] = QStringLiteral("good day");
  return r;
}

// The text at (x, y); empty when nothing is drawn there.
QString at(const platform::DrawSteps& steps, int x, int y) {
  QString found;
  for (const platform::DrawStep& step : steps) {
    const auto* t = std::get_if<DrawText>(&step);
    if (t && t->baseline == QPoint(x, y)) {
      // The search goes on after a hit so that two texts printed over each other are noticed.
      EXPECT_TRUE(found.isEmpty()) << "two texts at " << x << "," << y;
      found = t->text;
    }
  }
  return found;
}

// Hole 1 stands at 80 and hole 18 at 335, between the headings at 60 and the "Out" line at 365.
int rowY(int hole) { return 65 + 15 * hole; }

// 11, 12 and 13 take "th" although they end in 1, 2 and 3.
TEST(HoleLabel, NamesHolesOneToEighteen) {
  const std::vector<std::pair<int, QString>> cases = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                      {11, "11th"}, {12, "12th"}, {13, "13th"}, {18, "18th"}};
  for (const auto& [hole, label] : cases) EXPECT_EQ(rules::holeLabel(hole), label);
}

using shell::PrintoutHoleFigures;
using shell::PrintoutSumFigures;
using shell::ScorecardPrintoutFigures;

// An empty optional stands for a round whose course is not known.
ScorecardPrintoutFigures figuresOf(const QStringList& r, const std::optional<QStringList>& c) {
  return shell::scorecardPrintoutFigures(r, c);
}

// Holes count from 1 and the array from 0. The second overload gives write access for
// codedFigures.
const PrintoutHoleFigures& hole(const ScorecardPrintoutFigures& f, int h) { return f.holes[size_t(h - 1)]; }
PrintoutHoleFigures& hole(ScorecardPrintoutFigures& f, int h) { return f.holes[size_t(h - 1)]; }

TEST(ScorecardPrintoutFigures, StrokeRoundHeaderHolesAndTotals) {
  QStringList r = round();
  // Weather flags 0 and 3 give Cloud and Wind, and a small "y" counts like a capital one.
  r[sc::weather(0)] = QStringLiteral("Y");
  r[sc::weather(3)] = QStringLiteral("y");
  const ScorecardPrintoutFigures f = figuresOf(r, course());

  EXPECT_EQ(f.player, "Ann Player");
  EXPECT_EQ(f.date, "2024-05-01");
  EXPECT_EQ(f.course, "Heath");
  EXPECT_EQ(f.tournament, "Spring Cup");
  EXPECT_EQ(f.weather, "Weather: Cloud, Wind");
  EXPECT_FALSE(f.stableford);

  const PrintoutHoleFigures& h7 = hole(f, 7);
  EXPECT_EQ(h7.par, "4");
  EXPECT_EQ(h7.length, "307");
  EXPECT_EQ(h7.index, "7");
  EXPECT_EQ(h7.putts, "2");
  EXPECT_EQ(h7.strokes, "5");
  EXPECT_EQ(h7.overUnder, "1");
  EXPECT_EQ(h7.teeShot, "F");
  EXPECT_EQ(h7.gir, "N");
  EXPECT_EQ(hole(f, 3).comment, "bunker");

  // Member pointers let one table check a field in all three sums. The lengths are 9 x 300 plus 1
  // to 9, so 2745, and 9 x 300 plus 10 to 18, so 2826. Comments are not added up: each line shows
  // its own cell, and the one for the second nine is empty.
  for (const auto& [field, out, in, total] :
       std::vector<std::tuple<QString PrintoutSumFigures::*, QString, QString, QString>>{
           {&PrintoutSumFigures::par, "36", "36", "72"},
           {&PrintoutSumFigures::length, "2745", "2826", "5571"},
           {&PrintoutSumFigures::putts, "18", "18", "36"},
           {&PrintoutSumFigures::strokes, "45", "45", "90"},
           {&PrintoutSumFigures::overUnder, "9", "9", "18"},
           {&PrintoutSumFigures::comments, "windy", "", "good day"}}) {
    SCOPED_TRACE(total.toStdString());
    EXPECT_EQ(f.out.*field, out);
    EXPECT_EQ(f.in.*field, in);
    EXPECT_EQ(f.total.*field, total);
  }
  EXPECT_EQ(f.handicap, "18");
  // 90 strokes less 18 is 72, which is 0 against the course's par of 72.
  EXPECT_EQ(f.net, "72");
  EXPECT_EQ(f.netOverUnder, "0");
  // Nothing of a Stableford round.
  EXPECT_EQ(hole(f, 1).adjustedPar, QString());
  EXPECT_EQ(hole(f, 1).points, QString());
  EXPECT_EQ(f.total.adjustedPar, QString());
  EXPECT_EQ(f.total.points, QString());
}

// Handicap 20 gives each of the 18 holes one stroke and leaves two, which go to stroke indexes 1
// and 2. A hole scores 2 points plus adjusted par minus strokes: hole 2 gives 2 + 6 - 4 = 4, and
// hole 5 gives 2 + 5 - 5 = 2.
TEST(ScorecardPrintoutFigures, StablefordRoundDealsTheHandicap) {
  QStringList r = round();
  // Written small here and with a capital in other tests; both must be recognised.
  r[sc::RoundType] = QStringLiteral("stableford");
  r[sc::Handicap] = QStringLiteral("20");
  r[sc::score(1)] = QStringLiteral("7");  // adjusted par 6: 1 point
  r[sc::score(2)] = QStringLiteral("4");  // adjusted par 6: 4 points
  r[sc::score(3)] = QStringLiteral("");   // no strokes: 0 points
  r[sc::score(4)] = QStringLiteral("1");  // adjusted par 5: 6 points
  const ScorecardPrintoutFigures f = figuresOf(r, course());

  EXPECT_TRUE(f.stableford);
  EXPECT_EQ(hole(f, 5).teeShot, "F");
  EXPECT_EQ(hole(f, 5).gir, "N");
  EXPECT_EQ(hole(f, 3).comment, "bunker");
  EXPECT_EQ(f.out.comments, "windy");

  // Index 1 and 2 receive two strokes, every other hole one.
  EXPECT_EQ(hole(f, 1).adjustedPar, "6");
  EXPECT_EQ(hole(f, 2).adjustedPar, "6");
  EXPECT_EQ(hole(f, 3).adjustedPar, "5");
  EXPECT_EQ(hole(f, 18).adjustedPar, "5");
  EXPECT_EQ(hole(f, 1).points, "1");
  EXPECT_EQ(hole(f, 2).points, "4");
  EXPECT_EQ(hole(f, 3).points, "0");
  EXPECT_EQ(hole(f, 4).points, "6");
  EXPECT_EQ(hole(f, 5).points, "2");
  // Par 72 plus the 20 strokes dealt out.
  EXPECT_EQ(f.total.adjustedPar, "92");
  // The last term is holes 5 to 18, fourteen holes at 2 points each.
  EXPECT_EQ(f.total.points, QString::number(1 + 4 + 0 + 6 + 14 * 2));
  // A hole without strokes shows minus its par.
  EXPECT_EQ(hole(f, 3).overUnder, "-4");
}

// The course has nothing for holes 10 to 18, so figures that need its par or length stay empty
// there, while the strokes, which come from the round, are still shown.
TEST(ScorecardPrintoutFigures, NineHoleCourseFillsCourseFiguresOfTheFirstNineOnly) {
  QStringList r = round();
  r[sc::RoundType] = QStringLiteral("Stableford");
  r[sc::Handicap] = QStringLiteral("12");
  const ScorecardPrintoutFigures f = figuresOf(r, course(9));
  EXPECT_EQ(hole(f, 9).par, "4");
  EXPECT_EQ(hole(f, 10).par, QString());
  EXPECT_EQ(hole(f, 10).overUnder, QString());
  EXPECT_EQ(hole(f, 10).adjustedPar, QString());
  EXPECT_EQ(hole(f, 10).strokes, "5");
  EXPECT_EQ(f.out.par, "36");
  EXPECT_EQ(f.in.par, QString());
  EXPECT_EQ(f.total.par, "36");
  // The second nine adds no length, so the total equals the first nine's.
  EXPECT_EQ(f.total.length, f.out.length);
  EXPECT_EQ(f.in.overUnder, QString());
  // Handicap 12 on nine holes: every hole one stroke, index 1-3 a second.
  EXPECT_EQ(hole(f, 3).adjustedPar, "6");
  EXPECT_EQ(hole(f, 4).adjustedPar, "5");
  // Par 36 plus the 12 strokes of the handicap.
  EXPECT_EQ(f.total.adjustedPar, "48");
}

// Net needs only strokes and handicap, so 90 - 18 = 72 is still given. Net against par needs the
// course and stays empty, as do points and adjusted par.
TEST(ScorecardPrintoutFigures, WithoutItsCourseOnlyTheRoundsOwnFigures) {
  QStringList r = round();
  r[sc::RoundType] = QStringLiteral("Stableford");
  const ScorecardPrintoutFigures f = figuresOf(r, std::nullopt);
  EXPECT_TRUE(f.stableford);
  EXPECT_EQ(hole(f, 1).teeShot, "F");
  EXPECT_EQ(hole(f, 1).strokes, "5");
  for (QString PrintoutHoleFigures::*field :
       {&PrintoutHoleFigures::par, &PrintoutHoleFigures::length, &PrintoutHoleFigures::index,
        &PrintoutHoleFigures::overUnder, &PrintoutHoleFigures::adjustedPar, &PrintoutHoleFigures::points})
    EXPECT_EQ(hole(f, 1).*field, QString());
  for (QString PrintoutSumFigures::*field :
       {&PrintoutSumFigures::par, &PrintoutSumFigures::length, &PrintoutSumFigures::overUnder,
        &PrintoutSumFigures::adjustedPar, &PrintoutSumFigures::points})
    EXPECT_EQ(f.total.*field, QString());
  EXPECT_EQ(f.total.strokes, "90");
  EXPECT_EQ(f.net, "72");
  EXPECT_EQ(f.netOverUnder, QString());
}

// An empty round with nine scores shows which zero sums are left blank and which are still worked
// out.
TEST(ScorecardPrintoutFigures, EdgesOfHeaderAndTotals) {
  QStringList r = emptyRound();
  r[sc::PartRound] = QStringLiteral("PartRound");
  for (int i = 0; i < sc::WeatherCount; ++i) r[sc::weather(i)] = QStringLiteral("Y");
  for (int h = 1; h <= 9; ++h) r[sc::score(h)] = QStringLiteral("4");
  ScorecardPrintoutFigures f = figuresOf(r, course());
  // The part-round note is appended to the tournament name, so with no name the text begins with
  // the space.
  EXPECT_EQ(f.tournament, " (Part Round)");
  EXPECT_EQ(f.weather, "Weather: Cloud, Sun, Rain, Wind, Hail, Snow, Mist, Fog");
  EXPECT_EQ(f.out.putts, QString());  // no putts
  EXPECT_EQ(f.total.putts, QString());
  EXPECT_EQ(f.out.strokes, "36");
  EXPECT_EQ(f.in.strokes, QString());
  EXPECT_EQ(f.total.strokes, "36");
  // The strokes of the second nine are blank, yet its over/under is still computed: 0 strokes
  // minus par 36.
  EXPECT_EQ(f.in.overUnder, "-36");
  EXPECT_EQ(f.net, "36");

  // No strokes at all: the net is minus the handicap, or 0 without one.
  QStringList none = emptyRound();
  none[sc::Handicap] = QStringLiteral("18");
  f = figuresOf(none, std::nullopt);
  EXPECT_EQ(f.net, "-18");
  EXPECT_EQ(f.weather, QString());
  none[sc::Handicap] = QString();
  EXPECT_EQ(figuresOf(none, std::nullopt).net, "0");
}

// The hole figures as short codes (a letter and the hole) that fit their
// columns: Par, Length, Index, pUtts, Strokes, Over/under, Adjusted par,
// poiNts, Tee shot, Green, Comment.
const char kHoleCodes[] = "PLIUSOANTGC";
// The sums' codes: the row's letter (o, i, t) and the field's.
const char kSumCodes[] = "PLUSOANC";

// Gives each field a text of its own, such as "P7" for the par of hole 7 or "So" for the strokes
// of the first nine, so that a figure drawn in the wrong column or row shows up. Adjusted par and
// points are left empty for a stroke round, as the real figures are.
ScorecardPrintoutFigures codedFigures(bool stableford) {
  ScorecardPrintoutFigures f;
  f.player = "player";
  f.date = "date";
  f.course = "course";
  f.tournament = "tournament";
  f.weather = "weather";
  f.stableford = stableford;
  auto code = [stableford](char field, const QString& suffix) {
    return !stableford && (field == 'A' || field == 'N') ? QString() : QLatin1Char(field) + suffix;
  };
  for (int h = 1; h <= 18; ++h) {
    const QString n = QString::number(h);
    // The order must match kHoleCodes letter by letter, because the loop pairs the two by index.
    QString* fields[] = {&hole(f, h).par,     &hole(f, h).length,    &hole(f, h).index,       &hole(f, h).putts,
                         &hole(f, h).strokes, &hole(f, h).overUnder, &hole(f, h).adjustedPar, &hole(f, h).points,
                         &hole(f, h).teeShot, &hole(f, h).gir,       &hole(f, h).comment};
    for (int i = 0; i < 11; ++i) *fields[i] = code(kHoleCodes[i], n);
  }
  for (auto [sums, row] : {std::pair{&f.out, "o"}, std::pair{&f.in, "i"}, std::pair{&f.total, "t"}}) {
    // Same pairing with kSumCodes, which has no letters for index, tee shot and green, since the
    // sums have no such fields.
    QString* fields[] = {&sums->par,       &sums->length,      &sums->putts,  &sums->strokes,
                         &sums->overUnder, &sums->adjustedPar, &sums->points, &sums->comments};
    for (int i = 0; i < 8; ++i) *fields[i] = code(kSumCodes[i], QString::fromLatin1(row));
  }
  f.handicap = "handicap";
  f.net = "net";
  f.netOverUnder = "netOverUnder";
  return f;
}

// A text and the point where its baseline is expected to start.
struct Place {
  int x, y;
  QString text;
};

// Where every text stands; a Stableford round moves the last three columns
// right to make room for its own two.
std::vector<Place> places(bool stableford) {
  // The tee shot column, for example, stands at 360 in a stroke round and at 460 in a Stableford
  // round.
  const int o = stableford ? 100 : 0;
  std::vector<Place> p = {
      {15, 15, "player"},     {185, 15, "date"},         {300, 15, "course"}, {500, 15, "tournament"},
      {15, 35, "weather"},    {60, 60, "Par"},           {110, 60, "Length"}, {160, 60, "Index"},
      {210, 60, "Putts"},     {260, 60, "Score"},        {310, 60, "+ / -"},  {360 + o, 60, "Tee Shot"},
      {410 + o, 60, "Green"}, {460 + o, 60, "Comments"}, {15, 365, "Out"},    {15, 380, "In"},
      {15, 410, "Total"},     {15, 440, "Handicap"},     {15, 470, "Net"},    {260, 440, "handicap"},
      {260, 470, "net"},      {310, 470, "netOverUnder"}};
  if (stableford) {
    p.push_back({370, 45, "Stableford"});
    p.push_back({360, 60, "Par"});
    p.push_back({410, 60, "Score"});
  }
  // Same order as kHoleCodes. In a stroke round entries 6 and 7, adjusted par and points, share
  // their x with tee shot and green, so the loop below must leave them out.
  const int holeX[] = {60, 110, 160, 210, 260, 310, 360, 410, 360 + o, 410 + o, 460 + o};
  for (int h = 1; h <= 18; ++h) {
    p.push_back({15, rowY(h), rules::holeLabel(h)});
    for (int i = 0; i < 11; ++i)
      if (stableford || (i != 6 && i != 7))
        p.push_back({holeX[i], rowY(h), QLatin1Char(kHoleCodes[i]) + QString::number(h)});
  }
  // Same order as kSumCodes, where adjusted par and points are entries 5 and 6.
  const int sumX[] = {60, 110, 210, 260, 310, 360, 410, 460 + o};
  for (const auto& [y, row] : std::vector<std::pair<int, const char*>>{{365, "o"}, {380, "i"}, {410, "t"}})
    for (int i = 0; i < 8; ++i)
      if (stableford || (i != 5 && i != 6))
        p.push_back({sumX[i], y, QLatin1Char(kSumCodes[i]) + QString::fromLatin1(row)});
  return p;
}

TEST(ScorecardPrintoutSteps, EveryFigureAndHeadingAtItsPlace) {
  for (bool stableford : {false, true}) {
    SCOPED_TRACE(stableford);
    const platform::DrawSteps steps = shell::scorecardPrintoutSteps(codedFigures(stableford));
    const std::vector<Place> expected = places(stableford);
    for (const Place& p : expected) EXPECT_EQ(at(steps, p.x, p.y), p.text) << p.x << "," << p.y;
    // Together with the place checks above, an equal count rules out any additional step.
    EXPECT_EQ(steps.size(), expected.size()) << "no other text";
    if (!stableford) {
      EXPECT_EQ(at(steps, 370, 45), QString());
    }
  }
}

// Nine column headings, eighteen hole labels and the five labels Out, In, Total, Handicap and Net.
// Empty figures must add no steps, not even empty texts.
TEST(ScorecardPrintoutSteps, EmptyFiguresDrawOnlyTheHeadingsAndLabels) {
  const platform::DrawSteps steps = shell::scorecardPrintoutSteps(ScorecardPrintoutFigures{});
  EXPECT_EQ(steps.size(), 9u + 18u + 5u);
  EXPECT_EQ(at(steps, 15, 15), QString());
  EXPECT_EQ(at(steps, 260, 470), QString());
}

// Overlong names and a comment of 200 letters put pressure on each column. The check compares the
// width limit that a text carries with the start of its right-hand neighbour, so it needs no font
// measurements.
TEST(ScorecardPrintout, EveryTextIsFittedBeforeTheNextOnItsLine) {
  QStringList r = round();
  r[sc::Player] = QStringLiteral("Alexandra Montgomery-Fitzwilliam the Third");
  r[sc::Course] = QStringLiteral("Royal Heath and Northern Counties Golf Club");
  r[sc::Tournament] = QStringLiteral("The Autumn Invitational Foursomes of the Northern Counties League");
  r[sc::comment(2)] = QString(200, u'x');
  for (bool stableford : {false, true}) {
    SCOPED_TRACE(stableford);
    r[sc::RoundType] = stableford ? QStringLiteral("Stableford") : QString();
    // Texts with the same baseline height form one line. They are sorted by x below because the
    // steps need not come in reading order.
    std::map<int, std::vector<DrawText>> lines;
    for (const platform::DrawStep& step : shell::scorecardPrintoutSteps(r, course()))
      if (const auto* t = std::get_if<DrawText>(&step)) lines[t->baseline.y()].push_back(*t);
    for (auto& [y, line] : lines) {
      std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.baseline.x() < b.baseline.x(); });
      for (size_t i = 0; i < line.size(); ++i) {
        SCOPED_TRACE(line[i].text.toStdString());
        // The last text on a line has no neighbour and must end more than 10 before the right edge
        // of the page.
        const int end = i + 1 < line.size() ? line[i + 1].baseline.x() : shell::kScorecardPrintoutSize.width() - 10;
        EXPECT_GT(line[i].width, 0);
        EXPECT_LT(line[i].baseline.x() + line[i].width, end);
      }
    }
  }
  // The header's texts keep to their own columns.
  const platform::DrawSteps header = shell::scorecardPrintoutSteps(r, course());
  for (const auto& [x, limit] : std::vector<std::pair<int, int>>{{15, 185}, {185, 300}, {300, 500}}) {
    // Before C++20 a lambda cannot capture a structured binding by name, hence the copy x = x.
    const auto it = std::find_if(header.begin(), header.end(), [x = x](const platform::DrawStep& step) {
      const auto* t = std::get_if<DrawText>(&step);
      return t && t->baseline == QPoint(x, 15);
    });
    ASSERT_NE(it, header.end());
    EXPECT_LT(x + std::get<DrawText>(*it).width, limit);
  }
}

TEST(ScorecardPrintout, TheRoundsCourseIsTheFirstMatchIgnoringCase) {
  platform::CellTable courses(records::kCourseCells);
  courses.addRow(QStringLiteral("Links"));
  courses.addRow(QStringLiteral("heath"));
  courses.addRow(QStringLiteral("HEATH"));
  courses.addRow(QString());
  EXPECT_EQ(rules::courseRowNamed(courses, QStringLiteral("Heath")), 1);
  EXPECT_EQ(rules::courseRowNamed(courses, QStringLiteral("Moor")), -1);
  // An empty name finds nothing, although row 3 has an empty name too.
  EXPECT_EQ(rules::courseRowNamed(courses, QString()), -1);
}

// Counts pixels darker than middle grey. QRect's right() and bottom() are the last pixels inside
// it, so both loops include them. The area must lie within the image.
int darkPixels(const QImage& image, const QRect& area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(image.pixel(x, y)) < 128) ++n;
  return n;
}

TEST(ScorecardPrintout, PictureHasTheTextsWhereTheyAreDrawn) {
  QImage picture = platform::printoutPicture(shell::kScorecardPrintoutSize);
  {
    // The inner block ends the painter before the picture's pixels are read.
    QPainter painter(&picture);
    platform::paintSteps(painter, shell::scorecardPrintoutSteps(round(), course()));
  }
  ASSERT_EQ(picture.deviceIndependentSize().toSize(), shell::kScorecardPrintoutSize);
  const qreal r = picture.devicePixelRatio();
  // Areas are given in layout units, but pixel() counts device pixels, so they are scaled by the
  // picture's pixel ratio.
  auto area = [r](int x, int y, int w, int h) { return QRect(int(x * r), int(y * r), int(w * r), int(h * r)); };
  // The player's baseline is at 15, so the letters stand in the strip just above it.
  EXPECT_GT(darkPixels(picture, area(15, 5, 60, 11)), 0);       // player
  EXPECT_GT(darkPixels(picture, area(15, 460, 30, 10)), 0);     // "Net" on the bottom edge
  EXPECT_EQ(darkPixels(picture, area(700, 100, 290, 300)), 0);  // right of the comments
  EXPECT_EQ(darkPixels(picture, area(0, 40, 10, 400)), 0);      // left margin
}

// The main window's print and page-setup commands.
class ScorecardPrintingWindow : public ::testing::Test {
 protected:
  // Handlers and the printing command are put in place before a test starts the window.
  void SetUp() override {
    shell::installApplicationHandlers();
    shell::registerScorecardPrinting();
  }
  // TearDown runs before the fixture's members are destroyed, so the window is ended while the
  // preferences folder and the recording interaction still exist.
  void TearDown() override { testsupport::endMainWindow(); }
  // First run: the example course and scorecard.
  shell::MainWindow& start() { return testsupport::startMainWindow(); }
  QString pdf() const { return dir.filePath(QStringLiteral("scorecard.pdf")); }

  testsupport::TempPreferences prefsFolder;
  testsupport::RecordingInteraction ui{/*strict=*/true};
  QTemporaryDir dir;
};

TEST_F(ScorecardPrintingWindow, NoScorecardGivesTheBeepAndMessageWithoutADialog) {
  shell::MainWindow& w = start();
  // The first run brings an example scorecard, so the store is emptied and the visible list
  // rebuilt to match it.
  w.records().scorecards.removeAllRows();
  w.filterRounds();
  ASSERT_EQ(w.visibleRounds().rowCount(), 0);
  // Drops what was recorded during start-up, so that the comparison below sees only the print
  // command.
  ui.events.clear();
  shell::Menu::instance().dispatch(shell::Command::Print);
  EXPECT_EQ(ui.events, QStringList({"beep", "message: No scorecards are available for printing."}));
  EXPECT_TRUE(ui.printRequests.empty());
}

TEST_F(ScorecardPrintingWindow, PrintsTheSelectedScorecardToAReadablePage) {
  shell::MainWindow& w = start();
  ASSERT_GT(w.visibleRounds().rowCount(), 0);
  // The answer stands for the dialog and names the file to print to. It has to be queued before
  // the click, which asks for it.
  ui.printAnswers.push_back(pdf());
  QTest::mouseClick(w.printScorecardButton(), Qt::LeftButton);
  ASSERT_EQ(ui.printRequests.size(), 1u);
  EXPECT_TRUE(ui.messages.isEmpty());
  ASSERT_TRUE(QFile::exists(pdf()));

  // With -singlefile, pdftoppm adds ".png" to this prefix itself.
  const QString prefix = dir.filePath(QStringLiteral("scorecard"));
  ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                               QStringLiteral("-singlefile"), pdf(), prefix}),
            0);
  const QImage page(prefix + QStringLiteral(".png"));
  ASSERT_FALSE(page.isNull());
  // A blank page would have almost no dark pixels; the threshold shows that something substantial
  // was printed.
  EXPECT_GT(darkPixels(page, page.rect()), 2000);
  // Kept for looking at when TEEBROOK_SCREENSHOT_DIR names a folder.
  const QString screens = qEnvironmentVariable("TEEBROOK_SCREENSHOT_DIR");
  if (!screens.isEmpty() && QDir(screens).exists()) {
    // QFile::copy does not overwrite, so a picture from an earlier run must be removed first.
    QFile::remove(screens + QStringLiteral("/scorecard_printout.png"));
    QFile::copy(prefix + QStringLiteral(".png"), screens + QStringLiteral("/scorecard_printout.png"));
  }
  // Printing by itself must not store a page setup.
  EXPECT_TRUE(w.records().prefs.pageSetup.isEmpty());
}

// The page's words as the PDF's text layer holds them.
QString pdfText(const QString& pdf) {
  // The "-" sends the text to standard output, and -layout keeps texts that share a line on the
  // page on one line, which the header pattern in the test below relies on.
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  EXPECT_TRUE(text.waitForFinished());
  return QString::fromUtf8(text.readAllStandardOutput());
}

// A page drawn purely as text and lines gives 0, because only the two heading lines are left.
int pdfImageCount(const QString& pdf) {
  QProcess images;
  images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
  EXPECT_TRUE(images.waitForFinished());
  // Two heading lines, then one line per image.
  return int(QString::fromUtf8(images.readAllStandardOutput()).trimmed().split(u'\n').size()) - 2;
}

// Shows that the PDF holds searchable text rather than a picture, and that an overlong header text
// is really cut instead of merely covered by its neighbour.
TEST_F(ScorecardPrintingWindow, ThePdfHoldsTheRoundsTextsAsTextWithLongOnesShortened) {
  shell::MainWindow& w = start();
  const QString longCourse = QStringLiteral("Veldstone Royal Heath and Northern Counties Golf Club");
  // The course is renamed here and in the round below, so that the round still finds its course by
  // name.
  w.records().courses.setCell(0, cc::Name, longCourse);
  // The selection counts visible rows, whose order can differ from the store's, so it is
  // translated before cells are changed.
  const int storeRow = w.storeRowOfVisibleRow(w.records().selectedRow);
  ASSERT_GE(storeRow, 0);
  w.records().scorecards.setCell(storeRow, sc::Course, longCourse);
  w.records().scorecards.setCell(storeRow, sc::Player, QStringLiteral("Alexandra Montgomery-Fitzwilliam"));
  w.records().scorecards.setCell(storeRow, sc::Tournament,
                                 QStringLiteral("Autumn Invitational Foursomes of the Northern League"));
  w.records().scorecards.setCell(storeRow, sc::comment(1), QStringLiteral("Drove into the trees, chipped out"));
  ui.printAnswers.push_back(pdf());
  QTest::mouseClick(w.printScorecardButton(), Qt::LeftButton);
  ASSERT_TRUE(QFile::exists(pdf()));

  EXPECT_EQ(pdfImageCount(pdf()), 0);
  const QString text = pdfText(pdf());
  // Only the beginning of the long comment is looked for, since its end may be shortened.
  for (const char* word : {"Tee Shot", "Green", "Comments", "Handicap", "Out", "18th", "Drove into the trees"})
    EXPECT_TRUE(text.contains(QLatin1String(word))) << word;
  // The player and the course end in an ellipsis before the next column;
  // the date between them and the tournament at the end stay whole.
  const QString date = QRegularExpression::escape(w.records().scorecards.cell(storeRow, sc::Date));
  // The exact cutting point depends on the font, so the pattern accepts any number of letters
  // before the ellipsis (U+2026). It also fixes the order: player, date, course, tournament.
  const QRegularExpression header(QStringLiteral("Alexandra Montgomery-\\w*\\x{2026} +") + date +
                                  QStringLiteral(" +Veldstone Royal Heath[^\\n]*\\x{2026} +Autumn Invitational "
                                                 "Foursomes of the Northern League"));
  EXPECT_TRUE(header.match(text).hasMatch()) << text.left(200).toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Montgomery-Fitzwilliam")));
  EXPECT_FALSE(text.contains(longCourse));

  const QString screens = qEnvironmentVariable("TEEBROOK_SCREENSHOT_DIR");
  if (!screens.isEmpty() && QDir(screens).exists()) {
    const QString prefix = screens + QStringLiteral("/scorecard_printout_long_texts");
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("150"),
                                                   QStringLiteral("-singlefile"), pdf(), prefix});
  }
}

// An empty answer stands for a cancelled dialog. The request shows that the stored setup, A5
// landscape, reached the dialog, and the stored text must be the same afterwards.
TEST_F(ScorecardPrintingWindow, CancelledPrintShowsAndChangesNothing) {
  shell::MainWindow& w = start();
  w.records().prefs.pageSetup = QStringLiteral("page=A5;orientation=landscape;");
  ui.printAnswers.push_back(std::nullopt);
  shell::Menu::instance().dispatch(shell::Command::Print);
  ASSERT_EQ(ui.printRequests.size(), 1u);
  EXPECT_EQ(ui.printRequests[0].layout.pageSize().id(), QPageSize::A5);
  EXPECT_EQ(ui.printRequests[0].layout.orientation(), QPageLayout::Landscape);
  EXPECT_EQ(ui.printRequests[0].parent, &w);  // the dialog opens over the main window
  EXPECT_TRUE(ui.messages.isEmpty());
  EXPECT_EQ(ui.beeps, 0);
  EXPECT_EQ(w.records().prefs.pageSetup, QStringLiteral("page=A5;orientation=landscape;"));
}

TEST_F(ScorecardPrintingWindow, PageSetupConfirmStoresAndCancelKeeps) {
  shell::MainWindow& w = start();
  const QString chosen = QStringLiteral("printer=;page=Letter;orientation=landscape;margins=18,18,18,18;");
  ui.pageSetupAnswers.push_back(chosen);
  shell::Menu::instance().dispatch(shell::Command::PageSetup);
  EXPECT_EQ(w.records().prefs.pageSetup, chosen);
  ui.pageSetupAnswers.push_back(std::nullopt);
  shell::Menu::instance().dispatch(shell::Command::PageSetup);
  EXPECT_EQ(w.records().prefs.pageSetup, chosen);
  // The first dialog opens with no stored setup, the second with the one just confirmed.
  EXPECT_EQ(ui.pageSetupRequests, QStringList({QString(), chosen}));
  EXPECT_EQ(ui.pageSetupParents, (std::vector<QWidget*>{&w, &w}));
  EXPECT_TRUE(ui.messages.isEmpty());
}

// The damaged text must neither stop printing nor be replaced: it stays character for character
// after a cancelled dialog and after a restart.
TEST_F(ScorecardPrintingWindow, ADamagedPageSetupStillPrintsAndSurvivesARestart) {
  shell::MainWindow& w = start();
  const QString damaged = QString::fromUtf8("page=%%;margins=1e999,x;\x01 orientation=ü;=;;");
  w.records().prefs.pageSetup = damaged;
  ui.pageSetupAnswers.push_back(std::nullopt);
  shell::Menu::instance().dispatch(shell::Command::PageSetup);
  EXPECT_EQ(w.records().prefs.pageSetup, damaged);
  ui.printAnswers.push_back(pdf());
  shell::Menu::instance().dispatch(shell::Command::Print);
  EXPECT_TRUE(QFile::exists(pdf()));

  testsupport::endMainWindow();
  // The new window reads its preferences from the same temporary folder, so the text has been
  // through saving and loading. It is reached through start(), since w belongs to the window that
  // was ended.
  EXPECT_EQ(start().records().prefs.pageSetup, damaged);
}

}  // namespace
