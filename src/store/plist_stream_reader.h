#pragma once
// Reads a property-list document from UTF-8 text without building a tree.
#include <string_view>

#include "store/plist_value.h"

namespace plist {

// Adds the entries of the document to `target`; false, with `target` left
// as it was, when the text is not well-formed XML, when the document is
// refused, or when "dict" and "array" nest deeper than `maxDepth`.
bool readPlistText(Dictionary& target, std::string_view text, int maxDepth);

// Whether readPlistText accepts the text; nothing is stored.
bool checkPlistText(std::string_view text, int maxDepth);

}  // namespace plist
