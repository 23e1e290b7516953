#pragma once
// Writes the records of a list as its data file's document, entry by entry
// straight from the cells.
#include "platform/cell_table.h"
#include "store/data_file_layout.h"
#include "store/file_replacement.h"

namespace data_files {

// The document of the rows of `table`: the count, then each stored cell of
// each record under its record key. It goes through `file`'s buffer; false
// once a write has failed.
bool writeRecords(const platform::CellTable& table, const RecordLayout& layout, files::Replacement& file);

}  // namespace data_files
