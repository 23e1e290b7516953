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

bool equalText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The rows whose column differs from the menu's filter text: the empty text
// for "... not specified", else the caption.
void keepMatching(platform::CellTable& workingList, const MenuChoice& menu, int column) {
  if (menu.value == kAllRow) return;
  const QString wanted = menu.value == kNotSpecifiedRow ? QString() : menu.caption;
  workingList.removeRowsWhere([&](int row) { return !equalText(workingList.cell(row, column), wanted); });
}

// What a date caption keeps of the dates that could be read.
class DateTest {
 public:
  DateTest(const QString& caption, const QDateTime& now) : now_(now) {
    if (caption.size() == 4 && rules::cellValue(caption) > 0) {
      year_ = rules::cellWholeNumber(caption);
    } else if (equalText(caption, menu_text::Today)) {
      today_ = true;
    } else {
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
    if (month_) return date.month() == *month_;
    return true;
  }

 private:
  QDateTime now_;
  std::optional<int> year_;
  bool today_ = false;
  std::optional<qint64> earliestSeconds_;
  std::optional<int> month_;
};

}  // namespace

void deletePartRounds(platform::CellTable& workingList, const FilterContext& context) {
  if (context.choices.includePartRounds) return;
  workingList.removeRowsWhere(
      [&](int row) { return equalText(workingList.cell(row, wl::PartRound), QStringLiteral("partround")); });
}

void deleteNineHoleCourseRounds(platform::CellTable& workingList, const FilterContext& context) {
  if (context.choices.includeNineHoleRounds) return;
  workingList.removeRowsWhere([&](int row) { return context.courses.of(workingList.cell(row, wl::Course)).nineHole; });
}

void deleteNonRelevantCourses(platform::CellTable& workingList, const FilterContext& context) {
  keepMatching(workingList, context.choices.course, wl::Course);
}

void deleteNonRelevantPlayers(platform::CellTable& workingList, const FilterContext& context) {
  keepMatching(workingList, context.choices.player, wl::Player);
}

void deleteNonRelevantDates(platform::CellTable& workingList, const FilterContext& context) {
  const MenuChoice& menu = context.choices.date;
  if (menu.value == kAllRow) return;
  if (menu.value == kNotSpecifiedRow) {
    workingList.removeRowsWhere([&](int row) { return !workingList.cell(row, wl::Date).isEmpty(); });
    return;
  }
  const DateTest test(menu.caption, context.now);
  workingList.removeRowsWhere([&](int row) {
    const auto date = platform::parseDate(workingList.cell(row, wl::Date));
    return !date || !test.keeps(*date);
  });
}

void deleteNonRelevantTournaments(platform::CellTable& workingList, const FilterContext& context) {
  keepMatching(workingList, context.choices.tournament, wl::Tournament);
}

void deleteNonRelevantRoundTypes(platform::CellTable& workingList, const FilterContext& context) {
  const MenuChoice& menu = context.choices.roundType;
  if (menu.value == kAllRow) return;
  const bool strokePlay = equalText(menu.caption, menu_text::StrokeplayRounds);
  if (!strokePlay && !isStablefordRoundType(menu.caption)) return;
  workingList.removeRowsWhere([&](int row) {
    return equalText(workingList.cell(row, wl::RoundType), QStringLiteral("Stableford")) == strokePlay;
  });
}

void deleteBasedOnWeather(platform::CellTable& workingList, const FilterContext& context) {
  const auto& boxes = context.choices.weather;
  if (std::find(boxes.begin(), boxes.end(), true) == boxes.end()) return;
  workingList.removeRowsWhere([&](int row) {
    for (int flag = 0; flag < int(boxes.size()); ++flag)
      if (boxes[size_t(flag)] && !equalText(workingList.cell(row, wl::weather(flag)), QStringLiteral("Y"))) return true;
    return false;
  });
}

void applyRoundFilters(platform::CellTable& workingList, const FilterContext& context) {
  for (RoundFilter filter : kRoundFilters) filter(workingList, context);
}

}  // namespace statistics
