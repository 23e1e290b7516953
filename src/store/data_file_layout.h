#pragma once
// How the records of a list are keyed in its data file.
#include <vector>

#include "store/records.h"

namespace data_files {

struct RecordLayout {
  const char* countKey;
  const std::vector<records::KeyedCell>& keys;
  int cells;
  // Courses store their name even when it is empty.
  bool firstCellAlways;
};

const RecordLayout& courseRecords();
const RecordLayout& scorecardRecords();

}  // namespace data_files
