// What the property-list reader accepts, refuses and makes of a document.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>

#include "store/plist_describe.h"
#include "store/plist_value.h"
#include "store/xml_dictionary.h"

namespace {

using plist::Value;
using store_test::describe;

// The version argument is the whole attribute with its leading blank, so an empty one gives a
// plist tag without a version. The text ends in a line feed after the end tag, so a character
// appended to it stands on a line of its own.
std::string plistOf(const std::string& entries, const std::string& version = R"( version="1.0")") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist" + version + ">\n<dict>" + entries + "</dict>\n</plist>\n";
}

// A refused case leaves entries empty, and the tests do not compare it. The name goes into the
// failure messages because the texts themselves can hold NUL and control characters.
struct Case {
  const char* name;
  std::string text;
  bool accepted;
  std::string entries;  // describe() of the result when accepted
};

// Both table tests walk this one list, built on first use. In the notation of describe(), numbers
// and bytes carry a letter for their kind: 99999999999, held to the largest 32-bit integer, shows
// as i2147483647, FF0000 as c16711680 (255 * 65536) and the Base64 text AAEC/w== as b000102ff.
// Texts with NUL bytes are built with a length, since a plain literal would end at the first NUL
// and leave 8 of the 16 bytes of the binary case. The truncated text stops after 70 characters,
// three into its first key tag.
const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      // The one-character trim.
      {"blank after end", plistOf("<key>a</key><string>x</string>").append(" "), true, "{'a':'x',}"},
      {"null after end", plistOf("<key>a</key><string>x</string>").append(std::string(1, '\0')), true, "{'a':'x',}"},
      {"two letters after end", plistOf("<key>a</key><string>x</string>") + "xy", false, ""},
      {"letter after end without line end", "<plist><dict/></plist>x", true, "{}"},
      {"no plist end tag: no trim", "<plist><dict/></plist >x", false, ""},
      {"empty text", "", false, ""},
      {"only a declaration", "<?xml version=\"1.0\"?>", false, ""},
      // The root and its first element.
      {"names in other case", "<PLIST version=\"1.0\"><Dict><KEY>a</KEY><Integer>1</Integer></Dict></PLIST>", true,
       "{'a':i1,}"},
      {"version 0.9", plistOf("", R"( version="0.9")"), true, "{}"},
      {"no version", plistOf("", ""), true, "{}"},
      {"version text", plistOf("", R"( version="abc")"), true, "{}"},
      {"version 1.0.2", plistOf("", R"( version="1.0.2")"), true, "{}"},
      {"version 1.1", plistOf("", R"( version="1.1")"), false, ""},
      {"version 2", plistOf("", R"( version=" 2")"), false, ""},
      {"root not plist", "<plists><dict/></plists>", false, ""},
      {"array first", "<plist><array/><dict><key>a</key><true/></dict></plist>", false, ""},
      {"only whitespace in plist", "<plist>\n  \n</plist>", false, ""},
      {"only a comment in plist", "<plist><!-- x --></plist>", false, ""},
      {"second dict ignored", "<plist>text<dict><key>a</key><true/></dict><dict><key>b</key><true/></dict></plist>",
       true, "{'a':true,}"},
      {"empty dict", plistOf(""), true, "{}"},
      // Pending keys.
      {"two keys in a row", plistOf("<key>a</key><key>b</key><string>x</string>"), true, "{}"},
      {"unlisted element clears key", plistOf("<key>a</key><foo/><string>x</string><key>b</key><true/>"), true,
       "{'b':true,}"},
      {"value without key dropped", plistOf("<string>x</string><dict><key>c</key><true/></dict><key>b</key><true/>"),
       true, "{'b':true,}"},
      {"empty key", plistOf("<key></key><string>x</string>"), true, "{'':'x',}"},
      {"key case merge",
       plistOf("<key>Partround-3</key><string>partround</string><key>PartRound-3</key><string>y</string>"), true,
       "{'Partround-3':'y',}"},
      {"key with attribute", plistOf("<key id=\"1\">a</key><string>x</string>"), true, "{'a':'x',}"},
      {"key in array ignored", plistOf("<key>l</key><array><key>k</key><integer>1</integer><string>s</string></array>"),
       true, "{'l':[i1,'s',],}"},
      {"dict merged in document",
       plistOf("<key>d</key><dict><key>a</key><true/></dict><key>D</key><dict><key>b</key><false/></dict>"), true,
       "{'d':{'a':true,'b':false,},}"},
      // Value elements.
      {"integers",
       plistOf("<key>a</key><integer>12abc</integer><key>b</key><integer></integer><key>c</key><integer> -42 </integer>"
               "<key>d</key><integer>99999999999</integer><key>e</key><integer>-99999999999</integer>"
               "<key>f</key><integer>12.7</integer><key>g</key><integer>+5</integer><key>h</key><integer>x1</integer>"),
       true, "{'a':i12,'b':i0,'c':i-42,'d':i2147483647,'e':i-2147483648,'f':i12,'g':i5,'h':i0,}"},
      {"reals",
       plistOf("<key>a</key><real>2.5e3</real><key>b</key><real>abc</real><key>c</key><real>.5</real>"
               "<key>d</key><real>-.25x</real><key>e</key><real>7</real>"),
       true, "{'a':r2500.000000,'b':r0.000000,'c':r0.500000,'d':r-0.250000,'e':r7.000000,}"},
      {"three blanks", plistOf("<key>s</key><string>   </string>"), true, "{'s':'   ',}"},
      {"true with text", plistOf("<key>t</key><true>no</true><key>f</key><FALSE>yes</FALSE>"), true,
       "{'t':true,'f':false,}"},
      {"null", plistOf("<key>n</key><null/>"), true, "{'n':nil,}"},
      {"color", plistOf("<key>c</key><color>FF0000</color><key>x</key><color>zz</color>"), true,
       "{'c':c16711680,'x':c0,}"},
      {"file", plistOf("<key>f</key><file>L3RtcC9h</file>"), true, "{'f':f/tmp/a,}"},
      {"data over lines", plistOf("<key>b</key><data>\n\tAAEC\n\t/w==\n\t</data>"), true, "{'b':b000102ff,}"},
      {"date", plistOf("<key>d</key><date>2008-06-15T12:34:56Z</date>"), true, "{'d':d2008-06-15T12:34:56.000Z,}"},
      {"references", plistOf("<key>r</key><string>&lt;&#65;&#x42;&amp;&quot;&apos;&gt;</string>"), true,
       "{'r':'<AB&\"'>',}"},
      {"line ends made line feeds", plistOf("<key>r</key><string>a\r\nb\rc&#13;</string>"), true, "{'r':'a\nb\nc\r',}"},
      {"nested markup in string", plistOf("<key>m</key><string>a<b>c</b>d</string>"), true, "{'m':'a<b>c</b>d',}"},
      {"cdata in string", plistOf("<key>m</key><string><![CDATA[x<y]]></string>"), true, "{'m':'<![CDATA[x<y]]>',}"},
      {"comment in string", plistOf("<key>m</key><string>a<!--c-->b</string>"), true, "{'m':'a<!--c-->b',}"},
      {"text between elements ignored", plistOf("junk<key>a</key>more<true/>"), true, "{'a':true,}"},
      {"unlisted element", plistOf("<key>a</key><foo>bar</foo>"), true, "{}"},
      {"doctype with internal subset",
       "<?xml version='1.0'?>\n<!DOCTYPE plist [ <!ENTITY x \"y\"> <!-- ] --> <!ELEMENT plist ANY> ]>\n"
       "<plist><dict><key>a</key><true/></dict></plist>",
       true, "{'a':true,}"},
      {"comments and instructions outside", "\xEF\xBB\xBF<!-- c --><?pi x?><plist><dict/></plist><!-- e --><?pi?>\n",
       true, "{}"},
      {"non-ASCII names", plistOf("<key>a</key><\xC3\xA9l\xC3\xA9ment/><key>b</key><true/>"), true, "{'b':true,}"},
      // Not well-formed.
      {"mismatched tags", plistOf("<key>a</key><string>x</strin>"), false, ""},
      {"duplicate attributes", "<plist version=\"1.0\" version=\"1.0\"><dict/></plist>", false, ""},
      {"unknown entity", plistOf("<key>a</key><string>&nbsp;</string>"), false, ""},
      {"reference to NUL", plistOf("<key>a</key><string>&#0;</string>"), false, ""},
      {"raw control character", plistOf("<key>a</key><string>\x01</string>"), false, ""},
      {"cdata end in text", plistOf("<key>a</key><string>]]></string>"), false, ""},
      {"text after root", "<plist><dict/></plist>\nx\n", false, ""},
      {"two roots", "<plist><dict/></plist>\n<plist><dict/></plist>\n", false, ""},
      {"unclosed comment", "<plist><dict/><!-- </plist>\n", false, ""},
      {"double hyphen in comment", "<plist><dict/><!-- a -- b --></plist>\n", false, ""},
      {"unquoted attribute", "<plist version=1.0><dict/></plist>\n", false, ""},
      {"less-than in attribute", "<plist version=\"<\"><dict/></plist>\n", false, ""},
      {"declaration not first", "\n<?xml version=\"1.0\"?><plist><dict/></plist>\n", false, ""},
      {"doctype after root", "<plist><dict/></plist><!DOCTYPE plist>\n", false, ""},
      {"invalid UTF-8", plistOf("<key>a</key><string>\xC3(</string>"), false, ""},
      {"truncated", plistOf("<key>a</key><string>abc</string>").substr(0, 70), false, ""},
      {"binary garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), false, ""},
  };
  return all;
}

