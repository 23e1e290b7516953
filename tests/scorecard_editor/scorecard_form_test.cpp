/*
 * Checks the conversion between a stored record, a flat list of text cells, and the form that the
 * editor works on. Reading is lenient: case is ignored for the known words and codes, and missing
 * cells count as empty. Writing uses one fixed spelling for marks and tee shots, cleans free text,
 * and blanks the back nine's hole cells when the course has nine holes. The last test covers the
 * captions and help texts shown for the form's values.
 */
#include <gtest/gtest.h>

#include "scorecard_editor/scorecard_form.h"
#include "store/records.h"

using namespace scorecard_editor;
namespace sc = records::scorecard;

namespace {

// Full length from the start, so tests can assign any cell by its column number.
QStringList emptyRecord() { return QStringList(records::kScorecardCells); }

// Words must match whole: "part", "Yes" and "Stableford " with its trailing space all read as off.
TEST(ScorecardForm, StoredWordsAreRecognisedIgnoringCaseAndNothingElse) {
  struct Case {
    const char* partRound;
    const char* roundType;
    const char* weather;
    bool part;
    bool stableford;
    bool weatherOn;
  } cases[] = {
      {"partround", "Stableford", "Y", true, true, true},
      {"PartRound", "STABLEFORD", "y", true, true, true},
      {"part", "Stableford ", "Yes", false, false, false},
      {"", "", "", false, false, false},
  };
  for (const Case& c : cases) {
    QStringList cells = emptyRecord();
    cells[sc::PartRound] = QLatin1String(c.partRound);
    cells[sc::RoundType] = QLatin1String(c.roundType);
    for (int i = 0; i < kWeatherFlags; ++i) cells[sc::weather(i)] = QLatin1String(c.weather);
    const ScorecardForm f = formOfRecord(cells);
    EXPECT_EQ(f.partRound, c.part) << c.partRound;
    EXPECT_EQ(f.stableford, c.stableford) << c.roundType;
    for (int i = 0; i < kWeatherFlags; ++i) EXPECT_EQ(f.weather[i], c.weatherOn) << c.weather;
  }
}

// The two fields are treated differently. Tee shot codes turn into menu positions on reading, with
// unknown and empty ones both landing on 13, so an unknown code such as "Q" isn't kept. Green
// captions stay exactly as stored, even "y" or "X", and are interpreted only when girMenuPosition
// is asked for a position.
TEST(ScorecardForm, TeeShotCodesBecomeMenuPositionsAndGreenCaptionsStayAsStored) {
  QStringList cells = emptyRecord();
  const char* codes[] = {"F", "fr", "RL", "P", "", "Q"};
  const int positions[] = {0, 1, 4, 11, 13, 13};
  const char* girs[] = {"Y", "y", "N", "n", "", "X"};
  for (int h = 1; h <= 6; ++h) {
    cells[sc::fairway(h)] = QLatin1String(codes[h - 1]);
    cells[sc::gir(h)] = QLatin1String(girs[h - 1]);
  }
  const ScorecardForm f = formOfRecord(cells);
  for (int h = 1; h <= 6; ++h) {
    EXPECT_EQ(f.holes[h].teeShotPosition, positions[h - 1]) << codes[h - 1];
    EXPECT_EQ(f.holes[h].gir, QLatin1String(girs[h - 1]));
  }
  EXPECT_EQ(girMenuPosition(QStringLiteral("y")), kGirYes);
  EXPECT_EQ(girMenuPosition(QStringLiteral("n")), kGirNo);
  EXPECT_EQ(girMenuPosition(QStringLiteral("X")), kGirNotKnown);
  EXPECT_EQ(girMenuPosition(QString()), kGirNotKnown);
}

// A record of one cell must not be read past its end. The absent cells act as empty text, which
// for a tee shot means position 13, not 0.
TEST(ScorecardForm, ShortRecordReadsEmptyCells) {
  const ScorecardForm f = formOfRecord({QStringLiteral("Course")});
  EXPECT_EQ(f.course, QStringLiteral("Course"));
  EXPECT_TRUE(f.player.isEmpty());
  EXPECT_EQ(f.holes[18].teeShotPosition, 13);
}

// Tab, line feed and carriage return each become one space in free text, so "a\tb\nc\rd" turns
// into "a b c d". Handicap, strokes, putts and green captions are written unchanged, even with
// such characters in them.
TEST(ScorecardForm, WrittenRecordCleansFreeTextOnly) {
  ScorecardForm f;
  const QString dirty = QStringLiteral("a\tb\nc\rd");
  const QString clean = QStringLiteral("a b c d");
  f.course = f.date = f.player = f.tournament = dirty;
  f.commentsOut = f.commentsIn = f.commentsTotal = dirty;
  f.handicap = dirty;
  for (int h = 1; h <= kHoles; ++h) {
    f.holes[h].comment = dirty;
    f.holes[h].strokes = dirty;
    f.holes[h].putts = dirty;
    f.holes[h].gir = dirty;
  }
  const QStringList cells = recordOfForm(f, 18);
  ASSERT_EQ(cells.size(), records::kScorecardCells);
  // These columns take the seven round-level text fields set above; the hole comments are checked
  // in the loop below.
  for (int c : {0, 1, 2, 3, 41, 42, 43}) EXPECT_EQ(cells[c], clean) << c;
  EXPECT_EQ(cells[sc::Handicap], dirty);
  for (int h = 1; h <= kHoles; ++h) {
    EXPECT_EQ(cells[sc::comment(h)], clean);
    EXPECT_EQ(cells[sc::score(h)], dirty);
    EXPECT_EQ(cells[sc::putts(h)], dirty);
    EXPECT_EQ(cells[sc::gir(h)], dirty);
  }
}

// The inverse of the reading test: a menu position becomes its upper-case code, and 13 becomes an
// empty cell.
TEST(ScorecardForm, WrittenRecordEncodesMarksAndTeeShots) {
  ScorecardForm f;
  f.holes[1].teeShotPosition = 9;
  f.holes[2].teeShotPosition = 11;
  f.holes[3].teeShotPosition = 13;
  f.holes[4].teeShotPosition = 6;
  QStringList cells = recordOfForm(f, 18);
  EXPECT_EQ(cells[sc::fairway(1)], QStringLiteral("W"));
  EXPECT_EQ(cells[sc::fairway(2)], QStringLiteral("P"));
  EXPECT_EQ(cells[sc::fairway(3)], QString());
  EXPECT_EQ(cells[sc::fairway(4)], QStringLiteral("RO"));
  // A fresh form has no marks set, so the columns from PartRound to the end of the record must be
  // empty. A new column placed in that range has to be empty by default as well.
  for (int c = sc::PartRound; c < records::kScorecardCells; ++c) EXPECT_TRUE(cells[c].isEmpty()) << c;

  f.partRound = f.stableford = true;
  f.weather.fill(true);
  cells = recordOfForm(f, 18);
  EXPECT_EQ(cells[sc::PartRound], QStringLiteral("partround"));
  EXPECT_EQ(cells[sc::RoundType], QStringLiteral("Stableford"));
  for (int i = 0; i < kWeatherFlags; ++i) EXPECT_EQ(cells[sc::weather(i)], QStringLiteral("Y"));
}

TEST(ScorecardForm, NineHoleRecordEmptiesTheBackNine) {
  ScorecardForm f;
  for (int h = 1; h <= kHoles; ++h) {
    // Tee shot position 0 would be written as "F", so an empty fairway cell on holes 10 to 18
    // proves that the writer dropped a value and did not just find none.
    f.holes[h] = {QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("Y"), 0, QStringLiteral("note")};
  }
  f.commentsIn = QStringLiteral("back nine");
  const QStringList cells = recordOfForm(f, 9);
  for (int h = 1; h <= 9; ++h) {
    EXPECT_EQ(cells[sc::score(h)], QStringLiteral("5"));
    EXPECT_EQ(cells[sc::fairway(h)], QStringLiteral("F"));
  }
  for (int h = 10; h <= kHoles; ++h)
    for (int c : {sc::score(h), sc::comment(h), sc::putts(h), sc::gir(h), sc::fairway(h)})
      EXPECT_TRUE(cells[c].isEmpty()) << c;
  // The nine comments are kept as held.
  EXPECT_EQ(cells[sc::CommentsIn], QStringLiteral("back nine"));
}

// A comment of two spaces still counts as a comment: it is shown with the edit hint on a new line,
// while an empty one gives way to the caller's text. The tee shot menu has 14 entries, positions 0
// to 13; entry 12 has no text, and taking it out would move the unknown position 13.
TEST(ScorecardForm, HelpTagsOfGreensAndComments) {
  EXPECT_EQ(girCaption(0), QStringLiteral("Y"));
  EXPECT_EQ(girCaption(1), QStringLiteral("N"));
  EXPECT_EQ(girCaption(3), QString());
  EXPECT_EQ(girHelpTag(1), QStringLiteral("The green was not reached within regulation. Click to change."));
  EXPECT_EQ(girHelpTag(3),
            QStringLiteral("It is not known if the green was reached within regulation. Click to change."));
  EXPECT_EQ(commentHelpTag(QString(), QStringLiteral("Click to enter hole comments.")),
            QStringLiteral("Click to enter hole comments."));
  EXPECT_EQ(commentHelpTag(QStringLiteral("  "), QStringLiteral("x")), QStringLiteral("  \nClick to edit."));
  EXPECT_EQ(teeShotMenuTexts().size(), 14);
  EXPECT_EQ(teeShotMenuTexts().at(6), QStringLiteral("Rough (Other / Not Known)"));
  EXPECT_TRUE(teeShotMenuTexts().at(12).isEmpty());
}

}  // namespace
