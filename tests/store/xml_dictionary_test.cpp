// The property-list writer's layout and round trips through the reader.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTimeZone>
#include <pugixml.hpp>

#include "store/plist_describe.h"
#include "store/plist_value.h"
#include "store/xml_dictionary.h"

namespace {

using plist::Value;
using store_test::describe;

// Stops right after the dict start tag, without a line feed, because the writer starts each line
// of an entry with a line feed and its tabs. That is why the expected bodies below begin with a
// line feed.
const std::string kHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "\n"
    "<plist version=\"1.0\">\n"
    "<dict>";
// Begins with the line feed that ends the last entry's line. Head and tail joined are therefore
// the complete text of an empty dictionary.
const std::string kTail = "\n</dict>\n</plist>\n";

// The lines between the top "dict" tags.
std::string body(const plist::Dictionary& d) {
  // Head and tail are checked here for each caller, so a test needs to spell out just its entries.
  // The size check makes sure the two do not overlap before what lies between them is cut out.
  const std::string text = xml_dictionary::exportXmlString(d);
  EXPECT_EQ(text.substr(0, kHead.size()), kHead);
  EXPECT_GE(text.size(), kHead.size() + kTail.size());
  EXPECT_EQ(text.substr(text.size() - kTail.size()), kTail);
  return text.substr(kHead.size(), text.size() - kHead.size() - kTail.size());
}

const Value* at(const plist::Dictionary& d, std::string_view key) { return d.find(key); }

// Writes and reads in one step. A failed load is reported here but does not stop the test, which
// goes on with what the refused load left in the new dictionary.
plist::Dictionary reread(const plist::Dictionary& d) {
  plist::Dictionary back;
  EXPECT_TRUE(xml_dictionary::loadXmlText(back, xml_dictionary::exportXmlString(d)));
  return back;
}

// Entries are written in the order they were set, with one tab for each level below the top.
TEST(PlistWriter, WritesTheExampleFileLineByLine) {
  plist::Dictionary d;
  d.set("NumberOfCourses", std::int32_t(2));
  d.set("CourseName-1", "Old Course");
  d.set("ShowConfirms", true);
  // The text has 13 line feeds, so the split gives 14 strings, the last of them empty.
  const QStringList lines = QString::fromStdString(xml_dictionary::exportXmlString(d)).split('\n');
  const QStringList expected = {
      R"(<?xml version="1.0" encoding="UTF-8"?>)",
      R"(<!DOCTYPE plist PUBLIC "-//Apple Computer//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">)",
      "",
      R"(<plist version="1.0">)",
      "<dict>",
      "\t<key>NumberOfCourses</key>",
      "\t<integer>2</integer>",
      "\t<key>CourseName-1</key>",
      "\t<string>Old Course</string>",
      "\t<key>ShowConfirms</key>",
      "\t<true/>",
      "</dict>",
      "</plist>",
      "",  // the file ends with one line end
  };
  EXPECT_EQ(lines, expected);
  // A second check on the doctype line that does not depend on the literal above: 23 characters up
  // to the first quote, 38 for the public name, a blank, 48 for the address and the closing
  // bracket.
  EXPECT_EQ(lines[1].size(), 111);
}

TEST(PlistWriter, EmptyDictionaryIsTwoLines) {
  EXPECT_EQ(body(plist::Dictionary()), "");
  EXPECT_EQ(xml_dictionary::exportXmlString(plist::Dictionary()), kHead + kTail);
}

// Null, colour and file values have no element of their own in the writer and become false,
// although the reader knows elements for them. These three kinds therefore do not survive a round
// trip.
TEST(PlistWriter, ValueElementsByKind) {
  struct Case {
    Value value;
    std::string element;
  };
  // Reals have no zero before the point, at least one digit after it and at most 15, so 1e-20
  // comes out as .0. A carriage return becomes a reference because a bare one would be read back
  // as a line feed. A byte or character XML cannot hold becomes one blank: the last string case
  // has three characters of three bytes each and gives three blanks. Some literals are split
  // because a hex escape would take in the letters after it, as in \x01 before "bad".
  const Case cases[] = {
      {Value(), "<false/>"},
      {Value(plist::Colour{0xFF0000}), "<false/>"},
      {Value(plist::FileRef{"/tmp/x"}), "<false/>"},
      {Value(false), "<false/>"},
      {Value(true), "<true/>"},
      {Value(std::int32_t(-7)), "<integer>-7</integer>"},
      {Value(std::int32_t(0)), "<integer>0</integer>"},
      {Value(std::int32_t(-2147483647 - 1)), "<integer>-2147483648</integer>"},
      {Value(2.0), "<real>2.0</real>"},
      {Value(0.5), "<real>.5</real>"},
      {Value(0.25), "<real>.25</real>"},
      {Value(0.0), "<real>.0</real>"},
      {Value(-0.0), "<real>.0</real>"},
      {Value(-3.125), "<real>-3.125</real>"},
      {Value(1.0 / 3.0), "<real>.333333333333333</real>"},
      {Value(123456.75), "<real>123456.75</real>"},
      {Value(1e-20), "<real>.0</real>"},
      {Value(""), "<string></string>"},
      {Value("a<b&c>d\"e'f"), "<string>a&lt;b&amp;c&gt;d\"e'f</string>"},
      {Value("line\r\nnext\ttab"), "<string>line&#13;\nnext\ttab</string>"},
      {Value(std::string("nul\0one\x01"
                         "bad\xff"
                         "end",
                         15)),
       "<string>nul one bad end</string>"},
      {Value("\xef\xbf\xbe\xef\xbf\xbf\xed\xa0\x80"), "<string>   </string>"},
      {Value(plist::Date{QDateTime(QDate(2008, 6, 15), QTime(12, 34, 56), Qt::UTC)}),
       "<date>2008-06-15T12:34:56Z</date>"},
  };
  for (const Case& c : cases) {
    plist::Dictionary d;
    d.set("k", c.value);
    EXPECT_EQ(body(d), "\n\t<key>k</key>\n\t" + c.element) << c.element;
  }
}

// An integer key is written as its digits. A null key writes no key element, just the value, and
// the reader would drop such a value.
TEST(PlistWriter, KeysOfOtherKinds) {
  plist::Dictionary d;
  d.set(Value(std::int32_t(5)), "five");
  d.set(Value(), "no key");
  d.set("a&b", std::int32_t(1));
  EXPECT_EQ(body(d),
            "\n\t<key>5</key>\n\t<string>five</string>"
            "\n\t<string>no key</string>"
            "\n\t<key>a&amp;b</key>\n\t<integer>1</integer>");
}

// An empty container still gets its end tag on a line of its own, at the level of its start tag.
TEST(PlistWriter, NestedAndEmptyContainers) {
  auto inner = plist::makeDictionary();
  inner->set("Par", std::int32_t(4));
  auto items = plist::makeCollection();
  items->append("one");
  items->append(plist::makeCollection());
  plist::Dictionary d;
  d.set("Empty", plist::makeDictionary());
  d.set("Inner", inner);
  d.set("Items", items);
  d.set("NoItems", plist::makeCollection());
  EXPECT_EQ(body(d),
            "\n\t<key>Empty</key>\n\t<dict>\n\t</dict>"
            "\n\t<key>Inner</key>\n\t<dict>\n\t\t<key>Par</key>\n\t\t<integer>4</integer>\n\t</dict>"
            "\n\t<key>Items</key>\n\t<array>\n\t\t<string>one</string>\n\t\t<array>\n\t\t</array>\n\t</array>"
            "\n\t<key>NoItems</key>\n\t<array>\n\t</array>");
}

// The 100 characters fall into lines of 45, 45 and 10, indented like the data tags and not one
// level deeper. Empty bytes give no line between the tags.
TEST(PlistWriter, DataLinesOf45AtTheLevelOfTheTags) {
  // 75 bytes give 100 Base64 characters.
  QByteArray bytes;
  // From i = 37 on the product is above 255 and the cast wraps it (259 becomes 3), so the bytes
  // spread over low and high values.
  for (int i = 0; i < 75; ++i) bytes.append(char(i * 7));
  const std::string b64 = bytes.toBase64().toStdString();
  // The cuts at 45 and 90 below need this length, hence an assertion that ends the test.
  ASSERT_EQ(b64.size(), 100u);
  plist::Dictionary d;
  d.set("Blob", plist::Bytes{bytes});
  d.set("None", plist::Bytes{});
  EXPECT_EQ(body(d), "\n\t<key>Blob</key>\n\t<data>\n\t" + b64.substr(0, 45) + "\n\t" + b64.substr(45, 45) + "\n\t" +
                         b64.substr(90) +
                         "\n\t</data>"
                         "\n\t<key>None</key>\n\t<data>\n\t</data>");
  // Shows that the reader skips the line feeds and tabs inside the data, and that None comes back
  // as empty bytes and not as a missing entry.
  EXPECT_EQ(describe(reread(d)), describe(d));
}

// A container is written in full where it is first met and as an empty one after that. This ends
// the loop in Self, but it also holds for Second, which lies beside First and not inside it, so a
// shared container reads back with its contents in one place.
TEST(PlistWriter, ContainerMetTwiceIsWrittenEmpty) {
  auto self = plist::makeDictionary();
  self->set("Name", "me");
  self->set("Self", self);
  auto shared = plist::makeCollection();
  shared->append(std::int32_t(1));
  plist::Dictionary d;
  d.set("First", shared);
  d.set("Second", shared);
  d.set("Loop", self);
  EXPECT_EQ(body(d),
            "\n\t<key>First</key>\n\t<array>\n\t\t<integer>1</integer>\n\t</array>"
            "\n\t<key>Second</key>\n\t<array>\n\t</array>"
            "\n\t<key>Loop</key>\n\t<dict>\n\t\t<key>Name</key>\n\t\t<string>me</string>"
            "\n\t\t<key>Self</key>\n\t\t<dict>\n\t\t</dict>\n\t</dict>");
  self->set("Self", Value());  // break the cycle for the shared pointer
}

// The top dictionary goes to the writer directly and not as a value in some container. It must
// count as met from the start, or Me would hold a second full copy of it.
TEST(PlistWriter, TopDictionaryHeldInsideItself) {
  auto top = plist::makeDictionary();
  top->set("Me", top);
  EXPECT_EQ(body(*top), "\n\t<key>Me</key>\n\t<dict>\n\t</dict>");
  // The dictionary holds a shared pointer to itself; clearing it lets the count reach zero.
  top->clear();
}

// The tree holds plain text, so the string reads x<y here with no escape. Loading from the tree
// must give the same entries without a detour through text.
TEST(PlistWriter, ExportXMLHoldsTheSameText) {
  plist::Dictionary d;
  d.set("A", "x<y");
  d.set("B", plist::makeCollection());
  const auto document = xml_dictionary::exportXml(d);
  const pugi::xml_node root = document->document_element();
  EXPECT_STREQ(root.name(), "plist");
  EXPECT_STREQ(root.attribute("version").value(), "1.0");
  EXPECT_STREQ(root.child("dict").child("string").text().get(), "x<y");
  plist::Dictionary back;
  EXPECT_TRUE(xml_dictionary::loadXml(back, *document));
  EXPECT_EQ(describe(back), describe(d));
}

// Each text serves as key and as value, so both go through the same escaping. The list holds what
// a careless writer or reader would change: blanks at the ends, markup look-alikes, the three
// characters that may not end a section in plain text, carriage returns and characters of four
// bytes.
TEST(PlistWriter, TextsComeBackUnchanged) {
  const std::string texts[] = {
      "",
      "   ",
      "\t \n ",
      "a<b",
      "a&b&amp;",
      "x > y",
      "]]>",
      "<![CDATA[not a section]]>",
      "<!-- not a comment -->",
      "Ærø Grünwald Šibenik Fjällbacka",
      "\xf0\x9f\x8f\x8c\xef\xb8\x8f golf \xf0\x9f\x98\x80",
      "carriage\rreturn\r\nand line feed\n",
      "tab\there",
      "quotes \" and '",
      "&#13; stays text",
  };
  for (const std::string& text : texts) {
    plist::Dictionary d;
    // The empty text is tried as a value alone, under a key that can be told apart.
    d.set(text.empty() ? std::string("empty") : text, text);
    const plist::Dictionary back = reread(d);
    ASSERT_EQ(back.count(), 1u) << text;
    EXPECT_EQ(back.at(0).key.keyText(), text.empty() ? "empty" : text);
    ASSERT_TRUE(back.at(0).value.text()) << text;
    EXPECT_EQ(*back.at(0).value.text(), text);
    plist::Dictionary fromDocument;
    // The exported document is a temporary that lives until the end of this statement, long enough
    // for the load, which has to put its entries into fromDocument by then.
    EXPECT_TRUE(xml_dictionary::loadXml(fromDocument, *xml_dictionary::exportXml(d)));
    EXPECT_EQ(describe(fromDocument), describe(back)) << text;
  }
}

// The values change here, so describe() of both sides would not agree and the results are spelled
// out. The byte 7F stays because XML 1.0 allows it, while 00, 01 and 1F each become a blank.
TEST(PlistWriter, CharactersXmlCannotHoldComeBackAsBlanks) {
  plist::Dictionary d;
  d.set("k", std::string("a\0b\x01"
                         "c\x1f"
                         "d\x7f",
                         8));
  d.set(std::string("key\x02", 4), "v");
  const plist::Dictionary back = reread(d);
  ASSERT_EQ(back.count(), 2u);
  EXPECT_EQ(*back.at(0).value.text(), "a b c d\x7f");
  EXPECT_EQ(back.at(1).key.keyText(), "key ");
}

// Covers the kinds the writer has an element for; null, colour and file are absent because they
// are written as false.
TEST(PlistWriter, EveryValueKindRoundTrips) {
  auto inner = plist::makeDictionary();
  inner->set("Deep", 1.5);
  auto list = plist::makeCollection();
  list->append(std::int32_t(3));
  list->append("three");
  list->append(inner);
  plist::Dictionary d;
  d.set("Int", std::int32_t(-2147483647 - 1));
  d.set("Max", std::int32_t(2147483647));
  d.set("Real", -1234.5678);
  d.set("Tiny", 0.000000000000001);
  d.set("Huge", 1e300);
  d.set("True", true);
  d.set("False", false);
  d.set("Text", "text");
  d.set("Date", plist::Date{QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59), Qt::UTC)});
  // 08:00:01.250 at one hour ahead of UTC is 07:00:01.250 UTC. The quarter second has to be
  // written as well, or the comparison at the end would fail.
  d.set("LocalDate", plist::Date{QDateTime(QDate(2024, 3, 1), QTime(8, 0, 1, 250), Qt::OffsetFromUTC, 3600)});
  d.set("Bytes", plist::Bytes{QByteArray("\x00\x01\xfe\xff", 4)});
  d.set("List", list);
  const plist::Dictionary back = reread(d);
  EXPECT_EQ(describe(back), describe(d));
  // describe() shows reals with six decimals, so this value is also compared as a double.
  EXPECT_EQ(*at(back, "Huge")->get<double>(), 1e300);
  EXPECT_EQ(at(back, "Date")->get<plist::Date>()->when, at(d, "Date")->get<plist::Date>()->when);
  // Two QDateTime values are equal when they mean the same moment, so the offset itself need not
  // come back.
  EXPECT_EQ(at(back, "LocalDate")->get<plist::Date>()->when, at(d, "LocalDate")->get<plist::Date>()->when);
}

// NaN is not equal to itself, so it is tested with isnan. The infinities compare as usual, sign
// included.
TEST(PlistWriter, RealsThatNoDigitsHoldRoundTrip) {
  plist::Dictionary d;
  d.set("NaN", std::numeric_limits<double>::quiet_NaN());
  d.set("Inf", std::numeric_limits<double>::infinity());
  d.set("MinusInf", -std::numeric_limits<double>::infinity());
  const plist::Dictionary back = reread(d);
  EXPECT_TRUE(std::isnan(*at(back, "NaN")->get<double>()));
  EXPECT_EQ(*at(back, "Inf")->get<double>(), std::numeric_limits<double>::infinity());
  EXPECT_EQ(*at(back, "MinusInf")->get<double>(), -std::numeric_limits<double>::infinity());
}

}  // namespace
