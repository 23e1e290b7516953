/*
 * Checks how settings and window state are saved to the preferences file and read back, using a
 * temporary Preferences folder and a recorder for messages. Some tests save first and look at the
 * stored entries; others write a property list by hand and look at what openPreferencesV60 makes
 * of it. The reader changes the objects it is given in place, so their values before the call
 * matter: an absent key leaves some fields alone and gives others a default. Saving and opening
 * hand their messages back to the caller, and several tests check that nothing was shown. The last
 * test needs no file and checks the table of settings.
 */
#include "store/preferences_file.h"
#include "platform/file_codes.h"
#include "store/preference_settings.h"

#include <set>
#include "not_a_file.h"
#include "store/file_replacement.h"
#include "store_fixture.h"

namespace {

using namespace preferences_file;
using store_test::StoreTest;
using store_test::textEntry;

using PreferencesFile = StoreTest;

// Values unlike every start value and default.
PreferenceSet changedSettings() {
  PreferenceSet s;
  // The name holds a two-byte UTF-8 letter and the characters <, & and >, which have to be escaped
  // in XML, so the round trip covers both encoding and escaping.
  s.defaultPlayerName = QString::fromUtf8("J\xC3\xB6rg <&>");
  s.showConfirms = false;
  s.autoVersionCheck = true;
  // The length matters to the line-break test. In UTF-8 this is 15 + 120 = 135 bytes, which Base64
  // turns into 180 characters, enough for three lines of 76, 76 and 28.
  s.pageSetup = QString::fromUtf8("page \xE2\x82\xAC setup ") + QString(120, QLatin1Char('p'));
  s.countPartialRounds = true;
  s.analysisIgnorePartRounds = false;
  s.analysisInclude0Putts = true;
  s.defaultDateStyle = QStringLiteral("abbdate");
  s.courseSummaryContent = QStringLiteral("Address");
  s.analysisInclude9HoleRounds = false;
  s.teeShotDefault = 5;
  s.girDefault = 1;
  // The seven column numbers all differ, so a reader or writer that swaps two of the columns is
  // caught.
  s.columnNetScore = 6;
  s.columnHandicap = 4;
  s.columnIn = 7;
  s.columnOut = 8;
  s.columnPartRound = 9;
  s.columnStableford = 10;
  s.columnTournament = 5;
  return s;
}

ViewState changedView() {
  ViewState v;
  v.left = 12;
  v.top = 60;
  v.width = 900;
  v.height = 700;
  // Zero is a value of its own here and must come back as 0, not as the 85 that a missing key
  // gives.
  v.summaryHeight = 0;
  v.roundSummaryHeight = 40;
  v.sliderLeft = 300;
  // The sorted column must stay below columnCount, and sliderLeft must be above 0, or the reader
  // would not take them over and the round trip would fail. The eleven widths belong to the eleven
  // columns and add up to 100%: nine times 10 and twice 5.
  v.sortedColumn = 2;
  v.sortDirection = -1;
  v.columnCount = 11;
  v.columnWidths = QStringLiteral("10%,10%,10%,10%,10%,10%,10%,10%,10%,5%,5%");
  return v;
}

// Compares field by field so that a failure names the setting. A field added to PreferenceSet
// needs a line here too, or the tests that use this helper will not notice when it is lost.
void expectSameSettings(const PreferenceSet& a, const PreferenceSet& b) {
  EXPECT_EQ(a.defaultPlayerName, b.defaultPlayerName);
  EXPECT_EQ(a.showConfirms, b.showConfirms);
  EXPECT_EQ(a.autoVersionCheck, b.autoVersionCheck);
  EXPECT_EQ(a.pageSetup, b.pageSetup);
  EXPECT_EQ(a.countPartialRounds, b.countPartialRounds);
  EXPECT_EQ(a.analysisIgnorePartRounds, b.analysisIgnorePartRounds);
  EXPECT_EQ(a.analysisInclude0Putts, b.analysisInclude0Putts);
  EXPECT_EQ(a.defaultDateStyle, b.defaultDateStyle);
  EXPECT_EQ(a.courseSummaryContent, b.courseSummaryContent);
  EXPECT_EQ(a.analysisInclude9HoleRounds, b.analysisInclude9HoleRounds);
  EXPECT_EQ(a.teeShotDefault, b.teeShotDefault);
  EXPECT_EQ(a.girDefault, b.girDefault);
  EXPECT_EQ(a.columnNetScore, b.columnNetScore);
  EXPECT_EQ(a.columnHandicap, b.columnHandicap);
  EXPECT_EQ(a.columnIn, b.columnIn);
  EXPECT_EQ(a.columnOut, b.columnOut);
  EXPECT_EQ(a.columnPartRound, b.columnPartRound);
  EXPECT_EQ(a.columnStableford, b.columnStableford);
  EXPECT_EQ(a.columnTournament, b.columnTournament);
}

// The same for the window state; a new field of ViewState has to be added here as well.
void expectSameView(const ViewState& a, const ViewState& b) {
  EXPECT_EQ(a.left, b.left);
  EXPECT_EQ(a.top, b.top);
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.height, b.height);
  EXPECT_EQ(a.summaryHeight, b.summaryHeight);
  EXPECT_EQ(a.roundSummaryHeight, b.roundSummaryHeight);
  EXPECT_EQ(a.sliderLeft, b.sliderLeft);
  EXPECT_EQ(a.sortedColumn, b.sortedColumn);
  EXPECT_EQ(a.sortDirection, b.sortDirection);
  EXPECT_EQ(a.columnCount, b.columnCount);
  EXPECT_EQ(a.columnWidths, b.columnWidths);
}

