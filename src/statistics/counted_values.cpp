/*
 * Decides which strokes, par differences and putts count, giving an empty optional or a negative
 * marker for the rest.
 */
#include "statistics/counted_values.h"

#include <cmath>
#include <cstdlib>

#include "rules/number_text.h"

namespace statistics {

std::optional<int> countedDifferenceFromPar(double strokes, int par) {
  if (!isCountedStrokes(strokes) || par <= 0) return std::nullopt;
  const long long difference = (long long)strokes - par;
  // Only an odd par gets here: 4 strokes on par 150 give -146, so nothing.
  if (std::llabs(difference) >= kCountedValues) return std::nullopt;
  return int(difference);
}

std::int8_t puttsOf(QStringView cell) {
  if (cell.isEmpty()) return kPuttsEmpty;
  const double value = rules::cellValue(cell);
  return isCountedValue(value) ? std::int8_t(value) : kPuttsOdd;
}

}  // namespace statistics
