#pragma once
// Reads a data file straight into a list: one scan of the text, each key
// resolved to its field, hole and record as it comes, the records added to
// the list only once the whole file has been accepted.
#include <QString>
#include <QStringList>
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
  // records present, bad characters replaced, values of the wrong kind,
  // markup that breaks off.
  bool repaired = false;
  // Markup that breaks off: the records are those of the entries that could
  // be read before and after the breaks.
  bool salvaged = false;
  // The records the file gives (added to the list unless checking).
  qint64 records = 0;
  // The store's message for each value that is not of the expected kind,
  // in the order of records and keys (only when the records were added).
  QStringList messages;
};

// Appends the records of the file at `path` to `table`. A document the
// property-list reader refuses for its root or top element, or in which no
// entry can be read, is unreadable and adds nothing. Markup that breaks off
// part way does not make a file unreadable: every entry before the break is
// read, then those from the next key of the top dictionary that starts a
// well-formed entry on (a key inside a nested value, a comment or a CDATA
// section is none).
// A bad character inside a text is read as the writer writes it: a blank, or
// U+FFFD for a byte that is not UTF-8. Whatever the count says (any number,
// another kind, no count at all), the records are those up to the highest
// record number that has a key. The outcome holds the store's message for
// each value that is not of the expected kind; nothing is shown. Anything
// that is not a regular file is unreadable, and is never waited on.
ReadOutcome readRecords(const QString& path, const RecordLayout& layout, platform::CellTable& table);

// readRecords on a text in memory (no identity).
ReadOutcome readRecordText(std::string_view text, const RecordLayout& layout, platform::CellTable& table);

// Whether readRecords would read the file; nothing is kept, no message made.
ReadOutcome checkRecords(const QString& path, const RecordLayout& layout);

}  // namespace data_files
