#include "store/plist_stream_reader.h"

#include "store/plist_element_rules.h"
#include "store/plist_text_scanner.h"

namespace plist {
namespace {

using Token = TextScanner::Token;

// One pass over the document. The checking pass stores nothing and counts
// the entries of the top dictionary; the storing pass runs only over a
// document the checking pass accepted, so it cannot fail half-way.
template <bool kStore>
class Pass {
 public:
  Pass(std::string_view text, int maxDepth) : scanner_(text), maxDepth_(maxDepth) {}

  bool run(Dictionary* target) {
    if (scanner_.next() != Token::StartTag || !asciiEqualIgnoringCase(scanner_.name(), "plist")) return false;
    if (const auto version = scanner_.attribute("version"); version && leadingReal(*version) > 1.0) return false;
    for (;;) {
      const Token t = scanner_.next();
      if (t == Token::StartTag) break;
      if (t == Token::EndTag || t == Token::Error || t == Token::End) return false;
    }
    if (!asciiEqualIgnoringCase(scanner_.name(), "dict")) return false;
    if (!container(target, nullptr, 1)) return false;
    if constexpr (kStore) return true;
    for (;;) {
      const Token t = scanner_.next();
      if (t == Token::End) return true;
      if (t == Token::Error) return false;
    }
  }

  size_t topEntries() const { return topEntries_; }

 private:
  // Reads the children of a "dict" or "array" element up to its end tag.
  bool container(Dictionary* dictionary, Collection* collection, int depth) {
    if (depth > maxDepth_) return false;
    std::string key;
    bool keyPending = false;
    for (;;) {
      const Token t = scanner_.next();
      if (t == Token::EndTag) return true;
      if (t == Token::Error || t == Token::End) return false;
      if (t != Token::StartTag) continue;
      const ElementRule rule = elementRule(scanner_.name());
      if (!keyPending && rule == ElementRule::Key) {
        key.clear();
        if (!contents(kStore ? &key : nullptr)) return false;
        keyPending = true;
        continue;
      }
      const std::string* pending = keyPending ? &key : nullptr;
      const bool stores = collection || (dictionary && pending);
      if (!kStore && depth == 1 && pending && rule != ElementRule::Unlisted && rule != ElementRule::Key) ++topEntries_;
      switch (rule) {
        case ElementRule::Dict: {
          DictionaryPtr d = stores ? dictionaryFor(dictionary, pending) : nullptr;
          if (!container(d.get(), nullptr, depth + 1)) return false;
          if (stores) storeValue(dictionary, collection, pending, Value(std::move(d)));
          break;
        }
        case ElementRule::Array: {
          CollectionPtr c = stores ? makeCollection() : nullptr;
          if (!container(nullptr, c.get(), depth + 1)) return false;
          if (stores) storeValue(dictionary, collection, pending, Value(std::move(c)));
          break;
        }
        case ElementRule::Unlisted:
        case ElementRule::Key:
          if (!contents(nullptr)) return false;
          break;
        default: {
          std::string text;
          if (!contents(stores && usesContents(rule) ? &text : nullptr)) return false;
          if (stores) storeValue(dictionary, collection, pending, scalarValue(rule, std::move(text)));
        }
      }
      keyPending = false;
    }
  }

  // Reads the rest of the element whose start tag was the last token; its
  // text, and the markup of what it holds, go to `out` when given.
  bool contents(std::string* out) {
    size_t nested = 0;
    size_t nestedBegin = 0;
    for (;;) {
      const Token t = scanner_.next();
      switch (t) {
        case Token::StartTag:
          if (nested++ == 0) nestedBegin = scanner_.tokenBegin();
          break;
        case Token::EndTag:
          if (nested == 0) return true;
          if (--nested == 0 && out)
            TextScanner::appendMarkup(*out, scanner_.source().substr(nestedBegin, scanner_.tokenEnd() - nestedBegin));
          break;
        case Token::Text:
          if (nested == 0 && out) {
            if (scanner_.textNeedsDecoding()) TextScanner::appendText(*out, scanner_.rawText());
            else out->append(scanner_.rawText());
          }
          break;
        case Token::CData:
        case Token::Comment:
        case Token::Instruction:
          if (nested == 0 && out)
            TextScanner::appendMarkup(
                *out, scanner_.source().substr(scanner_.tokenBegin(), scanner_.tokenEnd() - scanner_.tokenBegin()));
          break;
        case Token::End:
        case Token::Error: return false;
      }
    }
  }

  TextScanner scanner_;
  int maxDepth_;
  size_t topEntries_ = 0;
};

}  // namespace

bool readPlistText(Dictionary& target, std::string_view text, int maxDepth) {
  Pass<false> check(text, maxDepth);
  if (!check.run(nullptr)) return false;
  target.reserve(target.count() + check.topEntries());
  Pass<true> build(text, maxDepth);
  return build.run(&target);
}

}  // namespace plist
