#include "store/plist_stream_reader.h"

#include <algorithm>
#include <array>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "store/plist_element_rules.h"
#include "store/plist_text_scanner.h"
#include "store/plist_top_key_finder.h"

namespace plist {
namespace {

using Token = TextScanner::Token;

// Stores the entries of a large dictionary a few entries late: the slot of
// each key is fetched into the cache when the key is read, and has arrived
// by the time the entry is stored. Entries are stored in document order.
class DelayedStores {
 public:
  void start(Dictionary* dictionary) { dictionary_ = dictionary; }
  void add(std::string& key, Value value) {
    dictionary_->prefetch(key);
    if (count_ == kDelay) storeOldest();
    Pending& p = ring_[(head_ + count_) % kDelay];
    p.key = std::move(key);
    p.value = std::move(value);
    ++count_;
  }
  void flush() {
    while (count_ > 0) storeOldest();
  }

 private:
  static constexpr size_t kDelay = 8;
  struct Pending {
    std::string key;
    Value value;
  };
  void storeOldest() {
    Pending& p = ring_[head_];
    dictionary_->set(Value(Text{std::move(p.key)}), std::move(p.value));
    p.value = Value();
    head_ = (head_ + 1) % kDelay;
    --count_;
  }

  Dictionary* dictionary_ = nullptr;
  std::array<Pending, kDelay> ring_;
  size_t head_ = 0;
  size_t count_ = 0;
};

// What a pass does besides checking the whole document: build the values of
// the entries, hand the top dictionary's entries to a sink, or nothing
// more (it then counts the entries of the top dictionary).
enum class Mode { Store, Visit, Check };

template <Mode kMode>
class Pass {
  static constexpr bool kStore = kMode == Mode::Store;

 public:
  Pass(std::string_view text, int maxDepth, TopEntrySink* sink = nullptr,
       TextScanner::BadCharacters bad = TextScanner::BadCharacters::Refuse, bool salvage = false)
      : scanner_(text, bad),
        maxDepth_(maxDepth),
        sink_(sink),
        salvage_(kMode == Mode::Visit && salvage),
        rescanBudget_(text.size() + kLeastRescanBudget) {}

  bool run(Dictionary* target) {
    const Token first = scanner_.next();
    if (first == Token::Error) return salvageFrom(scanner_.tokenBegin(), false);
    if (first != Token::StartTag || !asciiEqualIgnoringCase(scanner_.name(), "plist")) return false;
    rootName_ = scanner_.name();
    if (const auto version = scanner_.attribute("version"); version && leadingReal(*version) > 1.0) return false;
    for (;;) {
      const Token t = scanner_.next();
      if (t == Token::StartTag) break;
      if (t == Token::Error) return salvageFrom(scanner_.tokenBegin(), false);
      if (t == Token::EndTag || t == Token::End) return false;
    }
    if (!asciiEqualIgnoringCase(scanner_.name(), "dict")) return false;
    topName_ = scanner_.name();
    lastEntryEnd_ = scanner_.tokenEnd();
    if (!container(target, nullptr, 1)) return salvageFrom(resumePoint(), true);
    return restOfDocument();
  }

  size_t topEntries() const { return topEntries_; }
  bool replacedCharacters() const { return scanner_.replacedCharacters(); }

 private:
  // Rescans after breaks may take this much besides the size of the text.
  static constexpr size_t kLeastRescanBudget = size_t(64) << 10;

  // What follows the top dictionary; a break there loses no entry.
  bool restOfDocument() {
    for (;;) {
      const Token t = scanner_.next();
      if (t == Token::End) return true;
      if (t == Token::Error) {
        if (!salvage_) return false;
        sink_->brokeOff();
        return true;
      }
    }
  }

  // Where a search for the next entry starts after a break: past the start
  // of the entry that broke, or else past the last entry read.
  size_t resumePoint() const { return inEntry_ ? entryStart_ + 1 : lastEntryEnd_; }