// Loading adds to its target, so each case gets a fresh dictionary. After a refusal the count must
// be 0 even where good entries or keys came before the fault, as with the mismatched tags.
TEST(PlistReader, AcceptsAndRefusesByTheRules) {
  for (const Case& c : cases()) {
    plist::Dictionary d;
    EXPECT_EQ(xml_dictionary::loadXmlText(d, c.text), c.accepted) << c.name;
    if (c.accepted)
      EXPECT_EQ(describe(d), c.entries) << c.name;
    else
      EXPECT_EQ(d.count(), 0u) << c.name;
  }
}

// The comparison runs one way. What the scanner accepts, the document form must accept with the
// same entries; what the scanner refuses may still pass here. Sharing the table keeps the two
// readers from drifting apart on accepted texts.
TEST(PlistReader, DocumentFormAgreesWithTheTextForm) {
  for (const Case& c : cases()) {
    pugi::xml_document document;
    // The text form's trim of one stray character, for the document form.
    const std::string_view text = xml_dictionary::withoutStrayLastCharacter(c.text);
    // The size is passed because a text may hold NUL bytes. parse_full keeps comments and
    // instructions in the tree, so a string with a comment inside can be given back whole.
    // parse_ws_pcdata keeps text made of blanks alone; without it the string of three blanks would
    // come back empty.
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_full | pugi::parse_ws_pcdata)) {
      // pugixml may fail just on texts that the table refuses too. There is no tree to load then,
      // so the case ends here.
      EXPECT_FALSE(c.accepted) << c.name;
      continue;
    }
    plist::Dictionary fromDocument;
    // This also runs for refused texts that pugixml parsed. Their result is not compared, but the
    // call still has to return from such a tree.
    const bool accepted = xml_dictionary::loadXml(fromDocument, document);
    if (!c.accepted) continue;  // pugixml lets through some of what the scanner rejects
    EXPECT_TRUE(accepted) << c.name;
    EXPECT_EQ(describe(fromDocument), c.entries) << c.name;
  }
}

