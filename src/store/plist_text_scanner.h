#pragma once
// A pull scanner over an XML document in UTF-8 that checks well-formedness
// as it goes: one root element, matching tags, unique attributes, the
// predefined entities and character references, CDATA sections, comments,
// processing instructions, the XML declaration and a skipped DOCTYPE.
// Markup outside the root element is consumed without being reported.
//
// In the form that replaces bad characters, character data may hold what XML
// does not allow there: a control character or a well-formed reference to a
// character XML does not allow is read as a blank, as the writer writes such
// a character, and a byte that is not UTF-8 as U+FFFD.
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plist {

class TextScanner {
 public:
  enum class Token { StartTag, EndTag, Text, CData, Comment, Instruction, End, Error };
  enum class BadCharacters { Refuse, Replace };

  explicit TextScanner(std::string_view document, BadCharacters bad = BadCharacters::Refuse);

  // The next token. A tag closed by "/>" is reported as a start tag followed
  // by an end tag. After End or Error every call returns the same again.
  Token next();

  // Name of the last start or end tag.
  std::string_view name() const { return name_; }
  // Attribute of the last start tag, with its references resolved.
  std::optional<std::string> attribute(std::string_view attributeName) const;
  // Whether any text token so far held a bad character to be replaced.
  bool replacedCharacters() const { return replacedCharacters_; }
  // Appends the last text token, resolved: references, line ends as line
  // feeds, bad characters replaced.
  void appendText(std::string& out) const;
  // The source span of the last token (empty for the end of "/>").
  size_t tokenBegin() const { return tokenBegin_; }
  size_t tokenEnd() const { return pos_; }
  std::string_view source() const { return src_; }

  // Markup as written, line ends as line feeds.
  static void appendMarkup(std::string& out, std::string_view raw);

  // Goes on at `offset` as inside the elements `open`, outermost first,
  // whatever stopped the scan before.
  void resumeAt(size_t offset, std::initializer_list<std::string_view> open);

 private:
  struct Attribute {
    std::string_view name;
    std::string_view raw;
  };
  enum class State { Prolog, Content, Epilog, Done, Failed };

  Token fail();
  Token outsideRoot();
  Token content();
  bool declaration();
  bool startTag();
  bool endTag();
  bool comment();
  bool instruction();
  bool cdata();
  bool doctype();
  bool markupDeclaration();
  bool text();
  bool name(std::string_view& out);
  bool attributeValue(std::string_view& raw);
  enum class Reference { Malformed, Allowed, Disallowed };
  // Checks the reference at `i` and moves past it when it is well-formed.
  Reference reference(size_t& i) const;
  bool characters(size_t from, size_t to) const;
  bool checkUniqueAttributes() const;
  void skipSpace();
  bool startsWith(std::string_view s) const { return src_.substr(pos_, s.size()) == s; }
  // Where a search for the end of a comment, section or instruction found
  // it: after breaks the scan may come to many that are never closed, and
  // each must not search the rest of the text again.
  struct Lookahead {
    std::string_view needle;
    size_t from = std::string_view::npos;  // npos: not searched yet
    size_t at = std::string_view::npos;
  };
  // The first `ahead.needle` at or after `from`.
  size_t find(Lookahead& ahead, size_t from);

  std::string_view src_;
  size_t pos_ = 0;
  size_t tokenBegin_ = 0;
  State state_ = State::Prolog;
  bool seenDoctype_ = false;
  bool pendingEnd_ = false;
  std::string_view name_;
  std::string_view text_;
  bool textNeedsDecoding_ = false;
  bool textHasBadCharacters_ = false;
  bool replacedCharacters_ = false;
  bool replaceBad_ = false;
  std::vector<Attribute> attributes_;
  std::vector<std::string_view> stack_;
  Lookahead commentEnd_{"--"};
  Lookahead sectionEnd_{"]]>"};
  Lookahead instructionEnd_{"?>"};
};

}  // namespace plist
