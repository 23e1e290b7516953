/*
 * Turns a round's record cells, and those of its course when found, into a one-page printout. The
 * work runs in three stages: the cells become a struct of finished texts, the texts are placed at
 * fixed coordinates as draw steps, and the steps are recorded as a picture for the printer. The
 * figures stage decides what is shown by leaving a text empty, so the placing stage can offer
 * every field without testing it.
 */
#include "shell/scorecard_printout.h"

#include "platform/interaction.h"
#include "platform/printing.h"
#include "rules/course_lookup.h"
#include "rules/hole_label.h"
#include "rules/number_text.h"
#include "rules/scoring_rules.h"
#include "shell/main_window.h"
#include "store/records.h"

namespace shell {
namespace {

namespace sc = records::scorecard;
namespace cc = records::course;

// Room for the two extra Stableford columns, adjusted par and points, at 50 pixels each.
constexpr int kStablefordShift = 100;
constexpr int kLabelX = 15;  // the hole labels, the player and the weather
// Hole 1 stands at 80 and hole 18 at 335, which leaves a gap before the Out line at 365. A change
// here must keep clear of the fixed sum lines below.
int holeRowY(int hole) { return 65 + 15 * hole; }
constexpr int kOutY = 365;
constexpr int kInY = 380;
constexpr int kTotalY = 410;
constexpr int kHandicapY = 440;
constexpr int kNetY = 470;

bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Lists the names of the weather cells that hold "Y" in either case. With none set the result is
// empty, so not even the "Weather: " prefix is drawn.
QString weatherLine(const QStringList& round) {
  QStringList set;
  for (int i = 0; i < sc::WeatherCount; ++i)
    if (sameText(round.value(sc::weather(i)), QStringLiteral("Y"))) set.append(sc::weatherName(i));
  return set.isEmpty() ? QString() : QStringLiteral("Weather: ") + set.join(QStringLiteral(", "));
}

// cellOf maps a hole number, counted from 1, to its cell in the record, while the texts count from
// 0. QStringList::value gives an empty text for a cell beyond the end, so a short record does no
// harm here.
scoring::HoleTexts holeCells(const QStringList& cells, int (*cellOf)(int)) {
  scoring::HoleTexts texts;
  for (int h = 1; h <= scoring::kMaxHoles; ++h) texts[h - 1] = cells.value(cellOf(h));
  return texts;
}

// Out, In and Total of a nine-sum as whole numbers.
struct WholeSums {
  int out;
  int in;
  int total;
};
// Each nine is rounded first and the total adds the rounded halves, so the printed total always
// agrees with the printed Out and In.
WholeSums wholeSums(const scoring::NineSums& sums) {
  const int out = scoring::wholeNumber(sums.out);
  const int in = scoring::wholeNumber(sums.in);
  return {out, in, out + in};
}

// Out when out > 0, In when in > 0, Total when either is.
void setSums(QString PrintoutSumFigures::*field, PrintoutSumFigures& out, PrintoutSumFigures& in,
             PrintoutSumFigures& total, const WholeSums& sums, const WholeSums& shownWhen) {
  // The figure printed and the test for printing it are separate sums. Over/under uses this: with
  // par 36 and 36 strokes on the first nine it prints the difference 0, because the par sum is
  // what must be above 0.
  if (shownWhen.out > 0) out.*field = rules::realNumberText(sums.out);
  if (shownWhen.in > 0) in.*field = rules::realNumberText(sums.in);
  if (shownWhen.out > 0 || shownWhen.in > 0) total.*field = rules::realNumberText(sums.total);
}

// Room between two texts on a line, and on the right of the page.
constexpr int kTextGap = 6;
constexpr int kRightMargin = 15;
// Close to the small user-interface font the printout was laid out for: its
// rows are 15 pixels apart and its columns 50.
const platform::TextStyle kPrintoutStyle{QString(), 10, false};

class Sheet {
 public:
  void text(int x, int y, const QString& value) {
    if (!value.isEmpty()) steps_.push_back(platform::DrawText{{x, y}, value, kPrintoutStyle, Qt::black, 0});
  }
  // Moves the collected steps out, so the sheet should not be used again afterwards.
  platform::DrawSteps take() { return std::move(steps_); }

