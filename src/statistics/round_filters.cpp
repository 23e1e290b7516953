/*
 * Turns the window's filter choices into predicates that tell which rounds to remove, and applies
 * them. Each factory examines its choice once and returns either an empty function, when there is
 * nothing to remove, or a predicate reading a round through RoundCells. As RoundCells translates
 * working-list columns into scorecard cells, the same predicates serve removeRounds on the working
 * list and scorecardsKept on the store.
 */
#include "statistics/round_filters.h"

#include <algorithm>
#include <optional>

#include "platform/cell_table.h"
#include "platform/dates.h"
#include "rules/course_lookup.h"
#include "rules/number_text.h"
#include "statistics/filter_menus.h"
#include "statistics/working_list.h"

namespace statistics {
namespace {

bool equalText(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The rounds whose column differs from the menu's filter text: the empty text
// for "... not specified", else the caption.
RoundRule matchingRule(const MenuChoice& menu, int column) {
  if (menu.value == kAllRow) return {};
  const QString wanted = menu.value == kNotSpecifiedRow ? QString() : menu.caption;
  // The text and column are captured by value, so the rule does not depend on the menu choice
  // staying alive.
  return [wanted, column](const RoundCells& round) { return !equalText(round.text(column), wanted); };
}

// What a date caption keeps of the dates that could be read.
class DateTest {
 public:
  // The caption is tried as a four-character number, then as Today, then against the past-days
  // spans and month names. One that matches nothing sets no field, and keeps() then accepts any
  // date.
  DateTest(const QString& caption, const QDateTime& now) : now_(now) {
    if (caption.size() == 4 && rules::cellValue(caption) > 0) {
      year_ = rules::cellWholeNumber(caption);
    } else if (equalText(caption, menu_text::Today)) {
      today_ = true;
    } else {
      // The limit is counted back from now in days of 86400 seconds, so a span of 7 days starts
      // 604800 seconds ago.
      for (const PastDaysRow& span : pastDaysRows())
        if (equalText(caption, span.text)) earliestSeconds_ = platform::totalSeconds(now) - qint64(span.days) * 86400;
      for (int m = 0; m < monthNames().size(); ++m)
        if (equalText(caption, monthNames()[m])) month_ = m + 1;
    }
  }

  bool keeps(const QDate& date) const {
    if (year_) return date.year() == *year_;
    if (today_) return date == now_.date();
    if (earliestSeconds_) return platform::totalSeconds(date) >= *earliestSeconds_;
    // Only the month is compared, so a month caption keeps that month of every year.
    if (month_) return date.month() == *month_;
    return true;
  }

 private:
  QDateTime now_;
  // An unset field means the caption was not of that kind; keeps() goes by the first one set.
  std::optional<int> year_;
  bool today_ = false;
  std::optional<qint64> earliestSeconds_;
  std::optional<int> month_;
};

}  // namespace

const QString& RoundCells::text(int column) const {
  // Static, so that the reference returned for a column without a cell stays valid after the call.
  static const QString none;
  const int cell = scorecard_ ? cellOfWorkingColumn(column) : column;
  return cell < 0 ? none : table_.cellText(row_, cell);
}

RoundRule partRoundsRule(const FilterContext& context) {
  if (context.choices.includePartRounds) return {};
  return [](const RoundCells& round) { return equalText(round.text(wl::PartRound), u"partround"); };
}

RoundRule nineHoleCourseRoundsRule(const FilterContext& context) {
  if (context.choices.includeNineHoleRounds) return {};
  // The predicate refers to the course table itself and not to the context, so only the table has
  // to outlive the rule.
  const rules::CourseFactsTable& courses = context.courses;
  return [&courses](const RoundCells& round) { return courses.of(round.text(wl::Course)).nineHole; };
}

RoundRule nonRelevantCoursesRule(const FilterContext& context) {
  return matchingRule(context.choices.course, wl::Course);
}

RoundRule nonRelevantPlayersRule(const FilterContext& context) {
  return matchingRule(context.choices.player, wl::Player);
}

RoundRule nonRelevantDatesRule(const FilterContext& context) {
  const MenuChoice& menu = context.choices.date;
  if (menu.value == kAllRow) return {};
  if (menu.value == kNotSpecifiedRow) return [](const RoundCells& round) { return !round.text(wl::Date).isEmpty(); };
  // The test is built once, which fixes the present moment for all rounds. A round whose date
  // cannot be read is removed, whatever the caption.
  return [test = DateTest(menu.caption, context.now)](const RoundCells& round) {
    const auto date = platform::parseDate(round.text(wl::Date));
    return !date || !test.keeps(*date);
  };
}

RoundRule nonRelevantTournamentsRule(const FilterContext& context) {
  return matchingRule(context.choices.tournament, wl::Tournament);
}

RoundRule nonRelevantRoundTypesRule(const FilterContext& context) {
  const MenuChoice& menu = context.choices.roundType;
  if (menu.value == kAllRow) return {};
  const bool strokePlay = equalText(menu.caption, menu_text::StrokeplayRounds);
  // A caption of neither kind filters nothing.
  if (!strokePlay && !isStablefordRoundType(menu.caption)) return {};
  return [strokePlay](const RoundCells& round) {
    // One comparison serves both choices. A round with an empty type is not Stableford, so it
    // stays when stroke play is chosen (false == true) and goes when Stableford is (false ==
    // false).
    return equalText(round.text(wl::RoundType), u"Stableford") == strokePlay;
  };
}

RoundRule weatherRule(const FilterContext& context) {
  const auto& boxes = context.choices.weather;
  if (std::find(boxes.begin(), boxes.end(), true) == boxes.end()) return {};
  // Boxes combine as "and": with Sun and Wind both on, a round marked only Sun is removed.
  return [boxes](const RoundCells& round) {
    for (int flag = 0; flag < int(boxes.size()); ++flag)
      if (boxes[size_t(flag)] && !equalText(round.text(wl::weather(flag)), u"Y")) return true;
    return false;
  };
}

void removeRounds(platform::CellTable& workingList, const RoundRule& rule) {
  // Calling an empty std::function would throw, so it is tested first.
  if (!rule) return;
  workingList.removeRowsWhere([&](int row) { return rule(RoundCells::ofWorkingRow(workingList, row)); });
}

std::vector<int> scorecardsKept(const platform::CellTable& scorecards, const FilterContext& context) {
  // The rules are made once, before the rows are read, and empty ones are left out because they
  // cannot be called.
  std::vector<RoundRule> rules;
  for (RoundRuleOf ruleOf : kRoundRules)
    if (RoundRule rule = ruleOf(context)) rules.push_back(std::move(rule));
  std::vector<int> kept;
  kept.reserve(size_t(scorecards.rowCount()));
  for (int row = 0; row < scorecards.rowCount(); ++row) {
    const RoundCells round = RoundCells::ofScorecard(scorecards, row);
    if (std::none_of(rules.begin(), rules.end(), [&round](const RoundRule& rule) { return rule(round); }))
      kept.push_back(row);
  }
  return kept;
}

}  // namespace statistics
