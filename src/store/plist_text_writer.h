#pragma once
// Writes the property-list document of a dictionary straight into text.
#include <cstdint>
#include <string>
#include <string_view>

#include "store/plist_value.h"

namespace plist {

std::string writePlistText(const Dictionary& dictionary);

// The same document written piece by piece, for a top dictionary whose
// entries are produced one after another: the start, up to the top "dict"
// start tag; one entry of the top dictionary; the end.
void appendDocumentStart(std::string& out);
void appendTextEntry(std::string& out, std::string_view key, std::string_view utf8);
void appendIntegerEntry(std::string& out, std::string_view key, std::int32_t value);
void appendDocumentEnd(std::string& out);

// Appends `utf8` as XML character data: markup characters escaped, a carriage
// return as a character reference, and every character XML 1.0 does not allow
// (and every byte that is not UTF-8) as a blank.
void appendXmlText(std::string& out, std::string_view utf8);

}  // namespace plist
