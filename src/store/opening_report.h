#pragma once
// What the start-up tells of the data files it could not use as they were.
#include <QString>

#include "store/data_files.h"

namespace data_files {

// The one message for both lists; empty when both current files were read.
QString openingReport(const Opening& courses, const Opening& scorecards);

}  // namespace data_files
