/*
 * Checks the translation between the tee shot letters kept in a scorecard and the positions of the
 * tee shot menu, in both directions, together with the menu texts. The last test runs the rewrite
 * of older letters over a whole table in which neighbouring cells hold the same kind of letters
 * and must come out untouched. Positions run from 0 to 13; 3, 7, 10 and 12 have neither code nor
 * text, and 13 stands for not known.
 */
#include <gtest/gtest.h>

#include "platform/cell_table.h"
#include "rules/tee_shot_codes.h"

using namespace rules;

TEST(TeeShotCodes, CodeToMenuPositionIgnoresCaseButNotSpaces) {
  // The older letters "G", "Y" and "N" are not understood here: they give 13 until
  // updateTeeShotInformation has rewritten them.
  const std::pair<const char*, int> cases[] = {
      {"F", 0},    {"f", 0},   {"Fr", 1}, {"fR", 1}, {"FR", 1}, {"Gr", 2}, {"gr", 2},
      {"RL", 4},   {"rr", 5},  {"Ro", 6}, {"B", 8},  {"w", 9},  {"P", 11}, {"", 13},
      {"Gr ", 13}, {" F", 13}, {"G", 13}, {"Y", 13}, {"N", 13}, {"X", 13}, {"Fairway", 13},
  };
  for (const auto& [code, position] : cases)
    EXPECT_EQ(rules::getTeeShotMenuValue(QString::fromLatin1(code)), position) << code;
}

TEST(TeeShotCodes, MenuPositionToCodeAndBack) {
  const std::pair<int, const char*> codes[] = {{0, "F"},  {1, "Fr"}, {2, "Gr"}, {4, "RL"}, {5, "RR"},
                                               {6, "RO"}, {8, "B"},  {9, "W"},  {11, "P"}, {13, ""}};
  for (const auto& [position, code] : codes) {
    EXPECT_EQ(rules::getTeeShotLettersFromMenuValue(position), QString::fromLatin1(code)) << position;
    // The way back also works for position 13, because its empty code gives 13 again.
    EXPECT_EQ(rules::getTeeShotMenuValue(rules::getTeeShotLettersFromMenuValue(position)), position);
    EXPECT_FALSE(rules::teeShotMenuText(position, rules::TeeShotMenu::ScorecardEditor).isEmpty()) << position;
  }
  // Separators and positions outside the menu both give the empty string, so 3 or 1000 comes back
  // as 13.
  for (int other : {3, 7, 10, 12, -1, 14, 1000}) {
    EXPECT_EQ(rules::getTeeShotLettersFromMenuValue(other), QString()) << other;
    EXPECT_EQ(rules::getTeeShotMenuValue(rules::getTeeShotLettersFromMenuValue(other)), rules::kTeeShotNotKnown);
  }
  for (int separator : {3, 7, 10, 12})
    for (rules::TeeShotMenu menu : {rules::TeeShotMenu::ScorecardEditor, rules::TeeShotMenu::Preferences})
      EXPECT_TRUE(rules::teeShotMenuText(separator, menu).isEmpty()) << separator;
}

TEST(TeeShotCodes, MenuTextsDifferOnlyForPenalty) {
  EXPECT_EQ(rules::teeShotMenuText(11, rules::TeeShotMenu::ScorecardEditor), QStringLiteral("Penalty Shot"));
  EXPECT_EQ(rules::teeShotMenuText(11, rules::TeeShotMenu::Preferences), QStringLiteral("Penalty"));
  EXPECT_EQ(rules::teeShotMenuText(6, rules::TeeShotMenu::Preferences), QStringLiteral("Rough (Other / Not Known)"));
  EXPECT_EQ(rules::teeShotMenuText(13, rules::TeeShotMenu::ScorecardEditor), QStringLiteral("Not Known"));
  EXPECT_EQ(rules::teeShotMenuText(3, rules::TeeShotMenu::ScorecardEditor), QString());
}

TEST(TeeShotCodes, OlderCodesAreRewrittenOnlyInTeeShotCells) {
  platform::CellTable scorecards(108);
  const char* holes[18] = {"y", "fr", "g",  "n", "Gr", "F",  "RO", "P", "X",
                           "",  "Y",  "FR", "G", "N",  "fR", "RL", "w", "b"};
  // Set against holes: "y" becomes "F", "g" becomes "Gr", "n" becomes "RO" and "fR" is respelled
  // "Fr", while "X", the empty cell and the lower-case "w" and "b" stay as they are.
  const char* after[18] = {"F", "Fr", "Gr", "RO", "Gr", "F",  "RO", "P", "X",
                           "",  "F",  "Fr", "Gr", "RO", "Fr", "RL", "w", "b"};
  for (int r = 0; r < 2; ++r) {
    scorecards.addRow(QStringLiteral("Course"));
    for (int h = 1; h <= 18; ++h) {
      // Holes 1 to 18 fill cells 80 to 97. Cells 62 to 79 before them and cell 98 after them show
      // that the rewrite stops at both ends.
      scorecards.setCell(r, 79 + h, QString::fromLatin1(holes[h - 1]));
      scorecards.setCell(r, 61 + h, QStringLiteral("Y"));  // green in regulation
    }
    scorecards.setCell(r, 98, QStringLiteral("n"));
  }
  rules::updateTeeShotInformation(scorecards);
  for (int r = 0; r < 2; ++r) {
    for (int h = 1; h <= 18; ++h) {
      EXPECT_EQ(scorecards.cell(r, 79 + h), QString::fromLatin1(after[h - 1])) << r << " hole " << h;
      EXPECT_EQ(scorecards.cell(r, 61 + h), QStringLiteral("Y"));
    }
    EXPECT_EQ(scorecards.cell(r, 98), QStringLiteral("n"));
  }
  rules::updateTeeShotInformation(scorecards);  // a second run changes nothing
  EXPECT_EQ(scorecards.cell(1, 80), QStringLiteral("F"));
  EXPECT_EQ(scorecards.cell(1, 81), QStringLiteral("Fr"));

  platform::CellTable empty(108);
  rules::updateTeeShotInformation(empty);
  EXPECT_EQ(empty.rowCount(), 0);
}
