/*
 * Converts between stored column positions and one flag per optional column, and works out equal
 * widths.
 */
#include "preferences/list_columns.h"

#include "rules/number_text.h"
#include "store/preference_settings.h"

namespace preferences {

ColumnChoice shownColumns(const preferences_file::PreferenceSet& settings) {
  ColumnChoice shown{};
  for (int k = 0; k < kOptionalColumns; ++k)
    shown[size_t(k)] = settings.*preferences_file::kListColumns[size_t(k)].position != 0;
  return shown;
}

int setColumnPositions(const ColumnChoice& choice, preferences_file::PreferenceSet& settings) {
  // Both next position and running total: choosing only the first and third gives 4, 0, 5 and
  // returns 6.
  int count = kFixedColumns;
  for (int k = 0; k < kOptionalColumns; ++k)
    settings.*preferences_file::kListColumns[size_t(k)].position = choice[size_t(k)] ? count++ : 0;
  return count;
}

QString equalColumnWidths(int columnCount) {
  // A count below 1 is taken as 1, avoiding division by zero.
  const QString width = rules::realNumberText(99.0 / std::max(1, columnCount)) + QStringLiteral("%,");
  return width.repeated(kMaxColumns);
}

}  // namespace preferences
