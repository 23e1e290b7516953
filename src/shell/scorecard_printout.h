#pragma once
// The one-page printout of a scorecard: header, weather, the 18 hole rows
// with the course's par, length and index, totals, handicap and net, and the
// adjusted par and points of a Stableford round.
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "platform/cell_table.h"
#include "platform/draw_steps.h"

namespace shell {

class MainWindow;

inline constexpr QSize kScorecardPrintoutSize{1000, 470};

// The cells of one record of a store list (missing cells read empty).
QStringList recordCells(const platform::CellTable& table, int row, int cellCount);

// Every text the printout shows; an empty text is not drawn.
struct PrintoutHoleFigures {
  QString par, length, index, putts, strokes, overUnder, adjustedPar, points, teeShot, gir, comment;
};
struct PrintoutSumFigures {
  QString par, length, putts, strokes, overUnder, adjustedPar, points, comments;
};
struct ScorecardPrintoutFigures {
  QString player, date, course, tournament, weather;
  bool stableford = false;
  std::array<PrintoutHoleFigures, 18> holes;  // hole h is element h - 1
  PrintoutSumFigures out, in, total;
  QString handicap, net, netOverUnder;
};

// The figures of a round (its scorecard cells) on its course (its course
// cells, nothing when the course was not found).
ScorecardPrintoutFigures scorecardPrintoutFigures(const QStringList& round, const std::optional<QStringList>& course);

// The figures and the headings placed on the page of kScorecardPrintoutSize
// as black texts, each fitted to the room before the next one on its line.
platform::DrawSteps scorecardPrintoutSteps(const ScorecardPrintoutFigures& figures);
inline platform::DrawSteps scorecardPrintoutSteps(const QStringList& round, const std::optional<QStringList>& course) {
  return scorecardPrintoutSteps(scorecardPrintoutFigures(round, course));
}

// Prints the scorecard of the selected row of the visible list with the page
// setup of the settings; without one, the beep and a message.
void printScorecard(MainWindow& window);

// Makes printScorecard the main window's print command.
void registerScorecardPrinting();

}  // namespace shell
