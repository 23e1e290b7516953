/*
 * Builds in-memory tables of rounds and courses for tests to fill. A test makes an empty table,
 * appends rows through the add functions and keeps the returned row index to reach a row again.
 * Every value is stored as text, numbers included.
 */
#pragma once
// Store tables for the main window logic tests.
#include <QString>
#include <initializer_list>

#include "platform/cell_table.h"
#include "store/records.h"

namespace shell_test {

struct Round {
  QString course{};
  QString date{};
  QString player{};
  QString handicap{};
  int strokesPerHole = 0;  // every hole of `holes`, 0 = none entered
  int holes = 18;
  QString partRound{};
  QString roundType{};
  QString tournament{};
};

inline platform::CellTable scorecardTable() { return platform::CellTable(records::kScorecardCells); }
inline platform::CellTable courseTable() { return platform::CellTable(records::kCourseCells); }
inline platform::CellTable visibleTable() { return platform::CellTable(5); }

inline int addRound(platform::CellTable& scorecards, const Round& round) {
  namespace sc = records::scorecard;
  // The row must be appended first, because lastIndex then names it and the other cells are
  // written through that index.
  scorecards.addRow(round.course);
  const int r = scorecards.lastIndex();
  scorecards.setCell(r, sc::Date, round.date);
  scorecards.setCell(r, sc::Player, round.player);
  scorecards.setCell(r, sc::Tournament, round.tournament);
  scorecards.setCell(r, sc::Handicap, round.handicap);
  // With 0 strokes the score cells stay unwritten, which is not the same as a score of "0". With 4
  // strokes and 9 holes, holes 1 to 9 get "4".
  if (round.strokesPerHole > 0)
    for (int h = 1; h <= round.holes; ++h) scorecards.setCell(r, sc::score(h), QString::number(round.strokesPerHole));
  scorecards.setCell(r, sc::PartRound, round.partRound);
  scorecards.setCell(r, sc::RoundType, round.roundType);
  return r;
}

// A course of the given par on every hole (holes 1-9 only when nineHole).
inline int addCourse(platform::CellTable& courses, const QString& name, int parPerHole = 4, bool nineHole = false) {
  courses.addRow(name);
  const int c = courses.lastIndex();
  for (int h = 1; h <= (nineHole ? 9 : 18); ++h)
    courses.setCell(c, records::course::par(h), QString::number(parPerHole));
  // The mark goes with the shorter par loop: pars 10 to 18 are then left unwritten.
  if (nineHole) courses.setCell(c, records::course::NineHole, QStringLiteral("9"));
  return c;
}

}  // namespace shell_test
