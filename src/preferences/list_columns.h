#pragma once
// The optional columns of the visible scorecard list as the list view
// options choose them, without widgets.
#include <QString>
#include <array>
#include <cstdint>

#include "store/preference_settings.h"
#include "store/preferences_file.h"

namespace preferences {

// The shown columns take the list's columns 4, 5, 6 ... in the order of
// preferences_file::kListColumns.
inline constexpr int kOptionalColumns = int(preferences_file::kListColumns.size());
inline constexpr int kFixedColumns = 4;  // Player, Date, Course, Total
inline constexpr int kMaxColumns = kFixedColumns + kOptionalColumns;
using ColumnChoice = std::array<bool, kOptionalColumns>;

// A column is shown when its position is not 0.
ColumnChoice shownColumns(const preferences_file::PreferenceSet& settings);
// Numbers the chosen columns from 4 without gaps and sets the others to 0;
// returns the list's column count, 4 plus the number chosen.
int setColumnPositions(const ColumnChoice& choice, preferences_file::PreferenceSet& settings);
// Equal widths for a column count: 99 / count percent, once for every
// column the list can have ("24.75%,24.75%,...,").
QString equalColumnWidths(int columnCount);

}  // namespace preferences
