#pragma once
// The view menu of the statistics window: the hole sets of the hole-by-hole
// page, or the comparison graphs, and what its caption selects.
#include <QStringList>
#include <optional>

#include "statistics/comparison_graphs.h"
#include "statistics/statistics_inputs.h"

namespace statistics {

// "1st".."9th", -, "Out", -, "10th".."18th", -, "In", -, "Total" (an empty
// text is a separator).
QStringList holeMenuRows();
inline constexpr int kTotalHoleRow = 24;

// "Strokes", "Strokes Versus Par", then "Stableford Points" for Stableford
// rounds, "Tee Shot", "Green In Regulation", "Putts".
QStringList comparisonMenuRows(bool stablefordRounds);

// The comparison graph a caption names, ignoring case; none for a hole set.
std::optional<ComparisonGraph> comparisonGraphOfCaption(const QString& caption);
// The caption that names a graph.
QString captionOfGraph(ComparisonGraph graph);

// The holes a caption names: a leading number 1-18 ("10th") one hole; "Out",
// "In", "Total" (ignoring case) holes 1-9, 10-18, 1-18; any other caption
// names none: a hole set of hole 0, over which the panels count nothing.
HoleSet holeSetOfCaption(const QString& caption);

}  // namespace statistics
