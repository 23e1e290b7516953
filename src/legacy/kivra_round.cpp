/*
 * Turns the bytes of an XML round file into a KivraRound, or into nothing when a check fails.
 * readKivraRound parses the text, turns away documents that declare entities, then walks the
 * children of the root element, whose own name is not looked at. "Player" and "Result" are matched
 * by name ignoring case, while holes and strokes are found by position alone.
 */
#include "legacy/kivra_round.h"

#include <algorithm>
#include <cstring>
#include <pugixml.hpp>
#include <vector>

#include "rules/number_text.h"
#include "store/text_cleaner.h"

namespace legacy {
namespace {

constexpr int kHoleElementsNeeded = 18;
constexpr int kStrokesElement = 4;  // the fifth element of a hole

bool named(const pugi::xml_node& node, const char* name) {
  return QString::fromUtf8(node.name()).compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// Leaves out comments and text nodes, so that positions such as kStrokesElement count elements
// only.
std::vector<pugi::xml_node> elementChildren(const pugi::xml_node& node) {
  std::vector<pugi::xml_node> children;
  for (const pugi::xml_node& child : node.children())
    if (child.type() == pugi::node_element) children.push_back(child);
  return children;
}

// Entities of a document type would be left as text; such a file is refused.
bool declaresEntities(const pugi::xml_document& document) {
  for (const pugi::xml_node& node : document.children())
    if (node.type() == pugi::node_doctype && std::strstr(node.value(), "<!ENTITY")) return true;
  return false;
}

// A negative number becomes 0: "-3" gives "0".
QString strokesOf(const pugi::xml_node& element) {
  const QString content = QString::fromUtf8(element.text().get());
  const QString taken = content.left(content.size() == 1 ? 1 : 2);
  return rules::wholeNumberText(std::max(0, rules::cellWholeNumber(taken)));
}

}  // namespace

std::optional<KivraRound> readKivraRound(const QByteArray& text) {
  // Whitespace-only text is dropped; no entity beyond the predefined ones is
  // expanded.
  pugi::xml_document document;
  // The default flags drop the document type node; without parse_doctype declaresEntities would
  // have nothing to find.
  const unsigned flags = pugi::parse_default | pugi::parse_doctype;
  if (!document.load_buffer(text.constData(), size_t(text.size()), flags, pugi::encoding_auto)) return std::nullopt;
  if (declaresEntities(document)) return std::nullopt;
  const pugi::xml_node root = document.document_element();
  if (!root) return std::nullopt;

  KivraRound round;
  // A repeated "Player" or "Result" element overwrites what an earlier one set.
  for (const pugi::xml_node& child : elementChildren(root)) {
    if (named(child, "Player")) {
      const QString first = QString::fromUtf8(child.attribute("FirstName").value());
      const QString last = QString::fromUtf8(child.attribute("LastName").value());
      round.player = store::toValidXml(first + QLatin1Char(' ') + last);
    }
    if (named(child, "Result")) {
      const std::vector<pugi::xml_node> holes = elementChildren(child);
      // Returning here gives up the whole round, even a player already read. Elements after the
      // eighteenth are ignored.
      if (holes.size() < size_t(kHoleElementsNeeded)) return std::nullopt;
      for (int h = 0; h < kHoleElementsNeeded; ++h) {
        const std::vector<pugi::xml_node> parts = elementChildren(holes[size_t(h)]);
        if (parts.size() <= size_t(kStrokesElement)) return std::nullopt;
        round.strokes[size_t(h)] = strokesOf(parts[kStrokesElement]);
      }
    }
  }
  return round;
}

}  // namespace legacy
