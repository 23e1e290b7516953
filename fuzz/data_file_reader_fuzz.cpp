// Fuzz target of the data-file reader: any input is read or refused without
// fault; a document the property-list reader accepts is read, and then each
// cell holds what the entries give under the cell's record key.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::SilentInteraction silent;  // the type messages of the reader go nowhere
  platform::setInteraction(&silent);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  plist::Dictionary entries;
  const bool accepted = xml_dictionary::loadXmlText(entries, text);

  for (const data_files::RecordLayout* layout : {&data_files::courseRecords(), &data_files::scorecardRecords()}) {
    platform::CellTable table(layout->cells);
    const bool read = data_files::readRecordText(text, *layout, table);
    if (accepted && !read) fault("a document the property-list reader accepts was refused");
    if (!read && table.rowCount() != 0) fault("a refused file added records");
    if (!read || !accepted) continue;  // read past bad characters: nothing to compare with

    const plist::Value* count = entries.find(std::string_view(layout->countKey));
    const std::int32_t* claimed = count ? count->get<std::int32_t>() : nullptr;
    if (table.rowCount() > (claimed ? std::max(*claimed, 0) : 0)) fault("more records than the count");
    bool lastHasEntry = false;
    for (int row = 0; row < table.rowCount(); ++row) {
      for (const records::KeyedCell& k : layout->keys) {
        const std::string key = records::recordKeyUtf8(k.readField ? k.readField : k.field, k.hole, row + 1);
        if (table.cell(row, k.cell) != entryText(entries, key)) fault("a cell differs from its entry");
        if (row + 1 == table.rowCount() && entries.find(std::string_view(key))) lastHasEntry = true;
      }
    }
    // A count cut back ends at a record that has entries.
    const qint64 uncut = std::min<qint64>(claimed ? *claimed : 0, qint64(entries.count()) + 1000);
    if (table.rowCount() > 0 && table.rowCount() < uncut && !lastHasEntry)
      fault("a record without entries after the last one that has any");
  }
  return 0;
}
