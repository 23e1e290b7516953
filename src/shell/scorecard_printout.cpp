#include "shell/scorecard_printout.h"

#include <QFont>
#include <QFontDatabase>
#include <QPainter>

#include "platform/interaction.h"
#include "platform/printing.h"
#include "rules/scoring_rules.h"
#include "rules/course_lookup.h"
#include "rules/hole_label.h"
#include "shell/main_window.h"
#include "rules/number_text.h"
#include "store/records.h"

namespace shell {
namespace {

namespace sc = records::scorecard;
namespace cc = records::course;

constexpr int kStablefordShift = 100;
// Close to the small user-interface font the printout was laid out for: its
// rows are 15 pixels apart and its columns 50.
constexpr int kFontPixelSize = 11;

int holeRowY(int hole) { return 65 + 15 * hole; }
constexpr int kOutY = 365;
constexpr int kInY = 380;
constexpr int kTotalY = 410;
constexpr int kHandicapY = 440;
constexpr int kNetY = 470;

bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString weatherLine(const QStringList& round) {
  static const char* const names[sc::WeatherCount] = {"Cloud", "Sun", "Rain", "Wind", "Hail", "Snow", "Mist", "Fog"};
  QStringList set;
  for (int i = 0; i < sc::WeatherCount; ++i)
    if (sameText(round.value(sc::weather(i)), QStringLiteral("Y"))) set.append(QString::fromLatin1(names[i]));
  return set.isEmpty() ? QString() : QStringLiteral("Weather: ") + set.join(QStringLiteral(", "));
}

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
WholeSums wholeSums(const scoring::NineSums& sums) {
  const int out = scoring::wholeNumber(sums.out);
  const int in = scoring::wholeNumber(sums.in);
  return {out, in, out + in};
}

class Sheet {
 public:
  void text(int x, int y, const QString& value) {
    if (!value.isEmpty()) texts_.push_back({x, y, value});
  }
  void number(int x, int y, double value) { text(x, y, rules::realNumberText(value)); }
  std::vector<PrintoutText> take() { return std::move(texts_); }

