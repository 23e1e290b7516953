/*
 * Checks that store::toValidXml turns each control character below 32 into one space and leaves
 * other text as it is. Each case gives an input and the expected text, and one parameterized test
 * runs them.
 */
#include <gtest/gtest.h>

#include <QString>

#include "store/text_cleaner.h"

namespace {

struct CleanCase {
  const char* what;
  QString input;
  QString expected;
};

void PrintTo(const CleanCase& c, std::ostream* os) { *os << c.what; }

// Builds the character from its number, because a NUL inside a C string would end the text there.
QString withChar(const char* before, char16_t code, const char* after) {
  return QString::fromUtf8(before) + QChar(code) + QString::fromUtf8(after);
}

class TextCleaner : public ::testing::TestWithParam<CleanCase> {};

// Besides the text itself, two rules are checked for each case: the length does not change, so no
// character is dropped or merged, and cleaning clean text has no effect.
TEST_P(TextCleaner, ReplacesEachControlCharacterByOneSpace) {
  const CleanCase& c = GetParam();
  const QString cleaned = store::toValidXml(c.input);
  EXPECT_EQ(cleaned, c.expected) << c.what;
  EXPECT_EQ(cleaned.size(), c.input.size()) << c.what;
  EXPECT_EQ(store::toValidXml(cleaned), cleaned) << c.what << ": cleaning twice changes nothing more";
}

// The codes 31 and 127 mark the limits: 31 is replaced, 127 stays. CR LF becomes two spaces, not
// one. The emoji takes two UTF-16 units, and both must survive.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextCleaner,
    ::testing::Values(CleanCase{"empty", QString(), QString()},
                      CleanCase{"plain", QStringLiteral("Veldstone Golf Course"),
                                QStringLiteral("Veldstone Golf Course")},
                      CleanCase{"tab", withChar("a", 9, "b"), QStringLiteral("a b")},
                      CleanCase{"line feed", withChar("a", 10, "b"), QStringLiteral("a b")},
                      CleanCase{"carriage return", withChar("a", 13, "b"), QStringLiteral("a b")},
                      CleanCase{"NUL", withChar("a", 0, "b"), QStringLiteral("a b")},
                      CleanCase{"escape", withChar("a", 27, "b"), QStringLiteral("a b")},
                      CleanCase{"unit separator 31", withChar("a", 31, "b"), QStringLiteral("a b")},
                      CleanCase{"two lines", QStringLiteral("a\r\nb"), QStringLiteral("a  b")},
                      CleanCase{"repeated and mixed", QStringLiteral("\t1\t2\n3\t"), QStringLiteral(" 1 2 3 ")},
                      CleanCase{"last position", withChar("end", 7, ""), QStringLiteral("end ")},
                      CleanCase{"only control characters", QStringLiteral("\n\n\n"), QStringLiteral("   ")},
                      CleanCase{"DEL and above stay", withChar("x", 127, "\xC3\xA9\xE2\x82\xAC"),
                                withChar("x", 127, "\xC3\xA9\xE2\x82\xAC")},
                      CleanCase{"emoji stays one character", QString::fromUtf8("\xF0\x9F\x8F\x8C\t"),
                                QString::fromUtf8("\xF0\x9F\x8F\x8C ")}));

}  // namespace
