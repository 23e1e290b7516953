#pragma once
// The eight round filters of the statistics window. Each removes from the
// working list the rounds its rule rejects; a rule looks only at its own row,
// the window's choices and the present moment, and the store is never changed.
// So the rules can as well pick the stored scorecards to copy.
#include <QDateTime>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "platform/cell_table.h"
#include "store/records.h"

namespace rules {
class CourseFactsTable;
}

namespace statistics {

// What a filter menu reads of its button.
struct MenuChoice {
  int value = 0;    // the row last chosen, separators counted; 0 is "All ..."
  QString caption;  // the text the button shows
};

// Menu rows the data menus share: no filter, and the rounds whose field is empty.
inline constexpr int kAllRow = 0;
inline constexpr int kNotSpecifiedRow = 2;

struct FilterChoices {
  MenuChoice course;
  MenuChoice player;
  MenuChoice date;
  MenuChoice tournament;
  MenuChoice roundType;
  bool includePartRounds = false;
  bool includeNineHoleRounds = true;
  // Cloud, Sun, Rain, Wind, Hail, Snow, Mist, Fog: a box that is on keeps
  // only the rounds marked with that weather.
  std::array<bool, records::scorecard::WeatherCount> weather{};
};

struct FilterContext {
  const rules::CourseFactsTable& courses;  // of the main window's course list
  const FilterChoices& choices;
  QDateTime now;  // the present moment of the date rules
};

// One round as a rule reads it, by working-list column: a row of the working
// list, or a stored scorecard before it is copied there.
class RoundCells {
 public:
  static RoundCells ofWorkingRow(const platform::CellTable& workingList, int row) { return {workingList, row, false}; }
  static RoundCells ofScorecard(const platform::CellTable& scorecards, int row) { return {scorecards, row, true}; }
  // Empty for Out, In and Total, which a stored scorecard does not hold.
  const QString& text(int column) const;

 private:
  RoundCells(const platform::CellTable& table, int row, bool scorecard)
      : table_(table), row_(row), scorecard_(scorecard) {}

  const platform::CellTable& table_;
  int row_;
  bool scorecard_;
};

// A filter's rule: true for a round it removes. Empty when the window's
// choices keep every round.
using RoundRule = std::function<bool(const RoundCells&)>;

RoundRule partRoundsRule(const FilterContext& context);
RoundRule nineHoleCourseRoundsRule(const FilterContext& context);
RoundRule nonRelevantCoursesRule(const FilterContext& context);
RoundRule nonRelevantPlayersRule(const FilterContext& context);
RoundRule nonRelevantDatesRule(const FilterContext& context);
RoundRule nonRelevantTournamentsRule(const FilterContext& context);
RoundRule nonRelevantRoundTypesRule(const FilterContext& context);
RoundRule weatherRule(const FilterContext& context);

using RoundRuleOf = RoundRule (*)(const FilterContext&);
// The filters' rules in the order the generation applies them.
inline constexpr std::array<RoundRuleOf, 8> kRoundRules{
    partRoundsRule,       nineHoleCourseRoundsRule,   nonRelevantCoursesRule,    nonRelevantPlayersRule,
    nonRelevantDatesRule, nonRelevantTournamentsRule, nonRelevantRoundTypesRule, weatherRule};

// Removes from the working list every round the rule rejects; an empty rule
// removes none.
void removeRounds(platform::CellTable& workingList, const RoundRule& rule);

// The stored scorecards that every filter keeps, in store order: what the
// working list holds once it is filled and filtered.
std::vector<int> scorecardsKept(const platform::CellTable& scorecards, const FilterContext& context);

}  // namespace statistics