  // After a break at `from`, directly inside the top dictionary or before
  // it: reads on from each key of the top dictionary that starts a
  // well-formed entry, to the end of that dictionary or of the text. Scanning
  // text again is bounded by the size of the text; past that, each search
  // starts where the last scan stopped. True when any entry was handed over.
  bool salvageFrom(size_t from, bool insideTop) {
    if (!salvage_) return false;
    TopKeyFinder topKeys(scanner_.source(), from, insideTop);
    for (;;) {
      sink_->brokeOff();
      const size_t reached = std::max(scanner_.tokenEnd(), from);
      if (reached - from > rescanBudget_)
        from = reached;
      else
        rescanBudget_ -= reached - from;
      const size_t at = topKeys.next(from);
      if (at == std::string_view::npos) return handedOver_ > 0;
      scanner_.resumeAt(at, {rootName_, topName_});
      lastEntryEnd_ = at;
      inEntry_ = false;
      if (container(nullptr, nullptr, 1)) {
        restOfDocument();
        return handedOver_ > 0;
      }
      from = resumePoint();
      topKeys.passEntries(from);
    }
  }

  // Reads the children of a "dict" or "array" element up to its end tag.
  bool container(Dictionary* dictionary, Collection* collection, int depth) {
    if (depth > maxDepth_) return false;
    // Only the top dictionary is large enough to gain from delayed stores.
    const bool delayed = kStore && dictionary && depth == 1;
    if (delayed) top_.start(dictionary);
    const bool visited = kMode == Mode::Visit && depth == 1;
    std::string key;
    bool keyPending = false;
    bool wantsText = false;
    for (;;) {
      const Token t = scanner_.next();
      if (t == Token::EndTag) {
        if (delayed) top_.flush();
        return true;
      }
      if (t == Token::Error || t == Token::End) return false;
      if (t != Token::StartTag) continue;
      const ElementRule rule = elementRule(scanner_.name());
      if (!keyPending && rule == ElementRule::Key) {
        if (visited) {
          entryStart_ = scanner_.tokenBegin();
          inEntry_ = true;
        }
        key.clear();
        if (!contents(kStore || visited ? &key : nullptr)) return false;
        keyPending = true;
        if (visited) wantsText = sink_->key(key);
        continue;
      }
      std::string* pending = keyPending ? &key : nullptr;
      keyPending = false;
      if (visited) {
        if (!(pending ? visitValue(rule, wantsText, depth) : skipElement(rule, depth))) return false;
        inEntry_ = false;
        lastEntryEnd_ = scanner_.tokenEnd();
        continue;
      }
      const bool stores = collection || (dictionary && pending);
      if (kMode == Mode::Check && depth == 1 && pending && rule != ElementRule::Unlisted && rule != ElementRule::Key)
        ++topEntries_;
      switch (rule) {
        case ElementRule::Dict: {
          if (delayed) top_.flush();  // the lookup must see every entry before it
          DictionaryPtr d = stores ? dictionaryFor(dictionary, pending) : nullptr;
          if (!container(d.get(), nullptr, depth + 1)) return false;
          if (stores) storeValue(dictionary, collection, pending, Value(std::move(d)));
          break;
        }
        case ElementRule::Array: {
          CollectionPtr c = stores ? makeCollection() : nullptr;
          if (!container(nullptr, c.get(), depth + 1)) return false;
          if (delayed && pending)
            top_.add(*pending, Value(std::move(c)));
          else if (stores)
            storeValue(dictionary, collection, pending, Value(std::move(c)));
          break;
        }
        case ElementRule::Unlisted:
        case ElementRule::Key:
          if (!contents(nullptr)) return false;
          break;
        default: {
          std::string text;
          if (!contents(stores && usesContents(rule) ? &text : nullptr)) return false;
          if (delayed && pending)
            top_.add(*pending, scalarValue(rule, std::move(text)));
          else if (stores)
            storeValue(dictionary, collection, pending, scalarValue(rule, std::move(text)));
        }
      }
    }
  }

