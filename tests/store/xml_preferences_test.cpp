#include <QDir>
#include <QFile>

#include "platform/file_codes.h"
#include "store/xml_preferences.h"
#include "store_fixture.h"

namespace {

using namespace XMLPreferences;
using storetest::StoreTest;
using storetest::textEntry;

const QString kFile = QStringLiteral("settings-a.plist");
const QString kOther = QStringLiteral("settings-b.plist");

QByteArray plistWith(const char* entries) {
  return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n") + entries +
         "\n</dict>\n</plist>\n";
}

using SettingsStore = StoreTest;

TEST_F(SettingsStore, MessagesAreExact) {
  EXPECT_EQ(errorInitText(), QStringLiteral("Error Creating Preferences File!!!\n\nYou must call InitPrefFile() to "
                                            "initialize the preferences first!"));
  EXPECT_EQ(wrongTypeText(QStringLiteral("ShowConfirms")),
            QStringLiteral("Preferences Error!\n\nThis Key does not match the assigned Type!\nKey: ShowConfirms"));
}

TEST_F(SettingsStore, EveryCallBeforeInitShowsOneMessageAndChangesNothing) {
  for (int i = 0; i < 10; ++i) EXPECT_EQ(GetPrefInteger(QStringLiteral("n"), 7), 7);
  EXPECT_EQ(GetPrefString(QStringLiteral("s"), QStringLiteral("d")), QStringLiteral("d"));
  EXPECT_TRUE(GetPrefBoolean(QStringLiteral("b"), true));
  SetPrefString(QStringLiteral("s"), QStringLiteral("x"));
  EXPECT_FALSE(WritePrefFile());
  EXPECT_EQ(ui.messages, QStringList(14, errorInitText()));
  EXPECT_TRUE(folderListing().isEmpty());
}

TEST_F(SettingsStore, EmptyNameLeavesTheOpenStoreOpen) {
  InitPrefFile(kFile);
  InitPrefFile(QString());
  SetPrefString(QStringLiteral("k"), QStringLiteral("v"));
  ASSERT_TRUE(WritePrefFile());
  EXPECT_TRUE(ui.messages.isEmpty());
  EXPECT_EQ(*textEntry(entriesOf(kFile), "k"), "v");
}

TEST_F(SettingsStore, MissingFileOpensEmptyAndTheFirstWriteCreatesItWithItsCodes) {
  InitPrefFile(kFile);
  EXPECT_FALSE(prefs.exists(kFile));
  EXPECT_EQ(GetPrefInteger(QStringLiteral("n"), 3), 3);
  EXPECT_EQ(GetPrefString(QStringLiteral("s"), QStringLiteral("d")), QStringLiteral("d"));
  SetPrefInteger(QStringLiteral("n"), -12);
  SetPrefBoolean(QStringLiteral("b"), false);
  SetPrefString(QStringLiteral("s"), QString::fromUtf8("<&> \xC3\xA9"));
  ASSERT_TRUE(WritePrefFile());
  EXPECT_TRUE(ui.messages.isEmpty());
  EXPECT_EQ(platform::fileTypeCode(prefs.path(kFile)), QStringLiteral("TbRd"));
  EXPECT_EQ(platform::fileCreatorCode(prefs.path(kFile)), QStringLiteral("TbBk"));

  InitPrefFile(kFile);
  EXPECT_EQ(GetPrefInteger(QStringLiteral("n"), 0), -12);
  EXPECT_FALSE(GetPrefBoolean(QStringLiteral("b"), true));
  EXPECT_EQ(GetPrefString(QStringLiteral("s"), QString()), QString::fromUtf8("<&> \xC3\xA9"));
}

TEST_F(SettingsStore, TheFolderIsCreatedOnTheFirstWrite) {
  const QString nested = prefs.folder() + QStringLiteral("/not/yet");
  qputenv("XDG_CONFIG_HOME", nested.toUtf8());
  InitPrefFile(kFile);
  EXPECT_FALSE(QFileInfo::exists(nested));
  SetPrefInteger(QStringLiteral("n"), 1);
  EXPECT_TRUE(WritePrefFile());
  EXPECT_TRUE(QFileInfo(nested + QLatin1Char('/') + kFile).isFile());
  qputenv("XDG_CONFIG_HOME", prefs.folder().toUtf8());
}

struct UnreadableCase {
  const char* what;
  QByteArray bytes;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.what; }

class UnreadableSettingsFile : public StoreTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableSettingsFile, ShowsTheReadMessageAndTheNextWriteReplacesIt) {
  prefs.write(kFile, GetParam().bytes);
  InitPrefFile(kFile);
  EXPECT_EQ(ui.messages, QStringList{kMsgUnreadable});
  EXPECT_EQ(GetPrefString(QStringLiteral("Name"), QStringLiteral("d")), QStringLiteral("d"));
  SetPrefString(QStringLiteral("New"), QStringLiteral("v"));
  ASSERT_TRUE(WritePrefFile());
  const plist::Dictionary written = entriesOf(kFile);
  EXPECT_EQ(written.count(), 1u);
  EXPECT_EQ(*textEntry(written, "New"), "v");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableSettingsFile,
    ::testing::Values(UnreadableCase{"empty", QByteArray()},
                      UnreadableCase{"truncated", plistWith("<key>Name</key><string>x</string>").left(60)},
                      UnreadableCase{"root array", "<array><dict><key>Name</key><string>x</string></dict></array>"},
                      UnreadableCase{"version 1.1",
                                     "<plist version=\"1.1\"><dict><key>Name</key><string>x</string></dict></plist>"}),
    [](const auto& info) {
      std::string n = info.param.what;
      for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

TEST_F(SettingsStore, AnEntryOfAnotherKindGivesTheDefaultAndStaysOnWrite) {
  prefs.write(kFile, plistWith("<key>ShowConfirms</key><string>yes</string><key>Ratio</key><real>2.5</real>"));
  InitPrefFile(kFile);
  EXPECT_TRUE(GetPrefBoolean(QStringLiteral("ShowConfirms"), true));
  SetPrefBoolean(QStringLiteral("ShowConfirms"), false);
  EXPECT_EQ(GetPrefInteger(QStringLiteral("Ratio"), 9), 9);
  EXPECT_EQ(ui.messages,
            (QStringList{wrongTypeText(QStringLiteral("ShowConfirms")), wrongTypeText(QStringLiteral("ShowConfirms")),
                         wrongTypeText(QStringLiteral("Ratio"))}));
  ASSERT_TRUE(WritePrefFile());
  EXPECT_EQ(*textEntry(entriesOf(kFile), "ShowConfirms"), "yes");
}

TEST_F(SettingsStore, KeysIgnoreLetterCaseAndASecondSetReplaces) {
  InitPrefFile(kFile);
  SetPrefString(QStringLiteral("HolePar7-3"), QStringLiteral("4"));
  EXPECT_EQ(GetPrefString(QStringLiteral("holepar7-3"), QString()), QStringLiteral("4"));
  SetPrefString(QStringLiteral("Partround-3"), QStringLiteral("partround"));
  SetPrefString(QStringLiteral("HOLEPAR7-3"), QStringLiteral("5"));
  ASSERT_TRUE(WritePrefFile());
  const plist::Dictionary written = entriesOf(kFile);
  EXPECT_EQ(written.count(), 2u);
  EXPECT_EQ(*textEntry(written, "HolePar7-3"), "5");
  InitPrefFile(kFile);
  EXPECT_EQ(GetPrefString(QStringLiteral("PartRound-3"), QString()), QStringLiteral("partround"));
}

TEST_F(SettingsStore, TheUtf8SetterKeepsTheSameRules) {
  prefs.write(kFile, plistWith("<key>Count</key><integer>3</integer><key>Name</key><string>a</string>"));
  InitPrefFile(kFile);
  SetPrefStringUtf8("count", "x");
  SetPrefStringUtf8("NAME", "\xC3\xA9");
  SetPrefStringUtf8("New-1", "n");
  EXPECT_EQ(ui.messages, QStringList{wrongTypeText(QStringLiteral("count"))});
  EXPECT_EQ(GetPrefInteger(QStringLiteral("Count"), 0), 3);
  EXPECT_EQ(GetPrefString(QStringLiteral("Name"), QString()), QString::fromUtf8("\xC3\xA9"));
  EXPECT_EQ(GetPrefString(QStringLiteral("new-1"), QString()), QStringLiteral("n"));
  XMLPreferences::ResetStore();
  ui.messages.clear();
  SetPrefStringUtf8("k", "v");
  EXPECT_EQ(ui.messages, QStringList{errorInitText()});
}

TEST_F(SettingsStore, EntriesNoCallerAsksForSurviveAReadSetAndWrite) {
  prefs.write(kFile, plistWith("<key>Nested</key><dict><key>a</key><integer>1</integer></dict>"
                               "<key>Blob</key><data>AAEC</data><key>Ratio</key><real>2.5</real>"
                               "<key>Keep</key><string> spaced </string>"));
  InitPrefFile(kFile);
  SetPrefInteger(QStringLiteral("Other"), 1);
  ASSERT_TRUE(WritePrefFile());
  const plist::Dictionary written = entriesOf(kFile);
  EXPECT_EQ(written.count(), 5u);
  ASSERT_NE(storetest::entry(written, "Nested"), nullptr);
  EXPECT_EQ(*storetest::entry(written, "Nested")->dictionary()->find(std::string_view("a"))->get<std::int32_t>(), 1);
  EXPECT_EQ(storetest::entry(written, "Blob")->get<plist::Bytes>()->data, QByteArray("\x00\x01\x02", 3));
  EXPECT_EQ(*storetest::entry(written, "Ratio")->get<double>(), 2.5);
  EXPECT_EQ(*textEntry(written, "Keep"), " spaced ");
}

TEST_F(SettingsStore, OpeningTheOpenFileAgainBringsBackWhatIsOnDisk) {
  prefs.write(kFile, plistWith("<key>n</key><integer>1</integer>"));
  InitPrefFile(kFile);
  SetPrefInteger(QStringLiteral("n"), 2);
  SetPrefInteger(QStringLiteral("extra"), 3);
  InitPrefFile(kFile);
  EXPECT_EQ(GetPrefInteger(QStringLiteral("n"), 0), 1);
  EXPECT_EQ(GetPrefInteger(QStringLiteral("extra"), 0), 0);
}

TEST_F(SettingsStore, OpeningAnotherFileDropsUnwrittenEntries) {
  InitPrefFile(kFile);
  SetPrefInteger(QStringLiteral("n"), 2);
  InitPrefFile(kOther);
  ASSERT_TRUE(WritePrefFile());
  EXPECT_FALSE(prefs.exists(kFile));
  EXPECT_EQ(entriesOf(kOther).count(), 0u);
}

// A failed open must not leave the previous file open for the next writes.
TEST_F(SettingsStore, ANameTheFolderCannotGiveClosesTheStore) {
  for (const QString& bad : {QStringLiteral("sub/file.plist"), QStringLiteral(".."), QStringLiteral(".")}) {
    XMLPreferences::ResetStore();
    ui.messages.clear();
    InitPrefFile(kFile);
    SetPrefInteger(QStringLiteral("n"), 1);
    ASSERT_TRUE(WritePrefFile());
    const QByteArray before = prefs.read(kFile);

    InitPrefFile(bad);
    SetPrefInteger(QStringLiteral("n"), 2);
    EXPECT_FALSE(WritePrefFile());
    EXPECT_EQ(ui.messages, (QStringList{kMsgNoItem, errorInitText(), errorInitText()})) << bad.toStdString();
    EXPECT_EQ(prefs.read(kFile), before);
    EXPECT_EQ(CurrentEntries(), nullptr);
  }
}

TEST_F(SettingsStore, APreferencesFolderThatIsAFileClosesTheStore) {
  InitPrefFile(kFile);
  const QString notAFolder = prefs.path(QStringLiteral("plain-file"));
  prefs.write(QStringLiteral("plain-file"), "x");
  qputenv("XDG_CONFIG_HOME", notAFolder.toUtf8());
  InitPrefFile(kFile);
  EXPECT_EQ(GetPrefInteger(QStringLiteral("n"), 5), 5);
  qputenv("XDG_CONFIG_HOME", prefs.folder().toUtf8());
  EXPECT_EQ(ui.messages, (QStringList{kMsgNoItem, errorInitText()}));
  EXPECT_EQ(prefs.read(QStringLiteral("plain-file")), QByteArray("x"));
}

TEST_F(SettingsStore, AFailedWriteShowsTheSaveMessageAndLeavesTheStoreOpen) {
  QDir(prefs.folder()).mkdir(kFile);  // a folder where the file should go
  InitPrefFile(kOther);
  InitEmptyPrefFile(kFile);
  SetPrefInteger(QStringLiteral("n"), 4);
  EXPECT_FALSE(WritePrefFile());
  EXPECT_EQ(ui.messages, QStringList{kMsgSaveFailed});
  EXPECT_TRUE(QFileInfo(prefs.path(kFile)).isDir());
  EXPECT_EQ(GetPrefInteger(QStringLiteral("n"), 0), 4);
}

TEST_F(SettingsStore, AWriteThatRunsOutOfSpaceLeavesTheOldFile) {
  InitPrefFile(kFile);
  SetPrefString(QStringLiteral("small"), QStringLiteral("old"));
  ASSERT_TRUE(WritePrefFile());
  const QByteArray before = prefs.read(kFile);
  const QStringList listing = folderListing();
  const int code = storetest::runWithFileSizeLimit(256, [&] {
    for (int i = 0; i < 200; ++i) SetPrefString(QStringLiteral("k%1").arg(i), QString(40, QLatin1Char('x')));
    const bool written = WritePrefFile();
    return !written && ui.messages == QStringList{kMsgSaveFailed} ? 0 : 1;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(prefs.read(kFile), before);
  EXPECT_EQ(folderListing(), listing);
}

}  // namespace
