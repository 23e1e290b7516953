#pragma once
// The property-list document writer and reader.
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "store/plist_value.h"

class QIODevice;
namespace pugi {
class xml_document;
}

namespace XMLDictionary {

// Writer.
std::string ExportXMLString(const plist::Dictionary& dictionary);
std::unique_ptr<pugi::xml_document> ExportXML(const plist::Dictionary& dictionary);
// Writes the document to `device`; false when any byte fails to be written.
bool WriteXML(const plist::Dictionary& dictionary, QIODevice& device);
// Writes a new file beside `path` and puts it in place of the old one only
// when every byte was written; false when the file cannot be created or
// written. The old file is then left as it was.
bool SaveXML(const plist::Dictionary& dictionary, const QString& path, const std::function<void()>& beforeReplace = {});

// Reader: adds the document's entries to `dictionary`; false when the
// document is refused (nothing is added then) or unreadable.
bool LoadXML(plist::Dictionary& dictionary, const QString& path);
bool LoadXMLText(plist::Dictionary& dictionary, std::string_view text);
bool LoadXML(plist::Dictionary& dictionary, const pugi::xml_document& document);
// Whether LoadXML accepts the file, found without building its entries.
bool CanLoadXML(const QString& path);
// The text the reader parses: its last character dropped when the last 4 KB
// of the text hold "</plist>" and it ends in neither a line end nor ">".
std::string_view WithoutStrayLastCharacter(std::string_view text);

// Nesting of "dict" and "array" elements deeper than this refuses the document.
inline constexpr int kMaxDepth = 256;

}  // namespace XMLDictionary