// Wraps the entries in the least property list the reader takes, without XML declaration or
// document type. The entries go in as they are, so the caller writes complete key and value pairs
// and escapes them.
QByteArray plistWith(const char* entries) {
  return QByteArray("<plist version=\"1.0\"><dict>") + entries + "</dict></plist>";
}

// The three lists below hold 6 texts, 6 booleans and 19 integers, together the 31 entries
// expected. A new setting changes the count and belongs in the list of its kind.
TEST_F(PreferencesFile, AllThirtyOneKeysAreWrittenWithTheirKinds) {
  ASSERT_TRUE(savePreferences(changedSettings(), changedView(), QStringLiteral("6.0")));
  const plist::Dictionary d = entriesOf(kPreferencesFile);
  const char* texts[] = {"AppShortVersion", "DefaultDateStyle",     "DefaultPlayerName",
                         "PageSetup",       "CourseSummaryContent", "ColumnWidths"};
  const char* booleans[] = {"ShowConfirms",          "AutoVersionCheck",
                            "CountPartialRounds",    "AnalysisIgnorePartRounds",
                            "AnalysisInclude0Putts", "AnalysisInclude9HoleRounds"};
  const char* integers[] = {"SummaryHeight",
                            "RoundSummaryHeight",
                            "self-left",
                            "self-top",
                            "self-width",
                            "self-height",
                            "SliderLeft",
                            "ScorecardListboxSortedColumn",
                            "ScorecardListboxColumnSortDirection",
                            "DefaultTeeShot",
                            "DefaultGIR",
                            "ColumnCount",
                            "ColumnNetScore",
                            "ColumnHandicap",
                            "ColumnOut",
                            "ColumnIn",
                            "ColumnPartRound",
                            "ColumnStableford",
                            "ColumnTournament"};
  EXPECT_EQ(d.count(), 31u);
  // A missing entry counts as Nil, so the check fails with the name of the key instead of reading
  // through a null pointer.
  for (const char* k : texts)
    EXPECT_EQ(store_test::entry(d, k) ? store_test::entry(d, k)->kind() : plist::Kind::Nil, plist::Kind::Text) << k;
  for (const char* k : booleans)
    EXPECT_EQ(store_test::entry(d, k) ? store_test::entry(d, k)->kind() : plist::Kind::Nil, plist::Kind::Boolean) << k;
  for (const char* k : integers)
    EXPECT_EQ(store_test::entry(d, k) ? store_test::entry(d, k)->kind() : plist::Kind::Nil, plist::Kind::Integer) << k;
  EXPECT_EQ(*textEntry(d, "AppShortVersion"), "6.0");
  // The sort direction is the one negative number among the values saved, so its sign is checked
  // apart.
  EXPECT_EQ(*store_test::entry(d, "ScorecardListboxColumnSortDirection")->get<std::int32_t>(), -1);
  // The type code is not an entry of the property list; the save sets it on the file itself.
  EXPECT_EQ(platform::fileTypeCode(prefs.path(kPreferencesFile)), QStringLiteral("TbRd"));
}

