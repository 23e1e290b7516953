#pragma once
// The example course and scorecard of a first run.
#include <QString>

#include "platform/cell_table.h"

namespace example_data {

inline const QString kCourseName = QStringLiteral("Veldstone Golf Course");

// Adds one course to `courses` and one scorecard to `scorecards`, dated
// `shortDate` (the platform's short date text of today).
void addExampleCourseAndScorecard(platform::CellTable& courses, platform::CellTable& scorecards,
                                  const QString& shortDate);

}  // namespace example_data
