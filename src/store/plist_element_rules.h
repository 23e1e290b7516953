#pragma once
// The value elements of a property-list document and how their contents
// become values; shared by the streaming reader and the document reader.
#include <cstdint>
#include <string>
#include <string_view>

#include "store/plist_value.h"

namespace plist {

enum class ElementRule {
  Unlisted,
  Key,
  Null,
  Integer,
  Real,
  Date,
  String,
  Dict,
  Array,
  Data,
  File,
  True,
  False,
  Color
};

// The rule of an element name, compared ignoring case.
ElementRule elementRule(std::string_view name);

// Whether the value of a scalar rule depends on the element's contents.
inline bool usesContents(ElementRule rule) {
  return rule != ElementRule::Null && rule != ElementRule::True && rule != ElementRule::False;
}

// The value of an element of a scalar rule (not Key, Dict, Array or Unlisted).
Value scalarValue(ElementRule rule, std::string&& contents);

// The leading number of a text after leading whitespace; 0 when there is none.
// The integer form takes an optional sign and digits, clamped to 32 bits.
std::int32_t leadingInteger(std::string_view text);
double leadingReal(std::string_view text);

// ASCII letter case folded; other bytes compared as they are.
bool asciiEqualIgnoringCase(std::string_view a, std::string_view b);

}  // namespace plist

namespace plist {

// The dictionary a "dict" element under `key` fills: the one already stored
// there in `target`, else a new one. `key` is null when no key is pending.
DictionaryPtr dictionaryFor(const Dictionary* target, const std::string* key);

// Stores a value read in a container: appended to a collection; stored under
// the key in a dictionary, the key text moved out; dropped when a dictionary
// has no pending key.
void storeValue(Dictionary* dictionary, Collection* collection, std::string* key, Value value);

}  // namespace plist
