/*
 * Turns a dictionary into an XML property list by appending straight to one string, with no
 * element tree in between. The Writer walks dictionaries and collections recursively and picks the
 * element for each value by its variant type. The free append functions give the same frame and
 * top-level entries to callers that produce entries one at a time; nothing tracks what was
 * written, so the start must come first and the end last. Line breaks are written in front of an
 * element, as part of its indent, and not after it.
 */
#include "store/plist_text_writer.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <unordered_set>

#include "platform/base64.h"
#include "platform/line_end.h"
#include "store/plist_utf8.h"

namespace plist {
namespace {

constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";
constexpr std::string_view kDoctype =
    R"(<!DOCTYPE plist PUBLIC "-//Apple Computer//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">)";
constexpr std::string_view kLineEnd = platform::kLineEnd;

// Bytes that can be copied as they are into element text.
struct PlainBytes {
  bool text[256] = {};
  constexpr PlainBytes() {
    // Bytes from 0x80 up stay false, so that multi-byte sequences reach the decoder in
    // appendXmlText. Control characters other than tab and line feed stay false as well.
    for (int c = 0x20; c < 0x80; ++c) text[c] = true;
    text['\t'] = text['\n'] = true;
    for (unsigned char c : {'&', '<', '>'}) text[c] = false;
  }
};
constexpr PlainBytes kPlain;

void appendIndent(std::string& out, int level) {
  out += kLineEnd;
  out.append(size_t(level), '\t');
}

}  // namespace

void appendXmlText(std::string& out, std::string_view utf8) {
  const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
  const size_t n = utf8.size();
  size_t i = 0;
  while (i < n) {
    // Copies the longest plain run in one append and handles only the byte that stopped it. For
    // "a<b" that is "a", then "&lt;", then "b".
    size_t run = i;
    while (run < n && kPlain.text[s[run]]) ++run;
    out.append(utf8.data() + i, run - i);
    i = run;
    if (i == n) break;
    const unsigned char c = s[i];
    switch (c) {
      case '&':
        out += "&amp;";
        ++i;
        continue;
      case '<':
        out += "&lt;";
        ++i;
        continue;
      case '>':
        out += "&gt;";
        ++i;
        continue;
      // An XML parser turns a literal carriage return into a line feed, so only a reference brings
      // it back unchanged.
      case '\r':
        out += "&#13;";
        ++i;
        continue;
      default: break;
    }
    if (c < 0x80) {  // a control character XML cannot hold
      out += ' ';
      ++i;
      continue;
    }
    char32_t cp = 0;
    const size_t len = utf8::decode(s + i, n - i, cp);
    // A failed decode uses up one byte and tries again at the next, so a cut-off sequence E2 82 at
    // the end becomes two blanks.
    if (len == 0) {
      out += ' ';
      ++i;
    } else {
      // A well-formed sequence for a forbidden character, such as the surrogate ED A0 80, is
      // skipped whole and leaves one blank, not three.
      if (!utf8::isXmlChar(cp))
        out += ' ';
      else
        out.append(utf8.data() + i, len);
      i += len;
    }
  }
}

void appendDocumentStart(std::string& out) {
  out += kDeclaration;
  out += kLineEnd;
  out += kDoctype;
  out += kLineEnd;
  out += kLineEnd;
  out += R"(<plist version="1.0">)";
  out += kLineEnd;
  out += "<dict>";
}

void appendDocumentEnd(std::string& out) {
  appendIndent(out, 0);
  out += "</dict>";
  out += kLineEnd;
  out += "</plist>";
  out += kLineEnd;
}

void appendTextEntry(std::string& out, std::string_view key, std::string_view utf8) {
  appendIndent(out, 1);
  out += "<key>";
  appendXmlText(out, key);
  out += "</key>";
  appendIndent(out, 1);
  out += "<string>";
  appendXmlText(out, utf8);
  out += "</string>";
}

void appendIntegerEntry(std::string& out, std::string_view key, std::int32_t value) {
  appendIndent(out, 1);
  out += "<key>";
  appendXmlText(out, key);
  out += "</key>";
  appendIndent(out, 1);
  // The longest value, -2147483648, takes 11 characters, so the conversion cannot run out of room.
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  out += "<integer>";
  out.append(buf, size_t(r.ptr - buf));
  out += "</integer>";
}

namespace {

// The real in the form "-#.0##############".
std::string realText(double value) {
  // The two special cases must leave first: their text has no decimal point for the code below to
  // split at.
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // The largest double has 309 digits before the point; with the point and 15 decimals that makes
  // 325 characters.
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, 15);
  std::string_view digits(buf, size_t(r.ptr - buf));
  const size_t point = digits.find('.');
  std::string_view whole = digits.substr(0, point);
  std::string_view fraction = digits.substr(point + 1);
  while (fraction.size() > 1 && fraction.back() == '0') fraction.remove_suffix(1);
  // A lone zero before the point is dropped: 0.5 is formatted as "0.500000000000000" and ends as
  // ".5", while -2 ends as "-2.0".
  if (whole == "0") whole = {};
  std::string text;
  // The digits come from the absolute value, so the sign is added here, except when they have
  // rounded to zero: -1e-16 gives ".0".
  if (value < 0 && !(whole.empty() && fraction == "0")) text += '-';
  text += whole;
  text += '.';
  text += fraction;
  return text;
}

// ISO 8601 in UTC, with milliseconds only when there are any.
std::string dateText(const QDateTime& when) {
  if (!when.isValid()) return {};
  const QDateTime utc = when.toUTC();
  const Qt::DateFormat format = utc.time().msec() == 0 ? Qt::ISODate : Qt::ISODateWithMs;
  return utc.toString(format).toStdString();
}

class Writer {
 public:
  std::string take() { return std::move(out_); }

