// Fuzz target of the data-file reader: any input is read or refused without
// fault; a document the property-list reader accepts is read, and then each
// cell holds what the entries give under the cell's record key, the records
// running to the highest that has a key whatever the count says. The same
// document cut short, or with a stretch taken out, is read around the break
// without fault, and never gives more records than the text can hold.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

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
  return 0;
}
