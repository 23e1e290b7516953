// Fuzz target of the data-file reader: any input is read or refused without
// fault; a document the property-list reader accepts is read, and then each
// cell holds what the entries give under the cell's record key, the records
// running to the highest that has a key whatever the count says. The same
// document cut short, or with a stretch taken out, is read around the break
// without fault, and never gives more records than the text can hold.
// Besides, the input's first bytes build a scorecards file of whole and
// broken entries among nested values, comments, CDATA sections and
// instructions that hold decoy entries, with breaks inside and around them:
// every whole entry comes back with its own value, and no decoy.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cell_table.h"
#include "platform/interaction.h"
#include "store/data_file_reader.h"
#include "store/plist_value.h"
#include "store/records.h"
#include "store/xml_dictionary.h"

namespace {

[[noreturn]] void fault(const char* what) {
  std::fprintf(stderr, "data file fuzz: %s\n", what);
  std::abort();
}

QString entryText(const plist::Dictionary& entries, const std::string& key) {
  const plist::Value* value = entries.find(std::string_view(key));
  const std::string* text = value ? value->text() : nullptr;
  return text ? QString::fromUtf8(text->data(), qsizetype(text->size())) : QString();
}

bool hasRecordEntry(const plist::Dictionary& entries, const data_files::RecordLayout& layout, int record) {
  for (const records::KeyedCell& k : layout.keys)
    if (entries.find(std::string_view(records::recordKeyUtf8(k.readField ? k.readField : k.field, k.hole, record))))
      return true;
  return false;
}

// The records a text may give at most: one per 16 bytes, and 1000 beyond.
qint64 recordBound(std::string_view text) { return qint64(text.size() / 16) + 1000; }

void checkAccepted(std::string_view text, const plist::Dictionary& entries, const data_files::RecordLayout& layout,
                   const platform::CellTable& table) {
  bool lastHasEntry = false;
  for (int row = 0; row < table.rowCount(); ++row) {
    for (const records::KeyedCell& k : layout.keys) {
      const std::string key = records::recordKeyUtf8(k.readField ? k.readField : k.field, k.hole, row + 1);
      if (table.cell(row, k.cell) != entryText(entries, key)) fault("a cell differs from its entry");
      if (row + 1 == table.rowCount() && entries.find(std::string_view(key))) lastHasEntry = true;
    }
  }
  // Whatever the count, the records run to the highest one that has a key,
  // unless the file could not hold so many.
  const qint64 bound = std::min(recordBound(text), qint64(entries.count()) + 1000);
  if (table.rowCount() > 0 && table.rowCount() < bound && !lastHasEntry) fault("the last record has no entry");
  if (table.rowCount() < bound && hasRecordEntry(entries, layout, int(table.rowCount()) + 1))
    fault("a record with an entry after the last one read");
}

// The text of a document taken apart: cut at `cut`, or with [cut, cut +
// gap) taken out, read around the break.
void checkBroken(std::string_view whole, const data_files::RecordLayout& layout, size_t cut, size_t gap) {
  std::string broken(whole.substr(0, cut));
  if (gap > 0 && cut + gap < whole.size()) broken.append(whole.substr(cut + gap));
  platform::CellTable table(layout.cells);
  const data_files::ReadOutcome outcome = data_files::readRecordText(broken, layout, table);
  if (outcome.result != data_files::ReadResult::Read && table.rowCount() != 0) fault("a refused cut added records");
  if (outcome.result == data_files::ReadResult::Read && table.rowCount() != outcome.records)
    fault("the records added differ from those counted");
  if (table.rowCount() > recordBound(broken)) fault("more records than the text can hold");
}

// Markup that breaks off without touching the nesting of "dict" and
// "array".
constexpr const char* kBreaks[] = {"<bad & markup>", "a & b", "<date>x</dat>", "a < b", "a ]]> b",
                                   "</strinf>",      "<<",    "&bogus;"};
// Entries that must never be read, for records the file may hold.
constexpr const char* kDecoys[] = {"<key>NameText-1</key><string>WRONG</string>",
                                   "<key>CourseText-2</key><string>WRONG</string>",
                                   "<key>NameText-3</key><string>WRONG</string>"};

// A scorecards file built from bytes, with what each record must give.
class GeneratedFile {
 public:
  GeneratedFile(const std::uint8_t* data, size_t size) : data_(data), size_(size) {
    const bool damagedDeclaration = take() % 8 == 0;
    broken_ = damagedDeclaration;
    text_ = damagedDeclaration ? "<?xml versiom=\"1.0\" encoding=\"UTF-8\"?>\n" : "<?xml version=\"1.0\"?>\n";
    text_ += "<plist version=\"1.0\">\n<dict>\n\t<key>NumberOfScorecards</key>\n\t<integer>";
    const size_t countAt = text_.size();
    text_ += "</integer>\n";
    while (at_ < size_ && at_ < kMostSteps) step(take());
    text_.insert(countAt, std::to_string(courses_.size()));
    text_ += "</dict>\n</plist>\n";
  }

  const std::string& text() const { return text_; }
  bool broken() const { return broken_; }
  // The course and player of each record; empty where the entry broke.
  const std::vector<std::string>& courses() const { return courses_; }
  const std::vector<std::string>& players() const { return players_; }

 private:
  static constexpr size_t kMostSteps = 256;

  std::uint8_t take() { return at_ < size_ ? data_[at_++] : 0; }

  const char* breakFor(unsigned n) {
    broken_ = true;
    return kBreaks[n % std::size(kBreaks)];
  }

