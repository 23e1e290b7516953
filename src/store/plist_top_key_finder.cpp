#include "store/plist_top_key_finder.h"

#include <algorithm>

#include "store/plist_element_rules.h"

namespace plist {
namespace {

constexpr size_t kNone = std::string_view::npos;

// Bytes of a tag's name, taken loosely: anything the scanner would refuse
// there is broken markup that the search passes by.
bool isNameByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':' ||
         c == '-' || c == '.' || c >= 0x80;
}

}  // namespace

TopKeyFinder::TopKeyFinder(std::string_view text, size_t from, bool insideTop)
    : text_(text), pos_(std::min(from, text.size())), depth_(insideTop ? 1 : 0) {}

size_t TopKeyFinder::next(size_t from) {
  while (!ended_) {
    const size_t at = text_.find('<', pos_);
    if (at == kNone) break;
    pos_ = at + 1;
    const std::string_view rest = text_.substr(at);
    if (rest.starts_with("<!--")) {
      passOver(at, 4, commentEnd_);
      continue;
    }
    if (rest.starts_with("<![CDATA[")) {
      passOver(at, 9, sectionEnd_);
      continue;
    }
    if (rest.starts_with("<?")) {
      passOver(at, 2, instructionEnd_);
      continue;
    }
    const bool endTag = rest.size() > 1 && rest[1] == '/';
    const size_t nameBegin = at + 1 + (endTag ? 1 : 0);
    size_t nameEnd = nameBegin;
    while (nameEnd < text_.size() && isNameByte(static_cast<unsigned char>(text_[nameEnd]))) ++nameEnd;
    if (nameEnd == nameBegin) continue;  // a declaration, or a '<' that opens nothing
    const size_t end = tagEnd(nameEnd);
    if (end == kNone) continue;
    pos_ = end + 1;
    if (tag(text_.substr(nameBegin, nameEnd - nameBegin), endTag, end) && at >= from) return at;
  }
  ended_ = true;
  return kNone;
}

void TopKeyFinder::passEntries(size_t offset) { pos_ = std::clamp(offset, pos_, text_.size()); }

void TopKeyFinder::passOver(size_t at, size_t opening, Terminator& end) {
  const size_t from = at + opening;
  // The search only moves on, so a terminator found at or after `from`, or
  // none found after an earlier start, still holds.
  if (end.searchedFrom == kNone || (end.at != kNone && end.at < from)) {
    end.at = text_.find(end.text, from);
    end.searchedFrom = from;
  }
  pos_ = end.at == kNone ? from : end.at + end.text.size();
}

size_t TopKeyFinder::tagEnd(size_t from) {
  char quote = 0;
  for (size_t i = from; i < text_.size(); ++i) {
    const char c = text_[i];
    if (c == '<') {
      pos_ = i;
      return kNone;
    }
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return i;
    }
  }
  pos_ = text_.size();
  return kNone;
}

bool TopKeyFinder::tag(std::string_view name, bool endTag, size_t end) {
  const bool dict = asciiEqualIgnoringCase(name, "dict");
  if (!dict && !asciiEqualIgnoringCase(name, "array"))
    return !endTag && depth_ == 1 && asciiEqualIgnoringCase(name, "key");
  if (endTag) {
    // A nested end never ends the top dictionary, nor does an "array" end.
    if (depth_ > 1)
      --depth_;
    else if (depth_ == 1 && dict)
      ended_ = true;
    return false;
  }
  const bool empty = text_[end - 1] == '/';
  if (depth_ == 0) {
    // Before the top dictionary only its own start tag counts.
    if (dict) {
      depth_ = 1;
      ended_ = empty;
    }
  } else if (!empty) {
    ++depth_;
  }
  return false;
}

}  // namespace plist
