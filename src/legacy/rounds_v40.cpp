/*
 * Reads the generation that kept each round in a file of its own. Each file whose fork opens
 * becomes one scorecard row, its cells filled from fixed resource numbers.
 */
#include "legacy/rounds_v40.h"

#include "platform/mac_file.h"
#include "store/records.h"

namespace legacy {
namespace {

namespace sc = records::scorecard;

// Where a round file keeps each cell of its scorecard.
struct Cell {
  int cell;
  int resource;
};
// Pairs each cell with its resource: the score of hole 1 comes from 2001 and its comment from
// 4001. Resource 3002 is absent because openRoundsV40 passes it to addRow as the first cell.
std::vector<Cell> scorecardResources() {
  std::vector<Cell> cells = {{sc::Date, 3001}, {sc::Player, 3000}, {sc::Tournament, 3003}, {sc::Handicap, 3005}};
  for (int h = 1; h <= records::kHoles; ++h) cells.push_back({sc::score(h), 2000 + h});
  for (int h = 1; h <= records::kHoles; ++h) cells.push_back({sc::comment(h), 4000 + h});
  cells.push_back({sc::CommentsOut, 4020});
  cells.push_back({sc::CommentsIn, 4019});
  cells.push_back({sc::CommentsTotal, 3004});
  return cells;
}

}  // namespace

void openRoundsV40(Store& store) {
  const std::optional<QString> folder = olderFolder();
  if (!folder) return;
  static const std::vector<Cell> cells = scorecardResources();
  for (const RoundFile& file : roundFiles(*folder, {kOlderPreferences, kOlderCourses})) {
    const std::optional<platform::ResourceFork> fork = platform::openResourceForkRaw(file.path);
    // A file that does not open is skipped before a row is added, so it leaves no empty scorecard.
    if (!fork) continue;
    store.scorecards.addRow(cellText(*fork, 3002));
    const int row = store.scorecards.lastIndex();
    for (const Cell& c : cells) store.scorecards.setCell(row, c.cell, cellText(*fork, c.resource));
  }
}

}  // namespace legacy
