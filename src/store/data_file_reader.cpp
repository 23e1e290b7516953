#include "store/data_file_reader.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/interaction.h"
#include "store/mapped_text.h"
#include "store/plist_stream_reader.h"
#include "store/xml_dictionary.h"
#include "store/xml_preferences.h"

namespace datafiles {
namespace {

using plist::ElementRule;
using records::KeyedCell;

constexpr int kMostCells = records::kScorecardCells;
static_assert(records::kCourseCells <= kMostCells);

// An entry takes at least this many bytes of the file; so a file of n bytes
// holds no more than n / kLeastEntryBytes entries.
constexpr size_t kLeastEntryBytes = 16;
// Records beyond the entries that a count may claim (records whose cells are
// all empty have no entry).
constexpr qint64 kRecordsWithoutEntries = 1000;

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

bool isAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The field and hole part of each key ("scores7"), found ignoring case.
class FieldIndex {
 public:
  explicit FieldIndex(const std::vector<KeyedCell>& keys) {
    for (size_t i = 0; i < keys.size(); ++i) {
      const KeyedCell& k = keys[i];
      std::string prefix = k.readField ? k.readField : k.field;
      if (k.hole > 0) prefix += std::to_string(k.hole);
      for (char& c : prefix) c = lower(c);
      Slot* slot = &slots_[hash(prefix) & kMask];
      while (slot->index >= 0) slot = &slots_[(size_t(slot - slots_.data()) + 1) & kMask];
      slot->text = prefix;
      slot->index = int(i);
    }
  }

  // The index of the key whose prefix is `lowered` (already in lower case); -1 when none.
  int find(std::string_view lowered) const {
    for (size_t i = hash(lowered) & kMask;; i = (i + 1) & kMask) {
      const Slot& slot = slots_[i];
      if (slot.index < 0) return -1;
      if (slot.text == lowered) return slot.index;
    }
  }

 private:
  static constexpr size_t kMask = 511;
  static size_t hash(std::string_view s) {
    size_t h = 0xcbf29ce484222325ull;
    for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    return h ^ (h >> 29);
  }
  struct Slot {
    std::string text;
    int index = -1;
  };
  std::array<Slot, kMask + 1> slots_;
};

const FieldIndex& fieldIndexOf(const RecordLayout& layout) {
  static const FieldIndex courses(courseRecords().keys);
  static const FieldIndex scorecards(scorecardRecords().keys);
  return &layout == &courseRecords() ? courses : scorecards;
}

// Cell texts. One or two ASCII characters (strokes, putts, codes, flags)
// share one text each; other short texts share one while they recur.
class CellTexts {
 public:
  QString make(std::string_view utf8) {
    const size_t n = utf8.size();
    if (n == 0) return {};
    if (n <= 2) {
      const unsigned char a = static_cast<unsigned char>(utf8[0]);
      const unsigned char b = n == 2 ? static_cast<unsigned char>(utf8[1]) : 0;
      if (a < 0x80 && b < 0x80) {
        QString& shared = tiny_[size_t(a) * 128 + b];
        if (shared.isNull()) shared = QString::fromLatin1(utf8.data(), qsizetype(n));
        return shared;
      }
    }
    if (n > kRecentBytes) return QString::fromUtf8(utf8.data(), qsizetype(n));
    Recent& recent = recent_[hash(utf8) & (recent_.size() - 1)];
    if (recent.size != n || std::memcmp(recent.bytes, utf8.data(), n) != 0) {
      std::memcpy(recent.bytes, utf8.data(), n);
      recent.size = n;
      recent.text = QString::fromUtf8(utf8.data(), qsizetype(n));
    }
    return recent.text;
  }

 private:
  static constexpr size_t kRecentBytes = 40;
  static size_t hash(std::string_view s) {
    size_t h = 0xcbf29ce484222325ull;
    for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    return h ^ (h >> 31);
  }
  struct Recent {
    char bytes[kRecentBytes];
    size_t size = 0;
    QString text;
  };
  std::vector<QString> tiny_ = std::vector<QString>(128 * 128);
  std::vector<Recent> recent_ = std::vector<Recent>(4096);
};

// One record as read so far: the text of each cell, and which keys hold a
// value of another kind (the last entry under a key wins).
struct StagedRecord {
  std::array<QString, kMostCells> cells;
  std::bitset<kMostCells> wrongKind;
};

// What a key names.
struct Target {
  enum Kind { Other, Count, Cell } kind = Other;
  int record = 0;
  int key = 0;
};

// Takes the entries of the top dictionary into staged records.
class RecordSink : public plist::TopEntrySink {
 public:
  RecordSink(const RecordLayout& layout, std::string_view text, files::MappedText* input, bool keep)
      : layout_(layout),
        fields_(fieldIndexOf(layout)),
        input_(input),
        keep_(keep),
        recordBound_(qint64(text.size() / kLeastEntryBytes) + kRecordsWithoutEntries) {}

  bool key(const std::string& key) override {
    target_ = resolve(key);
    return keep_ && target_.kind != Target::Other;
  }

  void value(ElementRule rule, std::string& text) override {
    ++entries_;
    if (target_.kind == Target::Count) {
      countSeen_ = true;
      countIsInteger_ = rule == ElementRule::Integer;
      count_ = countIsInteger_ && keep_ ? plist::leadingInteger(text) : 0;
      return;
    }
    if (target_.kind != Target::Cell) return;
    highestRecord_ = std::max(highestRecord_, target_.record);
    if (!keep_) return;
    const size_t index = size_t(target_.record) - 1;
    if (index >= staged_.size()) staged_.resize(std::max(index + 1, staged_.size() * 2));
    std::unique_ptr<StagedRecord>& staged = staged_[index];
    if (!staged) staged = std::make_unique<StagedRecord>();
    QString& cell = staged->cells[size_t(layout_.keys[size_t(target_.key)].cell)];
    if (rule == ElementRule::String) {
      cell = texts_.make(text);
      staged->wrongKind.reset(size_t(target_.key));
    } else {
      cell = QString();
      staged->wrongKind.set(size_t(target_.key));
    }
  }

