#include "store/data_file_reader.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "store/mapped_text.h"
#include "store/plist_stream_reader.h"
#include "store/xml_dictionary.h"
#include "store/xml_preferences.h"

namespace data_files {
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

// The field and hole part of each key ("Scores7"), found ignoring case.
class FieldIndex {
 public:
  explicit FieldIndex(const std::vector<KeyedCell>& keys) {
    for (size_t i = 0; i < keys.size(); ++i) {
      const KeyedCell& k = keys[i];
      std::string prefix = k.readField ? k.readField : k.field;
      if (k.hole > 0) prefix += std::to_string(k.hole);
      const Words words = lowered(prefix);
      size_t at = hash(words) & kMask;
      while (slots_[at].index >= 0) at = (at + 1) & kMask;
      slots_[at] = {words, int(i)};
    }
  }

  // The index of the key whose prefix is `prefix`; -1 when none.
  int find(std::string_view prefix) const {
    if (prefix.size() > kLongest) return -1;
    const Words words = lowered(prefix);
    for (size_t at = hash(words) & kMask;; at = (at + 1) & kMask) {
      const Slot& slot = slots_[at];
      if (slot.index < 0 || slot.words == words) return slot.index;
    }
  }

 private:
  static constexpr size_t kLongest = 24;
  static constexpr size_t kMask = 511;
  // A prefix in lower case, padded with zero bytes.
  struct Words {
    std::uint64_t w[kLongest / 8] = {};
    bool operator==(const Words&) const = default;
  };
  static Words lowered(std::string_view s) {
    char bytes[kLongest] = {};
    for (size_t i = 0; i < s.size() && i < kLongest; ++i) bytes[i] = lower(s[i]);
    Words words;
    std::memcpy(words.w, bytes, kLongest);
    return words;
  }
  static size_t hash(const Words& words) {
    const std::uint64_t h = (words.w[0] * 0x9e3779b97f4a7c15ull) ^ (words.w[1] * 0xbf58476d1ce4e5b9ull) ^
                            (words.w[2] * 0x94d049bb133111ebull);
    return size_t(h ^ (h >> 29));
  }
  struct Slot {
    Words words;
    int index = -1;
  };
  std::array<Slot, kMask + 1> slots_;
};

const FieldIndex& fieldIndexOf(const RecordLayout& layout) {
  static const FieldIndex courses(courseRecords().keys);
  static const FieldIndex scorecards(scorecardRecords().keys);
  return &layout == &courseRecords() ? courses : scorecards;
}

// The texts of the cells read, each kept once in a pool and named by its
// number there (0 names the empty text): a record then takes 4 bytes a
// cell while it waits. One or two ASCII characters (strokes, putts, codes,
// flags) get one number each; other short texts share one while they recur.
class CellTexts {
 public:
  std::uint32_t add(std::string_view utf8) {
    const size_t n = utf8.size();
    if (n == 0) return 0;
    if (n <= 2) {
      const unsigned char a = static_cast<unsigned char>(utf8[0]);
      const unsigned char b = n == 2 ? static_cast<unsigned char>(utf8[1]) : 0;
      if (a < 0x80 && b < 0x80) {
        std::uint32_t& id = tiny_[size_t(a) * 128 + b];
        if (id == 0) id = pooled(QString::fromLatin1(utf8.data(), qsizetype(n)));
        return id;
      }
    }
    if (n > kRecentBytes) return pooled(QString::fromUtf8(utf8.data(), qsizetype(n)));
    Recent& recent = recent_[hash(utf8) & (recent_.size() - 1)];
    if (recent.id == 0 || recent.size != n || std::memcmp(recent.bytes, utf8.data(), n) != 0) {
      std::memcpy(recent.bytes, utf8.data(), n);
      recent.size = std::uint32_t(n);
      recent.id = pooled(QString::fromUtf8(utf8.data(), qsizetype(n)));
    }
    return recent.id;
  }

  const QString& text(std::uint32_t id) const { return pool_[id - 1]; }

