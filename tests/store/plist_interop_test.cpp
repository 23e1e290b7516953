// Our property-list files against independent readers and writers: Python's
// plistlib and libplist's plistutil (both installed by scripts/setup.sh).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "store/plist_value.h"
#include "store/xml_dictionary.h"

namespace {

// The values as JSON, in the form the Python script below prints.
QJsonValue asJson(const plist::Value& v) {
  // Wraps each value in an object with its type as the one key, as conv does in the script. Plain
  // JSON would not tell the integer 2 from the real 2.0; here they are {"int": 2} and {"real": 2}.
  // The tags and text forms must stay the same on both sides.
  struct Visitor {
    QJsonValue tagged(const char* tag, const QJsonValue& value) const { return QJsonObject{{tag, value}}; }
    // Nil, like FileRef and Colour below, has no tag of its own in conv and is given as false;
    // sampleDictionary holds none of the three.
    QJsonValue operator()(const plist::Nil&) const { return tagged("bool", false); }
    QJsonValue operator()(std::int32_t i) const { return tagged("int", i); }
    QJsonValue operator()(double d) const { return tagged("real", d); }
    // UTC to the whole second, the form the script's strftime gives; milliseconds are dropped.
    QJsonValue operator()(const plist::Date& d) const {
      return tagged("date", d.when.toUTC().toString("yyyy-MM-ddTHH:mm:ssZ"));
    }
    QJsonValue operator()(const plist::Text& t) const { return tagged("string", QString::fromStdString(t.utf8)); }
    QJsonValue operator()(const plist::DictionaryPtr& d) const {
      // JSON objects compare by key, so the order of the entries does not matter, while the order
      // in an array does.
      QJsonObject o;
      for (const auto& e : d->entries()) o.insert(QString::fromStdString(e.key.keyText()), asJson(e.value));
      return tagged("dict", o);
    }
    QJsonValue operator()(const plist::CollectionPtr& c) const {
      QJsonArray a;
      for (size_t i = 0; i < c->count(); ++i) a.append(asJson(c->at(i)));
      return tagged("array", a);
    }
    QJsonValue operator()(const plist::Bytes& b) const { return tagged("data", QString::fromLatin1(b.data.toHex())); }
    QJsonValue operator()(const plist::FileRef&) const { return tagged("bool", false); }
    QJsonValue operator()(bool b) const { return tagged("bool", b); }
    QJsonValue operator()(const plist::Colour&) const { return tagged("bool", false); }
  };
  return std::visit(Visitor{}, v.variant());
}

// The visitor takes dictionaries by pointer, so the entries are copied into a new one. The top
// level then gets its "dict" tag as well, as conv gives it.
QJsonValue asJson(const plist::Dictionary& d) {
  auto copy = plist::makeDictionary();
  for (const auto& e : d.entries()) copy->set(e.key, e.value);
  return asJson(plist::Value(copy));
}

// Put in front of kRead or kWrite to make one script. bool is tested before int because Python's
// bool is a kind of int: True would otherwise come out as {"int": true}. A type without a tag
// raises, and the exit code then fails the test.
constexpr char kConvert[] = R"(
import datetime, json, plistlib, sys
def conv(v):
    if isinstance(v, bool): return {"bool": v}
    if isinstance(v, int): return {"int": v}
    if isinstance(v, float): return {"real": v}
    if isinstance(v, str): return {"string": v}
    if isinstance(v, bytes): return {"data": v.hex()}
    if isinstance(v, datetime.datetime): return {"date": v.strftime("%Y-%m-%dT%H:%M:%SZ")}
    if isinstance(v, dict): return {"dict": {k: conv(x) for k, x in v.items()}}
    if isinstance(v, list): return {"array": [conv(x) for x in v]}
    raise TypeError(type(v))
)";

// Reads a file with plistlib and gives its values as JSON.
constexpr char kRead[] = R"(
with open(sys.argv[1], "rb") as f:
    print(json.dumps(conv(plistlib.load(f))))
)";