  // The element whose start tag was the last token, read in full and
  // dropped.
  bool skipElement(ElementRule rule, int depth) {
    if (rule == ElementRule::Dict || rule == ElementRule::Array) return container(nullptr, nullptr, depth + 1);
    return contents(nullptr);
  }

  // The value of a top dictionary's entry, handed to the sink: its text only
  // when the sink asked for it and the value's contents mean anything.
  bool visitValue(ElementRule rule, bool wantsText, int depth) {
    if (rule == ElementRule::Unlisted || rule == ElementRule::Key) return contents(nullptr);
    if (rule == ElementRule::Dict || rule == ElementRule::Array) {
      if (!container(nullptr, nullptr, depth + 1)) return false;
      text_.clear();
    } else {
      text_.clear();
      if (!contents(wantsText && usesContents(rule) ? &text_ : nullptr)) return false;
    }
    sink_->value(rule, text_);
    ++handedOver_;
    sink_->passed(scanner_.tokenEnd());
    return true;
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
          if (nested == 0 && out) scanner_.appendText(*out);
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
  DelayedStores top_;
  int maxDepth_;
  TopEntrySink* sink_;
  std::string text_;
  size_t topEntries_ = 0;
  // The salvage after breaks (visits only).
  bool salvage_;
  size_t rescanBudget_;
  std::string_view rootName_ = "plist";
  std::string_view topName_ = "dict";
  size_t handedOver_ = 0;
  size_t entryStart_ = 0;
  size_t lastEntryEnd_ = 0;
  bool inEntry_ = false;
};

size_t countOf(char c, std::string_view text) {
  size_t n = 0;
  size_t i = 0;
#if defined(__SSE2__)
  // Byte counters in 16 lanes, summed before any of them can overflow.
  const __m128i wanted = _mm_set1_epi8(c);
  while (i + 16 <= text.size()) {
    __m128i counts = _mm_setzero_si128();
    for (int k = 0; k < 255 && i + 16 <= text.size(); ++k, i += 16) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
      counts = _mm_sub_epi8(counts, _mm_cmpeq_epi8(block, wanted));
    }
    const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
    n += size_t(_mm_cvtsi128_si32(sums)) + size_t(_mm_extract_epi16(sums, 4));
  }
#endif
  for (; i < text.size(); ++i) n += text[i] == c;
  return n;
}

// An entry takes three or four tags, and at least 24 bytes as our writer and
// others lay it out: room for that many entries is reserved up front, so the
// entries are not moved while the dictionary grows. Room not used is never
// touched.
size_t entryEstimate(std::string_view text) { return std::min(countOf('<', text) / 3, text.size() / 24) + 16; }

}  // namespace

bool readPlistText(Dictionary& target, std::string_view text, int maxDepth) {
  if (target.count() == 0) {
    // Nothing to merge with: read into a dictionary of our own in one pass
    // and take it only when the whole document was accepted.
    Dictionary staged;
    staged.reserve(entryEstimate(text));
    if (!Pass<Mode::Store>(text, maxDepth).run(&staged)) return false;
    target = std::move(staged);
    return true;
  }
  // Entries merge into what the target holds: check the whole document
  // first, then store straight into the target.
  Pass<Mode::Check> check(text, maxDepth);
  if (!check.run(nullptr)) return false;
  target.reserve(target.count() + check.topEntries());
  return Pass<Mode::Store>(text, maxDepth).run(&target);
}

bool visitPlistText(std::string_view text, int maxDepth, TopEntrySink& sink, TextScanner::BadCharacters bad,
                    bool salvage) {
  Pass<Mode::Visit> pass(text, maxDepth, &sink, bad, salvage);
  if (!pass.run(nullptr)) return false;
  if (pass.replacedCharacters()) sink.replacedCharacters();
  return true;
}

}  // namespace plist
