/*
 * Checks how a round's XML text becomes a player and 18 strokes, and how the import command turns
 * such a file into a new scorecard. The KivraRoundFile tests pass texts built from hole, result
 * and document straight to readKivraRound, without a window. The KivraImport tests write the text
 * to a file, queue its path as the chooser's answer, run the import and look at the store, the
 * selection and the messages. A refused text gives an empty optional in the reader and a message
 * without a record in the import.
 */
#include <QDate>
#include <QTemporaryDir>

#include "legacy/kivra_import.h"
#include "platform/dates.h"
#include "shell/menu_bar.h"
#include "store/records.h"
#include "support/resource_fork_builder.h"
#include "window_fixture.h"

namespace {

using legacy::KivraRound;
using legacy::readKivraRound;
namespace sc = records::scorecard;

// A hole of the round file: four elements, then the strokes.
QByteArray hole(const QByteArray& strokes, const QByteArray& strokesElement = "<Strk>%</Strk>") {
  QByteArray fifth = strokesElement;
  // An element without a '%' goes in unchanged, which lets a test supply the whole fifth element
  // itself.
  fifth.replace('%', strokes);
  return "    <Hole><No>1</No><Par>4</Par><Len>300</Len><Hcp>7</Hcp>" + fifth + "</Hole>\n";
}

// Holes after the first get h % 5 + 2 strokes: 4 for hole 2, 5 for hole 3, 2 for hole 5.
// Neighbouring holes differ, so values read into the wrong hole would show.
QByteArray result(int holes = 18, const QByteArray& first = "5") {
  QByteArray text = "  <Result>\n";
  for (int h = 1; h <= holes; ++h) {
    text += hole(h == 1 ? first : QByteArray::number(h % 5 + 2));
    // An XML comment between holes must not count as a hole or end the result.
    if (h == 9) text += "    <!-- the turn -->\n";
  }
  return text + "  </Result>\n";
}

QByteArray document(const QByteArray& body) {
  return "<?xml version=\"1.0\"?>\n<KivraRound>\n" + body + "</KivraRound>\n";
}

const QByteArray kPlayer = "  <Player FirstName=\"Ann\" LastName=\"Lee\"/>\n";

TEST(KivraRoundFile, AGoodFileGivesThePlayerAndTheStrokes) {
  // The Course element is one the reader has no use for and must pass over.
  const std::optional<KivraRound> round = readKivraRound(document(kPlayer + "  <Course Name=\"x\"/>\n" + result()));
  ASSERT_TRUE(round);
  EXPECT_EQ(round->player, QStringLiteral("Ann Lee"));
  EXPECT_EQ(round->strokes[0], QStringLiteral("5"));
  // The strokes are counted from 0, so hole h lies at h - 1.
  for (int h = 2; h <= 18; ++h) EXPECT_EQ(round->strokes[size_t(h - 1)], QString::number(h % 5 + 2)) << h;
}

TEST(KivraRoundFile, PlayerAndResultAsTheyCome) {
  // Both elements may be missing. The names are joined with a blank, so a player without names
  // reads " " while no player at all reads empty. Control characters become blanks: "A", tab, "n"
  // and "B", line feed give "A n B ". Of the entities, the predefined &amp; is resolved and the
  // undeclared &ent; stays as written.
  const struct {
    const char* what;
    QByteArray body;
    QString player;
    QString firstStrokes;
  } cases[] = {
      {"neither element", "  <Other/>\n", QString(), QString()},
      {"a player without names", "  <Player/>\n", QStringLiteral(" "), QString()},
      {"names in any case",
       "  <PLAYER FirstName=\"A\" LastName=\"B\"/>\n" + QByteArray(result()).replace("Result>", "rESULT>"), "A B", "5"},
      {"the last of two players and results",
       kPlayer + result(18, "9") + "  <Player FirstName=\"Bo\" LastName=\"Ek\"/>\n" + result(18, "3"), "Bo Ek", "3"},
      {"control characters in the name", "  <Player FirstName=\"A&#9;n\" LastName=\"B&#10;\"/>\n", "A n B ", QString()},
      {"entities stay unexpanded", "  <Player FirstName=\"&ent;\" LastName=\"&amp;\"/>\n", "&ent; &", QString()},
  };
  for (const auto& c : cases) {
    const std::optional<KivraRound> round = readKivraRound(document(c.body));
    ASSERT_TRUE(round) << c.what;
    EXPECT_EQ(round->player, c.player) << c.what;
    EXPECT_EQ(round->strokes[0], c.firstStrokes) << c.what;
  }
}

// The element counts by its place, not its name. At most two characters are looked at, and the
// number is written out anew: "123" gives "12", "07" gives "7", " 4 " gives "4" and "-3" gives
// "0".
TEST(KivraRoundFile, StrokesAreTheLeadingNumberOfTheFifthElementsText) {
  const struct {
    QByteArray element;
    QString strokes;
  } cases[] = {
      {"<Strk>7</Strk>", "7"},
      {"<Strk>12</Strk>", "12"},
      {"<Strk>07</Strk>", "7"},
      {"<Strk>0</Strk>", "0"},
      {"<Strk></Strk>", "0"},
      {"<Strk>x</Strk>", "0"},
      {"<Strokes>6</Strokes>", "6"},
      {"<Strk n=\"1\">8</Strk>", "8"},
      {"<Strk> 4 </Strk>", "4"},
      // One or two characters of the content, and nothing below 0.
      {"<Strk>123</Strk>", "12"},
      {"<Strk>99999999999</Strk>", "99"},
      {"<Strk>-3</Strk>", "0"},
      {"<Strk>-</Strk>", "0"},
      {"<Strk>1.5</Strk>", "1"},
      {"<Strk>9x</Strk>", "9"},
  };
  for (const auto& c : cases) {
    // Only the first hole varies; the others are plain, so that the result has its 18 holes and is
    // accepted.
    QByteArray holes = "  <Result>\n" + hole("", c.element);
    for (int h = 2; h <= 18; ++h) holes += hole("3");
    const std::optional<KivraRound> round = readKivraRound(document(holes + "  </Result>\n"));
    ASSERT_TRUE(round) << c.element.constData();
    EXPECT_EQ(round->strokes[0], c.strokes) << c.element.constData();
  }
}

TEST(KivraRoundFile, BadFilesAreRefused) {
  QByteArray shortHole = result();
  // Takes the fifth element from every hole with 5 strokes, which are holes 1, 3, 8, 13 and 18,
  // leaving them with four elements.
  shortHole.replace("<Hcp>7</Hcp><Strk>5</Strk>", "<Hcp>7</Hcp>");
  const QByteArray refused[] = {
      "",
      "not xml at all",
      "<KivraRound><Player FirstName=\"A\"></KivraRound>",
      document(result(17)),
      document(shortHole),
      QByteArray(1, '\0'),
  };
  for (const QByteArray& text : refused) EXPECT_FALSE(readKivraRound(text)) << text.constData();
}

// Entities declared in a document type would stay as text: such files are
// refused, whether the entities are used or not. A document type without
// entities is skipped.
TEST(KivraRoundFile, DocumentTypesThatDeclareEntitiesAreRefused) {
  const QByteArray body = kPlayer + result();
  const struct {
    const char* doctype;
    bool refused;
  } cases[] = {
      {"<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>", true},
      {"<!DOCTYPE r [<!ENTITY lol \"lol\"><!ENTITY lol2 \"&lol;&lol;\">]>", true},
      {"<!DOCTYPE r [<!ELEMENT r ANY><!ENTITY % p \"x\">]>", true},
      {"<!DOCTYPE r [<!ELEMENT r ANY>]>", false},
      {"<!DOCTYPE r SYSTEM \"round.dtd\">", false},
  };
  for (const auto& c : cases) {
    // The root is <r> here and the round is still read, so the name of the root element does not
    // matter.
    const QByteArray text = "<?xml version=\"1.0\"?>\n" + QByteArray(c.doctype) + "\n<r>\n" + body + "</r>\n";
    EXPECT_EQ(!readKivraRound(text), c.refused) << c.doctype;
  }
  // Here the player's name uses the declared entity, while the cases above only declare theirs.
  const QByteArray bomb =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY lol9 \"lol\">]>\n"
      "<r><Player FirstName=\"&lol9;\" LastName=\"Bomb\"/></r>";
  EXPECT_FALSE(readKivraRound(bomb));
}

class KivraImport : public legacy_test::WindowTest {
 protected:
  // The counter gives each file its own name, so a test can prepare several before any is read.
  QString file(const QByteArray& text) {
    const QString path = dir.filePath(QStringLiteral("round%1.xml").arg(++files));
    testsupport::writeBytes(path, text);
    return path;
  }
  QTemporaryDir dir;
  int files = 0;
};

// The import has to undo a chosen course and find its record in a sorted list, so both are set up
// first.
TEST_F(KivraImport, TheNewScorecardIsShownSelectedUnderAllRounds) {
  shell::MainWindow& w = window();
  w.records().prefs.defaultDateStyle = QStringLiteral("sqldate");
  // A course is chosen, and the list sorts by player descending.
  testsupport::clickRow(w.courseList(), 0);
  testsupport::clickHeading(w.scorecardList(), 0);
  // Confirms the sort order the click is meant to produce before the test relies on it.
  ASSERT_EQ(w.visibleRounds().columnSortDirection(0), platform::CellTable::Descending);
  const int rows = w.records().scorecards.rowCount();
  ui.fileAnswers.push_back(file(document(kPlayer + result())));
  shell::Menu::instance().dispatch(shell::Command::ImportKivraXmlFile);

  ASSERT_EQ(w.records().scorecards.rowCount(), rows + 1);
  // The store appends, so the new record's row is the old count, wherever the sorted view shows
  // it.
  const int row = rows;
  // The course that was chosen when the import began is not carried into the record.
  EXPECT_EQ(w.records().scorecards.cell(row, sc::Course), QString());
  EXPECT_EQ(w.records().scorecards.cell(row, sc::Date), platform::sqlDateText(QDate::currentDate()));
  EXPECT_EQ(w.records().scorecards.cell(row, sc::Player), QStringLiteral("Ann Lee"));
  EXPECT_EQ(w.records().scorecards.cell(row, sc::score(1)), QStringLiteral("5"));
  for (const int cell : {3, 4, sc::gir(1), sc::fairway(1), sc::putts(1), sc::RoundType})
    EXPECT_EQ(w.records().scorecards.cell(row, cell), QString()) << cell;
  EXPECT_EQ(w.records().selectedCourse, -1);
  EXPECT_EQ(w.visibleRounds().rowCount(), w.records().scorecards.rowCount());
  // selectedRow counts rows of the sorted view and has to be mapped back before it can be compared
  // with a store row.
  EXPECT_EQ(w.storeRowOfVisibleRow(w.records().selectedRow), row);
  EXPECT_EQ(w.scorecardList()->listIndex(), w.records().selectedRow);
  EXPECT_TRUE(ui.messages.isEmpty());
  ASSERT_EQ(ui.fileRequests.size(), 1u);
  // Unlike the recover commands, this chooser does not filter by file type.
  EXPECT_TRUE(ui.fileRequests[0].filter.typeCode.isEmpty());
}

TEST_F(KivraImport, DateStyleNoneInAnyCaseLeavesTheDateEmpty) {
  window().records().prefs.defaultDateStyle = QStringLiteral("NONE");
  // The document has neither player nor result, and a record is added all the same.
  ui.fileAnswers.push_back(file(document("")));
  legacy::importKivraFile(window());
  const int row = window().records().scorecards.lastIndex();
  EXPECT_EQ(window().records().scorecards.cell(row, sc::Date), QString());
  EXPECT_EQ(window().records().scorecards.cell(row, sc::Player), QString());
}

TEST_F(KivraImport, RefusedFilesAddNothingAndSaySo) {
  shell::MainWindow& w = window();
  const int rows = w.records().scorecards.rowCount();
  QByteArray huge = document(kPlayer + result());
  // The padding is white space after the root element, so the text is still a well-formed round
  // and only its size exceeds the limit.
  huge.append(QByteArray(legacy::kMaxKivraFileSize, ' '));
  const QByteArray entities = "<!DOCTYPE r [<!ENTITY lol9 \"lol\">]><r><Player FirstName=\"&lol9;\"/></r>";
  // The first answer is a cancel, which stays silent. The other five, the missing file included,
  // each give one message.
  const std::optional<QString> answers[] = {std::nullopt, file("<broken"), file(document(result(17))),
                                            file(huge),   file(entities),  dir.filePath(QStringLiteral("missing.xml"))};
  for (const auto& answer : answers) {
    ui.fileAnswers.push_back(answer);
    legacy::importKivraFile(w);
  }
  EXPECT_EQ(w.records().scorecards.rowCount(), rows);
  EXPECT_EQ(ui.messages, QStringList(5, legacy::kInvalidKivraFile));
  EXPECT_EQ(ui.beeps, 0);
}

}  // namespace