 private:
  static constexpr size_t kRecentBytes = 40;
  static size_t hash(std::string_view s) {
    size_t h = 0xcbf29ce484222325ull;
    for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    return h ^ (h >> 31);
  }
  std::uint32_t pooled(QString text) {
    pool_.push_back(std::move(text));
    return std::uint32_t(pool_.size());
  }
  struct Recent {
    char bytes[kRecentBytes];
    std::uint32_t size = 0;
    std::uint32_t id = 0;
  };
  std::vector<QString> pool_;
  std::vector<std::uint32_t> tiny_ = std::vector<std::uint32_t>(128 * 128);
  std::vector<Recent> recent_ = std::vector<Recent>(4096);
};

// The records as read so far: for each cell and record the number of its
// text, or kWrongKind where the key holds a value of another kind (the last
// entry under a key wins). Each cell has a column, kept in blocks of
// records made as they are needed: the entries of a file ordered by record
// or ordered by key then fall close together.
class StagedCells {
 public:
  static constexpr std::uint32_t kWrongKind = 0xFFFFFFFF;

  explicit StagedCells(int cells) : columns_(size_t(cells)) {}

  void set(int cell, size_t record, std::uint32_t text) {
    std::vector<std::unique_ptr<Block>>& blocks = columns_[size_t(cell)];
    const size_t b = record / kBlockRecords;
    if (b >= blocks.size()) blocks.resize(b + 1);
    if (!blocks[b]) blocks[b] = std::make_unique<Block>();
    (*blocks[b])[record % kBlockRecords] = text;
  }

  std::uint32_t get(int cell, size_t record) const {
    const std::vector<std::unique_ptr<Block>>& blocks = columns_[size_t(cell)];
    const size_t b = record / kBlockRecords;
    return b < blocks.size() && blocks[b] ? (*blocks[b])[record % kBlockRecords] : 0;
  }

  // The records before `record` are no longer needed.
  void dropBefore(size_t record) {
    if (record % kBlockRecords != 0) return;
    const size_t b = record / kBlockRecords;
    for (std::vector<std::unique_ptr<Block>>& blocks : columns_)
      if (b > 0 && b - 1 < blocks.size()) blocks[b - 1].reset();
  }

 private:
  static constexpr size_t kBlockRecords = 1024;
  using Block = std::array<std::uint32_t, kBlockRecords>;
  std::vector<std::vector<std::unique_ptr<Block>>> columns_;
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
  // A sink that does not keep the records only lets the document be checked.
  RecordSink(const RecordLayout& layout, std::string_view text, files::MappedText* input, bool keep)
      : layout_(layout),
        fields_(fieldIndexOf(layout)),
        input_(input),
        keep_(keep),
        recordBound_(qint64(text.size() / kLeastEntryBytes) + kRecordsWithoutEntries),
        staged_(layout.cells) {}

  bool key(const std::string& key) override {
    target_ = resolve(key);
    return target_.kind == Target::Count || (keep_ && target_.kind == Target::Cell);
  }

  void value(ElementRule rule, std::string& text) override {
    ++entries_;
    if (target_.kind == Target::Count) {
      countSeen_ = true;
      countIsInteger_ = rule == ElementRule::Integer;
      count_ = countIsInteger_ ? plist::leadingInteger(text) : 0;
      return;
    }
    if (target_.kind != Target::Cell) return;
    highestRecord_ = std::max(highestRecord_, target_.record);
    const bool isText = rule == ElementRule::String;
    wrongKind_ |= !isText;
    if (keep_)
      staged_.set(layout_.keys[size_t(target_.key)].cell, size_t(target_.record) - 1,
                  isText ? texts_.add(text) : StagedCells::kWrongKind);
  }

  void passed(size_t offset) override {
    if (input_) input_->passed(offset);
  }

  void replacedCharacters() override { replacedCharacters_ = true; }

  void brokeOff() override { salvaged_ = true; }

