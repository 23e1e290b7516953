#include "rules/course_lookup.h"

#include "platform/cell_table.h"
#include "store/records.h"

namespace rules {

int courseRowNamed(const platform::CellTable& courses, const QString& name) {
  if (name.isEmpty()) return -1;
  for (int row = 0; row < courses.rowCount(); ++row)
    if (courses.cell(row, records::course::Name).compare(name, Qt::CaseInsensitive) == 0) return row;
  return -1;
}

}  // namespace rules
