#include "store/plist_value.h"

#include <optional>

namespace plist {
namespace {

bool isAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

inline unsigned char asciiLower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

size_t fnv(size_t h, unsigned char c) { return (h ^ c) * 1099511628211ull; }

size_t keyHashOf(const Value& key) {
  if (const std::string* t = key.text()) return keyHash(*t);
  return keyHash(key.keyText()) ^ (size_t(key.kind()) * 0x9e3779b97f4a7c15ull);
}

bool sameKey(const Value& a, const Value& b) {
  const std::string* ta = a.text();
  const std::string* tb = b.text();
  if (ta || tb) return ta && tb && keysEqual(*ta, *tb);
  if (a.kind() != b.kind()) return false;
  if (const DictionaryPtr* d = a.get<DictionaryPtr>()) return d->get() == b.get<DictionaryPtr>()->get();
  if (const CollectionPtr* c = a.get<CollectionPtr>()) {
    const CollectionPtr* other = b.get<CollectionPtr>();
    return other && c->get() == other->get();
  }
  return a.variant() == b.variant();
}

}  // namespace

bool keysEqual(std::string_view a, std::string_view b) {
  if (isAscii(a) && isAscii(b)) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (asciiLower(static_cast<unsigned char>(a[i])) != asciiLower(static_cast<unsigned char>(b[i]))) return false;
    return true;
  }
  return QString::fromUtf8(a.data(), qsizetype(a.size()))
             .compare(QString::fromUtf8(b.data(), qsizetype(b.size())), Qt::CaseInsensitive) == 0;
}

size_t keyHash(std::string_view key) {
  size_t h = 14695981039346656037ull;
  if (isAscii(key)) {
    for (unsigned char c : key) h = fnv(h, asciiLower(c));
    return h;
  }
  const QString folded = QString::fromUtf8(key.data(), qsizetype(key.size())).toCaseFolded();
  for (QChar c : folded) {
    h = fnv(h, static_cast<unsigned char>(c.unicode() & 0xff));
    h = fnv(h, static_cast<unsigned char>(c.unicode() >> 8));
  }
  return h;
}

Kind Value::kind() const {
  switch (v_.index()) {
    case 0: return Kind::Nil;
    case 1: return Kind::Integer;
    case 2: return Kind::Real;
    case 3: return Kind::Date;
    case 4: return Kind::Text;
    case 9: return Kind::Boolean;
    case 10: return Kind::Colour;
    default: return Kind::Object;
  }
}

QString Value::toQString() const {
  if (const std::string* t = text()) return QString::fromUtf8(t->data(), qsizetype(t->size()));
  return {};
}

Dictionary* Value::dictionary() const {
  const DictionaryPtr* d = get<DictionaryPtr>();
  return d ? d->get() : nullptr;
}

Collection* Value::collection() const {
  const CollectionPtr* c = get<CollectionPtr>();
  return c ? c->get() : nullptr;
}

std::string Value::keyText() const {
  struct Visitor {
    std::string operator()(const Nil&) const { return {}; }
    std::string operator()(std::int32_t v) const { return std::to_string(v); }
    std::string operator()(double v) const { return QString::number(v, 'g', 17).toStdString(); }
    std::string operator()(const Date& d) const { return d.when.toString(Qt::ISODate).toStdString(); }
    std::string operator()(const Text& t) const { return t.utf8; }
    std::string operator()(const DictionaryPtr&) const { return {}; }
    std::string operator()(const CollectionPtr&) const { return {}; }
    std::string operator()(const Bytes& b) const { return b.data.toStdString(); }
    std::string operator()(const FileRef& f) const { return f.path.toStdString(); }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(const Colour& c) const { return QString::number(c.rgb, 16).toStdString(); }
  };
  return std::visit(Visitor{}, v_);
}

std::optional<size_t> Dictionary::indexOf(const Value& key, size_t hash) const {
  if (slots_.empty()) return std::nullopt;
  const size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const std::uint32_t slot = slots_[i];
    if (slot == 0) return std::nullopt;
    if (sameKey(entries_[slot - 1].key, key)) return slot - 1;
  }
}

const Value* Dictionary::find(const Value& key) const {
  const auto index = indexOf(key, keyHashOf(key));
  return index ? &entries_[*index].value : nullptr;
}

Value* Dictionary::find(const Value& key) {
  const auto index = indexOf(key, keyHashOf(key));
  return index ? &entries_[*index].value : nullptr;
}

const Value* Dictionary::find(std::string_view textKey) const {
  if (slots_.empty()) return nullptr;
  const size_t mask = slots_.size() - 1;
  for (size_t i = keyHash(textKey) & mask;; i = (i + 1) & mask) {
    const std::uint32_t slot = slots_[i];
    if (slot == 0) return nullptr;
    const std::string* t = entries_[slot - 1].key.text();
    if (t && keysEqual(*t, textKey)) return &entries_[slot - 1].value;
  }
}

void Dictionary::insertIndex(size_t entry, size_t hash) {
  const size_t mask = slots_.size() - 1;
  size_t i = hash & mask;
  while (slots_[i] != 0) i = (i + 1) & mask;
  slots_[i] = std::uint32_t(entry + 1);
}

void Dictionary::rehash(size_t capacity) {
  size_t size = 16;
  while (size < capacity * 2) size *= 2;
  slots_.assign(size, 0);
  for (size_t i = 0; i < entries_.size(); ++i) insertIndex(i, keyHashOf(entries_[i].key));
}

void Dictionary::reserve(size_t n) {
  entries_.reserve(n);
  if (slots_.size() < n * 2) rehash(n);
}

void Dictionary::set(const Value& key, Value value) {
  const size_t hash = keyHashOf(key);
  if (const auto index = indexOf(key, hash)) {
    entries_[*index].value = std::move(value);
    return;
  }
  entries_.push_back({key, std::move(value)});
  if ((entries_.size() + 1) * 2 > slots_.size())
    rehash(std::max<size_t>(entries_.size() * 2, 8));
  else
    insertIndex(entries_.size() - 1, hash);
}

void Dictionary::clear() {
  entries_.clear();
  slots_.clear();
}

}  // namespace plist
