/*
 * Turns a property-list dictionary into XML text and back. Files and plain text are read by the
 * stream reader, after a stray last character is cut off; an already parsed pugixml document is
 * walked as a tree instead. Both ways work under the same nesting bound, kMaxDepth. Saving builds
 * the whole text in memory, writes it to a replacement file and only then swaps that in.
 */
#include "store/xml_dictionary.h"

#include <QFile>
#include <QFileDevice>
#include <QIODevice>
#include <pugixml.hpp>
#include <vector>

#include "platform/file_codes.h"
#include "store/file_replacement.h"
#include "store/mapped_text.h"
#include "store/plist_element_rules.h"
#include "store/plist_stream_reader.h"
#include "store/plist_text_writer.h"

namespace xml_dictionary {
namespace {

using plist::ElementRule;

// One character at the end: a whole UTF-8 sequence when the bytes form one.
size_t lastCharacterSize(std::string_view text) {
  // Steps back over at most three continuation bytes to the possible lead byte. The text must not
  // be empty; the caller checks that.
  size_t n = 1;
  while (n < 4 && n < text.size() && (static_cast<unsigned char>(text[text.size() - n]) & 0xC0) == 0x80) ++n;
  // The lead byte tells how long the sequence should be. C3 A9 gives 2 and matches, so both bytes
  // count as one character; a lone A9 after "a" finds a lead that expects 1, not 2, and only the
  // last byte counts.
  const auto lead = static_cast<unsigned char>(text[text.size() - n]);
  const size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return expected == n ? n : 1;
}

// How far from the end of a file the end of its document is looked for.
constexpr size_t kPlistEndTail = 4096;

// Whether the tail of the text holds the document's end tag; the rest of the
// text is never looked at, so a huge file costs no more than a small one.
bool containsPlistEnd(std::string_view text) {
  constexpr std::string_view kEnd = "</plist>";
  if (text.size() > kPlistEndTail) text.remove_prefix(text.size() - kPlistEndTail);
  // Without this test the unsigned subtraction below would wrap around for a short text.
  if (text.size() < kEnd.size()) return false;
  // Searches backwards from the last place where the tag fits: with 20 bytes and a tag of 8, from
  // 12 down to 0.
  for (size_t i = text.size() - kEnd.size() + 1; i-- > 0;)
    if (text[i] == '<' && plist::asciiEqualIgnoringCase(text.substr(i, kEnd.size()), kEnd)) return true;
  return false;
}

// --- The document form -------------------------------------------------

struct StringWriter : pugi::xml_writer {
  std::string& out;
  explicit StringWriter(std::string& o) : out(o) {}
  // pugixml may deliver one node in several pieces, so each is appended.
  void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

// Text children give their value and other children are printed back as markup, so "Par <b>4</b>"
// inside a string element keeps its tags.
std::string nodeContents(const pugi::xml_node& node) {
  std::string text;
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_pcdata) {
      text += child.value();
    } else {
      StringWriter writer(text);
      child.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    }
  }
  return text;
}

bool isContainer(const pugi::xml_node& node) {
  if (node.type() != pugi::node_element) return false;
  const ElementRule rule = plist::elementRule(node.name());
  return rule == ElementRule::Dict || rule == ElementRule::Array;
}

// Whether the containers the reader descends into nest no deeper than the
// bound, the top dictionary counting as 1.
bool withinDepth(const pugi::xml_node& top) {
  // Uses its own stack, so a very deep document cannot exhaust the call stack here. It runs before
  // parseElement, which does recurse. Depth 256 passes, 257 is refused.
  std::vector<std::pair<pugi::xml_node, int>> pending{{top, 1}};
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    if (depth > kMaxDepth) return false;
    for (const pugi::xml_node& child : node.children())
      if (isContainer(child)) pending.emplace_back(child, depth + 1);
  }
  return true;
}

