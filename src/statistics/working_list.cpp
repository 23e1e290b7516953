/*
 * Checks the column mapping at compile time, on both sides of the inserted columns.
 */
#include "statistics/working_list.h"

namespace statistics {

// Hole 10 lands on 15, not 14, because Out takes column 14.
static_assert(wl::strokes(9) == 13 && wl::strokes(10) == 15 && wl::strokes(18) == 23);
static_assert(wl::comment(1) == 26 && wl::RoundType == 102 && wl::weather(7) == 110);

}  // namespace statistics
