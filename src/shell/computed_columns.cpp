/*
 * Fills the calculated cells of the visible scorecard list. Each visible row leads through
 * storeRowOf to its record, whose hole scores are summed into Out, In and Total, and the optional
 * columns are then written wherever the settings place them. The order of
 * preferences_file::kListColumns ties together positions, headings and the ComputedColumn values.
 */
#include "shell/computed_columns.h"

#include "rules/number_text.h"
#include "shell/scorecard_list.h"
#include "store/records.h"

namespace shell {

std::array<int, kComputedColumnCount> columnPositions(const preferences_file::PreferenceSet& s) {
  std::array<int, kComputedColumnCount> positions{};
  for (int k = 0; k < kComputedColumnCount; ++k)
    positions[size_t(k)] = s.*preferences_file::kListColumns[size_t(k)].position;
  return positions;
}

bool isShownPosition(int position) {
  // Writing a column over the store-row cell would cut the visible row off from its record.
  return position > 0 && position != list_cell::StoreRow && position != list_cell::DateSortKey;
}

std::vector<ColumnPlacement> shownComputedColumns(const preferences_file::PreferenceSet& settings) {
  // The index k selects the heading, the position and the enum value alike, so a change of order
  // here must be made in all three.
  static const char* const headings[kComputedColumnCount] = {"Net",     "H/cap",  "Out",       "In",
                                                             "Part Rd", "S/ford", "Tournament"};
  const auto positions = columnPositions(settings);
  std::vector<ColumnPlacement> shown;
  for (int k = 0; k < kComputedColumnCount; ++k) {
    if (!isShownPosition(positions[size_t(k)])) continue;
    shown.push_back({ComputedColumn(k), positions[size_t(k)], QString::fromLatin1(headings[k])});
  }
  return shown;
}

void fillComputedColumns(platform::CellTable& visible, const platform::CellTable& scorecards,
                         const preferences_file::PreferenceSet& settings) {
  namespace sc = records::scorecard;
  // The placements depend on the settings alone, so they are worked out once for all rows.
  const std::vector<ColumnPlacement> placements = shownComputedColumns(settings);
  const QString partRoundMark = QStringLiteral("P");
  const QString stablefordMark = QStringLiteral("S");

  for (int i = 0; i < visible.rowCount(); ++i) {
    const int r = storeRowOf(visible, i, scorecards);
    if (r < 0) continue;

    double outSum = 0.0;
    double inSum = 0.0;
    for (int hole = 1; hole <= 9; ++hole) {
      outSum += rules::cellValue(scorecards.cellView(r, sc::score(hole)));
      // Holes 1 to 9 pair with 10 to 18 in one pass.
      inSum += rules::cellValue(scorecards.cellView(r, sc::score(hole + 9)));
    }
    // Each half becomes a whole number before the addition, so the Out and In shown add up to
    // Total.
    const std::int64_t out = rules::wholeNumber(outSum);
    const std::int64_t in = rules::wholeNumber(inSum);
    const std::int64_t total = out + in;
    // Written even when no optional column is shown, because the course summary reads its scores
    // from this cell.
    visible.setCell(i, list_cell::Total, rules::wholeNumberText(total));
    if (placements.empty()) continue;

    const QString handicapText = scorecards.cell(r, sc::Handicap);
    const double handicap = rules::cellValue(handicapText);
    for (const auto& placement : placements) {
      // Starts empty so that a round without the mark overwrites whatever the cell held before.
      QString text;
      switch (placement.kind) {
        // A total of 85 with a handicap of 12.5 gives a net of 72.5.
        case ComputedColumn::Net: text = rules::realNumberText(double(total) - handicap); break;
        case ComputedColumn::Handicap: text = rules::realNumberText(handicap); break;
        case ComputedColumn::Out: text = rules::wholeNumberText(out); break;
        case ComputedColumn::In: text = rules::wholeNumberText(in); break;
        case ComputedColumn::PartRound:
          if (!scorecards.cell(r, sc::PartRound).isEmpty()) text = partRoundMark;
          break;
        case ComputedColumn::Stableford:
          if (!scorecards.cell(r, sc::RoundType).isEmpty()) text = stablefordMark;
          break;
        case ComputedColumn::Tournament: text = scorecards.cell(r, sc::Tournament); break;
      }
      visible.setCell(i, placement.column, text);
    }
  }
}

}  // namespace shell