TEST_F(PreferencesFile, WhatIsWrittenReadsBackTheSame) {
  const PreferenceSet written = changedSettings();
  const ViewState view = changedView();
  ASSERT_TRUE(savePreferences(written, view, QStringLiteral("6.0")));
  PreferenceSet read;
  // The settings read into must not start out as the ones written. The start value of showConfirms
  // is true, for example, so the expected false can only come from the file.
  read.setOpenHandlerStartValues();
  ViewState readView;
  openPreferencesV60(read, readView);
  expectSameSettings(read, written);
  expectSameView(readView, view);
  EXPECT_TRUE(ui.messages.isEmpty());
}

// Stored lines are separated by CR LF, with no break after the last one. The first part uses a
// text long enough for several lines, the second an empty one.
TEST_F(PreferencesFile, PageSetupIsBase64InLinesOf76) {
  PreferenceSet s = changedSettings();
  ASSERT_TRUE(savePreferences(s, ViewState{}, QStringLiteral("6.0")));
  const QByteArray stored = QByteArray::fromStdString(*textEntry(entriesOf(kPreferencesFile), "PageSetup"));
  const QList<QByteArray> lines = stored.split('\n');
  ASSERT_GT(lines.size(), 1);
  // Splitting at the line feed leaves the carriage return on each line but the last, hence 76 + 1
  // = 77. The last line is left out because it may be shorter and has no break after it.
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    EXPECT_TRUE(lines[i].endsWith('\r'));
    EXPECT_EQ(lines[i].size(), 77);
  }
  // The line breaks are not part of the Base64 text and are taken out before decoding. The decoded
  // bytes are the UTF-8 form of the setting.
  EXPECT_EQ(QByteArray::fromBase64(QByteArray(stored).replace("\r\n", "")), s.pageSetup.toUtf8());

  s.pageSetup.clear();
  ASSERT_TRUE(savePreferences(s, ViewState{}, QStringLiteral("6.0")));
  EXPECT_EQ(*textEntry(entriesOf(kPreferencesFile), "PageSetup"), "");
  // Starts from a filled page setup, so the empty entry has to clear it; with a fresh set the
  // check would pass even if nothing were read.
  PreferenceSet read = changedSettings();
  ViewState view;
  openPreferencesV60(read, view);
  EXPECT_EQ(read.pageSetup, QString());
}

// The save replaces the tab by a space in what it writes, but leaves the caller's settings alone,
// so the name in memory and the name in the file differ afterwards.
TEST_F(PreferencesFile, ThePlayerNameIsWrittenCleanAndThePropertyKeepsItsTab) {
  PreferenceSet s;
  s.defaultPlayerName = QStringLiteral("Ann\tLee");
  ASSERT_TRUE(savePreferences(s, ViewState{}, QStringLiteral("6.0")));
  EXPECT_EQ(*textEntry(entriesOf(kPreferencesFile), "DefaultPlayerName"), "Ann Lee");
  EXPECT_EQ(s.defaultPlayerName, QStringLiteral("Ann\tLee"));
}

