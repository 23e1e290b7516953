#pragma once
// The property-list document writer and reader.
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "store/plist_value.h"

namespace pugi {
class xml_document;
}

namespace xml_dictionary {

// Writer.
std::string exportXmlString(const plist::Dictionary& dictionary);
std::unique_ptr<pugi::xml_document> exportXml(const plist::Dictionary& dictionary);
// Writes a new file beside `path` and puts it in place of the old one only
// when every byte was written; false when the file cannot be created or
// written. The old file is then left as it was.
bool saveXml(const plist::Dictionary& dictionary, const QString& path, const std::function<void()>& beforeReplace = {});

// Reader: adds the document's entries to `dictionary`; false when the
// document is refused (nothing is added then) or unreadable.
bool loadXml(plist::Dictionary& dictionary, const QString& path);
bool loadXmlText(plist::Dictionary& dictionary, std::string_view text);
bool loadXml(plist::Dictionary& dictionary, const pugi::xml_document& document);
// The text the reader parses: its last character dropped when the last 4 KB
// of the text hold "</plist>" and it ends in neither a line end nor ">".
std::string_view withoutStrayLastCharacter(std::string_view text);

// Nesting of "dict" and "array" elements deeper than this refuses the document.
inline constexpr int kMaxDepth = 256;

}  // namespace xml_dictionary
