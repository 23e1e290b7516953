#include "statistics/comparison_graphs.h"

namespace statistics {

// The graphs are not drawn yet: their pictures stay empty.
platform::DrawSteps comparisonGraphSteps(ComparisonGraph, const StatisticsInput&) { return {}; }

}  // namespace statistics