  void step(std::uint8_t b) {
    const unsigned arg = b >> 3;
    switch (b & 7) {
      case 0:
      case 1: record(arg); break;
      case 2: nested(arg, false); break;
      case 3: nested(arg, true); break;
      case 4: text_ += "<!-- </dict> " + decoy(arg) + " </array> -->"; break;
      case 5: text_ += "<![CDATA[</dict>" + decoy(arg) + "]]>"; break;
      case 6: text_ += "<?note </dict>" + decoy(arg) + "?>"; break;
      default: text_ += breakFor(arg);  // between entries: costs none
    }
    text_ += '\n';
  }

  static std::string decoy(unsigned n) { return kDecoys[n % std::size(kDecoys)]; }

  // The next record's course and player, each whole or broken.
  void record(unsigned arg) {
    const std::string number = std::to_string(courses_.size() + 1);
    courses_.push_back(entry("CourseText-" + number, "C" + number, arg % 4 == 0, take()));
    players_.push_back(entry("NameText-" + number, "P" + number, (arg / 4) % 4 == 0, take()));
  }

  std::string entry(const std::string& key, const std::string& value, bool broken, std::uint8_t how) {
    if (!broken) {
      text_ += "<key>" + key + "</key><string>" + value + "</string>";
      return value;
    }
    if (how % 3 == 0)
      text_ += "<key>" + key + breakFor(how / 3) + "</key><string>" + value + "</string>";
    else if (how % 3 == 1)
      text_ += "<key>" + key + "</key><string>" + value + breakFor(how / 3) + "</string>";
    else
      text_ += "<key>" + key + "</key>" + breakFor(how / 3) + "<string>" + value + "</string>";
    return {};
  }

  // A value under a key that names no cell: containers one to three deep,
  // each holding decoys, empty containers, and comments and sections with
  // end tags in them; with `withBreak`, one breaks at a level and place the
  // next byte chooses.
  void nested(unsigned arg, bool withBreak) {
    const unsigned depth = 1 + arg % 3;
    const std::uint8_t where = withBreak ? take() : 0;
    const unsigned breakLevel = where % depth;
    const bool breakFirst = (where / 4) % 2 == 0;
    const std::uint8_t how = take();
    text_ += "<key>Extra-" + std::to_string(arg) + "</key>";
    std::vector<bool> arrays;
    for (unsigned level = 0; level < depth; ++level) {
      const bool array = (arg >> (level + 2)) & 1;
      arrays.push_back(array);
      text_ += array ? "<array>" : (how & 1) ? "<dict note=\"/>\">" : "<dict>";
      if (withBreak && level == breakLevel && breakFirst) text_ += breakFor(how >> 1);
      text_ += decoy(arg + level);
      if (how & 2) text_ += "<dict/><array />";
      if (how & 4) text_ += "<!-- </dict></array> -->";
      if (how & 8) text_ += "<![CDATA[</dict>" + decoy(level) + "]]>";
      if (withBreak && level == breakLevel && !breakFirst) text_ += breakFor(how >> 1);
    }
    for (unsigned level = depth; level-- > 0;) text_ += arrays[level] ? "</array>" : "</dict>";
  }

  const std::uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
  std::string text_;
  bool broken_ = false;
  std::vector<std::string> courses_;
  std::vector<std::string> players_;
};

void checkGenerated(const std::uint8_t* data, size_t size) {
  const GeneratedFile file(data, size);
  const data_files::RecordLayout& layout = data_files::scorecardRecords();
  platform::CellTable table(layout.cells);
  const data_files::ReadOutcome outcome = data_files::readRecordText(file.text(), layout, table);
  if (outcome.result != data_files::ReadResult::Read) fault("a generated file was refused");
  if (outcome.salvaged != file.broken()) fault("a generated file was salvaged, or not, against its breaks");
  int rows = 0;
  for (size_t n = 0; n < file.courses().size(); ++n)
    if (!file.courses()[n].empty() || !file.players()[n].empty()) rows = int(n) + 1;
  if (table.rowCount() != rows) fault("a generated file gave another number of records");
  for (int row = 0; row < rows; ++row) {
    if (table.cell(row, records::scorecard::Course) != QString::fromStdString(file.courses()[size_t(row)]) ||
        table.cell(row, records::scorecard::Player) != QString::fromStdString(file.players()[size_t(row)]))
      fault("a record of a generated file lost its own value or took another");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::SilentInteraction silent;  // the type messages of the reader go nowhere
  platform::setInteraction(&silent);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  plist::Dictionary entries;
  const bool accepted = xml_dictionary::loadXmlText(entries, text);

  for (const data_files::RecordLayout* layout : {&data_files::courseRecords(), &data_files::scorecardRecords()}) {
    platform::CellTable table(layout->cells);
    const data_files::ReadOutcome outcome = data_files::readRecordText(text, *layout, table);
    const bool read = outcome.result == data_files::ReadResult::Read;
    if (accepted && !read) fault("a document the property-list reader accepts was refused");
    if (accepted && outcome.salvaged) fault("a document the property-list reader accepts was salvaged");
    if (!read && table.rowCount() != 0) fault("a refused file added records");
    if (read && table.rowCount() != outcome.records) fault("the records added differ from those counted");
    if (table.rowCount() > recordBound(text)) fault("more records than the text can hold");
    if (!read || !accepted) continue;  // read past bad characters or breaks: nothing to compare with
    checkAccepted(text, entries, *layout, table);

    // The same document broken where the input's last bytes say.
    if (size < 4) continue;
    const size_t cut = (size_t(data[size - 1]) << 8 | data[size - 2]) % size;
    const size_t gap = data[size - 3] % 4 == 0 ? 0 : size_t(data[size - 3]) * 4;
    checkBroken(text, *layout, cut, gap);
  }
  checkGenerated(data, size);
  return 0;
}
