/*
 * Rebuilds courses from older round files, since each round's resource fork carries its course's
 * name and hole figures. A new name adds a row to store.courses, and files without a folder, fork
 * or name add nothing.
 */
#include "legacy/courses_v40.h"

#include "platform/mac_file.h"
#include "store/records.h"

namespace legacy {

void openCoursesV40(Store& store) {
  const std::optional<QString> folder = olderFolder();
  if (!folder) return;
  namespace co = records::course;
  for (const RoundFile& file : roundFiles(*folder, {kOlderPreferences})) {
    const std::optional<platform::ResourceFork> fork = platform::openResourceForkRaw(file.path);
    if (!fork) continue;
    // Names are compared as they are stored: clean.
    const QString name = cellText(*fork, 3002);
    if (name.isEmpty()) continue;
    bool present = false;
    // The scan also covers rows added by earlier files in this loop, so a later round of the same
    // course is skipped even if its figures differ.
    for (int row = 0; row < store.courses.rowCount() && !present; ++row)
      present = store.courses.cell(row, co::Name).compare(name, Qt::CaseInsensitive) == 0;
    if (present) continue;
    store.courses.addRow(name);
    const int row = store.courses.lastIndex();
    // The hole number is added to a base for each kind of figure: hole 4 takes its par from 1004,
    // its length from 5004 and its stroke index from 6004.
    for (int h = 1; h <= records::kHoles; ++h) store.courses.setCell(row, co::par(h), cellText(*fork, 1000 + h));
    for (int h = 1; h <= records::kHoles; ++h) store.courses.setCell(row, co::length(h), cellText(*fork, 5000 + h));
    for (int h = 1; h <= records::kHoles; ++h)
      store.courses.setCell(row, co::strokeIndex(h), cellText(*fork, 6000 + h));
  }
}

}  // namespace legacy
