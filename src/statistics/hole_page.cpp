#include "statistics/hole_page.h"

namespace statistics {

// The panels are not drawn yet: the page stays empty.
platform::DrawSteps holeByHolePageSteps(const StatisticsInput&) { return {}; }

}  // namespace statistics