// Each text carries a new value for the key a, next to one fault: a wrong end tag later in the
// dictionary, a version above 1.0, an element after the root, a missing plist end tag, or an array
// before the dictionary. A reader that wrote into the target as it went would leave "new" behind
// in the first of them.
TEST(PlistReader, RefusedDocumentLeavesTheTargetAsItWas) {
  const std::string refused[] = {
      plistOf("<key>a</key><string>new</string><key>b</key><string>x</strin>"),
      plistOf("<key>a</key><string>new</string>", R"( version="1.5")"),
      plistOf("<key>a</key><string>new</string>") + "<extra/>",
      "<plist><dict><key>a</key><string>new</string></dict>",
      "<plist><array/><dict><key>a</key><string>new</string></dict></plist>",
  };
  for (const std::string& text : refused) {
    plist::Dictionary d;
    d.set("a", "old");
    // No text names z, so this entry shows that a refusal does not empty the target either.
    d.set("z", std::int32_t(1));
    EXPECT_FALSE(xml_dictionary::loadXmlText(d, text)) << text;
    EXPECT_EQ(describe(d), "{'a':'old','z':i1,}") << text;
  }
}

TEST(PlistReader, AddsToTheTargetAndMergesIntoItsDictionaries) {
  auto card = plist::makeDictionary();
  card->set("a", std::int32_t(1));
  card->set("b", std::int32_t(2));
  plist::Dictionary d;
  d.set("Keep", "kept");
  d.set("Card", card);
  d.set("Replace", plist::makeDictionary());
  // The keys differ from the target's in letter case on purpose. "card" has to find Card and merge
  // into it, "B" has to replace the value of b, and "replace" puts a text where a dictionary was,
  // which leaves nothing to merge.
  const std::string text = plistOf(
      "<key>card</key><dict><key>B</key><integer>3</integer><key>c</key><integer>4</integer></dict>"
      "<key>replace</key><string>now text</string><key>New</key><true/>");
  // Both forms of the reader must merge alike. The target is built anew in each pass because
  // loading changes it in place, down to the inner dictionary.
  for (bool fromDocument : {false, true}) {
    plist::Dictionary target;
    auto sameCard = plist::makeDictionary();
    sameCard->set("a", std::int32_t(1));
    sameCard->set("b", std::int32_t(2));
    target.set("Keep", "kept");
    target.set("Card", sameCard);
    target.set("Replace", plist::makeDictionary());
    if (fromDocument) {
      pugi::xml_document document;
      ASSERT_TRUE(document.load_string(text.c_str(), pugi::parse_full | pugi::parse_ws_pcdata));
      ASSERT_TRUE(xml_dictionary::loadXml(target, document));
    } else {
      ASSERT_TRUE(xml_dictionary::loadXmlText(target, text));
    }
    // Entries keep their place and their first spelling: a stays 1, b turns from 2 to 3 under its
    // old name, and c and New go to the end of their dictionaries.
    EXPECT_EQ(describe(target), "{'Keep':'kept','Card':{'a':i1,'b':i3,'c':i4,},'Replace':'now text','New':true,}");
    // The merge works on the dictionary the target already holds, not on a replacement, so whoever
    // else shares that pointer sees the new entries.
    EXPECT_EQ(target.find(std::string_view("Card"))->dictionary(), sameCard.get());
  }
}