  void passed(size_t offset) override {
    if (input_) input_->passed(offset);
  }

  // Moves the records into the table, with the messages for values of the
  // wrong kind, in the order of records and keys.
  void moveInto(platform::CellTable& table) {
    if (countSeen_ && !countIsInteger_) showWrongKind(QString::fromLatin1(layout_.countKey));
    const qint64 count = countIsInteger_ ? std::min({qint64(count_), qint64(highestRecord_),
                                                     entries_ + kRecordsWithoutEntries})
                                         : 0;
    for (qint64 n = 1; n <= count; ++n) {
      const size_t index = size_t(n - 1);
      std::unique_ptr<StagedRecord> staged = index < staged_.size() ? std::move(staged_[index]) : nullptr;
      if (!staged) {
        table.addRow();
        continue;
      }
      for (size_t k = 0; k < layout_.keys.size(); ++k) {
        if (!staged->wrongKind.test(k)) continue;
        const KeyedCell& cell = layout_.keys[k];
        showWrongKind(records::recordKey(cell.readField ? cell.readField : cell.field, cell.hole, int(n)));
      }
      QString* cells = staged->cells.data();
      table.addRow(cells[0]);
      const int row = table.lastIndex();
      // The highest cell first: the row's cells are then laid out once.
      for (int c = layout_.cells - 1; c > 0; --c)
        if (!cells[c].isEmpty()) table.setCell(row, c, cells[c]);
    }
  }

 private:
  static void showWrongKind(const QString& key) { platform::showMessage(XMLPreferences::wrongTypeText(key)); }

  Target resolve(std::string_view key) const {
    if (!isAscii(key)) {
      // Keys equal ignoring case fold to the same text.
      const QByteArray folded = QString::fromUtf8(key.data(), qsizetype(key.size())).toCaseFolded().toUtf8();
      const std::string_view view(folded.constData(), size_t(folded.size()));
      return isAscii(view) ? resolveAscii(view) : Target{};
    }
    return resolveAscii(key);
  }

  Target resolveAscii(std::string_view key) const {
    const size_t dash = key.rfind('-');
    if (dash == std::string_view::npos) {
      if (plist::asciiEqualIgnoringCase(key, layout_.countKey)) return {Target::Count, 0, 0};
      return {};
    }
    // The record number as the writer writes it: digits without a leading 0.
    const std::string_view digits = key.substr(dash + 1);
    if (digits.empty() || digits.size() > 10 || digits[0] == '0') return {};
    qint64 record = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return {};
      record = record * 10 + (c - '0');
    }
    if (record > recordBound_ || record > std::numeric_limits<int>::max()) return {};
    char lowered[32];
    if (dash > sizeof lowered) return {};
    for (size_t i = 0; i < dash; ++i) lowered[i] = lower(key[i]);
    const int index = fields_.find(std::string_view(lowered, dash));
    if (index < 0) return {};
    return {Target::Cell, int(record), index};
  }

  const RecordLayout& layout_;
  const FieldIndex& fields_;
  files::MappedText* input_;
  bool keep_;
  qint64 recordBound_;
  Target target_;
  std::int32_t count_ = 0;
  bool countSeen_ = false;
  bool countIsInteger_ = false;
  int highestRecord_ = 0;
  qint64 entries_ = 0;
  CellTexts texts_;
  std::vector<std::unique_ptr<StagedRecord>> staged_;
};

bool readText(std::string_view text, files::MappedText* input, const RecordLayout& layout,
              platform::CellTable* table) {
  RecordSink sink(layout, text, input, table != nullptr);
  if (!plist::visitPlistText(XMLDictionary::WithoutStrayLastCharacter(text), XMLDictionary::kMaxDepth, sink,
                             plist::TextScanner::BadCharacters::Replace))
    return false;
  if (table) sink.moveInto(*table);
  return true;
}

ReadOutcome read(const QString& path, const RecordLayout& layout, platform::CellTable* table) {
  files::MappedText input(path);
  ReadOutcome outcome;
  if (input.state() == files::MappedText::State::Missing) return outcome;
  outcome.result = ReadResult::Unreadable;
  if (input.state() != files::MappedText::State::Open) return outcome;
  outcome.identity = input.identity();
  if (readText(input.text(), &input, layout, table)) outcome.result = ReadResult::Read;
  return outcome;
}

}  // namespace

const RecordLayout& courseRecords() {
  static const RecordLayout layout{records::kNumberOfCourses, records::courseKeys(), records::kCourseCells, true};
  return layout;
}

const RecordLayout& scorecardRecords() {
  static const RecordLayout layout{records::kNumberOfScorecards, records::scorecardKeys(), records::kScorecardCells,
                                   false};
  return layout;
}

ReadOutcome readRecords(const QString& path, const RecordLayout& layout, platform::CellTable& table) {
  return read(path, layout, &table);
}

ReadOutcome checkRecords(const QString& path, const RecordLayout& layout) { return read(path, layout, nullptr); }

bool readRecordText(std::string_view text, const RecordLayout& layout, platform::CellTable& table) {
  return readText(text, nullptr, layout, &table);
}

}  // namespace datafiles