 private:
  platform::DrawSteps steps_;
};

// Left edge of each column. The tee shot, green and comments columns stand
// kStablefordShift further right on a Stableford card, past its par and score.
struct Columns {
  int par, length, index, putts, strokes, overUnder, adjustedPar, points, teeShot, gir, comments;
};
Columns columnsOf(bool stableford) {
  const int o = stableford ? kStablefordShift : 0;
  // On a Stableford card the tee shot moves to 460, clear of adjusted par at 360 and points at
  // 410. On other cards it shares 360 with adjusted par, which works because the adjusted par and
  // points texts stay empty there.
  return {60, 110, 160, 210, 260, 310, 360, 410, 360 + o, 410 + o, 460 + o};
}

void placeHeadings(Sheet& s, const Columns& c, bool stableford) {
  s.text(c.par, 60, QStringLiteral("Par"));
  s.text(c.length, 60, QStringLiteral("Length"));
  s.text(c.index, 60, QStringLiteral("Index"));
  s.text(c.putts, 60, QStringLiteral("Putts"));
  s.text(c.strokes, 60, QStringLiteral("Score"));
  s.text(c.overUnder, 60, QStringLiteral("+ / -"));
  if (stableford) {
    s.text(c.adjustedPar + 10, 45, QStringLiteral("Stableford"));
    s.text(c.adjustedPar, 60, QStringLiteral("Par"));
    s.text(c.points, 60, QStringLiteral("Score"));
  }
  s.text(c.teeShot, 60, QStringLiteral("Tee Shot"));
  s.text(c.gir, 60, QStringLiteral("Green"));
  s.text(c.comments, 60, QStringLiteral("Comments"));
}

void placeRowLabels(Sheet& s) {
  for (int h = 1; h <= scoring::kMaxHoles; ++h) s.text(kLabelX, holeRowY(h), rules::holeLabel(h));
  s.text(kLabelX, kOutY, rules::kOutLabel);
  s.text(kLabelX, kInY, rules::kInLabel);
  s.text(kLabelX, kTotalY, rules::kTotalLabel);
  s.text(kLabelX, kHandicapY, QStringLiteral("Handicap"));
  s.text(kLabelX, kNetY, QStringLiteral("Net"));
}

void placeHole(Sheet& s, int y, const Columns& c, const PrintoutHoleFigures& hole) {
  s.text(c.par, y, hole.par);
  s.text(c.length, y, hole.length);
  s.text(c.index, y, hole.index);
  s.text(c.putts, y, hole.putts);
  s.text(c.strokes, y, hole.strokes);
  s.text(c.overUnder, y, hole.overUnder);
  s.text(c.adjustedPar, y, hole.adjustedPar);
  s.text(c.points, y, hole.points);
  s.text(c.teeShot, y, hole.teeShot);
  s.text(c.gir, y, hole.gir);
  s.text(c.comments, y, hole.comment);
}

// Index, tee shot and green have no sums, so those columns stay blank on these lines.
void placeSums(Sheet& s, int y, const Columns& c, const PrintoutSumFigures& sums) {
  s.text(c.par, y, sums.par);
  s.text(c.length, y, sums.length);
  s.text(c.putts, y, sums.putts);
  s.text(c.strokes, y, sums.strokes);
  s.text(c.overUnder, y, sums.overUnder);
  s.text(c.adjustedPar, y, sums.adjustedPar);
  s.text(c.points, y, sums.points);
  s.text(c.comments, y, sums.comments);
}

}  // namespace

// Position c in the list is cell c of the record, so the cell constants of the store index the
// list directly.
QStringList recordCells(const platform::CellTable& table, int row, int cellCount) {
  QStringList cells;
  cells.reserve(cellCount);
  for (int c = 0; c < cellCount; ++c) cells.append(table.cell(row, c));
  return cells;
}

// Fills the round's own figures first, then those that need the course. Both passes write into the
// same struct, and a field that neither sets remains empty and is not drawn.
ScorecardPrintoutFigures scorecardPrintoutFigures(const QStringList& round, const std::optional<QStringList>& course) {
  ScorecardPrintoutFigures f;
  f.stableford = sameText(round.value(sc::RoundType), QStringLiteral("Stableford"));
  f.player = round.value(sc::Player);
  f.date = round.value(sc::Date);
  f.course = round.value(sc::Course);
  f.tournament = round.value(sc::Tournament);
  // The suffix is added even when there is no tournament name, so a part round is marked either
  // way.
  if (sameText(round.value(sc::PartRound), QStringLiteral("partround")))
    f.tournament += QStringLiteral(" (Part Round)");
  f.weather = weatherLine(round);

  // The round's own cells, on all 18 rows whatever the course.
  const scoring::HoleTexts strokes = holeCells(round, sc::score);
  const scoring::HoleTexts putts = holeCells(round, sc::putts);
  for (int h = 1; h <= scoring::kMaxHoles; ++h) {
    PrintoutHoleFigures& hole = f.holes[size_t(h - 1)];
    hole.putts = putts[h - 1];
    hole.strokes = strokes[h - 1];
    hole.teeShot = round.value(sc::fairway(h));
    hole.gir = round.value(sc::gir(h));
    hole.comment = round.value(sc::comment(h));
  }
  const scoring::HoleValues strokeValues = scoring::cellValues(strokes);
  const WholeSums strokeSums = wholeSums(scoring::nineSums(strokeValues, scoring::kMaxHoles));
  const WholeSums puttSums = wholeSums(scoring::nineSums(scoring::cellValues(putts), scoring::kMaxHoles));
  // Passed as both figure and test, a sum of 0 leaves its place blank.
  setSums(&PrintoutSumFigures::putts, f.out, f.in, f.total, puttSums, puttSums);
  setSums(&PrintoutSumFigures::strokes, f.out, f.in, f.total, strokeSums, strokeSums);
  f.out.comments = round.value(sc::CommentsOut);
  f.in.comments = round.value(sc::CommentsIn);
  f.total.comments = round.value(sc::CommentsTotal);

  const QString handicapText = round.value(sc::Handicap);
  const double handicap = rules::cellValue(handicapText);
  f.handicap = handicapText;
  // The handicap enters unrounded, unlike the stroke total: 90 strokes less 18 gives 72.
  f.net = rules::realNumberText(strokeSums.total - handicap);

  // Without a course the par, length, index, over/under and Stableford figures stay empty, though
  // the page still carries their headings.
  if (!course) return f;

  // Limits the course figures to the holes the course has; with 9, rows 10-18 show only the
  // round's own cells.
  const int holes = scoring::holesOfCourse(course->value(cc::NineHole));
  const scoring::HoleTexts pars = holeCells(*course, cc::par);
  const scoring::HoleValues parValues = scoring::cellValues(pars);
  const scoring::HoleValues indexValues = scoring::cellValues(holeCells(*course, cc::strokeIndex));
  // Worked out for every round type, but its results are read only when stableford is set.
  const scoring::StablefordCard card =
      scoring::stablefordCard(parValues, indexValues, strokeValues, scoring::handicapValue(handicapText), holes);
  for (int h = 1; h <= holes; ++h) {
    PrintoutHoleFigures& hole = f.holes[size_t(h - 1)];
    hole.par = pars[h - 1];
    hole.length = course->value(cc::length(h));
    hole.index = course->value(cc::strokeIndex(h));
    hole.overUnder = rules::realNumberText(strokeValues[h - 1] - parValues[h - 1]);
    if (f.stableford) {
      hole.adjustedPar = rules::realNumberText(scoring::wholeNumber(card.adjustedPar[h - 1]));
      // A hole for which the card holds no points value keeps a blank cell, which differs from a
      // printed 0.
      if (const auto points = card.points[h - 1]) hole.points = rules::realNumberText(*points);
    }
  }

  const WholeSums parSums = wholeSums(scoring::nineSums(parValues, holes));
  const WholeSums lengthSums = wholeSums(scoring::nineSums(scoring::cellValues(holeCells(*course, cc::length)), holes));
  setSums(&PrintoutSumFigures::par, f.out, f.in, f.total, parSums, parSums);
  setSums(&PrintoutSumFigures::length, f.out, f.in, f.total, lengthSums, lengthSums);
  setSums(&PrintoutSumFigures::overUnder, f.out, f.in, f.total,
          {strokeSums.out - parSums.out, strokeSums.in - parSums.in, strokeSums.total - parSums.total}, parSums);
  // Strokes 90, par 72 and handicap 18 give 0, so the net is level with par. Without a par sum
  // above 0 the figure is left out.
  if (parSums.out > 0 || parSums.in > 0)
    f.netOverUnder = rules::realNumberText(strokeSums.total - parSums.total - handicap);
  if (f.stableford) {
    // Only the total line gets Stableford sums; Out and In stay blank in those two columns.
    f.total.adjustedPar = rules::realNumberText(card.adjustedParSums.total);
    f.total.points = rules::realNumberText(card.pointsSums.total);
  }
  return f;
}

platform::DrawSteps scorecardPrintoutSteps(const ScorecardPrintoutFigures& f) {
  Sheet s;
  const Columns c = columnsOf(f.stableford);
  s.text(kLabelX, 15, f.player);
  s.text(185, 15, f.date);
  s.text(300, 15, f.course);
  s.text(500, 15, f.tournament);
  s.text(kLabelX, 35, f.weather);
  placeHeadings(s, c, f.stableford);
  placeRowLabels(s);
  for (int h = 1; h <= scoring::kMaxHoles; ++h) placeHole(s, holeRowY(h), c, f.holes[size_t(h - 1)]);
  placeSums(s, kOutY, c, f.out);
  placeSums(s, kInY, c, f.in);
  placeSums(s, kTotalY, c, f.total);
  // Handicap and net stand in the strokes column, under the total they are taken from.
  s.text(c.strokes, kHandicapY, f.handicap);
  s.text(c.strokes, kNetY, f.net);
  s.text(c.overUnder, kNetY, f.netOverUnder);
  platform::DrawSteps steps = s.take();
  // Fitting has to wait until every text is placed, because the room for a text depends on its
  // neighbour on the same line. The right limit is 1000 - 15 = 985.
  platform::fitTextsToTheirLines(steps, kScorecardPrintoutSize.width() - kRightMargin, kTextGap);
  return steps;
}

void printScorecard(MainWindow& window) {
  // The selection counts rows of the filtered and sorted list, so it must be translated before it
  // can index the store.
  const int storeRow = window.storeRowOfVisibleRow(window.records().selectedRow);
  if (storeRow < 0) {
    platform::beep();
    platform::showMessage(QStringLiteral("No scorecards are available for printing."));
    return;
  }
  const QStringList round = recordCells(window.records().scorecards, storeRow, records::kScorecardCells);
  std::optional<QStringList> course;
  // When no course has the round's name the optional stays empty, and the round prints without
  // course figures.
  if (const int row = rules::courseRowNamed(window.records().courses, round.value(sc::Course)); row >= 0)
    course = recordCells(window.records().courses, row, records::kCourseCells);
  // The callback captures round and course by reference, and both are locals, so it must have
  // finished before this function returns.
  platform::printPictureOnOnePage(window.records().prefs.pageSetup, &window, [&] {
    return platform::recordSteps(scorecardPrintoutSteps(round, course), kScorecardPrintoutSize);
  });
}

void registerScorecardPrinting() {
  // The lambda captures nothing and receives its window at each call, so one registration serves
  // whichever window prints.
  MainWindow::services().printScorecard = [](MainWindow& window) { printScorecard(window); };
}

}  // namespace shell
