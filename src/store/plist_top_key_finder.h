#pragma once
// Finds the "key" tags of a property list's top dictionary in text whose
// markup may be broken anywhere: the nesting of "dict" and "array" is
// followed by their tags alone, and comments, CDATA sections, processing
// instructions and declarations are passed over, so the search goes on past
// whatever the scanner refuses. A comment, section or instruction that is
// never closed is no more than its opening.
#include <cstddef>
#include <string_view>

namespace plist {

class TopKeyFinder {
 public:
  // Looks on from `from`, which lies directly inside the top dictionary, or
  // before its start tag when `insideTop` is false.
  TopKeyFinder(std::string_view text, size_t from, bool insideTop);

  // The offset of the next "key" start tag (any letter case) that stands
  // directly inside the top dictionary and begins at or after `from`; npos
  // once the top dictionary or the text has ended. The text is looked at
  // once, whatever the number of calls.
  size_t next(size_t from);

  // The text from where the search stands up to `offset` holds only whole
  // elements of the top dictionary: the search goes on from there.
  void passEntries(size_t offset);

 private:
  // Where a terminator ("-->", "]]>", "?>") was last found.
  struct Terminator {
    std::string_view text;
    size_t searchedFrom = std::string_view::npos;  // npos: not yet
    size_t at = std::string_view::npos;
  };
  // Moves past the markup opened at `at`, `opening` bytes long, up to its
  // terminator; past the opening alone when it is never closed.
  void passOver(size_t at, size_t opening, Terminator& end);
  // The offset of the '>' of the tag whose name ends at `from`, past quoted
  // attribute values; npos when a '<' or the end of the text comes first,
  // and `pos_` then stands there.
  size_t tagEnd(size_t from);
  // A start or end tag named `name`, from `at` to its '>' at `end`; true
  // when it is a key of the top dictionary.
  bool tag(std::string_view name, bool endTag, size_t end);

  std::string_view text_;
  size_t pos_;
  // The "dict" and "array" elements open around `pos_`, the top dictionary
  // counted; 0 before it.
  size_t depth_;
  bool ended_ = false;
  Terminator commentEnd_{"-->"};
  Terminator sectionEnd_{"]]>"};
  Terminator instructionEnd_{"?>"};
};

}  // namespace plist
