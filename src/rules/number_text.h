#pragma once
// Numbers read from and written into text cells.
#include <QString>
#include <QStringView>
#include <cstdint>

namespace rules {

// The value of the text's leading number ("12", " -3.5 strokes", "1e2");
// empty or non-numeric text reads 0.
double cellValue(QStringView text);

// A real number made a 32-bit whole number: the fraction is dropped, values
// beyond the range are held at its ends, NaN gives 0.
std::int32_t wholeNumber(double value);

// The leading number of a cell taken as a whole number (row indexes in cells).
inline std::int32_t cellWholeNumber(QStringView text) { return wholeNumber(cellValue(text)); }

// Plain decimal digits with a leading minus when negative: "72", "-12".
QString wholeNumberText(std::int64_t value);

// No decimal point when the value is whole ("60"), else its fraction ("59.5").
QString realNumberText(double value);

}  // namespace rules
