#include "statistics/page_rounds.h"

#include <QHash>
#include <QString>
#include <algorithm>

#include "platform/cell_table.h"
#include "rules/scoring_rules.h"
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

namespace {

RoundCourse roundCourseOf(const StatisticsInput& input, int row) {
  RoundCourse course;
  course.nineHole = IsANineHoleRound(input.workingList, row, input.courses);
  for (int h = 1; h <= 18; ++h) {
    course.par[size_t(h - 1)] = theholepar(input.workingList, row, h, input.courses);
    course.strokeIndex[size_t(h - 1)] = theholerating(input.workingList, row, h, input.courses);
  }
  return course;
}

std::int8_t puttsOf(const QString& cell) {
  if (cell.isEmpty()) return kPuttsEmpty;
  const double value = scoring::cellValue(cell);
  return isHistogramValue(value) ? std::int8_t(value) : kPuttsOdd;
}

}  // namespace

PageRounds pageRounds(const StatisticsInput& input) {
  const platform::CellTable& list = input.workingList;
  PageRounds result;
  result.rounds.resize(size_t(std::max(list.rowCount(), 0)));
  // The look-ups depend on the course name alone.
  QHash<QString, const RoundCourse*> byName;
  for (int row = 0; row < list.rowCount(); ++row) {
    PageRound& round = result.rounds[size_t(row)];
    const QString name = list.cell(row, wl::Course);
    const RoundCourse*& course = byName[name];
    if (!course) {
      result.courses.push_back(std::make_unique<RoundCourse>(roundCourseOf(input, row)));
      course = result.courses.back().get();
    }
    round.course = course;
    round.handicap = scoring::handicapValue(list.cell(row, wl::Handicap));
    for (int h = 1; h <= 18; ++h) {
      const size_t i = size_t(h - 1);
      round.strokes[i] = scoring::cellValue(list.cell(row, wl::strokes(h)));
      round.putts[i] = puttsOf(list.cell(row, wl::putts(h)));
      round.green[i] = std::int8_t(greenResultOf(list.cell(row, wl::gir(h))));
      round.teeShot[i] = std::int8_t(teeShotResultOf(list.cell(row, wl::teeShot(h))));
    }
  }
  return result;
}

}  // namespace statistics::page
