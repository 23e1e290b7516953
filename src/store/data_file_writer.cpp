#include "store/data_file_writer.h"

#include <charconv>
#include <string>
#include <vector>

#include "store/plist_text_writer.h"
#include "store/text_cleaner.h"

namespace data_files {
namespace {

using records::KeyedCell;

// The keys of one record number: each field's prefix (name and hole) is
// built once, then joined with "-" and the record number.
class RecordKeys {
 public:
  explicit RecordKeys(const std::vector<KeyedCell>& keys) {
    prefixes_.reserve(keys.size());
    for (const KeyedCell& k : keys) {
      std::string prefix = k.field;
      if (k.hole > 0) prefix += std::to_string(k.hole);
      prefixes_.push_back(std::move(prefix));
    }
  }

  void setRecord(int recordNumber) {
    char digits[12];
    suffix_.assign(1, '-');
    suffix_.append(digits, std::to_chars(digits, digits + sizeof digits, recordNumber).ptr);
  }

  const std::string& key(size_t index) {
    key_.assign(prefixes_[index]);
    key_.append(suffix_);
    return key_;
  }

 private:
  std::vector<std::string> prefixes_;
  std::string suffix_;
  std::string key_;
};

// The UTF-8 text a cell is stored as: cleaned fields with every character
// below 32 made a blank. ASCII texts (nearly all cells) are narrowed here;
// others go through the same conversion as always.
void storedText(QStringView text, bool cleaned, std::string& utf8) {
  utf8.clear();
  const QChar* chars = text.constData();
  const qsizetype n = text.size();
  utf8.resize(size_t(n));
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = chars[i].unicode();
    if (c >= 0x80) {
      utf8 = (cleaned ? store::toValidXml(text.toString()) : text.toString()).toStdString();
      return;
    }
    utf8[size_t(i)] = cleaned && c < 32 ? ' ' : char(c);
  }
}

}  // namespace

bool writeRecords(const platform::CellTable& table, const RecordLayout& layout, files::Replacement& file) {
  std::string& out = file.buffer();
  plist::appendDocumentStart(out);
  plist::appendIntegerEntry(out, layout.countKey, table.rowCount());
  RecordKeys keys(layout.keys);
  std::string utf8;
  // Each row's cells are looked at in the order they lie in, without
  // copies, then written in the order of the keys.
  std::vector<QStringView> cells(size_t(layout.cells));
  for (int row = 0; row < table.rowCount(); ++row) {
    for (int c = 0; c < layout.cells; ++c) cells[size_t(c)] = table.cellView(row, c);
    keys.setRecord(row + 1);
    for (size_t i = 0; i < layout.keys.size(); ++i) {
      const KeyedCell& k = layout.keys[i];
      const QStringView text = cells[size_t(k.cell)];
      if (text.isEmpty() && !(layout.firstCellAlways && i == 0)) continue;
      storedText(text, k.cleaned, utf8);
      plist::appendTextEntry(out, keys.key(i), utf8);
    }
    if (!file.flushWhenFull()) return false;
  }
  plist::appendDocumentEnd(out);
  return file.flushWhenFull();
}

}  // namespace data_files
