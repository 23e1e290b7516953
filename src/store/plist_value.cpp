/*
 * Implements the property-list value and a dictionary that keeps insertion order beside a hash
 * index. Entries sit in a vector, and each used slot holds the position of one entry together with
 * a 32-bit tag from its mixed hash. A lookup probes the slots, compares tags and only then keys.
 * Text keys ignore case, so keyHash has to agree for any two texts that keysEqual accepts. Storing
 * keeps the slots at most 70 % full, so every probe ends at a match or a free slot.
 */
#include "store/plist_value.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace plist {
namespace {

bool isAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

inline unsigned char asciiLower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

// Mixing in the kind separates keys of different kinds with the same key text. Dictionary and
// collection keys all have empty key text and so share one hash; sameKey tells them apart by
// pointer.
size_t keyHashOf(const Value& key) {
  if (const std::string* t = key.text()) return keyHash(*t);
  return keyHash(key.keyText()) ^ (size_t(key.kind()) * 0x9e3779b97f4a7c15ull);
}

bool sameKey(const Value& a, const Value& b) {
  const std::string* ta = a.text();
  const std::string* tb = b.text();
  // Text equals only text: the key "1" and the integer 1 are two different keys.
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
  if (a.size() == b.size()) {
    size_t i = 0;
    for (; i < a.size(); ++i) {
      const auto ca = static_cast<unsigned char>(a[i]);
      const auto cb = static_cast<unsigned char>(b[i]);
      // From the first byte outside ASCII, folding byte by byte no longer works, so the whole
      // texts go to the Unicode comparison below.
      if ((ca | cb) >= 0x80) break;
      if (asciiLower(ca) != asciiLower(cb)) return false;
    }
    if (i == a.size()) return true;
  } else if (isAscii(a) && isAscii(b)) {
    return false;
  }
  return QString::fromUtf8(a.data(), qsizetype(a.size()))
             .compare(QString::fromUtf8(b.data(), qsizetype(b.size())), Qt::CaseInsensitive) == 0;
}

namespace {

constexpr std::uint64_t kHigh = 0x8080808080808080ull;

// Eight ASCII bytes with their capitals made small.
inline std::uint64_t lowerWord(std::uint64_t w) {
  // Every byte must be below 0x80, so that no sum carries into its neighbour. The first sum sets
  // the high bit from 'A' up, the second from '[' up; they differ only for capitals, and the shift
  // turns that bit into 0x20. 'G' (0x47) gives 0x86 and 0x6c, hence 0x67, 'g'.
  const std::uint64_t atLeastA = w + 0x3f3f3f3f3f3f3f3full;
  const std::uint64_t beyondZ = w + 0x2525252525252525ull;
  return w | (((atLeastA ^ beyondZ) & kHigh) >> 2);
}

inline std::uint64_t load64(const char* p) {
  std::uint64_t w;
  // Copying allows a load from any address, aligned or not.
  std::memcpy(&w, p, 8);
  return w;
}
inline std::uint64_t load32(const char* p) {
  std::uint32_t w;
  std::memcpy(&w, p, 4);
  return w;
}

// The `n` bytes at `p` (1 to 8, little-endian, zero above) without reading
// outside them; `available` bytes before p + n may be read as well.
inline std::uint64_t loadWord(const char* p, size_t n, size_t available) {
  if (n == 8) return load64(p);
  // Reads the eight bytes that end at p + n and shifts the earlier ones out. The last two bytes of
  // a ten-byte key are read as bytes 2 to 9, then shifted right by 48 bits.
  if (available >= 8) return load64(p + n - 8) >> (8 * (8 - n));
  // Two four-byte loads may overlap, which is harmless because the shared bytes land on the same
  // bits. For n = 6 the second load starts at byte 2 and is shifted by 16.
  if (n >= 4) return load32(p) | (load32(p + n - 4) << (8 * (n - 4)));
  std::uint64_t w = 0;
  for (size_t i = 0; i < n; ++i) w |= std::uint64_t(static_cast<unsigned char>(p[i])) << (8 * i);
  return w;
}

// The hash of lower-case ASCII or of case-folded UTF-8, eight bytes a step;
// nullopt when ASCII was expected and a byte is not.
std::optional<size_t> wordHash(std::string_view key, bool lowerAscii) {
  // The length is part of the seed because short words are filled with zeros: "a" and "a" followed
  // by a zero byte would otherwise load alike.
  std::uint64_t h = 0x9e3779b97f4a7c15ull ^ key.size();
  for (size_t i = 0; i < key.size(); i += 8) {
    const size_t n = std::min<size_t>(8, key.size() - i);
    std::uint64_t w = loadWord(key.data() + i, n, i + n);
    if (lowerAscii) {
      if (w & kHigh) return std::nullopt;
      w = lowerWord(w);
    }
    h = (h ^ w) * 0xbf58476d1ce4e5b9ull;
    h ^= h >> 31;
  }
  return h;
}

}  // namespace

size_t keyHash(std::string_view key) {
  // Plain ASCII is hashed without a conversion. Other text is folded first, so the Kelvin sign
  // hashes as "k", just as "K" does.
  if (const auto h = wordHash(key, true)) return *h;
  // Texts that are equal ignoring case fold to the same text.
  const QByteArray folded = QString::fromUtf8(key.data(), qsizetype(key.size())).toCaseFolded().toUtf8();
  if (const auto h = wordHash(std::string_view(folded.constData(), size_t(folded.size())), true)) return *h;
  return *wordHash(std::string_view(folded.constData(), size_t(folded.size())), false);
}

Kind Value::kind() const {
  // The numbers are positions in Value::Variant and must follow any change in its order. Positions
  // 5 to 8, the two pointers, Bytes and FileRef, fall to Object.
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

// Null means either another kind of value or an empty pointer. Ownership stays with the value.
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
    // 17 significant digits are enough to tell any two different finite doubles apart.
    std::string operator()(double v) const { return QString::number(v, 'g', 17).toStdString(); }
    // This format drops milliseconds, so dates that differ only there share a hash and are told
    // apart in sameKey.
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

namespace {

// Spreads the bits of a key hash: the slot comes from the low bits, the tag
// kept in the slot from the high ones.
inline std::uint64_t mixed(size_t hash) {
  std::uint64_t h = hash;
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return h;
}
inline std::uint32_t tagOf(std::uint64_t mix) { return std::uint32_t(mix >> 32); }
inline std::uint32_t slotTag(std::uint64_t slot) { return std::uint32_t(slot >> 32); }
inline size_t slotEntry(std::uint64_t slot) { return size_t(std::uint32_t(slot)) - 1; }

// Slots for `capacity` entries at a load of at most 70 %.
size_t slotsFor(size_t capacity) {
  // Doubling from 16 keeps the size a power of two, which the masks in the probes rely on. 16
  // slots serve 11 entries (112 >= 110); a twelfth needs 32.
  size_t size = 16;
  while (size * 7 < capacity * 10) size *= 2;
  return size;
}

}  // namespace

// The hash must come from keyHashOf for the same key. Entries are never removed singly, so the
// first free slot proves that the key is absent.
std::optional<size_t> Dictionary::indexOf(const Value& key, size_t hash) const {
  if (slots_.empty()) return std::nullopt;
  const size_t mask = slots_.size() - 1;
  const std::uint64_t mix = mixed(hash);
  const std::uint32_t tag = tagOf(mix);
  for (size_t i = mix & mask;; i = (i + 1) & mask) {
    const std::uint64_t slot = slots_[i];
    if (slot == 0) return std::nullopt;
    if (slotTag(slot) == tag && sameKey(entries_[slotEntry(slot)].key, key)) return slotEntry(slot);
  }
}

// The result points into entries_; adding an entry or clearing can invalidate it.
const Value* Dictionary::find(const Value& key) const {
  const auto index = indexOf(key, keyHashOf(key));
  return index ? &entries_[*index].value : nullptr;
}

Value* Dictionary::find(const Value& key) {
  const auto index = indexOf(key, keyHashOf(key));
  return index ? &entries_[*index].value : nullptr;
}

// Probes as indexOf does, but takes the text as it is, without building a Value for the key.
const Value* Dictionary::find(std::string_view textKey) const {
  if (slots_.empty()) return nullptr;
  const size_t mask = slots_.size() - 1;
  const std::uint64_t mix = mixed(keyHash(textKey));
  const std::uint32_t tag = tagOf(mix);
  for (size_t i = mix & mask;; i = (i + 1) & mask) {
    const std::uint64_t slot = slots_[i];
    if (slot == 0) return nullptr;
    if (slotTag(slot) != tag) continue;
    const Entry& e = entries_[slotEntry(slot)];
    const std::string* t = e.key.text();
    if (t && keysEqual(*t, textKey)) return &e.value;
  }
}

// Does not look for duplicates: the caller has made sure that the key is new and a slot is free.
void Dictionary::insertIndex(size_t entry, size_t hash) {
  const size_t mask = slots_.size() - 1;
  const std::uint64_t mix = mixed(hash);
  size_t i = mix & mask;
  while (slots_[i] != 0) i = (i + 1) & mask;
  slots_[i] = (std::uint64_t(tagOf(mix)) << 32) | std::uint64_t(entry + 1);
}

void Dictionary::rehash(size_t capacity) {
  slots_.assign(slotsFor(capacity), 0);
  // Slots hold only part of a hash, so each one is computed again from its key.
  for (size_t i = 0; i < entries_.size(); ++i) insertIndex(i, keyHashOf(entries_[i].key));
}

void Dictionary::prefetch(std::string_view textKey) const {
  if (!slots_.empty()) __builtin_prefetch(&slots_[mixed(keyHash(textKey)) & (slots_.size() - 1)]);
}

void Dictionary::reserve(size_t n) {
  entries_.reserve(n);
  if (slots_.size() < slotsFor(n)) rehash(n);
}

template <class K>
void Dictionary::store(K&& key, Value value) {
  // Hashed before the key may be moved into the entry.
  const size_t hash = keyHashOf(key);
  if (const auto index = indexOf(key, hash)) {
    entries_[*index].value = std::move(value);
    return;
  }
  Entry& added = entries_.emplace_back();
  added.key = std::forward<K>(key);
  added.value = std::move(value);
  // A rehash indexes the new entry along with the rest, so insertIndex runs only when the slots
  // suffice. Asking for twice the count spaces rehashes out: the twelfth entry moves the index
  // from 16 slots to 64.
  if (slots_.size() < slotsFor(entries_.size()))
    rehash(entries_.size() * 2);
  else
    insertIndex(entries_.size() - 1, hash);
}

void Dictionary::set(const Value& key, Value value) { store(key, std::move(value)); }

void Dictionary::set(Value&& key, Value value) { store(std::move(key), std::move(value)); }

void Dictionary::clear() {
  // Both go together, since a slot left behind would refer to an entry that no longer exists.
  entries_.clear();
  slots_.clear();
}

}  // namespace plist
