#include "preferences/list_columns.h"

#include "rules/number_text.h"

namespace preferences {
namespace {

using Position = std::int32_t prefsfile::PreferenceSet::*;
constexpr std::array<Position, kOptionalColumns> kPositions = {
    &prefsfile::PreferenceSet::pColumnNetScore,   &prefsfile::PreferenceSet::pColumnHandicap,
    &prefsfile::PreferenceSet::pColumnOut,        &prefsfile::PreferenceSet::pColumnIn,
    &prefsfile::PreferenceSet::pColumnPartRound,  &prefsfile::PreferenceSet::pColumnStableford,
    &prefsfile::PreferenceSet::pColumnTournament,
};

}  // namespace

ColumnChoice shownColumns(const prefsfile::PreferenceSet& settings) {
  ColumnChoice shown{};
  for (int k = 0; k < kOptionalColumns; ++k) shown[size_t(k)] = settings.*kPositions[size_t(k)] != 0;
  return shown;
}

int setColumnPositions(const ColumnChoice& choice, prefsfile::PreferenceSet& settings) {
  int count = kFixedColumns;
  for (int k = 0; k < kOptionalColumns; ++k) settings.*kPositions[size_t(k)] = choice[size_t(k)] ? count++ : 0;
  return count;
}

QString equalColumnWidths(int columnCount) {
  const QString width = rules::realNumberText(99.0 / std::max(1, columnCount)) + QStringLiteral("%,");
  return width.repeated(kMaxColumns);
}

}  // namespace preferences
