#pragma once
// The one rule of which strokes and putts the hole-by-hole page and the
// comparison graphs count.
#include <QString>
#include <cmath>
#include <cstdint>
#include <optional>

namespace statistics {

// Counted values are whole numbers 0-99.
inline constexpr int kCountedValues = 100;
inline bool isCountedValue(double value) { return value >= 0 && value < kCountedValues && value == std::trunc(value); }

// A hole was played when its strokes read above 0.
inline bool isPlayed(double strokes) { return strokes > 0; }
// Strokes count as a whole number 1-99.
inline bool isCountedStrokes(double strokes) { return isPlayed(strokes) && isCountedValue(strokes); }
// Counted strokes less the hole's par, when the par is known (above 0) and
// the difference lies within -99..99.
std::optional<int> countedDifferenceFromPar(double strokes, int par);

// A putts cell read once: its whole number 0-99, or one of these.
inline constexpr std::int8_t kPuttsEmpty = -1;  // nothing recorded
inline constexpr std::int8_t kPuttsOdd = -2;    // negative, fractional or 100 or more
std::int8_t puttsOf(QStringView cell);
// Putts count on a played hole as a whole number 0-99, 0 only when the
// "Include '0' putts" box is on.
inline bool isCountedPutts(std::int8_t putts, bool include0Putts) { return putts > 0 || (putts == 0 && include0Putts); }

}  // namespace statistics
