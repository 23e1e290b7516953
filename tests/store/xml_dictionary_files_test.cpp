// Writing property-list files and devices, and reading files back.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/file_codes.h"
#include "store/plist_describe.h"
#include "store/xml_dictionary.h"
#include "store_fixture.h"

namespace {

using store_test::describe;

// The running number keeps the keys unique, so the dictionary has exactly as many entries as asked
// for. Entry 18, for example, gets the key "Scores1-18".
plist::Dictionary sample(int entries) {
  plist::Dictionary d;
  for (int i = 1; i <= entries; ++i) d.set("Scores" + std::to_string(i % 18 + 1) + "-" + std::to_string(i), "4");
  return d;
}

// A file that cannot be opened gives the same empty result as an empty file, so tests that care
// also check the folder listing.
QByteArray contentsOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hidden entries are included so that a leftover temporary file shows up whatever its name.
QStringList listing(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Each test gets its own folder, which QTemporaryDir removes together with the fixture. The
// listings can therefore name the exact contents.
class PlistFiles : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir.filePath(name); }
  QTemporaryDir dir;
};

TEST_F(PlistFiles, SaveReplacesTheFileAndReadsBack) {
  const QString file = path("data.plist");
  ASSERT_TRUE(xml_dictionary::saveXml(sample(3), file));
  // Gives the old file type and creator codes, to show further down that the replacing file does
  // not take them over.
  platform::setFileCodes(file, "TbRd", "TbBk");
  bool calledBeforeReplace = false;
  const plist::Dictionary next = sample(50);
  ASSERT_TRUE(xml_dictionary::saveXml(next, file, [&] {
    calledBeforeReplace = true;
    // The new text is complete beside the old file, which is still in place.
    EXPECT_EQ(contentsOf(file).toStdString(), xml_dictionary::exportXmlString(sample(3)));
    EXPECT_EQ(contentsOf(file + ".new").toStdString(), xml_dictionary::exportXmlString(next));
  }));
  EXPECT_TRUE(calledBeforeReplace);
  EXPECT_EQ(contentsOf(file).toStdString(), xml_dictionary::exportXmlString(next));
  EXPECT_EQ(listing(dir.path()), QStringList{"data.plist"});
  EXPECT_EQ(platform::fileTypeCode(file), "");
  EXPECT_EQ(platform::fileCreatorCode(file), "");
  plist::Dictionary back;
  ASSERT_TRUE(xml_dictionary::loadXml(back, file));
  EXPECT_EQ(describe(back), describe(next));
}

// The parent of the target is a plain file, so no folder can be made there. The save must fail
// before the callback runs, since the callback announces a replacement that is about to happen.
TEST_F(PlistFiles, SaveIntoAFolderThatCannotExistFails) {
  QFile blocker(path("plain-file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  bool called = false;
  EXPECT_FALSE(xml_dictionary::saveXml(sample(2), path("plain-file/data.plist"), [&] { called = true; }));
  EXPECT_FALSE(called);
  EXPECT_EQ(listing(dir.path()), QStringList{"plain-file"});
}

TEST_F(PlistFiles, FullDiskLeavesTheOldFileAndNoTemporaryFile) {
  const QString file = path("data.plist");
  ASSERT_TRUE(xml_dictionary::saveXml(sample(5), file));
  const QByteArray before = contentsOf(file);
  const plist::Dictionary bigger = sample(2000);
  // The new text must exceed the limit set below, or the write would succeed and the test would
  // prove nothing.
  ASSERT_GT(xml_dictionary::exportXmlString(bigger).size(), 4096u);
  // The body runs in a child process, where a failed expectation would not reach this test, so the
  // result travels in the exit code. Only 0 is good: the save failed and the callback was not
  // called.
  const int code = store_test::runWithFileSizeLimit(4096, [&] {
    bool called = false;
    const bool saved = xml_dictionary::saveXml(bigger, file, [&] { called = true; });
    return saved ? 1 : called ? 2 : 0;
  });
  EXPECT_EQ(code, 0) << "1: reported success, 2: replaced after a failed write, -1: did not exit";
  EXPECT_EQ(contentsOf(file), before);
  EXPECT_EQ(listing(dir.path()), QStringList{"data.plist"});
}

// The save puts a new file in place of the old one, so the old mode has to be carried over. Owner
// read and write alone is 0600; the mask 0777 removes the file-type bits from st_mode.
TEST_F(PlistFiles, SaveKeepsThePermissionsOfTheOldFile) {
  const QString file = path("data.plist");
  ASSERT_TRUE(xml_dictionary::saveXml(sample(1), file));
  ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
  ASSERT_TRUE(xml_dictionary::saveXml(sample(2), file));
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(PlistFiles, ReadingFiles) {
  plist::Dictionary d;
  EXPECT_FALSE(xml_dictionary::loadXml(d, path("missing.plist")));
  // A folder can be named like a file but has no text to load.
  EXPECT_FALSE(xml_dictionary::loadXml(d, dir.path()));
  QFile empty(path("empty.plist"));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  EXPECT_FALSE(xml_dictionary::loadXml(d, path("empty.plist")));
  // A file cut short by a crash.
  const std::string whole = xml_dictionary::exportXmlString(sample(40));
  QFile cut(path("cut.plist"));
  ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
  cut.write(whole.data(), qint64(whole.size() / 2));
  cut.close();
  EXPECT_FALSE(xml_dictionary::loadXml(d, path("cut.plist")));
  // The same dictionary went through the failed loads above, and none of them left entries in it,
  // not even the cut file with its readable first half.
  EXPECT_EQ(d.count(), 0u);
  // A stray byte after the end.
  QFile stray(path("stray.plist"));
  ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
  stray.write(whole.data(), qint64(whole.size()));
  // The length is given because the byte is a NUL, which would otherwise count as the end of the
  // string. One such byte after the end is tolerated.
  stray.write("\0", 1);
  stray.close();
  ASSERT_TRUE(xml_dictionary::loadXml(d, path("stray.plist")));
  EXPECT_EQ(d.count(), 40u);
}

// The verdict for missing, unreadable, damaged and good files.
TEST_F(PlistFiles, LoadXMLVerdictOfEachKindOfFile) {
  const std::string whole = xml_dictionary::exportXmlString(sample(40));
  const std::vector<std::pair<QString, std::string>> files = {
      {"empty.plist", ""},
      {"cut.plist", whole.substr(0, whole.size() / 2)},
      {"stray.plist", whole + std::string(1, '\0')},
      {"two-stray.plist", whole + "xy"},
      {"whole.plist", whole},
  };
  for (const auto& [name, bytes] : files) {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), qint64(bytes.size()));
  }
  // The empty name leads to the test folder itself. A single NUL after the end is accepted, while
  // the two bytes "xy" make the whole file fail.
  const std::pair<QString, bool> verdicts[] = {
      {"missing.plist", false}, {"", false},           {"empty.plist", false},
      {"cut.plist", false},     {"stray.plist", true}, {"two-stray.plist", false},
      {"whole.plist", true},
  };
  for (const auto& [name, loaded] : verdicts) {
    plist::Dictionary d;
    EXPECT_EQ(xml_dictionary::loadXml(d, path(name)), loaded) << name.toStdString();
    // Loading is all or nothing: the dictionary has the 40 entries after a success and none after
    // a failure.
    EXPECT_EQ(d.count(), loaded ? 40u : 0u) << name.toStdString();
  }
}

}  // namespace