  // The records the file gives: those up to the highest record number that
  // has a key, whatever the count says.
  qint64 recordCount() const { return std::min(qint64(highestRecord_), entries_ + kRecordsWithoutEntries); }

  // Whether the file was read only with repairs. A count below the highest
  // record number, or records without a usable count, is damage; so is a
  // count beyond it for courses, whose every record has an entry (a
  // scorecard with every cell empty has none, and may end its file).
  bool repaired() const {
    const bool countAgrees = countIsInteger_ && count_ >= 0
                                 ? count_ == highestRecord_ || (count_ > highestRecord_ && !layout_.firstCellAlways)
                                 : highestRecord_ == 0;
    return !countAgrees || wrongKind_ || replacedCharacters_ || salvaged_;
  }

  bool salvaged() const { return salvaged_; }

  // Moves the records into the table, and the messages for values of the
  // wrong kind to `messages`, in the order of records and keys.
  void moveInto(platform::CellTable& table, QStringList& messages) {
    if (countSeen_ && !countIsInteger_) messages.append(wrongKind(QString::fromLatin1(layout_.countKey)));
    const qint64 count = recordCount();
    std::array<std::uint32_t, kMostCells> cells{};
    for (qint64 n = 1; n <= count; ++n) {
      const size_t index = size_t(n - 1);
      staged_.dropBefore(index);
      for (int c = 0; c < layout_.cells; ++c) cells[size_t(c)] = staged_.get(c, index);
      for (const KeyedCell& k : layout_.keys) {
        if (cells[size_t(k.cell)] != StagedCells::kWrongKind) continue;
        messages.append(wrongKind(records::recordKey(k.readField ? k.readField : k.field, k.hole, int(n))));
        cells[size_t(k.cell)] = 0;
      }
      // The row in one step, up to its last cell that holds a text.
      int last = layout_.cells - 1;
      while (last > 0 && cells[size_t(last)] == 0) --last;
      std::vector<QString> row(size_t(last) + 1);
      for (int c = 0; c <= last; ++c)
        if (cells[size_t(c)]) row[size_t(c)] = texts_.text(cells[size_t(c)]);
      table.addRowCells(std::move(row));
    }
  }

 private:
  static QString wrongKind(const QString& key) { return xml_preferences::wrongTypeText(key); }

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
    const int index = fields_.find(key.substr(0, dash));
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
  bool wrongKind_ = false;
  bool replacedCharacters_ = false;
  bool salvaged_ = false;
  CellTexts texts_;
  StagedCells staged_;
};

// Reads the text; false when it is refused. `outcome` gets the repairs and
// the records added.
bool readText(std::string_view text, files::MappedText* input, const RecordLayout& layout, platform::CellTable* table,
              ReadOutcome& outcome) {
  RecordSink sink(layout, text, input, table != nullptr);
  if (!plist::visitPlistText(xml_dictionary::withoutStrayLastCharacter(text), xml_dictionary::kMaxDepth, sink,
                             plist::TextScanner::BadCharacters::Replace, true))
    return false;
  outcome.repaired = sink.repaired();
  outcome.salvaged = sink.salvaged();
  outcome.records = sink.recordCount();
  if (table) sink.moveInto(*table, outcome.messages);
  return true;
}

ReadOutcome read(const QString& path, const RecordLayout& layout, platform::CellTable* table) {
  files::MappedText input(path);
  ReadOutcome outcome;
  if (input.state() == files::MappedText::State::Missing) return outcome;
  outcome.result = ReadResult::Unreadable;
  if (input.state() != files::MappedText::State::Open) return outcome;
  outcome.identity = input.identity();
  if (readText(input.text(), &input, layout, table, outcome)) outcome.result = ReadResult::Read;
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

ReadOutcome readRecordText(std::string_view text, const RecordLayout& layout, platform::CellTable& table) {
  ReadOutcome outcome;
  outcome.result = readText(text, nullptr, layout, &table, outcome) ? ReadResult::Read : ReadResult::Unreadable;
  return outcome;
}

}  // namespace data_files
