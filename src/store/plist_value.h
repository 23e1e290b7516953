#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plist {

class Dictionary;
class Collection;
using DictionaryPtr = std::shared_ptr<Dictionary>;
using CollectionPtr = std::shared_ptr<Collection>;

struct Nil {
  bool operator==(const Nil&) const = default;
};
struct Date {
  QDateTime when;
  bool operator==(const Date&) const = default;
};
struct Colour {
  std::uint32_t rgb = 0;
  bool operator==(const Colour&) const = default;
};
struct FileRef {
  QString path;
  bool operator==(const FileRef&) const = default;
};
struct Bytes {
  QByteArray data;
  bool operator==(const Bytes&) const = default;
};
// Text is held as UTF-8: short texts (most cells) then need no allocation.
struct Text {
  std::string utf8;
  bool operator==(const Text&) const = default;
};

// The kinds the settings store compares: every object kind is one kind.
enum class Kind { Nil, Integer, Real, Date, Text, Object, Boolean, Colour };

class Value {
 public:
  using Variant =
      std::variant<Nil, std::int32_t, double, Date, Text, DictionaryPtr, CollectionPtr, Bytes, FileRef, bool, Colour>;

  Value() = default;
  Value(Nil) {}
  Value(std::int32_t v) : v_(v) {}
  Value(double v) : v_(v) {}
  Value(bool v) : v_(v) {}
  Value(Date v) : v_(std::move(v)) {}
  Value(Colour v) : v_(v) {}
  Value(FileRef v) : v_(std::move(v)) {}
  Value(Bytes v) : v_(std::move(v)) {}
  Value(Text v) : v_(std::move(v)) {}
  Value(std::string utf8) : v_(Text{std::move(utf8)}) {}
  Value(const char* utf8) : v_(Text{utf8}) {}
  Value(const QString& text) : v_(Text{text.toStdString()}) {}
  Value(DictionaryPtr d) : v_(std::move(d)) {}
  Value(CollectionPtr c) : v_(std::move(c)) {}

  Kind kind() const;
  bool isNil() const { return std::holds_alternative<Nil>(v_); }
  bool isText() const { return std::holds_alternative<Text>(v_); }
  const Variant& variant() const { return v_; }

  template <class T>
  const T* get() const {
    return std::get_if<T>(&v_);
  }
  const std::string* text() const {
    const Text* t = std::get_if<Text>(&v_);
    return t ? &t->utf8 : nullptr;
  }
  QString toQString() const;
  Dictionary* dictionary() const;
  Collection* collection() const;

  // The key text written for a "key" element.
  std::string keyText() const;

 private:
  Variant v_;
};

// A dictionary of the property-list model: keeps insertion order; text keys
// compare ignoring case, looked up through a hash index.
class Dictionary {
 public:
  struct Entry {
    Value key;
    Value value;
  };

  size_t count() const { return entries_.size(); }
  const Entry& at(size_t index) const { return entries_[index]; }
  const std::vector<Entry>& entries() const { return entries_; }

  const Value* find(const Value& key) const;
  const Value* find(std::string_view textKey) const;
  Value* find(const Value& key);
  bool contains(const Value& key) const { return find(key) != nullptr; }

  // Stores under the key: an existing entry keeps its key text and its place.
  void set(const Value& key, Value value);
  void set(Value&& key, Value value);
  void reserve(size_t n);
  // A hint that `textKey` is about to be stored or looked up: its slot is
  // fetched into the cache meanwhile.
  void prefetch(std::string_view textKey) const;
  void clear();

 private:
  std::optional<size_t> indexOf(const Value& key, size_t hash) const;
  void rehash(size_t capacity);
  void insertIndex(size_t entry, size_t hash);
  template <class K>
  void store(K&& key, Value value);

  std::vector<Entry> entries_;
  // Open addressing: the high half of a slot holds bits of the key's hash,
  // so that a probe rarely has to look at an entry; the low half holds
  // entry + 1, 0 for a free slot.
  std::vector<std::uint64_t> slots_;
};

class Collection {
 public:
  size_t count() const { return items_.size(); }
  const Value& at(size_t index) const { return items_[index]; }
  void append(Value v) { items_.push_back(std::move(v)); }

 private:
  std::vector<Value> items_;
};

inline DictionaryPtr makeDictionary() { return std::make_shared<Dictionary>(); }
inline CollectionPtr makeCollection() { return std::make_shared<Collection>(); }

// Case-insensitive comparison and hash of UTF-8 key texts.
bool keysEqual(std::string_view a, std::string_view b);
size_t keyHash(std::string_view key);

}  // namespace plist
