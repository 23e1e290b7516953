#pragma once
// Reads a data file straight into a list: one scan of the text, each key
// resolved to its field, hole and record as it comes, the records added to
// the list only once the whole file has been accepted.
#include <QString>
#include <optional>
#include <string_view>

#include "platform/cell_table.h"
#include "store/data_file_layout.h"
#include "store/file_replacement.h"

namespace data_files {

enum class ReadResult { Read, Missing, Unreadable };

struct ReadOutcome {
  ReadResult result = ReadResult::Missing;
  // The file as it was read (when it was there).
  std::optional<files::Identity> identity;
  // A file that was read only with repairs: a count that disagrees with the
  // records present, bad characters replaced, values of the wrong kind.
  bool repaired = false;
  // The records added (none when checking).
  qint64 records = 0;
};

// Appends the records of the file at `path` to `table`. A document the
// property-list reader refuses is unreadable and adds nothing; a bad
// character inside a text does not make it so (it is read as the writer
// writes it: a blank, or U+FFFD for a byte that is not UTF-8). An integer
// count, whatever its value, gives the records up to the highest record
// number that has a key; a negative count or one that is missing or not an
// integer gives none. Shows the store's message for each value that is not
// of the expected kind, and no other.
ReadOutcome readRecords(const QString& path, const RecordLayout& layout, platform::CellTable& table);

// readRecords on a text in memory; true when it was read.
bool readRecordText(std::string_view text, const RecordLayout& layout, platform::CellTable& table);

// Whether readRecords would read the file; nothing is kept, nothing shown.
ReadOutcome checkRecords(const QString& path, const RecordLayout& layout);

}  // namespace data_files
