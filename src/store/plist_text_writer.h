#pragma once
// Writes the property-list document of a dictionary straight into text.
#include <string>
#include <string_view>

#include "store/plist_value.h"

namespace plist {

std::string writePlistText(const Dictionary& dictionary);

// Appends `utf8` as XML character data: markup characters escaped, a carriage
// return as a character reference, and every character XML 1.0 does not allow
// (and every byte that is not UTF-8) as a blank. With `inAttribute` the
// double quote, tab and line feed are escaped as well.
void appendXmlText(std::string& out, std::string_view utf8, bool inAttribute = false);

// The real in the form "-#.0##############".
std::string realText(double value);
// ISO 8601 in UTC, with milliseconds only when there are any.
std::string dateText(const QDateTime& when);

}  // namespace plist
