/*
 * Walks the source once with a single position, pos_, and turns it into tokens. next() picks a
 * routine by state_: outsideRoot() before and after the root element, content() inside it. Those
 * call one routine per kind of markup, which moves pos_ past what it accepts and returns false on
 * malformed input, and fail() turns that into an Error token. Names, attribute values and text are
 * kept as views into the source, so the document's bytes must outlive the scanner. References and
 * line ends are only checked while scanning; attribute() and appendText() resolve them on demand,
 * relying on those checks.
 */
#include "store/plist_text_scanner.h"

#include <algorithm>

#include "store/plist_element_rules.h"
#include "store/plist_utf8.h"

namespace plist {
namespace {

// Byte classes for the loop in text(). kPlain comes first, so the zero-filled table starts out
// with every byte plain and only the exceptions need entries.
enum : unsigned char { kPlain, kLess, kAmp, kBracket, kReturn, kBad, kHigh };

// Built at compile time. The name tables answer for ASCII only; bytes from 0x80 up stay false
// there, and name() decodes them instead.
struct Tables {
  unsigned char text[256] = {};
  bool nameStart[256] = {};
  bool nameChar[256] = {};
  constexpr Tables() {
    for (int c = 0; c < 0x20; ++c) text[c] = kBad;
    // These entries must follow the loop above, which has just marked tab, line feed and carriage
    // return as bad along with the other control characters.
    text['\t'] = text['\n'] = kPlain;
    text['\r'] = kReturn;
    text['<'] = kLess;
    text['&'] = kAmp;
    text[']'] = kBracket;
    for (int c = 0x80; c < 0x100; ++c) text[c] = kHigh;
    // Upper case lies 32 below lower case in ASCII: 'a' is 97 and 'A' is 65.
    for (int c = 'a'; c <= 'z'; ++c) nameStart[c] = nameStart[c - 32] = true;
    nameStart['_'] = nameStart[':'] = true;
    for (int c = 0; c < 0x80; ++c) nameChar[c] = nameStart[c];
    for (int c = '0'; c <= '9'; ++c) nameChar[c] = true;
    nameChar['-'] = nameChar['.'] = true;
  }
};
constexpr Tables kTables;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Covers only the non-ASCII part of the XML name characters. It answers false for 'a' or '_', so
// callers must send bytes below 0x80 to kTables first.
bool isNameStart(char32_t c) {
  return (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
         (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) ||
         (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
         (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool isNameChar(char32_t c) {
  return isNameStart(c) || c == 0xB7 || (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// The code point of a checked reference, given without its '&' and ';'.
char32_t referencedChar(std::string_view body) {
  if (body == "lt") return '<';
  if (body == "gt") return '>';
  if (body == "amp") return '&';
  if (body == "quot") return '"';
  if (body == "apos") return '\'';
  // Values beyond Unicode stay beyond it, without overflowing.
  constexpr char32_t kBeyond = 0x110000;
  // The digits were checked by reference(), so anything above '9' is a hex letter, and OR with
  // 0x20 folds its case. For "#x4A", 4 gives 4, then 4 * 16 + 10 = 74, which is 'J'. As v is
  // capped at 0x110000 after each digit, the next multiplication fits in 32 bits.
  char32_t v = 0;
  if (body.size() > 1 && body[1] == 'x') {
    for (char c : body.substr(2))
      v = std::min<char32_t>(kBeyond, v * 16 + char32_t(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10));
  } else {
    for (char c : body.substr(1)) v = std::min<char32_t>(kBeyond, v * 10 + char32_t(c - '0'));
  }
  return v;
}

constexpr char kReplacementCharacter[] = "\xEF\xBF\xBD";

// Whether the byte ends a run of bytes that are copied as they are.
template <bool kAttribute, bool kReplaceBad>
bool endsRun(unsigned char c) {
  if (c == '&' || c == '\r') return true;
  // A tab or line end written literally in an attribute value is read as a blank, so it has to
  // stop the run there but not in text.
  if (kAttribute && (c == '\n' || c == '\t')) return true;
  if (kReplaceBad) return c >= 0x80 || (c < 0x20 && c != '\n' && c != '\t');
  return false;
}

// Copies the longest run of ordinary bytes in one go, then handles the single special character
// that ended it. `raw` must have passed text() or attributeValue(): the code counts on a ';' after
// every '&' and would not advance properly without one.
template <bool kAttribute, bool kReplaceBad>
void appendResolved(std::string& out, std::string_view raw) {
  const auto* s = reinterpret_cast<const unsigned char*>(raw.data());
  size_t i = 0;
  while (i < raw.size()) {
    size_t run = i;
    while (run < raw.size() && !endsRun<kAttribute, kReplaceBad>(s[run])) ++run;
    out.append(raw.data() + i, run - i);
    i = run;
    if (i == raw.size()) break;
    const unsigned char c = s[i];
    if (c == '&') {
      const size_t end = raw.find(';', i);
      const char32_t referenced = referencedChar(raw.substr(i + 1, end - i - 1));
      // The character is appended as it is, past the line-end handling below: "&#10;" in an
      // attribute stays a line feed, while a literal line feed becomes a blank.
      if (kReplaceBad && !utf8::isXmlChar(referenced))
        out += ' ';
      else
        utf8::append(out, referenced);
      i = end + 1;
    } else if (kReplaceBad && c >= 0x80) {
      char32_t cp = 0;
      const size_t len = utf8::decode(s + i, raw.size() - i, cp);
      // Undecodable input is given up one byte at a time, so decoding gets a fresh try at the very
      // next byte.
      if (len == 0) {
        out += kReplacementCharacter;
        ++i;
      } else {
        // A character that decodes but is not allowed in XML becomes one blank for its whole
        // sequence, not one for each byte.
        if (utf8::isXmlChar(cp))
          out.append(raw.data() + i, len);
        else
          out += ' ';
        i += len;
      }
    } else if (kReplaceBad && c != '\r') {
      out += ' ';
      ++i;
    } else {
      // Skipping the '\r' of a "\r\n" pair leaves the '\n' to be consumed below, so the pair
      // yields one line feed, or one blank in an attribute. A lone '\r' yields the same.
      if (c == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
      out += kAttribute ? ' ' : '\n';
      ++i;
    }
  }
}

}  // namespace

TextScanner::TextScanner(std::string_view document, BadCharacters bad)
    : src_(document), replaceBad_(bad == BadCharacters::Replace) {
  if (src_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
  // The declaration is recognised only here, at the very start or right after a byte order mark.
  // The test for a space keeps targets such as "xml-stylesheet" out; those are left to
  // instruction(). A bad declaration shows up as Error from the first next().
  if (startsWith("<?xml") && pos_ + 5 < src_.size() && isSpace(src_[pos_ + 5]) && !declaration())
    state_ = State::Failed;
}

TextScanner::Token TextScanner::fail() {
  state_ = State::Failed;
  return Token::Error;
}

TextScanner::Token TextScanner::next() {
  // Second half of a tag closed by "/>". startTag() did not push its name, so an empty stack here
  // means the root itself was closed this way. name_ still holds the right name, and the token's
  // span is empty.
  if (pendingEnd_) {
    pendingEnd_ = false;
    tokenBegin_ = pos_;
    if (stack_.empty()) state_ = State::Epilog;
    return Token::EndTag;
  }
  switch (state_) {
    case State::Prolog:
    case State::Epilog: return outsideRoot();
    case State::Content: return content();
    case State::Done: return Token::End;
    case State::Failed: break;
  }
  return Token::Error;
}

// Loops over markup that is not reported and returns only for the root's start tag, the end of the
// text or an error.
TextScanner::Token TextScanner::outsideRoot() {
  for (;;) {
    skipSpace();
    if (pos_ == src_.size()) {
      // Text that ends before any root element, an empty document included, is an error.
      if (state_ != State::Epilog) return fail();
      state_ = State::Done;
      return Token::End;
    }
    tokenBegin_ = pos_;
    if (src_[pos_] != '<') return fail();
    if (startsWith("<?")) {
      if (!instruction()) return fail();
    } else if (startsWith("<!--")) {
      if (!comment()) return fail();
    } else if (state_ == State::Prolog && startsWith("<!DOCTYPE")) {
      if (seenDoctype_ || !doctype()) return fail();
      seenDoctype_ = true;
    } else if (state_ == State::Prolog) {
      if (!startTag()) return fail();
      // Set even for a root closed by "/>"; the pending end tag then moves the state on to Epilog.
      state_ = State::Content;
      return Token::StartTag;
    } else {
      return fail();
    }
  }
}

TextScanner::Token TextScanner::content() {
  // The text ran out with an element still open.
  if (pos_ == src_.size()) return fail();
  tokenBegin_ = pos_;
  if (src_[pos_] != '<') return text() ? Token::Text : fail();
  // A lone '<' at the end of the text gives '\0', which falls through to startTag() and fails
  // there for want of a name.
  const char c = pos_ + 1 < src_.size() ? src_[pos_ + 1] : '\0';
  if (c == '/') {
    if (!endTag()) return fail();
    if (stack_.empty()) state_ = State::Epilog;
    return Token::EndTag;
  }
  if (c == '!') {
    if (startsWith("<!--")) return comment() ? Token::Comment : fail();
    if (startsWith("<![CDATA[")) return cdata() ? Token::CData : fail();
    return fail();
  }
  if (c == '?') return instruction() ? Token::Instruction : fail();
  return startTag() ? Token::StartTag : fail();
}

void TextScanner::skipSpace() {
  while (pos_ < src_.size() && isSpace(src_[pos_])) ++pos_;
}

// Moves pos_ and sets `out` only on success. A byte that cannot belong to a name, or cannot be
// decoded, merely ends it; the caller then judges what follows. The first character has the
// stricter test: "a1" is a name, "1a" is not.
bool TextScanner::name(std::string_view& out) {
  const auto* s = reinterpret_cast<const unsigned char*>(src_.data());
  const size_t n = src_.size();
  const size_t start = pos_;
  size_t i = pos_;
  for (;;) {
    if (i == n) break;
    const unsigned char c = s[i];
    if (c < 0x80) {
      if (!(i == start ? kTables.nameStart[c] : kTables.nameChar[c])) break;
      ++i;
      continue;
    }
    char32_t cp = 0;
    const size_t len = utf8::decode(s + i, n - i, cp);
    if (len == 0 || !(i == start ? isNameStart(cp) : isNameChar(cp))) break;
    i += len;
  }
  if (i == start) return false;
  out = src_.substr(start, i - start);
  pos_ = i;
  return true;
}

TextScanner::Reference TextScanner::reference(size_t& i) const {
  // Only letters, digits and '#' can stand before the ';', so a bare '&'
  // costs no search through the rest of the text.
  size_t end = i + 1;
  while (end < src_.size() && (kTables.nameChar[static_cast<unsigned char>(src_[end])] || src_[end] == '#')) ++end;
  // `i` is left alone on every Malformed return, and moves past the ';' for both other results.
  if (end == src_.size() || src_[end] != ';') return Reference::Malformed;
  const std::string_view body = src_.substr(i + 1, end - i - 1);
  if (body.empty()) return Reference::Malformed;
  if (body[0] != '#') {
    if (body != "lt" && body != "gt" && body != "amp" && body != "quot" && body != "apos") return Reference::Malformed;
    i = end + 1;
    return Reference::Allowed;
  }
  // Only a lower-case 'x' introduces hex digits; "&#X41;" fails at the 'X'.
  const bool hex = body.size() > 1 && body[1] == 'x';
  const std::string_view digits = body.substr(hex ? 2 : 1);
  if (digits.empty()) return Reference::Malformed;
  char32_t v = 0;
  for (char c : digits) {
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f')
      d = (c | 0x20) - 'a' + 10;
    else
      return Reference::Malformed;
    // Capped as in referencedChar(), so a long row of digits cannot wrap round to an allowed
    // character.
    v = std::min<char32_t>(0x110000, v * (hex ? 16 : 10) + char32_t(d));
  }
  i = end + 1;
  return utf8::isXmlChar(v) ? Reference::Allowed : Reference::Disallowed;
}

// Ignores replaceBad_: a bad character in a comment, CDATA section, instruction or DOCTYPE fails
// in both forms of the scanner. Decoding is bounded by `to`, so a sequence cut off there is
// refused.
bool TextScanner::characters(size_t from, size_t to) const {
  const auto* s = reinterpret_cast<const unsigned char*>(src_.data());
  for (size_t i = from; i < to;) {
    const unsigned char c = s[i];
    if (c < 0x80) {
      if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
      ++i;
      continue;
    }
    char32_t cp = 0;
    const size_t len = utf8::decode(s + i, to - i, cp);
    if (len == 0 || !utf8::isXmlChar(cp)) return false;
    i += len;
  }
  return true;
}

// Runs to the next '<' or the end of the source in one pass, checking without copying. `decode`
// records that appendText() has work to do, `bad` that it must also replace characters. Text
// reaching the end of the source is still reported; the following call then fails in content().
bool TextScanner::text() {
  const auto* s = reinterpret_cast<const unsigned char*>(src_.data());
  const size_t n = src_.size();
  size_t i = pos_;
  bool decode = false;
  bool bad = false;
  for (;;) {
    while (i < n && kTables.text[s[i]] == kPlain) ++i;
    if (i == n) break;
    const unsigned char kind = kTables.text[s[i]];
    if (kind == kLess) break;
    switch (kind) {
      case kAmp: {
        // reference() moves `i` itself, which is why this case has no increment.
        const Reference r = reference(i);
        if (r == Reference::Malformed || (r == Reference::Disallowed && !replaceBad_)) return false;
        if (r == Reference::Disallowed) bad = replacedCharacters_ = true;
        decode = true;
        break;
      }
      case kBracket:
        // XML forbids "]]>" in plain text; any other ']' is ordinary.
        if (src_.substr(i, 3) == "]]>") return false;
        ++i;
        break;
      // Allowed, but it must come out as a line feed, so the text can no longer be copied as it
      // stands.
      case kReturn:
        decode = true;
        ++i;
        break;
      case kHigh: {
        char32_t cp = 0;
        const size_t len = utf8::decode(s + i, n - i, cp);
        if (len == 0 || !utf8::isXmlChar(cp)) {
          if (!replaceBad_) return false;
          bad = decode = replacedCharacters_ = true;
        }
        // An undecodable byte has length 0; stepping at least one byte keeps the loop moving.
        i += std::max<size_t>(len, 1);
        break;
      }
      default:
        if (!replaceBad_) return false;
        bad = decode = replacedCharacters_ = true;
        ++i;
    }
  }
  text_ = src_.substr(pos_, i - pos_);
  textNeedsDecoding_ = decode;
  textHasBadCharacters_ = bad;
  pos_ = i;
  return true;
}

// Expects pos_ on the opening quote. The other kind of quote may stand inside the value, and `raw`
// excludes the quotes.
bool TextScanner::attributeValue(std::string_view& raw) {
  if (pos_ >= src_.size() || (src_[pos_] != '"' && src_[pos_] != '\'')) return false;
  const char quote = src_[pos_++];
  const size_t start = pos_;
  const auto* s = reinterpret_cast<const unsigned char*>(src_.data());
  size_t i = pos_;
  for (;;) {
    if (i >= src_.size()) return false;
    const unsigned char c = s[i];
    if (c == quote) break;
    if (c == '<') return false;
    if (c == '&') {
      // A reference to a disallowed character is refused even when bad characters are replaced in
      // text, because attribute() resolves values without replacing anything.
      if (reference(i) != Reference::Allowed) return false;
      continue;
    }
    if (c < 0x80) {
      if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
      ++i;
      continue;
    }
    char32_t cp = 0;
    const size_t len = utf8::decode(s + i, src_.size() - i, cp);
    if (len == 0 || !utf8::isXmlChar(cp)) return false;
    i += len;
  }
  raw = src_.substr(start, i - start);
  pos_ = i + 1;
  return true;
}

bool TextScanner::checkUniqueAttributes() const {
  const size_t n = attributes_.size();
  if (n < 2) return true;
  // Up to 8 names take at most 28 comparisons and no allocation. Larger tags are sorted in a copy,
  // which avoids quadratic time and leaves attributes_ in order.
  if (n <= 8) {
    for (size_t a = 0; a < n; ++a)
      for (size_t b = a + 1; b < n; ++b)
        if (attributes_[a].name == attributes_[b].name) return false;
    return true;
  }
  std::vector<std::string_view> names;
  names.reserve(n);
  for (const Attribute& a : attributes_) names.push_back(a.name);
  std::sort(names.begin(), names.end());
  return std::adjacent_find(names.begin(), names.end()) == names.end();
}

bool TextScanner::startTag() {
  ++pos_;
  if (!name(name_)) return false;
  attributes_.clear();
  for (;;) {
    // Remembers where the last item ended, so that an attribute without a space before it is
    // refused: <a x="1"y="2"> fails, while <a x="1"> and <a x="1"/> need no space.
    const size_t before = pos_;
    skipSpace();
    if (pos_ >= src_.size()) return false;
    if (src_[pos_] == '>') {
      ++pos_;
      stack_.push_back(name_);
      break;
    }
    if (startsWith("/>")) {
      pos_ += 2;
      // Nothing is pushed on the stack, since no closing tag will come to pop it; next() reports
      // the end instead.
      pendingEnd_ = true;
      break;
    }
    if (pos_ == before) return false;
    Attribute a;
    if (!name(a.name)) return false;
    skipSpace();
    if (pos_ >= src_.size() || src_[pos_] != '=') return false;
    ++pos_;
    skipSpace();
    if (!attributeValue(a.raw)) return false;
    attributes_.push_back(a);
  }
  return checkUniqueAttributes();
}

bool TextScanner::endTag() {
  pos_ += 2;
  std::string_view closing;
  if (!name(closing)) return false;
  skipSpace();
  if (pos_ >= src_.size() || src_[pos_] != '>') return false;
  ++pos_;
  // Names are compared byte for byte with the innermost open element, so overlapping or
  // differently cased tags fail.
  if (stack_.empty() || stack_.back() != closing) return false;
  stack_.pop_back();
  name_ = closing;
  return true;
}

// Reuses the last result while it still holds. After a search from 10 that found 50, a request
// from 30 gets 50 at once, while 5 or 60 searches again. A search that found nothing also answers
// for every later start. The initial `from` of npos forces the first search.
size_t TextScanner::find(Lookahead& ahead, size_t from) {
  if (from < ahead.from || (ahead.at != std::string_view::npos && ahead.at < from)) {
    ahead.at = src_.find(ahead.needle, from);
    ahead.from = from;
  }
  return ahead.at;
}

bool TextScanner::comment() {
  pos_ += 4;
  const size_t end = find(commentEnd_, pos_);
  // The first "--" must be the one that closes the comment, so "<!-- a -- b -->" is refused.
  if (end == std::string_view::npos || end + 2 >= src_.size() || src_[end + 2] != '>') return false;
  if (!characters(pos_, end)) return false;
  text_ = src_.substr(pos_, end - pos_);
  pos_ = end + 3;
  return true;
}

bool TextScanner::instruction() {
  pos_ += 2;
  std::string_view target;
  // The target "xml" is reserved in any case, so a declaration anywhere but at the start of the
  // document fails here.
  if (!name(target) || asciiEqualIgnoringCase(target, "xml")) return false;
  if (startsWith("?>")) {
    pos_ += 2;
    return true;
  }
  if (pos_ >= src_.size() || !isSpace(src_[pos_])) return false;
  const size_t end = find(instructionEnd_, pos_);
  if (end == std::string_view::npos || !characters(pos_, end)) return false;
  pos_ = end + 2;
  return true;
}

bool TextScanner::cdata() {
  pos_ += 9;
  // The first "]]>" ends the section; '<' and '&' before it have no meaning.
  const size_t end = find(sectionEnd_, pos_);
  if (end == std::string_view::npos || !characters(pos_, end)) return false;
  text_ = src_.substr(pos_, end - pos_);
  pos_ = end + 3;
  return true;
}

// Checks the outline of the DOCTYPE and keeps nothing from it. Entities declared here are not
// remembered, so reference() still refuses them in the content.
bool TextScanner::doctype() {
  const size_t start = pos_;
  pos_ += 9;
  const auto space = [this] {
    const size_t before = pos_;
    skipSpace();
    return pos_ > before;
  };
  const auto literal = [this] {
    if (pos_ >= src_.size() || (src_[pos_] != '"' && src_[pos_] != '\'')) return false;
    const size_t end = src_.find(src_[pos_], pos_ + 1);
    if (end == std::string_view::npos) return false;
    pos_ = end + 1;
    return true;
  };
  std::string_view root;
  if (!space() || !name(root)) return false;
  const bool spaced = space();
  if (startsWith("SYSTEM") || startsWith("PUBLIC")) {
    const bool isPublic = startsWith("PUBLIC");
    pos_ += 6;
    if (!spaced || !space() || !literal()) return false;
    // PUBLIC takes two literals separated by space, SYSTEM just one.
    if (isPublic && (!space() || !literal())) return false;
    skipSpace();
  }
  if (pos_ < src_.size() && src_[pos_] == '[') {
    ++pos_;
    for (;;) {
      skipSpace();
      if (pos_ >= src_.size()) return false;
      if (src_[pos_] == ']') {
        ++pos_;
        break;
      }
      // A parameter entity reference is checked for its form and not expanded.
      if (src_[pos_] == '%') {
        ++pos_;
        std::string_view entity;
        if (!name(entity) || pos_ >= src_.size() || src_[pos_] != ';') return false;
        ++pos_;
      } else if (startsWith("<!--")) {
        if (!comment()) return false;
      } else if (startsWith("<?")) {
        if (!instruction()) return false;
      } else if (markupDeclaration()) {
        // A declaration runs to its '>', with literals in quotes.
        while (pos_ < src_.size() && src_[pos_] != '>') {
          // Literals are jumped over whole, so the '>' in <!ENTITY a "x>y"> does not end the
          // declaration early.
          if (src_[pos_] == '"' || src_[pos_] == '\'') {
            if (!literal()) return false;
          } else if (src_[pos_] == '<') {
            return false;
          } else {
            ++pos_;
          }
        }
        if (pos_ >= src_.size()) return false;
        ++pos_;
      } else {
        return false;
      }
    }
    skipSpace();
  }
  if (pos_ >= src_.size() || src_[pos_] != '>') return false;
  ++pos_;
  // The loops above look only for delimiters, so the characters of the whole DOCTYPE, literals
  // included, are checked here.
  return characters(start, pos_);
}

bool TextScanner::markupDeclaration() {
  for (std::string_view keyword : {"<!ELEMENT", "<!ATTLIST", "<!ENTITY", "<!NOTATION"}) {
    // The space required after the keyword rejects longer words such as "<!ELEMENTS". pos_ moves
    // only on a match.
    if (startsWith(keyword) && pos_ + keyword.size() < src_.size() && isSpace(src_[pos_ + keyword.size()])) {
      pos_ += keyword.size();
      return true;
    }
  }
  return false;
}

bool TextScanner::declaration() {
  pos_ += 5;
  const auto space = [this] {
    const size_t before = pos_;
    skipSpace();
    return pos_ > before;
  };
  // Reads key = "value" in either kind of quotes, with optional space around the '='.
  const auto pseudo = [&](std::string_view key, std::string_view& value) {
    if (!startsWith(key)) return false;
    pos_ += key.size();
    skipSpace();
    if (pos_ >= src_.size() || src_[pos_] != '=') return false;
    ++pos_;
    skipSpace();
    if (pos_ >= src_.size() || (src_[pos_] != '"' && src_[pos_] != '\'')) return false;
    const size_t end = src_.find(src_[pos_], pos_ + 1);
    if (end == std::string_view::npos) return false;
    value = src_.substr(pos_ + 1, end - pos_ - 1);
    pos_ = end + 1;
    return true;
  };
  std::string_view version;
  // The result can be ignored: the constructor has already seen a space after "<?xml".
  space();
  if (!pseudo("version", version)) return false;
  // Accepts "1." followed by at least one digit: "1.0" and "1.10" pass, "1." and "2.0" do not.
  if (version.size() < 3 || version.substr(0, 2) != "1." ||
      !std::all_of(version.begin() + 2, version.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  bool spaced = space();
  if (spaced && startsWith("encoding")) {
    std::string_view encoding;
    if (!pseudo("encoding", encoding)) return false;
    // The bytes are read as UTF-8 whatever is declared, so only UTF-8 and its subset ASCII are
    // accepted.
    if (!asciiEqualIgnoringCase(encoding, "UTF-8") && !asciiEqualIgnoringCase(encoding, "UTF8") &&
        !asciiEqualIgnoringCase(encoding, "US-ASCII") && !asciiEqualIgnoringCase(encoding, "ASCII"))
      return false;
    spaced = space();
  }
  // `spaced` now tells whether space followed the last item read. Without it "standalone" is not
  // looked for, and the test for "?>" fails.
  if (spaced && startsWith("standalone")) {
    std::string_view standalone;
    if (!pseudo("standalone", standalone) || (standalone != "yes" && standalone != "no")) return false;
    space();
  }
  if (!startsWith("?>")) return false;
  pos_ += 2;
  return true;
}

// Searches the attributes of the last start tag, which the next one overwrites. nullopt means the
// attribute is absent; one written as "" gives an empty string.
std::optional<std::string> TextScanner::attribute(std::string_view attributeName) const {
  for (const Attribute& a : attributes_) {
    if (a.name != attributeName) continue;
    std::string value;
    appendResolved<true, false>(value, a.raw);
    return value;
  }
  return std::nullopt;
}

void TextScanner::appendText(std::string& out) const {
  // Text without references, carriage returns or bad characters takes the direct copy. Output is
  // appended, so a caller can gather a value from several tokens.
  if (!textNeedsDecoding_)
    out.append(text_);
  else if (textHasBadCharacters_)
    appendResolved<false, true>(out, text_);
  else
    appendResolved<false, false>(out, text_);
}

// An offset past the end is clamped, and the next call then fails. The stack keeps views, so the
// names in `open` must outlive their use here. The cached searches stay valid because they depend
// only on the source, and find() copes with a step backwards.
void TextScanner::resumeAt(size_t offset, std::initializer_list<std::string_view> open) {
  pos_ = tokenBegin_ = std::min(offset, src_.size());
  pendingEnd_ = false;
  stack_.assign(open.begin(), open.end());
  state_ = stack_.empty() ? State::Prolog : State::Content;
}

// Changes nothing but line ends, and references stay as written: "a\r\n\rb" becomes 'a', two line
// feeds and 'b'.
void TextScanner::appendMarkup(std::string& out, std::string_view raw) {
  size_t i = 0;
  while (i < raw.size()) {
    const size_t cr = raw.find('\r', i);
    if (cr == std::string_view::npos) {
      out.append(raw.data() + i, raw.size() - i);
      break;
    }
    out.append(raw.data() + i, cr - i);
    out += '\n';
    i = cr + 1;
    if (i < raw.size() && raw[i] == '\n') ++i;
  }
}

}  // namespace plist