 private:
  std::vector<PrintoutText> texts_;
};

void drawHeadings(Sheet& s, int o, bool stableford) {
  s.text(60, 60, QStringLiteral("Par"));
  s.text(110, 60, QStringLiteral("Length"));
  s.text(160, 60, QStringLiteral("Index"));
  s.text(210, 60, QStringLiteral("Putts"));
  s.text(260, 60, QStringLiteral("Score"));
  s.text(310, 60, QStringLiteral("+ / -"));
  if (stableford) {
    s.text(370, 45, QStringLiteral("Stableford"));
    s.text(360, 60, QStringLiteral("Par"));
    s.text(410, 60, QStringLiteral("Score"));
  }
  s.text(360 + o, 60, QStringLiteral("Tee Shot"));
  s.text(410 + o, 60, QStringLiteral("Green"));
  s.text(460 + o, 60, QStringLiteral("Comments"));
}

void drawRowLabels(Sheet& s) {
  for (int h = 1; h <= scoring::kMaxHoles; ++h) s.text(15, holeRowY(h), rules::holeLabel(h));
  s.text(15, kOutY, rules::kOutLabel);
  s.text(15, kInY, rules::kInLabel);
  s.text(15, kTotalY, rules::kTotalLabel);
  s.text(15, kHandicapY, QStringLiteral("Handicap"));
  s.text(15, kNetY, QStringLiteral("Net"));
}

// Out when out > 0, In when in > 0, Total when either is.
void drawSums(Sheet& s, int x, const WholeSums& sums, const WholeSums& shownWhen) {
  if (shownWhen.out > 0) s.number(x, kOutY, sums.out);
  if (shownWhen.in > 0) s.number(x, kInY, sums.in);
  if (shownWhen.out > 0 || shownWhen.in > 0) s.number(x, kTotalY, sums.total);
}

}  // namespace

QStringList recordCells(const platform::CellTable& table, int row, int cellCount) {
  QStringList cells;
  cells.reserve(cellCount);
  for (int c = 0; c < cellCount; ++c) cells.append(table.cell(row, c));
  return cells;
}

std::vector<PrintoutText> scorecardPrintoutTexts(const QStringList& round, const std::optional<QStringList>& course) {
  Sheet s;
  const bool stableford = sameText(round.value(sc::RoundType), QStringLiteral("Stableford"));
  const int o = stableford ? kStablefordShift : 0;

  QString tournament = round.value(sc::Tournament);
  if (sameText(round.value(sc::PartRound), QStringLiteral("partround"))) tournament += QStringLiteral(" (Part Round)");
  s.text(15, 15, round.value(sc::Player));
  s.text(185, 15, round.value(sc::Date));
  s.text(300, 15, round.value(sc::Course));
  s.text(500, 15, tournament);
  s.text(15, 35, weatherLine(round));
  drawHeadings(s, o, stableford);
  drawRowLabels(s);

  // The round's own cells, on all 18 rows whatever the course.
  const scoring::HoleTexts strokes = holeCells(round, sc::score);
  const scoring::HoleTexts putts = holeCells(round, sc::putts);
  for (int h = 1; h <= scoring::kMaxHoles; ++h) {
    const int y = holeRowY(h);
    s.text(210, y, putts[h - 1]);
    s.text(260, y, strokes[h - 1]);
    s.text(360 + o, y, round.value(sc::fairway(h)));
    s.text(410 + o, y, round.value(sc::gir(h)));
    s.text(460 + o, y, round.value(sc::comment(h)));
  }
  const scoring::HoleValues strokeValues = scoring::cellValues(strokes);
  const WholeSums strokeSums = wholeSums(scoring::nineSums(strokeValues, scoring::kMaxHoles));
  const WholeSums puttSums = wholeSums(scoring::nineSums(scoring::cellValues(putts), scoring::kMaxHoles));
  drawSums(s, 210, puttSums, puttSums);
  drawSums(s, 260, strokeSums, strokeSums);
  s.text(460 + o, kOutY, round.value(sc::CommentsOut));
  s.text(460 + o, kInY, round.value(sc::CommentsIn));
  s.text(460 + o, kTotalY, round.value(sc::CommentsTotal));

  const QString handicapText = round.value(sc::Handicap);
  const double handicap = rules::cellValue(handicapText);
  s.text(260, kHandicapY, handicapText);
  s.number(260, kNetY, strokeSums.total - handicap);

  if (!course) return s.take();

  const int holes = scoring::holesOfCourse(course->value(cc::NineHole));
  const scoring::HoleTexts pars = holeCells(*course, cc::par);
  const scoring::HoleValues parValues = scoring::cellValues(pars);
  const scoring::HoleValues indexValues = scoring::cellValues(holeCells(*course, cc::strokeIndex));
  const scoring::StablefordCard card =
      scoring::stablefordCard(parValues, indexValues, strokeValues, scoring::handicapValue(handicapText), holes);
  for (int h = 1; h <= holes; ++h) {
    const int y = holeRowY(h);
    s.text(60, y, pars[h - 1]);
    s.text(110, y, course->value(cc::length(h)));
    s.text(160, y, course->value(cc::strokeIndex(h)));
    s.number(310, y, strokeValues[h - 1] - parValues[h - 1]);
    if (stableford) {
      s.number(360, y, scoring::wholeNumber(card.adjustedPar[h - 1]));
      if (const auto points = card.points[h - 1]) s.number(410, y, *points);
    }
  }

  const WholeSums parSums = wholeSums(scoring::nineSums(parValues, holes));
  const WholeSums lengthSums =
      wholeSums(scoring::nineSums(scoring::cellValues(holeCells(*course, cc::length)), holes));
  drawSums(s, 60, parSums, parSums);
  drawSums(s, 110, lengthSums, lengthSums);
  drawSums(s, 310,
           {strokeSums.out - parSums.out, strokeSums.in - parSums.in, strokeSums.total - parSums.total}, parSums);
  if (parSums.out > 0 || parSums.in > 0) s.number(310, kNetY, strokeSums.total - parSums.total - handicap);
  if (stableford) {
    s.number(360, kTotalY, card.adjustedParSums.total);
    s.number(410, kTotalY, card.pointsSums.total);
  }
  return s.take();
}

QImage drawPrintoutTexts(const std::vector<PrintoutText>& texts, QSize size) {
  QImage picture = platform::printoutPicture(size);
  if (picture.isNull()) return picture;
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(Qt::black);
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPixelSize(kFontPixelSize);
  painter.setFont(font);
  for (const PrintoutText& t : texts) painter.drawText(QPointF(t.x, t.y), t.text);
  return picture;
}

QImage scorecardPrintoutPicture(const QStringList& round, const std::optional<QStringList>& course) {
  return drawPrintoutTexts(scorecardPrintoutTexts(round, course), kScorecardPrintoutSize);
}

void mPrintscorecard(mainwin& window) {
  const int storeRow = window.storeRowOfVisibleRow(window.pCurrentlySelectedRow);
  if (storeRow < 0) {
    platform::beep();
    platform::showMessage(QStringLiteral("No scorecards are available for printing."));
    return;
  }
  const QStringList round = recordCells(window.scorecards, storeRow, records::kScorecardCells);
  std::optional<QStringList> course;
  if (const int row = rules::courseRowNamed(window.courses, round.value(sc::Course)); row >= 0)
    course = recordCells(window.courses, row, records::kCourseCells);
  platform::printPictureOnOnePage(window.prefs.pPageS, [&] { return scorecardPrintoutPicture(round, course); });
}

void registerScorecardPrinting() {
  mainwin::services().printScorecard = [](mainwin& window) { mPrintscorecard(window); };
}

}  // namespace shell