// Callers pass either a dictionary or a collection and null for the other. A dictionary value is
// stored only when a key element came just before it among the elements; an array value needs no
// key.
void parseElement(const pugi::xml_node& element, plist::Dictionary* dictionary, plist::Collection* collection) {
  std::string key;
  bool keyPending = false;
  for (const pugi::xml_node& child : element.children()) {
    if (child.type() != pugi::node_element) continue;
    const ElementRule rule = plist::elementRule(child.name());
    // A second key in a row does not replace the first: it is treated as the value, uses the first
    // up and is dropped. A string after the two then has no key and is dropped from a dictionary
    // too.
    if (!keyPending && rule == ElementRule::Key) {
      key = nodeContents(child);
      keyPending = true;
      continue;
    }
    std::string* pending = keyPending ? &key : nullptr;
    const bool stores = collection || (dictionary && pending);
    keyPending = false;
    if (!stores) continue;  // read in full and dropped: nothing of it remains
    switch (rule) {
      case ElementRule::Dict: {
        plist::DictionaryPtr d = plist::dictionaryFor(dictionary, pending);
        parseElement(child, d.get(), nullptr);
        plist::storeValue(dictionary, collection, pending, plist::Value(std::move(d)));
        break;
      }
      case ElementRule::Array: {
        plist::CollectionPtr c = plist::makeCollection();
        parseElement(child, nullptr, c.get());
        plist::storeValue(dictionary, collection, pending, plist::Value(std::move(c)));
        break;
      }
      // An unknown element stores nothing but still uses up the pending key, so the next value
      // does not land under it.
      case ElementRule::Unlisted:
      case ElementRule::Key: break;
      default:
        plist::storeValue(dictionary, collection, pending,
                          plist::scalarValue(rule, plist::usesContents(rule) ? nodeContents(child) : std::string()));
    }
  }
}

}  // namespace

std::string exportXmlString(const plist::Dictionary& dictionary) { return plist::writePlistText(dictionary); }

std::unique_ptr<pugi::xml_document> exportXml(const plist::Dictionary& dictionary) {
  const std::string text = exportXmlString(dictionary);
  auto document = std::make_unique<pugi::xml_document>();
  // parse_ws_pcdata keeps text made only of spaces, which would otherwise vanish from the tree.
  // load_buffer copies the text, so the local string may go.
  document->load_buffer(text.data(), text.size(), pugi::parse_full | pugi::parse_ws_pcdata, pugi::encoding_utf8);
  return document;
}

bool saveXml(const plist::Dictionary& dictionary, const QString& path, const std::function<void()>& beforeReplace) {
  files::Replacement file(path);
  if (!file.begin()) return false;
  file.buffer() = exportXmlString(dictionary);
  if (!file.finishWriting()) return false;
  // Called once the new file is fully written and the old one is still in place; a failed write
  // never gets here.
  if (beforeReplace) beforeReplace();
  if (!file.commit()) return false;
  // Follows the commit, because only then does `path` name the new file.
  platform::setFileCodes(path, QString(), QString());
  return true;
}

bool loadXml(plist::Dictionary& dictionary, const QString& path) {
  const files::MappedText file(path);
  return file.state() == files::MappedText::State::Open && loadXmlText(dictionary, file.text());
}

bool loadXmlText(plist::Dictionary& dictionary, std::string_view text) {
  return plist::readPlistText(dictionary, withoutStrayLastCharacter(text), kMaxDepth);
}

// The cheap tests on the last byte come first, so a text ending normally is not searched.
// "</plist>x" loses its "x"; only one character is ever dropped. The result points into the
// caller's bytes.
std::string_view withoutStrayLastCharacter(std::string_view text) {
  if (!text.empty() && text.back() != '\n' && text.back() != '>' && containsPlistEnd(text))
    text.remove_suffix(lastCharacterSize(text));
  return text;
}

// All refusals come before parseElement, so a refused document leaves the dictionary untouched. A
// plist without a version is accepted, and so is 1.0, but 1.1 is refused.
bool loadXml(plist::Dictionary& dictionary, const pugi::xml_document& document) {
  const pugi::xml_node root = document.document_element();
  if (!root || !plist::asciiEqualIgnoringCase(root.name(), "plist")) return false;
  pugi::xml_node top = root.first_child();
  while (top && top.type() != pugi::node_element) top = top.next_sibling();
  if (!top || !plist::asciiEqualIgnoringCase(top.name(), "dict")) return false;
  if (const pugi::xml_attribute version = root.attribute("version");
      version && plist::leadingReal(version.value()) > 1.0)
    return false;
  if (!withinDepth(top)) return false;
  parseElement(top, &dictionary, nullptr);
  return true;
}

}  // namespace xml_dictionary
