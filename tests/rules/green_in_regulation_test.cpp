/*
 * Checks that the menu rows, the stored one-letter codes and the descriptions for a green in
 * regulation agree, with girCode turning a row into a code and girMenuPosition turning it back.
 */
#include <gtest/gtest.h>

#include "rules/green_in_regulation.h"

using namespace rules;

// The separator takes up a row of its own, which puts "Not Known" at position 3 and not 2.
TEST(GreenInRegulation, MenuRowsWithTheSeparatorEmpty) {
  EXPECT_EQ(girMenuRows(),
            (QStringList{QStringLiteral("Yes"), QStringLiteral("No"), QString(), QStringLiteral("Not Known")}));
}

TEST(GreenInRegulation, EachPositionGivesItsCodeAndDescriptionAndComesBack) {
  struct Case {
    int position;
    const char* code;
    const char* description;
    // The row after a round trip through the code. It differs from position for 2, -1 and 4: their
    // code is empty, and an empty code reads as row 3.
    int back;
  };
  const Case cases[] = {
      {0, "Y", "The green was reached with regulation.", 0},
      {1, "N", "The green was not reached within regulation.", 1},
      {3, "", "It is not known if the green was reached within regulation.", 3},
      // The separator and numbers outside the menu read as not known.
      {2, "", "It is not known if the green was reached within regulation.", 3},
      {-1, "", "It is not known if the green was reached within regulation.", 3},
      {4, "", "It is not known if the green was reached within regulation.", 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(girCode(c.position), QString::fromLatin1(c.code)) << c.position;
    EXPECT_EQ(girDescription(c.position), QString::fromLatin1(c.description)) << c.position;
    EXPECT_EQ(girMenuPosition(girCode(c.position)), c.back) << c.position;
  }
}

// The whole text must be the one letter; " Y" is not trimmed and "Yes" is not shortened.
TEST(GreenInRegulation, CodesAreReadIgnoringCaseAndAnyOtherTextIsNotKnown) {
  const std::pair<const char*, int> cases[] = {{"Y", 0}, {"y", 0},   {"N", 1},  {"n", 1},
                                               {"", 3},  {"Yes", 3}, {" Y", 3}, {"X", 3}};
  for (const auto& [code, position] : cases) EXPECT_EQ(girMenuPosition(QString::fromLatin1(code)), position) << code;
}
