#pragma once
// Records recovered from an older data file the user chose, in the version
// 5.0 layout, appended to the store list of their kind.
#include <QString>

#include "platform/cell_table.h"

namespace legacy {
// Both give no records when the file has no resource fork or too few texts
// for one record.
void recoverOlderCourses(const QString& path, platform::CellTable& courses);
void recoverOlderScorecards(const QString& path, platform::CellTable& scorecards);
}  // namespace legacy
