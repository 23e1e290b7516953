/*
 * Drives a PrefFile through opening, getting, setting and writing, and checks both the files it
 * leaves and the exact list of messages it gathers. A store has to be opened by name first; its
 * entries then stay in memory until writePrefFile puts them on disk. The getters therefore show
 * what the store holds, while entriesOf and prefs.read show what reached the file. The tests work
 * in a folder of the fixture's own and some point XDG_CONFIG_HOME elsewhere for a while. Failed
 * opens, failed writes and entries of the wrong kind are the main concern: old files and entries
 * must outlast them.
 */
#include <QDir>
#include <QFile>

#include "platform/file_codes.h"
#include "store/xml_preferences.h"
#include "store_fixture.h"

namespace {

using namespace xml_preferences;
using store_test::StoreTest;
using store_test::textEntry;

const QString kFile = QStringLiteral("settings-a.plist");
const QString kOther = QStringLiteral("settings-b.plist");

// The text before the dictionary is 39 characters of declaration line and 21 of plist tag, so a
// cut after 60, as the truncated case makes, ends just behind the plist start tag.
QByteArray plistWith(const char* entries) {
  return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n") + entries +
         "\n</dict>\n</plist>\n";
}

// A store of the test's own; what it would tell is kept, never shown.
class SettingsStore : public StoreTest {
 protected:
  // Runs after each test of this fixture and of those derived from it. A message that went to the
  // user interface instead of the store's own list fails the test here.
  ~SettingsStore() override { EXPECT_TRUE(ui.messages.isEmpty()); }
  // googletest makes a new fixture object for each test, so each one starts with a store that has
  // not been opened.
  PrefFile store;
};

// The texts are written out in full because the other tests build their expected lists from the
// same functions and would not notice a changed wording.
TEST_F(SettingsStore, MessagesAreExact) {
  EXPECT_EQ(errorInitText(), QStringLiteral("Error Creating Preferences File!!!\n\nYou must call InitPrefFile() to "
                                            "initialize the preferences first!"));
  EXPECT_EQ(wrongTypeText(QStringLiteral("ShowConfirms")),
            QStringLiteral("Preferences Error!\n\nThis Key does not match the assigned Type!\nKey: ShowConfirms"));
}

// Each call adds its own message, with no merging of repeats: ten integer reads, one text read,
// one boolean read, one set and one write make 14. The getters still hand back the caller's
// default, and no file appears in the folder.
TEST_F(SettingsStore, EveryCallBeforeInitShowsOneMessageAndChangesNothing) {
  for (int i = 0; i < 10; ++i) EXPECT_EQ(store.getPrefInteger(QStringLiteral("n"), 7), 7);
  EXPECT_EQ(store.getPrefString(QStringLiteral("s"), QStringLiteral("d")), QStringLiteral("d"));
  EXPECT_TRUE(store.getPrefBoolean(QStringLiteral("b"), true));
  store.setPrefString(QStringLiteral("s"), QStringLiteral("x"));
  EXPECT_FALSE(store.writePrefFile());
  EXPECT_EQ(store.messages(), QStringList(14, errorInitText()));
  EXPECT_TRUE(folderListing().isEmpty());
}

// An empty name is no request to close. It gives no message, and the set and write that follow
// still go to kFile.
TEST_F(SettingsStore, EmptyNameLeavesTheOpenStoreOpen) {
  store.initPrefFile(kFile);
  store.initPrefFile(QString());
  store.setPrefString(QStringLiteral("k"), QStringLiteral("v"));
  ASSERT_TRUE(store.writePrefFile());
  EXPECT_TRUE(store.messages().isEmpty());
  EXPECT_EQ(*textEntry(entriesOf(kFile), "k"), "v");
}

// A missing file is an ordinary start and not an error: opening gives no message and makes no
// file. A key that is not there gives the default, also without a message.
TEST_F(SettingsStore, MissingFileOpensEmptyAndTheFirstWriteCreatesItWithItsCodes) {
  store.initPrefFile(kFile);
  EXPECT_FALSE(prefs.exists(kFile));
  EXPECT_EQ(store.getPrefInteger(QStringLiteral("n"), 3), 3);
  EXPECT_EQ(store.getPrefString(QStringLiteral("s"), QStringLiteral("d")), QStringLiteral("d"));
  store.setPrefInteger(QStringLiteral("n"), -12);
  store.setPrefBoolean(QStringLiteral("b"), false);
  store.setPrefString(QStringLiteral("s"), QString::fromUtf8("<&> \xC3\xA9"));
  ASSERT_TRUE(store.writePrefFile());
  EXPECT_TRUE(store.messages().isEmpty());
  EXPECT_EQ(platform::fileTypeCode(prefs.path(kFile)), QStringLiteral("TbRd"));
  EXPECT_EQ(platform::fileCreatorCode(prefs.path(kFile)), QStringLiteral("TbBk"));

  // Opening again reads the file, so the getters below test what was written and not what was in
  // memory. Their defaults differ from the stored values, so a lost entry would show.
  store.initPrefFile(kFile);
  EXPECT_EQ(store.getPrefInteger(QStringLiteral("n"), 0), -12);
  EXPECT_FALSE(store.getPrefBoolean(QStringLiteral("b"), true));
  EXPECT_EQ(store.getPrefString(QStringLiteral("s"), QString()), QString::fromUtf8("<&> \xC3\xA9"));
}

// Opening a file in a folder that does not exist yet must leave the disk as it is; the write then
// makes both missing levels, "not" and "yet".
TEST_F(SettingsStore, TheFolderIsCreatedOnTheFirstWrite) {
  const QString nested = prefs.folder() + QStringLiteral("/not/yet");
  qputenv("XDG_CONFIG_HOME", nested.toUtf8());
  store.initPrefFile(kFile);
  EXPECT_FALSE(QFileInfo::exists(nested));
  store.setPrefInteger(QStringLiteral("n"), 1);
  EXPECT_TRUE(store.writePrefFile());
  EXPECT_TRUE(QFileInfo(nested + QLatin1Char('/') + kFile).isFile());
  // The variable belongs to the whole process, so it is set back to the test's folder before the
  // fixture is taken down.
  qputenv("XDG_CONFIG_HOME", prefs.folder().toUtf8());
}

struct UnreadableCase {
  const char* what;
  QByteArray bytes;
};

// googletest finds this by the type of its argument and prints the short name in place of the raw
// bytes.
void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.what; }