// The save merges its own entries into those already in the file: 31 of its own and one foreign
// key make 32. A key it does know is overwritten, here from true to false.
TEST_F(PreferencesFile, EntriesOfOtherKeysStayInTheFile) {
  prefs.write(kPreferencesFile, plistWith("<key>FutureSetting</key><string>keep me</string>"
                                          "<key>ShowConfirms</key><true/>"));
  ASSERT_TRUE(savePreferences(PreferenceSet{}, ViewState{}, QStringLiteral("6.0")));
  const plist::Dictionary d = entriesOf(kPreferencesFile);
  EXPECT_EQ(d.count(), 32u);
  EXPECT_EQ(*textEntry(d, "FutureSetting"), "keep me");
  EXPECT_FALSE(*store_test::entry(d, "ShowConfirms")->get<bool>());
}

// The file can be read but has none of the known keys. Both objects start with changed values,
// which shows for each field whether a missing key keeps the current value or sets a default.
TEST_F(PreferencesFile, MissingKeysGiveTheReadersDefaults) {
  prefs.write(kPreferencesFile, plistWith("<key>Unrelated</key><integer>1</integer>"));
  PreferenceSet s = changedSettings();
  ViewState view = changedView();
  const PreferenceSet before = s;
  const ViewState viewBefore = view;
  openPreferencesV60(s, view);

  // Only the fields assigned below get a default. The others, such as the player name, the date
  // style and the booleans, keep what they had before the call.
  PreferenceSet expected = before;
  expected.pageSetup.clear();
  expected.courseSummaryContent = QStringLiteral("Standard");
  expected.teeShotDefault = 11;
  expected.girDefault = 3;
  expected.columnNetScore = 4;
  expected.columnHandicap = expected.columnIn = expected.columnOut = expected.columnPartRound =
      expected.columnStableford = expected.columnTournament = 0;
  expectSameSettings(s, expected);

  // Position, size, splitter and sort direction stay as they were. The default widths fit the
  // default of five columns and add up to 100%: 25 + 25 + 25 + 12 + 13.
  ViewState expectedView = viewBefore;
  expectedView.summaryHeight = 85;
  expectedView.roundSummaryHeight = 85;
  expectedView.columnCount = 5;
  expectedView.columnWidths = QStringLiteral("25%,25%,25%,12%,13%");
  // The current sorted column (2) lies within the default five columns.
  expectSameView(view, expectedView);
  EXPECT_TRUE(ui.messages.isEmpty());
}

// The text in what becomes the test name, and entries is raw property-list text for plistWith. The
// three numbers are the view expected after reading.
struct ViewCase {
  const char* what;
  const char* entries;
  int sliderLeft;
  int sortedColumn;
  int sortDirection;
};

// GoogleTest finds this overload by the type of its argument and prints the case by its
// description instead of as raw bytes.
void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.what; }

class PreferencesView : public StoreTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(PreferencesView, SplitterAndSortFollowTheirRules) {
  const ViewCase& c = GetParam();
  prefs.write(kPreferencesFile, plistWith(c.entries));
  PreferenceSet s;
  ViewState view;  // splitter 225, column 0 ascending
  // Starts away from column 0 ascending, so that a reset of the column to 0 can be told from a
  // value that was simply kept.
  view.sortedColumn = 1;
  view.sortDirection = -1;
  openPreferencesV60(s, view);
  EXPECT_EQ(view.sliderLeft, c.sliderLeft) << c.what;
  EXPECT_EQ(view.sortedColumn, c.sortedColumn) << c.what;
  EXPECT_EQ(view.sortDirection, c.sortDirection) << c.what;
}

