/*
 * Tests the reading of classic Mac resource forks at three levels: the bytes of a fork, the
 * AppleDouble file that may wrap it, and the places beside a file where either can lie.
 * ForkBuilder makes a good fork, the damage tables spoil copies of it at offsets computed from the
 * good one, and the parser must then refuse the fork or lose just the spoiled resource. The file
 * tests write a file and its companions into a temporary folder, then open the fork through the
 * path of the file itself. Mac Roman decoding is tested alone and again through file names.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "platform/mac_file.h"
#include "platform/mac_roman.h"
#include "platform/resource_fork.h"
#include "support/resource_fork_builder.h"

namespace {

using platform::kStringResource;
using platform::ResourceFork;
using testsupport::ForkBuilder;
using testsupport::typeCode;

// The empty text 7 is a stored resource and is counted, so there are five texts. The damage tests
// depend on this content: with PICT and one string type the string entry lies at +10 in the type
// list, and another type could move it.
QByteArray sampleFork() {
  return ForkBuilder()
      .text(0, "Links")
      .text(1000, "Old Course")
      .text(-16000, "negative")
      .text(32767, "highest")
      .text(7, "")
      .add(typeCode("PICT"), 128, "picture data")
      .build();
}

// Fills from the last byte backwards, so 20 in four bytes becomes 00 00 00 14. Bits that do not
// fit in size bytes are dropped. The caller must keep at + size within the array.
void setBigEndian(QByteArray& bytes, qsizetype at, std::uint32_t value, int size) {
  for (int i = size - 1; i >= 0; --i, value >>= 8) bytes[at + i] = char(value & 0xFF);
}

// Cut to 16 bits, 65536 + 1000 would become 1000 and -32769 would become 32767, both numbers the
// fork holds. Their empty answers show that a lookup checks the range instead of wrapping.
TEST(ResourceFork, ReadsTextsByTypeAndSignedNumber) {
  const auto fork = ResourceFork::parse(sampleFork());
  ASSERT_TRUE(fork);
  EXPECT_EQ(fork->count(kStringResource), 5);
  EXPECT_EQ(fork->count(typeCode("PICT")), 1);
  EXPECT_EQ(fork->count(typeCode("str ")), 0);  // types are exact
  EXPECT_EQ(fork->text(0), QByteArray("Links"));
  EXPECT_EQ(fork->text(1000), QByteArray("Old Course"));
  EXPECT_EQ(fork->text(-16000), QByteArray("negative"));
  EXPECT_EQ(fork->text(32767), QByteArray("highest"));
  // An empty text and an absent one compare equal here, so text() alone cannot tell them apart;
  // the count of five above shows that number 7 is there.
  EXPECT_EQ(fork->text(7), QByteArray());
  // Absent numbers, numbers beyond the signed 16-bit range and other types read empty.
  for (const int number : {1, 999, 32768, -32769, 65536 + 1000, 128})
    EXPECT_EQ(fork->text(number), QByteArray()) << number;
  EXPECT_EQ(fork->data(typeCode("PICT"), 128), QByteArray("picture data"));
  // Numbers belong to their type: 128 exists as a picture but not as a string, and data() tests
  // false for it where text() gives an empty string.
  EXPECT_FALSE(fork->data(kStringResource, 128));
  // The order of the numbers is left open, so the test searches for one instead of comparing the
  // whole list.
  const std::vector<int> numbers = fork->numbers(kStringResource);
  EXPECT_EQ(numbers.size(), 5u);
  EXPECT_NE(std::find(numbers.begin(), numbers.end(), -16000), numbers.end());
}

// A fork without resources is still a valid fork: parsing succeeds and lookups come back empty,
// unlike the refusals further down.
TEST(ResourceFork, EmptyMapHasNoResources) {
  const auto fork = ResourceFork::parse(ForkBuilder().build());
  ASSERT_TRUE(fork);
  EXPECT_EQ(fork->count(kStringResource), 0);
  EXPECT_EQ(fork->text(0), QByteArray());
}

// The second entry for 5 neither replaces the first nor adds to the count, and number 6 after it
// is still counted, giving two.
TEST(ResourceFork, ANumberListedTwiceCountsOnceAndKeepsItsFirstData) {
  const auto fork = ResourceFork::parse(ForkBuilder()
                                            .text(5, "first")
                                            .addAgain(kStringResource, 5, testsupport::pascalString("second"))
                                            .text(6, "x")
                                            .build());
  ASSERT_TRUE(fork);
  EXPECT_EQ(fork->count(kStringResource), 2);
  EXPECT_EQ(fork->text(5), QByteArray("first"));
}

// Offsets within the sample fork: header fields at 0..15, the map at the
// header's map offset; the type list at 28 in the map, its first entry
// ("PICT") at +2, the second ("STR ") at +10; each reference is 12 bytes.
struct Damage {
  const char* what;
  // Changes the bytes in place, so it must be given a copy of the good fork.
  std::function<void(QByteArray&)> apply;
};

TEST(ResourceFork, DamagedForksAreRefused) {
  const QByteArray good = sampleFork();
  // Reads a big-endian number from the intact fork. Since it never looks at a damaged copy, the
  // offsets below hold for every case.
  const auto u = [&](qsizetype at, int size) {
    std::uint32_t v = 0;
    for (int i = 0; i < size; ++i) v = v << 8 | std::uint8_t(good[at + i]);
    return qsizetype(v);
  };
  const qsizetype mapOffset = u(4, 4);
  const qsizetype typeList = mapOffset + 28;
  // Skips the two-byte type count and the eight-byte PICT entry. An entry is four bytes of type,
  // two of reference count and two of list offset, hence the +4 and +6 used below.
  const qsizetype stringEntry = typeList + 2 + 8;

  // Each case breaks one bound. A length of 0xFFFFFFF0 added to an offset of 16 in 32 bits wraps
  // to 0 and would seem to fit. A map length of 20 ends before the type list at 28. Counts are
  // stored less one, so 0xFFFE claims 65535 types, whereas 0xFFFF would mean none. The oversized
  // fork keeps its header and map unchanged and differs just in size.
  const std::vector<Damage> damages = {
      {"too short for a header", [](QByteArray& f) { f.truncate(15); }},
      {"cut inside the map", [](QByteArray& f) { f.chop(3); }},
      {"data offset past the end", [&](QByteArray& f) { setBigEndian(f, 0, std::uint32_t(f.size() + 1), 4); }},
      {"data length past the end", [&](QByteArray& f) { setBigEndian(f, 8, 0xFFFFFFF0u, 4); }},
      {"map offset past the end", [&](QByteArray& f) { setBigEndian(f, 4, 0xFFFFFFFFu, 4); }},
      {"map too short for its fixed part", [&](QByteArray& f) { setBigEndian(f, 12, 20, 4); }},
      {"type list offset past the map", [&](QByteArray& f) { setBigEndian(f, mapOffset + 24, 0xFFF0, 2); }},
      {"type count beyond the map", [&](QByteArray& f) { setBigEndian(f, typeList, 0xFFFE, 2); }},
      {"reference count beyond the map", [&](QByteArray& f) { setBigEndian(f, stringEntry + 4, 0x7FFF, 2); }},
      {"reference list past the map", [&](QByteArray& f) { setBigEndian(f, stringEntry + 6, 0xFFFF, 2); }},
      {"a fork beyond the size limit", [](QByteArray& f) { f.append(QByteArray(ResourceFork::kMaxForkSize, '\0')); }},
  };
  // Without this check a sample that never parsed would make all the refusals below pass for the
  // wrong reason.
  ASSERT_TRUE(ResourceFork::parse(good));
  for (const Damage& d : damages) {
    QByteArray fork = good;
    d.apply(fork);
    EXPECT_FALSE(ResourceFork::parse(fork)) << d.what;
  }
}

// The map's structure is sound; one resource is not. The sample's first
// "STR " resource is number 0, "Links".
TEST(ResourceFork, ADamagedResourceCostsOnlyItself) {
  // The offsets are again taken from the intact sample, this time following the map down to the
  // data of a single resource.
  const QByteArray good = sampleFork();
  const auto u = [&](qsizetype at, int size) {
    std::uint32_t v = 0;
    for (int i = 0; i < size; ++i) v = v << 8 | std::uint8_t(good[at + i]);
    return qsizetype(v);
  };
  const qsizetype dataOffset = u(0, 4), mapOffset = u(4, 4);
  const qsizetype typeList = mapOffset + 28;
  // The offset in a type entry counts from the start of the type list, not from the start of the
  // map.
  const qsizetype stringRefs = typeList + u(typeList + 2 + 8 + 6, 2);
  // The three-byte data offset sits 5 bytes into a reference and counts from the data area. It
  // leads to a four-byte length, then the text with its own length byte: for "Links" 00 00 00 06,
  // 05 and five letters. A length byte of 0xFF is cut to the five letters present, while a data
  // length of 1 leaves the length byte and no letters.
  const qsizetype firstStringData = dataOffset + u(stringRefs + 5, 3);
  const struct {
    const char* what;
    std::function<void(QByteArray&)> apply;
    QByteArray text;  // of number 0 afterwards
  } damages[] = {
      {"data offset past the data area", [&](QByteArray& f) { setBigEndian(f, stringRefs + 5, 0xFFFFFF, 3); }, ""},
      {"data length past the data area", [&](QByteArray& f) { setBigEndian(f, firstStringData, 0x7FFFFFFF, 4); }, ""},
      {"text length byte past its data", [&](QByteArray& f) { f[firstStringData + 4] = char(0xFF); }, "Links"},
      {"text length byte past a data length of one", [&](QByteArray& f) { setBigEndian(f, firstStringData, 1, 4); },
       ""},
  };
  for (const auto& d : damages) {
    SCOPED_TRACE(d.what);
    QByteArray bytes = good;
    d.apply(bytes);
    const auto fork = ResourceFork::parse(bytes);
    ASSERT_TRUE(fork);
    // The damaged resource stays in the count; just its content is lost.
    EXPECT_EQ(fork->count(kStringResource), 5);
    EXPECT_EQ(fork->text(0), d.text);
    EXPECT_EQ(fork->text(1000), QByteArray("Old Course"));
    EXPECT_EQ(fork->text(32767), QByteArray("highest"));
    EXPECT_EQ(fork->data(typeCode("PICT"), 128), QByteArray("picture data"));
  }
  // Built the same way: a text cut at the end of its data, a resource outside the data area.
  const auto built = ResourceFork::parse(ForkBuilder()
                                             .text(1, "one")
                                             .overlongText(2, "cut")
                                             .text(3, "outside")
                                             .outsideData(kStringResource, 3)
                                             .text(4, "four")
                                             .build());
  ASSERT_TRUE(built);
  EXPECT_EQ(built->count(kStringResource), 4);
  EXPECT_EQ(built->text(1), QByteArray("one"));
  // The text claims more than its data holds and is cut there instead of being dropped.
  EXPECT_EQ(built->text(2), QByteArray("cut"));
  EXPECT_EQ(built->text(3), QByteArray());
  // A listed resource whose data lies outside the area still compares equal to empty bytes, and it
  // is among the four counted above.
  EXPECT_EQ(built->data(kStringResource, 3), QByteArray());
  EXPECT_EQ(built->text(4), QByteArray("four"));
}

// Bytes below 0x80 stay as they are. The high half needs a table because its order differs from
// Unicode: 0xCA is the no-break space and 0xF0 falls in the private use area.
TEST(MacRoman, MapsTheHighHalfThroughItsTable) {
  const struct {
    QByteArray bytes;
    QString text;
  } cases[] = {
      {"Golf 18", QStringLiteral("Golf 18")},
      {"\x80\x8E\x9F", QStringLiteral(u"Äéü")},
      {"\xA5\xCA\xD0\xD5", QStringLiteral(u"•\u00A0–’")},
      {"\xDB\xDE\xF0\xFF", QStringLiteral(u"€ﬁ\uF8FFˇ")},
  };
  // The failure message shows hex, since the bytes are not valid UTF-8 text.
  for (const auto& c : cases) EXPECT_EQ(platform::fromMacRoman(c.bytes), c.text) << c.bytes.toHex().constData();
}

// Gives each test a temporary folder of its own, removed when the fixture is destroyed, so files
// of one test cannot be found by another.
class MacFile : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir.filePath(name); }
  QTemporaryDir dir;
};

TEST_F(MacFile, FindsTheForkWhereverAMacCopyLeftIt) {
  using testsupport::ForkPlace;
  const QByteArray fork = ForkBuilder().text(3002, "Links").build();
  for (const ForkPlace place : {ForkPlace::Sidecar, ForkPlace::NetatalkFolder, ForkPlace::RawFork}) {
    // A new folder for each place, or a copy left by the previous round could supply the fork.
    QTemporaryDir folder;
    testsupport::placeMacFile(folder.path(), QStringLiteral("Round 1"), fork, "TbRd", place);
    const QString file = folder.filePath(QStringLiteral("Round 1"));
    const auto opened = platform::openResourceFork(file);
    ASSERT_TRUE(opened) << int(place);
    EXPECT_EQ(opened->text(3002), QByteArray("Links"));
    // The file type comes from the Finder information in an AppleDouble file. A raw fork carries
    // none, so its type is empty.
    EXPECT_EQ(platform::macFileTypeRaw(QFile::encodeName(file)),
              place == ForkPlace::RawFork ? QString() : QStringLiteral("TbRd"));
  }
}

// Both places hold a readable fork with the same number, so the text tells which one was used.
TEST_F(MacFile, TheSidecarComesFirst) {
  testsupport::placeMacFile(dir.path(), QStringLiteral("R"), ForkBuilder().text(1, "sidecar").build(), "TbRd");
  testsupport::writeBytes(path(QStringLiteral("R.rsrc")), ForkBuilder().text(1, "raw").build());
  EXPECT_EQ(platform::openResourceFork(path(QStringLiteral("R")))->text(1), QByteArray("sidecar"));
}

TEST_F(MacFile, NoForkWithoutTheFileOrWithADamagedOne) {
  const QByteArray fork = ForkBuilder().text(1, "x").build();
  // A sidecar without its file.
  testsupport::writeBytes(path(QStringLiteral("._Lonely")), testsupport::appleDoubleOf(fork));
  EXPECT_FALSE(platform::openResourceFork(path(QStringLiteral("Lonely"))));
  // A file with nothing beside it.
  testsupport::writeBytes(path(QStringLiteral("Plain")), "data");
  EXPECT_FALSE(platform::openResourceFork(path(QStringLiteral("Plain"))));
  EXPECT_EQ(platform::macFileTypeRaw(QFile::encodeName(path(QStringLiteral("Plain")))), QString());
  // A sidecar holding only Finder information.
  testsupport::writeBytes(path(QStringLiteral("Typed")), "");
  // Entry 9 holds the Finder information: the type can be read although there is no fork to open.
  testsupport::writeBytes(path(QStringLiteral("._Typed")),
                          testsupport::appleDouble({{9, testsupport::finderInfo("TbRd", "TbBk")}}));
  EXPECT_FALSE(platform::openResourceFork(path(QStringLiteral("Typed"))));
  EXPECT_EQ(platform::macFileTypeRaw(QFile::encodeName(path(QStringLiteral("Typed")))), QStringLiteral("TbRd"));
  // A pipe in place of the sidecar is passed over, not waited on.
  testsupport::writeBytes(path(QStringLiteral("Piped")), "");
  // Opening a pipe for reading normally blocks until a writer comes, so a careless open would hang
  // the test. The assertion matters because without the pipe this would merely repeat the case of
  // a file with nothing beside it.
  ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("._Piped"))).constData(), 0600), 0);
  EXPECT_FALSE(platform::openResourceFork(path(QStringLiteral("Piped"))));
  EXPECT_EQ(platform::macFileTypeRaw(QFile::encodeName(path(QStringLiteral("Piped")))), QString());
  // A damaged fork in a good sidecar.
  testsupport::placeMacFile(dir.path(), QStringLiteral("Damaged"), fork.left(fork.size() - 4));
  EXPECT_FALSE(platform::openResourceFork(path(QStringLiteral("Damaged"))));
}

// A place whose fork cannot be read passes on to the next one.
TEST_F(MacFile, ADamagedSidecarPassesOnToTheNextPlace) {
  const QByteArray good = ForkBuilder().text(1, "good").build();
  // Cutting the end shortens the map, which makes the parser refuse the whole fork.
  const QByteArray cutFork = good.left(good.size() - 4);
  const QByteArray notAppleDouble = "not an AppleDouble file";
  const struct {
    const char* what;
    QByteArray sidecar, netatalk, raw;  // null: absent
    QByteArray text;                    // null: no fork
  } cases[] = {
      {"sidecar with a damaged fork",
       testsupport::appleDoubleOf(cutFork),
       testsupport::appleDoubleOf(good),
       {},
       "good"},
      {"sidecar that is no AppleDouble file", notAppleDouble, testsupport::appleDoubleOf(good), {}, "good"},
      {"sidecar with Finder information only",
       testsupport::appleDouble({{9, testsupport::finderInfo("TbRd", "TbBk")}}),
       testsupport::appleDoubleOf(good),
       {},
       "good"},
      {"both AppleDouble files damaged", testsupport::appleDoubleOf(cutFork), notAppleDouble, good, "good"},
      {"every place damaged", testsupport::appleDoubleOf(cutFork), testsupport::appleDoubleOf(cutFork), cutFork, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Round"));
    // The file itself must exist, even empty, because a sidecar alone yields no fork.
    testsupport::writeBytes(file, "");
    // Tested with isNull, not isEmpty: null means that the place is not created at all.
    if (!c.sidecar.isNull()) testsupport::writeBytes(folder.filePath(QStringLiteral("._Round")), c.sidecar);
    if (!c.netatalk.isNull()) {
      QDir(folder.path()).mkdir(QStringLiteral(".AppleDouble"));
      testsupport::writeBytes(folder.filePath(QStringLiteral(".AppleDouble/Round")), c.netatalk);
    }
    if (!c.raw.isNull()) testsupport::writeBytes(folder.filePath(QStringLiteral("Round.rsrc")), c.raw);
    const auto fork = platform::openResourceFork(file);
    // Presence is compared first because a null and an empty QByteArray are equal, so comparing
    // texts could not show a missing fork.
    ASSERT_EQ(fork.has_value(), !c.text.isNull());
    if (fork) {
      EXPECT_EQ(fork->text(1), c.text);
    }
  }
}

// Old Macs named files in Mac Roman; such names are listed all the same.
TEST_F(MacFile, NamesThatAreNotUtf8AreListedAndRead) {
  // The space after \x8E ends the escape; a digit or a letter from a to f there would be read as
  // part of it.
  testsupport::placeMacFileRaw(dir.path(), "Caf\x8E round", ForkBuilder().text(3002, "Links").build());
  testsupport::placeMacFileRaw(dir.path(), "Caf\xC3\xA9 club", ForkBuilder().text(3002, "Heath").build(), "TEXT");
  testsupport::placeMacFile(dir.path(), QStringLiteral("Birdie"), ForkBuilder().build());
  // Items are ordered by decoded name. By raw bytes 0x8E would sort before 0xC3 and put "round"
  // ahead of "club".
  const std::vector<platform::MacFolderItem> items = platform::macFolderItems(dir.path());
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].name, QStringLiteral("Birdie"));
  EXPECT_EQ(items[1].name, QStringLiteral(u"Café club"));
  EXPECT_EQ(items[2].name, QStringLiteral(u"Café round"));
  // The raw path keeps the bytes found on disk. Encoding the decoded name again would give C3 A9
  // for the é and miss the file.
  EXPECT_TRUE(items[2].rawPath.endsWith("/Caf\x8E round"));
  EXPECT_EQ(platform::macFileTypeRaw(items[2].rawPath), QStringLiteral("TbRd"));
  EXPECT_EQ(platform::macFileTypeRaw(items[1].rawPath), QStringLiteral("TEXT"));
  const auto fork = platform::openResourceForkRaw(items[2].rawPath);
  ASSERT_TRUE(fork);
  EXPECT_EQ(fork->text(3002), QByteArray("Links"));
  // One invalid byte makes the whole name Mac Roman. C3 A9 alone would be é in UTF-8, but the 8E
  // after it turns them into √ and ©.
  EXPECT_EQ(platform::fromUtf8OrMacRoman("\xC3\xA9\x8E"), QStringLiteral(u"√©é"));
}

// Each copy breaks one field of the header or entry table. The header takes 26 bytes, so 20 cut it
// short, and a count of 127 entries would need 26 + 127 × 12 = 1550 bytes. The good file is parsed
// first so that the refusals can be put down to the change.
TEST(AppleDouble, RefusesWrongMagicVersionAndEntriesPastTheEnd) {
  const QByteArray good = testsupport::appleDoubleOf(ForkBuilder().text(1, "x").build());
  ASSERT_TRUE(platform::AppleDouble::parse(good));
  EXPECT_TRUE(platform::AppleDouble::parse(good)->resourceFork);
  QByteArray magic = good;
  magic[3] = 0x00;  // AppleSingle
  QByteArray version = good;
  version[5] = 0x01;
  QByteArray count = good;
  count[25] = char(0x7F);
  QByteArray length = good;
  // Skips the header, the first entry of 12 bytes, and the second entry's id and offset of four
  // bytes each.
  setBigEndian(length, 26 + 12 + 8, 0xFFFFFFFFu, 4);  // second entry's length
  for (const QByteArray& bad : {magic, version, count, length, good.left(20)})
    EXPECT_FALSE(platform::AppleDouble::parse(bad));
}

TEST_F(MacFile, FolderItemsLeaveOutWhatTheMacCopyAdded) {
  const QByteArray fork = ForkBuilder().build();
  testsupport::placeMacFile(dir.path(), QStringLiteral("b round"), fork);
  testsupport::placeMacFile(dir.path(), QStringLiteral("A round"), fork, "TbRd",
                            testsupport::ForkPlace::NetatalkFolder);
  testsupport::placeMacFile(dir.path(), QStringLiteral("C round"), fork, "TbRd", testsupport::ForkPlace::RawFork);
  testsupport::writeBytes(path(QStringLiteral("notes.rsrc")), "");  // no file of its base name: an item
  QStringList names;
  for (const platform::MacFolderItem& item : platform::macFolderItems(dir.path())) names.append(item.name);
  // The order ignores case: by character code "C round" would come before "b round".
  EXPECT_EQ(names, QStringList({QStringLiteral("A round"), QStringLiteral("b round"), QStringLiteral("C round"),
                                QStringLiteral("notes.rsrc")}));
}

}  // namespace