class UnreadableSettingsFile : public SettingsStore, public ::testing::WithParamInterface<UnreadableCase> {};

// A file that cannot be read opens as an empty store, with one message. The store is open all the
// same, so sets are taken and the next write replaces the bad file.
TEST_P(UnreadableSettingsFile, ShowsTheReadMessageAndTheNextWriteReplacesIt) {
  prefs.write(kFile, GetParam().bytes);
  store.initPrefFile(kFile);
  EXPECT_EQ(store.messages(), QStringList{kMsgUnreadable});
  EXPECT_EQ(store.getPrefString(QStringLiteral("Name"), QStringLiteral("d")), QStringLiteral("d"));
  store.setPrefString(QStringLiteral("New"), QStringLiteral("v"));
  ASSERT_TRUE(store.writePrefFile());
  const plist::Dictionary written = entriesOf(kFile);
  // The count of 1 shows that nothing of the old file was carried over, although two of the cases
  // hold a Name entry that could be picked out of them.
  EXPECT_EQ(written.count(), 1u);
  EXPECT_EQ(*textEntry(written, "New"), "v");
}

// No bytes at all, a text cut short, a root that is not plist and a version above 1.0: the reader
// refuses each of them for a different reason.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableSettingsFile,
    ::testing::Values(UnreadableCase{"empty", QByteArray()},
                      UnreadableCase{"truncated", plistWith("<key>Name</key><string>x</string>").left(60)},
                      UnreadableCase{"root array", "<array><dict><key>Name</key><string>x</string></dict></array>"},
                      UnreadableCase{"version 1.1",
                                     "<plist version=\"1.1\"><dict><key>Name</key><string>x</string></dict></plist>"}),
    [](const auto& info) {
      // Test names may not hold blanks or points, so "version 1.1" becomes version_1_1. The names
      // must stay different from each other after this change.
      std::string n = info.param.what;
      // The cast matters because isalnum is undefined for negative values, which a plain char can
      // have.
      for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

// Neither side converts. The getter gives the default, the setter leaves the text "yes" in place,
// and the real 2.5 is not cut to an integer. Each of the three calls adds a message, in the order
// of the calls, and the write afterwards still succeeds.
TEST_F(SettingsStore, AnEntryOfAnotherKindGivesTheDefaultAndStaysOnWrite) {
  prefs.write(kFile, plistWith("<key>ShowConfirms</key><string>yes</string><key>Ratio</key><real>2.5</real>"));
  store.initPrefFile(kFile);
  EXPECT_TRUE(store.getPrefBoolean(QStringLiteral("ShowConfirms"), true));
  store.setPrefBoolean(QStringLiteral("ShowConfirms"), false);
  EXPECT_EQ(store.getPrefInteger(QStringLiteral("Ratio"), 9), 9);
  EXPECT_EQ(store.messages(),
            (QStringList{wrongTypeText(QStringLiteral("ShowConfirms")), wrongTypeText(QStringLiteral("ShowConfirms")),
                         wrongTypeText(QStringLiteral("Ratio"))}));
  ASSERT_TRUE(store.writePrefFile());
  EXPECT_EQ(*textEntry(entriesOf(kFile), "ShowConfirms"), "yes");
}

// Three sets leave two entries, because HOLEPAR7-3 finds HolePar7-3 and turns its 4 into 5.
TEST_F(SettingsStore, KeysIgnoreLetterCaseAndASecondSetReplaces) {
  store.initPrefFile(kFile);
  store.setPrefString(QStringLiteral("HolePar7-3"), QStringLiteral("4"));
  EXPECT_EQ(store.getPrefString(QStringLiteral("holepar7-3"), QString()), QStringLiteral("4"));
  store.setPrefString(QStringLiteral("Partround-3"), QStringLiteral("partround"));
  store.setPrefString(QStringLiteral("HOLEPAR7-3"), QStringLiteral("5"));
  ASSERT_TRUE(store.writePrefFile());
  const plist::Dictionary written = entriesOf(kFile);
  EXPECT_EQ(written.count(), 2u);
  EXPECT_EQ(*textEntry(written, "HolePar7-3"), "5");
  // The same must hold for entries read from disk, where the key asked for differs from the stored
  // one by a capital letter.
  store.initPrefFile(kFile);
  EXPECT_EQ(store.getPrefString(QStringLiteral("PartRound-3"), QString()), QStringLiteral("partround"));
}

// This setter takes keys and values as UTF-8 bytes, but must match keys without regard to case and
// refuse a change of kind like the other. The message names the key as the caller wrote it,
// "count", and not as it is stored.
TEST_F(SettingsStore, TheUtf8SetterKeepsTheSameRules) {
  prefs.write(kFile, plistWith("<key>Count</key><integer>3</integer><key>Name</key><string>a</string>"));
  store.initPrefFile(kFile);
  store.setPrefStringUtf8("count", "x");
  store.setPrefStringUtf8("NAME", "\xC3\xA9");
  store.setPrefStringUtf8("New-1", "n");
  EXPECT_EQ(store.messages(), QStringList{wrongTypeText(QStringLiteral("count"))});
  EXPECT_EQ(store.getPrefInteger(QStringLiteral("Count"), 0), 3);
  EXPECT_EQ(store.getPrefString(QStringLiteral("Name"), QString()), QString::fromUtf8("\xC3\xA9"));
  EXPECT_EQ(store.getPrefString(QStringLiteral("new-1"), QString()), QStringLiteral("n"));
  // After close the store answers as it did before the first open. The message about "count" was
  // already collected above and does not show up again.
  store.close();
  store.setPrefStringUtf8("k", "v");
  EXPECT_EQ(store.messages(), QStringList{errorInitText()});
}

// A file may hold kinds that these tests set through no setter: dictionaries, data and reals. They
// are read in and written back with the rest, so the four old entries and Other make five.
TEST_F(SettingsStore, EntriesNoCallerAsksForSurviveAReadSetAndWrite) {
  prefs.write(kFile, plistWith("<key>Nested</key><dict><key>a</key><integer>1</integer></dict>"
                               "<key>Blob</key><data>AAEC</data><key>Ratio</key><real>2.5</real>"
                               "<key>Keep</key><string> spaced </string>"));
  store.initPrefFile(kFile);
  store.setPrefInteger(QStringLiteral("Other"), 1);
  ASSERT_TRUE(store.writePrefFile());
  const plist::Dictionary written = entriesOf(kFile);
  EXPECT_EQ(written.count(), 5u);
  ASSERT_NE(store_test::entry(written, "Nested"), nullptr);
  EXPECT_EQ(*store_test::entry(written, "Nested")->dictionary()->find(std::string_view("a"))->get<std::int32_t>(), 1);
  // The length is given because the first byte is NUL, at which a plain literal would end.
  EXPECT_EQ(store_test::entry(written, "Blob")->get<plist::Bytes>()->data, QByteArray("\x00\x01\x02", 3));
  EXPECT_EQ(*store_test::entry(written, "Ratio")->get<double>(), 2.5);
  EXPECT_EQ(*textEntry(written, "Keep"), " spaced ");
}

// Opening the file that is already open is no empty step. It throws away what was set since the
// last write: n goes back to 1 and extra gives its default of 0.
TEST_F(SettingsStore, OpeningTheOpenFileAgainBringsBackWhatIsOnDisk) {
  prefs.write(kFile, plistWith("<key>n</key><integer>1</integer>"));
  store.initPrefFile(kFile);
  store.setPrefInteger(QStringLiteral("n"), 2);
  store.setPrefInteger(QStringLiteral("extra"), 3);
  store.initPrefFile(kFile);
  EXPECT_EQ(store.getPrefInteger(QStringLiteral("n"), 0), 1);
  EXPECT_EQ(store.getPrefInteger(QStringLiteral("extra"), 0), 0);
}

// Changing files does not write the first one, so kFile never comes into being. The write then
// makes kOther with no entries, which shows that n was not carried across.
TEST_F(SettingsStore, OpeningAnotherFileDropsUnwrittenEntries) {
  store.initPrefFile(kFile);
  store.setPrefInteger(QStringLiteral("n"), 2);
  store.initPrefFile(kOther);
  ASSERT_TRUE(store.writePrefFile());
  EXPECT_FALSE(prefs.exists(kFile));
  EXPECT_EQ(entriesOf(kOther).count(), 0u);
}

// A failed open must not leave the previous file open for the next writes.
TEST_F(SettingsStore, ANameTheFolderCannotGiveClosesTheStore) {
  // One name with a folder in it and the two dot names, which stand for folders. Each pass first
  // opens and writes kFile, so that there is an open store that the bad name has to close.
  for (const QString& bad : {QStringLiteral("sub/file.plist"), QStringLiteral(".."), QStringLiteral(".")}) {
    store.close();
    store.initPrefFile(kFile);
    store.setPrefInteger(QStringLiteral("n"), 1);
    ASSERT_TRUE(store.writePrefFile());
    const QByteArray before = prefs.read(kFile);

    store.initPrefFile(bad);
    store.setPrefInteger(QStringLiteral("n"), 2);
    EXPECT_FALSE(store.writePrefFile());
    // One message for the failed open, then one each for the set and the write on the closed
    // store.
    EXPECT_EQ(store.messages(), (QStringList{kMsgNoItem, errorInitText(), errorInitText()})) << bad.toStdString();
    EXPECT_EQ(prefs.read(kFile), before);
    EXPECT_EQ(store.currentEntries(), nullptr);
  }
}

// With a plain file in the place of the folder, opening must fail even for a name that opened
// before. The getter then gives its default of 5 and adds the second message, and the plain file
// keeps its content.
TEST_F(SettingsStore, APreferencesFolderThatIsAFileClosesTheStore) {
  store.initPrefFile(kFile);
  const QString notAFolder = prefs.path(QStringLiteral("plain-file"));
  prefs.write(QStringLiteral("plain-file"), "x");
  qputenv("XDG_CONFIG_HOME", notAFolder.toUtf8());
  store.initPrefFile(kFile);
  EXPECT_EQ(store.getPrefInteger(QStringLiteral("n"), 5), 5);
  qputenv("XDG_CONFIG_HOME", prefs.folder().toUtf8());
  EXPECT_EQ(store.messages(), (QStringList{kMsgNoItem, errorInitText()}));
  EXPECT_EQ(prefs.read(QStringLiteral("plain-file")), QByteArray("x"));
}

// The folder in the way has another one inside it, so it cannot be replaced by a plain file. The
// write fails, no kFile appears, and the value 4 stays in memory for a later try.
TEST_F(SettingsStore, AFailedWriteShowsTheSaveMessageAndLeavesTheStoreOpen) {
  // A folder where the new file would be made.
  QDir(prefs.folder()).mkpath(kFile + QStringLiteral(".new/inside"));
  store.initPrefFile(kOther);
  store.initEmptyPrefFile(kFile);
  store.setPrefInteger(QStringLiteral("n"), 4);
  EXPECT_FALSE(store.writePrefFile());
  EXPECT_EQ(store.messages(), QStringList{kMsgSaveFailed});
  EXPECT_FALSE(QFileInfo::exists(prefs.path(kFile)));
  EXPECT_EQ(store.getPrefInteger(QStringLiteral("n"), 0), 4);
}

TEST_F(SettingsStore, AWriteThatRunsOutOfSpaceLeavesTheOldFile) {
  store.initPrefFile(kFile);
  store.setPrefString(QStringLiteral("small"), QStringLiteral("old"));
  ASSERT_TRUE(store.writePrefFile());
  const QByteArray before = prefs.read(kFile);
  const QStringList listing = folderListing();
  // The 200 values alone come to 8000 characters, far above the limit of 256 bytes, so the write
  // breaks off partway. The function gives 0 if the write failed and the save message is the
  // single one in the list.
  const int code = store_test::runWithFileSizeLimit(256, [&] {
    for (int i = 0; i < 200; ++i) store.setPrefString(QStringLiteral("k%1").arg(i), QString(40, QLatin1Char('x')));
    const bool written = store.writePrefFile();
    return !written && store.messages() == QStringList{kMsgSaveFailed} ? 0 : 1;
  });
  EXPECT_EQ(code, 0);
  // The old content must be intact byte for byte, and the equal listing shows that no half-written
  // file stays behind in the folder.
  EXPECT_EQ(prefs.read(kFile), before);
  EXPECT_EQ(folderListing(), listing);
}

}  // namespace