// Splitter positions of 0 or less are ignored and the current 225 stays. Columns count from 0:
// with 5 columns a stored 4 is the last one and is kept, while 6 falls back to 0. The current
// column follows the same rule when the file names none, so column 1 with a count of 1 becomes 0.
// The fallback leaves the direction at -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreferencesView,
    ::testing::Values(
        ViewCase{"splitter 0 stays", "<key>SliderLeft</key><integer>0</integer>", 225, 1, -1},
        ViewCase{"negative splitter stays", "<key>SliderLeft</key><integer>-40</integer>", 225, 1, -1},
        ViewCase{"splitter 300", "<key>SliderLeft</key><integer>300</integer>", 300, 1, -1},
        ViewCase{"sorted column beyond the columns",
                 "<key>ColumnCount</key><integer>5</integer><key>ScorecardListboxSortedColumn</key><integer>6</integer>"
                 "<key>ScorecardListboxColumnSortDirection</key><integer>-1</integer>",
                 225, 0, -1},
        ViewCase{"last column kept",
                 "<key>ColumnCount</key><integer>5</integer><key>ScorecardListboxSortedColumn</key><integer>4</integer>"
                 "<key>ScorecardListboxColumnSortDirection</key><integer>1</integer>",
                 225, 4, 1},
        ViewCase{"current sort column beyond a smaller count", "<key>ColumnCount</key><integer>1</integer>", 225, 0,
                 -1}),
    [](const auto& info) {
      // GoogleTest allows only letters, digits and underscores in a test name, so "splitter 0
      // stays" becomes "splitter_0_stays". The names must also stay distinct after this. The cast
      // is there because isalnum is undefined for negative char values.
      std::string n = info.param.what;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// An entry of the wrong kind is reported and otherwise left alone by both directions: the reader
// keeps the current value, and the save does not replace the entry.
TEST_F(PreferencesFile, AnEntryOfTheWrongKindKeepsTheCurrentValueAndStaysInTheFile) {
  prefs.write(kPreferencesFile, plistWith("<key>ShowConfirms</key><string>yes</string>"));
  PreferenceSet s;
  s.setOpenHandlerStartValues();
  ViewState view;
  const QStringList read = openPreferencesV60(s, view);
  EXPECT_TRUE(s.showConfirms);
  const QString typeMessage = xml_preferences::wrongTypeText(QStringLiteral("ShowConfirms"));
  EXPECT_EQ(read, QStringList{typeMessage});
  EXPECT_TRUE(ui.messages.isEmpty()) << "the caller tells it";

  // Changes the setting so that there is a new value to write. The entry still holds "yes"
  // afterwards, so this change is not stored, and the message in the outcome is how the caller
  // learns of it.
  s.showConfirms = false;
  const store::SaveOutcome saved = savePreferences(s, view, QStringLiteral("6.0"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved.messages, QStringList{typeMessage});
  EXPECT_TRUE(ui.messages.isEmpty()) << "the save shows nothing itself";
  EXPECT_EQ(*textEntry(entriesOf(kPreferencesFile), "ShowConfirms"), "yes");
}

// The text breaks off after a complete key and a 1. None of it is used: DefaultGIR becomes the
// default 3, as with a missing key, and not 1. The next save writes a full file of 31 entries.
TEST_F(PreferencesFile, ADamagedFileGivesTheDefaultsAndIsRewrittenOnSave) {
  prefs.write(kPreferencesFile, "<plist><dict><key>DefaultGIR</key><integer>1");
  PreferenceSet s;
  s.setOpenHandlerStartValues();
  ViewState view;
  EXPECT_EQ(openPreferencesV60(s, view), QStringList{xml_preferences::kMsgUnreadable});
  EXPECT_EQ(s.girDefault, 3);
  EXPECT_EQ(s.teeShotDefault, 11);
  EXPECT_EQ(s.courseSummaryContent, QStringLiteral("Standard"));
  EXPECT_EQ(view.columnCount, 5);

  ASSERT_TRUE(savePreferences(s, view, QStringLiteral("6.0")));
  EXPECT_EQ(entriesOf(kPreferencesFile).count(), 31u);
}

class NotAFileAtThePreferencesName : public StoreTest,
                                     public ::testing::WithParamInterface<store_test::NotAFileCase> {};

// A folder, a FIFO, a socket or a link to one in the preferences file's
// place is kept aside at the save, which says where and writes the file;
// what a link leads to stays as it was.
TEST_P(NotAFileAtThePreferencesName, IsKeptAsideAtTheSave) {
  const QString path = prefs.path(kPreferencesFile);
  // Where a link is made, this is the place it leads to, outside the preferences file's own name.
  const QString elsewhere = prefs.path(QStringLiteral("elsewhere/thing"));
  store_test::makeNotAFile(GetParam().kind, path, elsewhere);

  const store::SaveOutcome saved = savePreferences(changedSettings(), changedView(), QStringLiteral("6.0"));
  ASSERT_TRUE(saved);
  const QStringList kept = files::keptAside(path);
  // Exactly one item was set aside. Its name is not known beforehand, so the expected message is
  // built from the name found.
  ASSERT_EQ(kept.size(), 1);
  EXPECT_EQ(saved.messages, QStringList{QStringLiteral("The TeeBrook preferences file could not be read. It was "
                                                       "kept as \u201C") +
                                        kept[0] + QStringLiteral("\u201D.")});
  store_test::expectUntouched(GetParam().kind, kept[0], elsewhere);
  // The item was moved out of the way, not written through: a regular file now has the name, and
  // it reads back without a message.
  EXPECT_EQ(store_test::typeAt(path), mode_t(S_IFREG));
  PreferenceSet s;
  ViewState view;
  EXPECT_TRUE(openPreferencesV60(s, view).isEmpty());
  expectSameSettings(s, changedSettings());
}

INSTANTIATE_TEST_SUITE_P(Cases, NotAFileAtThePreferencesName, ::testing::ValuesIn(store_test::kNotAFileCases),
                         [](const auto& info) { return std::string(info.param.what); });

// These are the values before a file is read, not the defaults for missing keys. The tee shot and
// GIR settings start at 0 here, but a file without their keys makes them 11 and 3.
TEST_F(PreferencesFile, OpenHandlerStartValues) {
  PreferenceSet s;
  s.setOpenHandlerStartValues();
  EXPECT_TRUE(s.showConfirms);
  EXPECT_TRUE(s.autoVersionCheck);
  EXPECT_TRUE(s.analysisIgnorePartRounds);
  EXPECT_TRUE(s.analysisInclude0Putts);
  EXPECT_TRUE(s.analysisInclude9HoleRounds);
  EXPECT_FALSE(s.countPartialRounds);
  EXPECT_EQ(s.defaultDateStyle, QStringLiteral("sqldate"));
  EXPECT_EQ(s.teeShotDefault, 0);
  EXPECT_EQ(s.girDefault, 0);
  EXPECT_EQ(s.columnNetScore, 4);
  EXPECT_EQ(s.courseSummaryContent, QString());
}

}  // namespace

namespace {

// The table is the one list of settings: each key and each member appear once.
TEST(PreferenceSettingsTable, NamesEachKeyAndEachMemberOnce) {
  std::set<QString> keys;
  std::set<std::pair<std::size_t, QByteArray>> members;
  for (const preferences_file::Setting& setting : preferences_file::settingsTable()) {
    // Lower case is used because dictionary keys ignore case: two keys differing only in case
    // would share one entry in the file.
    EXPECT_TRUE(keys.insert(QString::fromLatin1(setting.key).toLower()).second) << setting.key;
    // Member pointers of different types cannot be compared or ordered with each other, so the
    // bytes of each pointer serve as its identity. The index of the variant goes with them, since
    // pointers of different types may have the same bytes.
    const QByteArray identity =
        std::visit([](auto pointer) { return QByteArray(reinterpret_cast<const char*>(&pointer), sizeof pointer); },
                   setting.member);
    EXPECT_TRUE(members.insert({setting.member.index(), identity}).second) << setting.key;
  }
  EXPECT_EQ(keys.size(), 30u);  // with "AppShortVersion", the 31 keys of the file
}

}  // namespace
