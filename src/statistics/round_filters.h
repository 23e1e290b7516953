#pragma once
// The eight round filters of the statistics window. Each removes from the
// working list the rounds its rule rejects; a rule looks only at its own row,
// the window's choices and the present moment, and the store is never changed.
#include <QDateTime>
#include <QString>
#include <array>

#include "store/records.h"

namespace platform {
class CellTable;
}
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

void deletePartRounds(platform::CellTable& workingList, const FilterContext& context);
void deleteNineHoleCourseRounds(platform::CellTable& workingList, const FilterContext& context);
void deleteNonRelevantCourses(platform::CellTable& workingList, const FilterContext& context);
void deleteNonRelevantPlayers(platform::CellTable& workingList, const FilterContext& context);
void deleteNonRelevantDates(platform::CellTable& workingList, const FilterContext& context);
void deleteNonRelevantTournaments(platform::CellTable& workingList, const FilterContext& context);
void deleteNonRelevantRoundTypes(platform::CellTable& workingList, const FilterContext& context);
void deleteBasedOnWeather(platform::CellTable& workingList, const FilterContext& context);

using RoundFilter = void (*)(platform::CellTable&, const FilterContext&);
// The filters in the order the generation applies them.
inline constexpr std::array<RoundFilter, 8> kRoundFilters{
    deletePartRounds,       deleteNineHoleCourseRounds,   deleteNonRelevantCourses,    deleteNonRelevantPlayers,
    deleteNonRelevantDates, deleteNonRelevantTournaments, deleteNonRelevantRoundTypes, deleteBasedOnWeather};

void applyRoundFilters(platform::CellTable& workingList, const FilterContext& context);

}  // namespace statistics
