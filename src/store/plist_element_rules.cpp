/*
 * Maps element names to rules and element contents to values, and puts those values into
 * containers. A reader asks elementRule() what a tag means, gathers the contents and gives both to
 * scalarValue(), which picks the parser; storeValue() then files the result, and dictionaryFor()
 * chooses what a nested dictionary fills. The number and colour parsers use the valid start of a
 * text and ignore the rest, giving zero when there is none.
 */
#include "store/plist_element_rules.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/base64.h"

namespace plist {
namespace {

// Folds ASCII letters only, whatever the locale, so the bytes of UTF-8 sequences pass unchanged.
inline char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view skipSpace(std::string_view t) {
  size_t i = 0;
  while (i < t.size() && isSpace(t[i])) ++i;
  return t.substr(i);
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

struct Rule {
  std::string_view name;
  ElementRule rule;
};
// Names stay in lower case, because elementRule() compares their first letter with a lowered one.
constexpr Rule kRules[] = {
    {"key", ElementRule::Key},     {"null", ElementRule::Null},   {"integer", ElementRule::Integer},
    {"real", ElementRule::Real},   {"date", ElementRule::Date},   {"string", ElementRule::String},
    {"dict", ElementRule::Dict},   {"array", ElementRule::Array}, {"data", ElementRule::Data},
    {"file", ElementRule::File},   {"true", ElementRule::True},   {"false", ElementRule::False},
    {"color", ElementRule::Color},
};

// Text that is not an ISO date gives an invalid QDateTime, not an error.
QDateTime dateFromText(const std::string& text) {
  return QDateTime::fromString(QString::fromUtf8(text.data(), qsizetype(text.size())).trimmed(), Qt::ISODateWithMs);
}

// Each digit shifts the earlier ones up by four bits, so "1F" gives 1 and then 1 * 16 + 15 = 31.
// Past eight digits the first ones fall out at the top.
std::uint32_t colourFromHex(std::string_view text) {
  text = skipSpace(text);
  std::uint32_t v = 0;
  for (char c : text) {
    const int d = hexDigit(c);
    if (d < 0) break;
    v = (v << 4) | std::uint32_t(d);
  }
  return v;
}

}  // namespace

bool asciiEqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

ElementRule elementRule(std::string_view name) {
  // Keeps name[0] valid and skips names that cannot match: the table runs from "key" with 3
  // letters to "integer" with 7. An entry outside that range needs new bounds.
  if (name.size() < 3 || name.size() > 7) return ElementRule::Unlisted;
  const char first = lower(name[0]);
  for (const Rule& r : kRules)
    if (r.name[0] == first && asciiEqualIgnoringCase(name, r.name)) return r.rule;
  return ElementRule::Unlisted;
}

std::int32_t leadingInteger(std::string_view text) {
  text = skipSpace(text);
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::int64_t v = 0;
  // This is 2147483648, the size of the lowest 32-bit value. Clamping after each digit keeps the
  // 64-bit sum from overflowing however long the text is. "-3000000000" ends at -2147483648, and
  // without the sign the last line lowers it to 2147483647.
  constexpr std::int64_t kLimit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    v = v * 10 + (text[i] - '0');
    if (v > kLimit) v = kLimit;
  }
  if (negative) return std::int32_t(-v);
  return std::int32_t(std::min<std::int64_t>(v, kLimit - 1));
}

double leadingReal(std::string_view text) {
  text = skipSpace(text);
  size_t i = 0;
  bool negative = false;
  // The sign is taken off here because from_chars accepts no plus sign; it is put back at each
  // return.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  const std::string_view rest = text.substr(i);
  // Digits with an optional point, or the words the writer uses for what no
  // digits can hold.
  size_t n = 0;
  // Digits on both sides of the point are counted, so ".5" and "5." are numbers and "." is not.
  size_t digits = 0;
  while (n < rest.size() && isDigit(rest[n])) ++n, ++digits;
  if (n < rest.size() && rest[n] == '.') {
    ++n;
    while (n < rest.size() && isDigit(rest[n])) ++n, ++digits;
  }
  double v = 0;
  if (digits == 0) {
    if (asciiEqualIgnoringCase(rest.substr(0, 3), "inf"))
      v = std::numeric_limits<double>::infinity();
    else if (asciiEqualIgnoringCase(rest.substr(0, 3), "nan"))
      v = std::numeric_limits<double>::quiet_NaN();
    return negative ? -v : v;
  }
  // The exponent counts only when a digit follows it: "2e+3" is 2000, while "2e+" is read as 2.
  if (n < rest.size() && (rest[n] == 'e' || rest[n] == 'E')) {
    size_t e = n + 1;
    if (e < rest.size() && (rest[e] == '-' || rest[e] == '+')) ++e;
    if (e < rest.size() && isDigit(rest[e])) {
      while (e < rest.size() && isDigit(rest[e])) ++e;
      n = e;
    }
  }
  const auto result = std::from_chars(rest.data(), rest.data() + n, v, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // from_chars leaves v alone: tell overflow from underflow by the exponent.
    const std::string_view number = rest.substr(0, n);
    // A minus after the "e" marks underflow: "1e-400" becomes 0 and "1e400" infinity.
    const size_t posField_ = number.find_first_of("eE");
    const bool tiny = posField_ != std::string_view::npos && number.substr(posField_ + 1, 1) == "-";
    v = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  }
  return negative ? -v : v;
}

Value scalarValue(ElementRule rule, std::string&& contents) {
  switch (rule) {
    case ElementRule::Null: return Value(Nil{});
    case ElementRule::Integer: return Value(leadingInteger(contents));
    case ElementRule::Real: return Value(leadingReal(contents));
    case ElementRule::Date: return Value(Date{dateFromText(contents)});
    // Takes over the caller's string, which must not be relied on afterwards.
    case ElementRule::String: return Value(Text{std::move(contents)});
    case ElementRule::Data:
      return Value(Bytes{platform::base64Decode(QByteArray(contents.data(), qsizetype(contents.size())))});
    case ElementRule::File: {
      const QByteArray path = platform::base64Decode(QByteArray(contents.data(), qsizetype(contents.size())));
      return Value(FileRef{QString::fromUtf8(path)});
    }
    case ElementRule::True: return Value(true);
    case ElementRule::False: return Value(false);
    case ElementRule::Color: return Value(Colour{colourFromHex(contents)});
    // These are not scalars and fall through to Nil. Naming them instead of using a default lets
    // the compiler warn when a new rule has no case.
    case ElementRule::Unlisted:
    case ElementRule::Key:
    case ElementRule::Dict:
    case ElementRule::Array: break;
  }
  return Value(Nil{});
}

}  // namespace plist

namespace plist {

// Returns the stored pointer itself, so a second "dict" under the same key adds to the first one's
// entries. A missing key, another kind of value or a null pointer gives a new dictionary.
DictionaryPtr dictionaryFor(const Dictionary* target, const std::string* key) {
  if (target && key) {
    if (const Value* stored = target->find(std::string_view(*key)))
      if (const DictionaryPtr* d = stored->get<DictionaryPtr>(); d && *d) return *d;
  }
  return makeDictionary();
}

// A collection takes precedence, and the key is then left untouched.
void storeValue(Dictionary* dictionary, Collection* collection, std::string* key, Value value) {
  if (collection)
    collection->append(std::move(value));
  else if (dictionary && key)
    dictionary->set(Value(Text{std::move(*key)}), std::move(value));
}

}  // namespace plist