  void document(const Dictionary& top) {
    out_.reserve(estimate(top));
    appendDocumentStart(out_);
    // The top dictionary is marked before its entries are walked, so a nested reference back to it
    // is not expanded again.
    visited_.insert(&top);
    entries(top, 1);
    appendDocumentEnd(out_);
  }

 private:
  // Only a starting capacity: nested entries and long texts are not counted, and the string grows
  // past it when needed.
  static size_t estimate(const Dictionary& top) { return 256 + top.count() * 56; }

  void indent(int level) { appendIndent(out_, level); }

  void entries(const Dictionary& d, int level) {
    for (const Dictionary::Entry& e : d.entries()) {
      if (!e.key.isNil()) {
        indent(level);
        out_ += "<key>";
        // A text key is escaped straight from the stored string; keyText() would copy it first.
        if (const std::string* t = e.key.text())
          appendXmlText(out_, *t);
        else
          appendXmlText(out_, e.key.keyText());
        out_ += "</key>";
      }
      indent(level);
      value(e.value, level);
    }
  }

  void items(const Collection& c, int level) {
    for (size_t i = 0; i < c.count(); ++i) {
      indent(level);
      value(c.at(i), level);
    }
  }

  // The value element at `level`; the caller has written its indent.
  void value(const Value& v, int level) {
    // Nil, file references and colours all come out as <false/>, so in the output they look the
    // same as a false boolean.
    struct Visitor {
      Writer& w;
      int level;
      void operator()(const Nil&) const { w.out_ += "<false/>"; }
      void operator()(std::int32_t i) const {
        char buf[16];
        const auto r = std::to_chars(buf, buf + sizeof buf, i);
        w.simple("integer", std::string_view(buf, size_t(r.ptr - buf)));
      }
      void operator()(double d) const { w.simple("real", realText(d)); }
      void operator()(const Date& d) const { w.simple("date", dateText(d.when)); }
      void operator()(const Text& t) const {
        w.out_ += "<string>";
        appendXmlText(w.out_, t.utf8);
        w.out_ += "</string>";
      }
      void operator()(const DictionaryPtr& d) const {
        w.out_ += "<dict>";
        // A null pointer is tested first and never enters the set; it gives an element with no
        // entries.
        if (d && w.visited_.insert(d.get()).second) w.entries(*d, level + 1);
        w.indent(level);
        w.out_ += "</dict>";
      }
      void operator()(const CollectionPtr& c) const {
        w.out_ += "<array>";
        if (c && w.visited_.insert(c.get()).second) w.items(*c, level + 1);
        w.indent(level);
        w.out_ += "</array>";
      }
      void operator()(const Bytes& b) const {
        w.out_ += "<data>";
        const QByteArray encoded = platform::base64Encode(b.data, 45);
        // The encoder's line breaks are replaced by the writer's own: each non-empty line, less
        // any trailing carriage return, gets the indent of the surrounding element.
        for (const QByteArray& line : encoded.split('\n')) {
          const QByteArray trimmed = line.endsWith('\r') ? line.chopped(1) : line;
          if (trimmed.isEmpty()) continue;
          w.indent(level);
          w.out_.append(trimmed.constData(), size_t(trimmed.size()));
        }
        w.indent(level);
        w.out_ += "</data>";
      }
      void operator()(const FileRef&) const { w.out_ += "<false/>"; }
      void operator()(bool b) const { w.out_ += b ? "<true/>" : "<false/>"; }
      void operator()(const Colour&) const { w.out_ += "<false/>"; }
    };
    std::visit(Visitor{*this, level}, v.variant());
  }

  // An element whose text needs no escaping.
  void simple(std::string_view name, std::string_view text) {
    out_ += '<';
    out_ += name;
    out_ += '>';
    out_ += text;
    out_ += "</";
    out_ += name;
    out_ += '>';
  }

  std::string out_;
  // Addresses of the containers already expanded. One met again, through a cycle or because two
  // entries share it, is written without content, which keeps the recursion finite.
  std::unordered_set<const void*> visited_;
};

}  // namespace

std::string writePlistText(const Dictionary& dictionary) {
  Writer w;
  w.document(dictionary);
  return w.take();
}

}  // namespace plist
