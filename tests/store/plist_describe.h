/*
 * Turns a value into text by visiting its variant, going down through dictionaries and collections
 * by recursion. Most scalars get a type letter or quotes, so the integer 1 gives "i1" and the real
 * 1 gives "r1.000000". Entries are written in the order they are held, so that order counts in a
 * comparison.
 */
#pragma once
// A one-line text of a property-list value, for comparing what readers give.
#include <string>

#include "store/plist_value.h"

namespace store_test {

// Declared first because the dictionary overload calls it; the default depth may be given only
// once, so the definition leaves it out.
inline std::string describe(const plist::Value& v, int depth = 0);

inline std::string describe(const plist::Dictionary& d, int depth = 0) {
  std::string s = "{";
  for (const auto& e : d.entries()) s += describe(e.key, depth + 1) + ":" + describe(e.value, depth + 1) + ",";
  return s + "}";
}

inline std::string describe(const plist::Value& v, int depth) {
  // Ends the recursion, even for a container that holds itself.
  if (depth > 64) return "...";
  struct Visitor {
    int depth;
    std::string operator()(const plist::Nil&) const { return "nil"; }
    std::string operator()(std::int32_t i) const { return "i" + std::to_string(i); }
    std::string operator()(double d) const { return "r" + std::to_string(d); }
    std::string operator()(const plist::Date& d) const {
      return "d" + d.when.toUTC().toString(Qt::ISODateWithMs).toStdString();
    }
    std::string operator()(const plist::Text& t) const { return "'" + t.utf8 + "'"; }
    std::string operator()(const plist::DictionaryPtr& d) const { return d ? describe(*d, depth) : "{null}"; }
    std::string operator()(const plist::CollectionPtr& c) const {
      if (!c) return "[null]";
      std::string s = "[";
      for (size_t i = 0; i < c->count(); ++i) s += describe(c->at(i), depth + 1) + ",";
      return s + "]";
    }
    std::string operator()(const plist::Bytes& b) const { return "b" + b.data.toHex().toStdString(); }
    std::string operator()(const plist::FileRef& f) const { return "f" + f.path.toStdString(); }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(const plist::Colour& c) const { return "c" + std::to_string(c.rgb); }
  };
  return std::visit(Visitor{depth}, v.variant());
}

}  // namespace store_test