// Puts all start tags first, then inner, then all end tags: two levels of "[" and "]" around x
// give [[x]]. Zero levels give inner alone.
std::string nested(int levels, const std::string& open, const std::string& close, const std::string& inner = "") {
  std::string s;
  for (int i = 0; i < levels; ++i) s += open;
  s += inner;
  for (int i = 0; i < levels; ++i) s += close;
  return s;
}

// The top dictionary is itself one level. With bound - 1 arrays inside it the depth is exactly
// kMaxDepth and passes; one array more is refused. The depth of 100000 stands for input that could
// use up the call stack of a reader that recursed without a limit.
TEST(PlistReader, NestingBeyondTheBoundRefusesTheDocument) {
  const int bound = xml_dictionary::kMaxDepth;
  struct Depth {
    int levels;  // containers inside the top dictionary
    bool accepted;
  };
  for (const Depth& depth : {Depth{bound - 1, true}, Depth{bound, false}, Depth{100000, false}}) {
    const std::string text = plistOf("<key>d</key>" + nested(depth.levels, "<array>", "</array>"));
    plist::Dictionary d;
    EXPECT_EQ(xml_dictionary::loadXmlText(d, text), depth.accepted) << depth.levels;
    pugi::xml_document document;
    // The parse has to succeed at each depth, which shows that a refusal below comes from loadXml
    // and not from pugixml.
    ASSERT_TRUE(document.load_buffer(text.data(), text.size()));
    plist::Dictionary fromDocument;
    EXPECT_EQ(xml_dictionary::loadXml(fromDocument, document), depth.accepted) << depth.levels;
  }
  // Deep markup inside a string is text, not nesting of containers.
  const std::string deepMarkup = nested(100000, "<b>", "</b>", "x");
  plist::Dictionary d;
  ASSERT_TRUE(xml_dictionary::loadXmlText(d, plistOf("<key>s</key><string>" + deepMarkup + "</string>")));
  // The string must come back character for character: 100000 start tags of 3 characters, the x
  // and 100000 end tags of 4 make 700001.
  EXPECT_EQ(*d.find(std::string_view("s"))->text(), deepMarkup);
  // A dictionary without a key is still read, and counts.
  plist::Dictionary dropped;
  // If dropped values were passed over without counting, this text would be accepted with no
  // entries, like the shallow values without a key in the table.
  EXPECT_FALSE(xml_dictionary::loadXmlText(dropped, plistOf(nested(100000, "<dict>", "</dict>"))));
}

// A document that was never loaded has no root node at all, which differs from a root with the
// wrong name. loadXml must answer false here rather than go on with a null node.
TEST(PlistReader, DocumentWithoutRootElement) {
  pugi::xml_document empty;
  plist::Dictionary d;
  EXPECT_FALSE(xml_dictionary::loadXml(d, empty));
}

}  // namespace
