/*
 * Pins how cell text is read as a number, how numbers are written back as text, and how a real
 * number becomes an int.
 */
#include <gtest/gtest.h>

#include "rules/number_text.h"

using namespace rules;

// Reading stops where the number does: "2e" lacks exponent digits and gives 2, "1,5" ends at the
// comma. "1e999" does not fit a double and gives 0.
TEST(CellValue, ReadsTheLeadingNumber) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},          {"abc", 0}, {"72", 72},   {"-12", -12}, {"12.5", 12.5}, {" 7", 7},
      {"4 strokes", 4}, {"3.", 3},  {".5", 0.5},  {"-", 0},     {"1e2", 100},   {"2e", 2},
      {"+3", 3},        {"1,5", 1}, {"12a3", 12}, {"1e999", 0}, {"007", 7},     {"-0.25x", -0.25},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(rules::cellValue(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(NumberText, WholeValuesHaveNoDecimalPoint) {
  EXPECT_EQ(rules::realNumberText(60.0), QStringLiteral("60"));
  EXPECT_EQ(rules::realNumberText(-3.0), QStringLiteral("-3"));
  EXPECT_EQ(rules::realNumberText(-0.0), QStringLiteral("0"));
  EXPECT_EQ(rules::realNumberText(59.5), QStringLiteral("59.5"));
  // Only the first digits are compared, so the precision stays open.
  EXPECT_EQ(rules::realNumberText(257.0 / 3.0).left(6), QStringLiteral("85.666"));
  EXPECT_EQ(rules::wholeNumberText(-12), QStringLiteral("-12"));
}

// Fractions drop toward zero, out-of-range values stop at the int limits, and NaN gives 0.
TEST(WholeNumber, DropsTheFractionAndHoldsTheRange) {
  EXPECT_EQ(rules::wholeNumber(4.9), 4);
  EXPECT_EQ(rules::wholeNumber(-4.9), -4);
  EXPECT_EQ(rules::wholeNumber(1e12), 2147483647);
  EXPECT_EQ(rules::wholeNumber(-1e12), -2147483647 - 1);
  EXPECT_EQ(rules::wholeNumber(std::nan("")), 0);
}
