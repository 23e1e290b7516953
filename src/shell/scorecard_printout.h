#pragma once
// The one-page printout of a scorecard: header, weather, the 18 hole rows
// with the course's par, length and index, totals, handicap and net, and the
// adjusted par and points of a Stableford round.
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/cell_table.h"

namespace shell {

class mainwin;

// One text of the printout, drawn on one line with its baseline at y.
struct PrintoutText {
  int x;
  int y;
  QString text;
  bool operator==(const PrintoutText&) const = default;
};

inline constexpr QSize kScorecardPrintoutSize{1000, 470};

// The cells of one record of a store list (missing cells read empty).
QStringList recordCells(const platform::CellTable& table, int row, int cellCount);

// Every non-empty text of the printout of a round (its scorecard cells) on
// its course (its course cells, nothing when the course was not found).
std::vector<PrintoutText> scorecardPrintoutTexts(const QStringList& round, const std::optional<QStringList>& course);

// The printout drawn into a white picture of kScorecardPrintoutSize.
QImage drawPrintoutTexts(const std::vector<PrintoutText>& texts, QSize size);
QImage scorecardPrintoutPicture(const QStringList& round, const std::optional<QStringList>& course);

// Prints the scorecard of the selected row of the visible list with the page
// setup of the settings; without one, the beep and a message.
void mPrintscorecard(mainwin& window);

// Makes mPrintscorecard the main window's print command.
void registerScorecardPrinting();

}  // namespace shell