// Writes one dictionary as XML and as a binary property list with plistlib,
// and prints it as plistlib reads it back.
constexpr char kWrite[] = R"(
data = {
    "NumberOfCourses": 2, "CourseName-1": "Old Course & <Links>", "Negative": -2147483648,
    "Max": 2147483647, "Real": 0.1, "Huge": 1e300, "Minus": -3.125, "Yes": True, "No": False,
    "Blanks": "   ", "Tabs": "a\tb\nc", "Unicode": "\u00c6r\u00f8 Gr\u00fcnwald \U0001F3CC\ufe0f",
    "Empty": "", "Bytes": bytes(range(80)), "When": datetime.datetime(2008, 6, 15, 12, 34, 56),
    "Card": {"Scores1-1": "4", "Nested": {"Deep": [1, "two", 3.5, [], {}]}}, "List": ["a", 1, False],
}
with open(sys.argv[1], "wb") as f:
    plistlib.dump(data, f, fmt=plistlib.FMT_XML)
with open(sys.argv[2], "wb") as f:
    plistlib.dump(data, f, fmt=plistlib.FMT_BINARY)
with open(sys.argv[1], "rb") as f:
    print(json.dumps(conv(plistlib.load(f))))
)";

// An exit code of -1 stands for a program that did not start or that crashed, so a check for 0
// covers those too.
struct ProcessResult {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

// Waits up to 10 seconds for the start and 60 for the end. QProcess gathers the output while it
// waits, so long output does not block the program on a full pipe.
ProcessResult run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  ProcessResult r;
  if (!process.waitForStarted(10000)) {
    r.err = "could not start " + program.toUtf8();
    return r;
  }
  process.waitForFinished(60000);
  r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  r.out = process.readAllStandardOutput();
  r.err = process.readAllStandardError();
  return r;
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. Text that does not
// parse is reported and gives an empty object.
QJsonValue parsedJson(const QByteArray& text) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(text, &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
  return document.object();
}

class PlistInterop : public ::testing::Test {
 protected:
  // A missing tool fails the test instead of skipping it, and a fatal failure here keeps the test
  // body from running.
  void SetUp() override {
    ASSERT_FALSE(QStandardPaths::findExecutable("python3").isEmpty()) << "python3 is missing: run scripts/setup.sh";
    ASSERT_FALSE(QStandardPaths::findExecutable("plistutil").isEmpty())
        << "plistutil is missing: run scripts/setup.sh (package libplist-utils)";
  }
  QString path(const QString& name) const { return dir.filePath(name); }
  QTemporaryDir dir;
};

// Values that are easily lost on the way through XML: markup characters, line ends, blanks, empty
// text and containers, the lowest integer and whole-number reals.
plist::Dictionary sampleDictionary() {
  auto holes = plist::makeCollection();
  holes->append(std::int32_t(4));
  holes->append("five");
  holes->append(plist::makeCollection());
  auto card = plist::makeDictionary();
  card->set("Scores1-1", "4");
  card->set("Comment1-1", "Into the <burn> & out");
  card->set("Holes", holes);
  card->set("Empty", plist::makeDictionary());
  plist::Dictionary d;
  d.set("NumberOfCourses", std::int32_t(2));
  // Written as a subtraction because 2147483648 does not fit an int literal.
  d.set("Negative", std::int32_t(-2147483647 - 1));
  // XML does not allow "]]>" in plain text, so the writer has to escape it.
  d.set("Text", "a < b && c > d ]]> \"quoted\" 'single'");
  d.set("Unicode", "\xc3\x86r\xc3\xb8 \xf0\x9f\x8f\x8c\xef\xb8\x8f");
  // An XML reader turns a raw carriage return into a line feed, so these come back whole only if
  // they are written as character references.
  d.set("LineEnds", "one\r\ntwo\rthree\nfour\tfive");
  d.set("Blanks", "   ");
  d.set("Empty", "");
  d.set("Half", 0.5);
  // Must stay a real: read back as an integer it would be tagged "int" and the comparison would
  // fail.
  d.set("Two", 2.0);
  d.set("Minus", -3.125);
  d.set("Yes", true);
  d.set("No", false);
  d.set("When", plist::Date{QDateTime(QDate(2008, 6, 15), QTime(12, 34, 56), Qt::UTC)});
  QByteArray bytes;
  // Goes past 255 and wraps, so high bytes are covered too: i = 85 gives 255 and i = 86 gives 258
  // - 256 = 2.
  for (int i = 0; i < 100; ++i) bytes.append(char(i * 3));
  d.set("Bytes", plist::Bytes{bytes});
  d.set("Card", card);
  return d;
}

TEST_F(PlistInterop, PlistlibReadsWhatWeWrite) {
  const plist::Dictionary d = sampleDictionary();
  ASSERT_TRUE(xml_dictionary::saveXml(d, path("ours.plist")));
  // With -c the script is the program text, and the path after it becomes sys.argv[1].
  const ProcessResult r = run("python3", {"-c", QString(kConvert) + kRead, path("ours.plist")});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(parsedJson(r.out), asJson(d));
}

TEST_F(PlistInterop, PlistutilConvertsWhatWeWrite) {
  const plist::Dictionary d = sampleDictionary();
  ASSERT_TRUE(xml_dictionary::saveXml(d, path("ours.plist")));
  // plistutil copies XML given for XML output unparsed: going through its
  // binary form makes it read our text.
  const ProcessResult toBinary = run("plistutil", {"-i", path("ours.plist"), "-o", path("ours.bin"), "-f", "bin"});
  ASSERT_EQ(toBinary.exitCode, 0) << toBinary.err.toStdString();
  // A message on the error output fails the test even when the exit code is 0.
  EXPECT_TRUE(toBinary.err.isEmpty()) << toBinary.err.toStdString();
  const ProcessResult fromBinary = run("python3", {"-c", QString(kConvert) + kRead, path("ours.bin")});
  ASSERT_EQ(fromBinary.exitCode, 0) << fromBinary.err.toStdString();
  EXPECT_EQ(parsedJson(fromBinary.out), asJson(d));

  // libplist's own XML comes back to the same values, except that it writes
  // carriage returns raw, which XML reads as line feeds.
  const ProcessResult toXml = run("plistutil", {"-i", path("ours.bin"), "-o", path("libplist.plist"), "-f", "xml"});
  ASSERT_EQ(toXml.exitCode, 0) << toXml.err.toStdString();
  plist::Dictionary back;
  ASSERT_TRUE(xml_dictionary::loadXml(back, path("libplist.plist")));
  plist::Dictionary expected = sampleDictionary();
  // The pair "\r\n" becomes one line feed, and so does the lone "\r"; the tab stays.
  expected.set("LineEnds", "one\ntwo\nthree\nfour\tfive");
  EXPECT_EQ(asJson(back), asJson(expected));
}

TEST_F(PlistInterop, WeReadWhatPlistlibAndPlistutilWrite) {
  // One run writes both files and prints the values as plistlib reads them from the XML one; that
  // output is what both readings below must equal.
  const ProcessResult written =
      run("python3", {"-c", QString(kConvert) + kWrite, path("python.plist"), path("python.bin")});
  ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
  const QJsonValue expected = parsedJson(written.out);

  plist::Dictionary fromPython;
  ASSERT_TRUE(xml_dictionary::loadXml(fromPython, path("python.plist")));
  EXPECT_EQ(asJson(fromPython), expected);

  // loadXml is given XML here too: plistutil turns the binary file into its own XML first, so this
  // checks our reader against a second writer.
  const ProcessResult converted =
      run("plistutil", {"-i", path("python.bin"), "-o", path("fromBinary.plist"), "-f", "xml"});
  ASSERT_EQ(converted.exitCode, 0) << converted.err.toStdString();
  plist::Dictionary fromPlistutil;
  ASSERT_TRUE(xml_dictionary::loadXml(fromPlistutil, path("fromBinary.plist")));
  EXPECT_EQ(asJson(fromPlistutil), expected);
}

}  // namespace
