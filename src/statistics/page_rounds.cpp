#include "statistics/page_rounds.h"

#include <QHash>
#include <QString>
#include <algorithm>

#include "platform/cell_table.h"
#include "rules/scoring_rules.h"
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

namespace {

struct CourseFacts {
  bool nineHole = false;
  std::array<int, 18> par{};
  std::array<int, 18> strokeIndex{};
};

CourseFacts courseFactsOf(const StatisticsInput& input, int row) {
  CourseFacts facts;
  facts.nineHole = IsANineHoleRound(input.workingList, row, input.courses);
  for (int h = 1; h <= 18; ++h) {
    facts.par[h - 1] = theholepar(input.workingList, row, h, input.courses);
    facts.strokeIndex[h - 1] = theholerating(input.workingList, row, h, input.courses);
  }
  return facts;
}

}  // namespace

PageRounds pageRounds(const StatisticsInput& input) {
  const platform::CellTable& list = input.workingList;
  PageRounds rounds(size_t(std::max(list.rowCount(), 0)));
  // The look-ups depend on the course name alone.
  QHash<QString, CourseFacts> byName;
  for (int row = 0; row < list.rowCount(); ++row) {
    PageRound& round = rounds[size_t(row)];
    const QString name = list.cell(row, wl::Course);
    auto found = byName.constFind(name);
    if (found == byName.constEnd()) found = byName.insert(name, courseFactsOf(input, row));
    round.nineHole = found->nineHole;
    round.par = found->par;
    round.strokeIndex = found->strokeIndex;
    round.handicap = scoring::handicapValue(list.cell(row, wl::Handicap));
    for (int h = 1; h <= 18; ++h) round.strokes[h - 1] = scoring::cellValue(list.cell(row, wl::strokes(h)));
  }
  return rounds;
}

}  // namespace statistics::page
