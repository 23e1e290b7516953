/*
 * Turns the rows of the working list into PageRound arrays and a hole set into hole numbers, so
 * that the panels need not read cell texts themselves. Strokes are read first, because played()
 * answers from them and decides whether the putts, green and tee shot cells of a hole are looked
 * at. Each round points at the course facts that the lookup refers to, so the result must not
 * outlive them.
 */
#include "statistics/page_rounds.h"

#include <QString>
#include <algorithm>
#include <span>

#include "platform/cell_table.h"
#include "rules/number_text.h"
#include "statistics/green_panel.h"
#include "statistics/page_layout.h"
#include "statistics/tee_shot_panel.h"
#include "statistics/working_list.h"

namespace statistics::page {

std::vector<int> holesOf(const HoleSet& holes) {
  const auto range = [](int first, int last) {
    std::vector<int> result;
    for (int h = first; h <= last; ++h) result.push_back(h);
    return result;
  };
  switch (holes.kind) {
    case HoleSet::Kind::Total: return range(1, 18);
    case HoleSet::Kind::Out: return range(1, 9);
    case HoleSet::Kind::In: return range(10, 18);
    case HoleSet::Kind::Hole:
      if (holes.hole >= 1 && holes.hole <= 18) return {holes.hole};
      return {};
  }
  return {};
}

PageRounds pageRounds(const StatisticsInput& input) {
  const platform::CellTable& list = input.workingList;
  PageRounds result;
  // Clamped at 0 before the cast, because a negative count would become a huge size_t.
  result.rounds.resize(size_t(std::max(list.rowCount(), 0)));
  for (int row = 0; row < list.rowCount(); ++row) {
    PageRound& round = result.rounds[size_t(row)];
    const std::span<const QString> cells = list.rowCells(row);
    // A column past the end of a short row reads as an empty view instead of running off the span.
    const auto at = [&cells](int column) {
      return size_t(column) < cells.size() ? QStringView(cells[size_t(column)]) : QStringView();
    };
    round.course = &input.courses.of(list.cell(row, wl::Course));
    round.handicap = rules::cellWholeNumber(at(wl::Handicap));
    // Column by column, in the order the row holds them; nothing else of a
    // hole not played counts.
    for (int h = 1; h <= 18; ++h) round.strokes[size_t(h - 1)] = rules::cellValue(at(wl::strokes(h)));
    // A hole not played gets kPuttsEmpty rather than 0, since 0 is a real number of putts.
    for (int h = 1; h <= 18; ++h)
      round.putts[size_t(h - 1)] = round.played(h) ? statistics::puttsOf(at(wl::putts(h))) : kPuttsEmpty;
    for (int h = 1; h <= 18; ++h)
      if (round.played(h)) round.green[size_t(h - 1)] = std::int8_t(greenResultOf(at(wl::gir(h))));
    for (int h = 1; h <= 18; ++h)
      if (round.played(h)) round.teeShot[size_t(h - 1)] = std::int8_t(teeShotResultOf(at(wl::teeShot(h))));
  }
  return result;
}

}  // namespace statistics::page
