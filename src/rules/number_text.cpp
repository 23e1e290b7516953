/*
 * Converts between cell text and numbers in a fixed notation, whatever the user's locale.
 * cellValue copies the leading number into an ASCII buffer and parses that, wholeNumber brings a
 * result into 32 bits, and the text functions write numbers back.
 */
#include "rules/number_text.h"

#include <array>

#include <QVarLengthArray>
#include <charconv>
#include <cmath>
#include <limits>

namespace rules {

namespace {
// Accepts ASCII digits only, unlike QChar::isDigit, because callers narrow the character to char
// or subtract '0'.
bool isDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }
}  // namespace

double cellValue(QStringView text) {
  const qsizetype n = text.size();
  // Most cells hold one or two digits.
  if (n == 1 && isDigit(text[0])) return text[0].unicode() - '0';
  if (n == 2 && isDigit(text[0]) && isDigit(text[1])) return (text[0].unicode() - '0') * 10 + (text[1].unicode() - '0');
  qsizetype i = 0;
  while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;

  // The numeric prefix as ASCII: sign, digits, fraction, exponent.
  QVarLengthArray<char, 48> number;
  if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
    // A plus is skipped but not copied, since std::from_chars rejects it.
    if (text[i] == QLatin1Char('-')) number.append('-');
    ++i;
  }
  qsizetype digits = 0;
  for (; i < n && isDigit(text[i]); ++i, ++digits) number.append(char(text[i].unicode()));
  // The point counts only with a digit behind it: "5." reads 5, ".5" reads 0.5.
  if (i + 1 < n && text[i] == QLatin1Char('.') && isDigit(text[i + 1])) {
    number.append('.');
    for (++i; i < n && isDigit(text[i]); ++i, ++digits) number.append(char(text[i].unicode()));
  }
  if (digits == 0) return 0.0;
  if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
    // j looks ahead and i moves only once an exponent digit is certain, so "3e" and "3e+" still
    // read 3.
    qsizetype j = i + 1;
    if (j < n && (text[j] == QLatin1Char('-') || text[j] == QLatin1Char('+'))) ++j;
    if (j < n && isDigit(text[j])) {
      for (; i < j; ++i) number.append(char(text[i].unicode()));
      for (; i < n && isDigit(text[i]); ++i) number.append(char(text[i].unicode()));
    }
  }
  double value = 0.0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  // A number too large for a double, such as "1e999", reads 0 instead of infinity.
  if (result.ec != std::errc() || !std::isfinite(value)) return 0.0;
  return value;
}

std::int32_t wholeNumber(double value) {
  if (std::isnan(value)) return 0;
  constexpr double lowest = double(std::numeric_limits<std::int32_t>::min());
  constexpr double highest = double(std::numeric_limits<std::int32_t>::max());
  // The limits are tested before the cast, because casting a value out of range is undefined. 3e9
  // gives 2147483647, -3.7 gives -3.
  if (value <= lowest) return std::numeric_limits<std::int32_t>::min();
  if (value >= highest) return std::numeric_limits<std::int32_t>::max();
  return std::int32_t(value);
}

QString wholeNumberText(std::int64_t value) { return QString::number(value); }

QString realNumberText(double value) {
  // The sums of a round's holes, made for every round, share their texts.
  static const std::array<QString, 256> small = [] {
    std::array<QString, 256> texts;
    for (size_t n = 0; n < texts.size(); ++n) texts[n] = QString::number(n);
    return texts;
  }();
  // Negative zero passes this test too and reads "0".
  if (value >= 0 && value < double(small.size()) && value == std::trunc(value)) return small[size_t(value)];
  // Below 1e15 the cast is exact and every digit is written; larger values and fractions take the
  // 15-digit form below.
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
    return QString::number(std::int64_t(value));
  return QString::number(value, 'g', 15);
}

}  // namespace rules
