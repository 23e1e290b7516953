/*
 * Builds the menu rows of the statistics window and translates a chosen caption back into a graph
 * or a hole set. One table holds the graph captions for both directions, so a changed caption
 * still leads back to its graph. Matching ignores case, and captions that fit nothing give an
 * empty result or a hole set of hole 0.
 */
#include "statistics/hole_selection.h"

#include <array>

#include "rules/hole_label.h"
#include "rules/number_text.h"

namespace statistics {
namespace {

struct GraphCaption {
  ComparisonGraph graph;
  QString caption;
};

// In the order the generation tests them.
const std::array<GraphCaption, 6>& graphCaptions() {
  static const std::array<GraphCaption, 6> captions{{
      {ComparisonGraph::Strokes, QStringLiteral("Strokes")},
      {ComparisonGraph::StrokesVersusPar, QStringLiteral("Strokes Versus Par")},
      {ComparisonGraph::TeeShot, QStringLiteral("Tee Shot")},
      {ComparisonGraph::Green, QStringLiteral("Green In Regulation")},
      {ComparisonGraph::Putts, QStringLiteral("Putts")},
      {ComparisonGraph::Stableford, QStringLiteral("Stableford Points")},
  }};
  return captions;
}

}  // namespace

QStringList holeMenuRows() {
  QStringList rows;
  for (int hole = 1; hole <= 9; ++hole) rows.append(rules::holeLabel(hole));
  // The separators count as rows: holes 1-9 fill rows 0-8, "Out" is row 10, holes 10-18 fill rows
  // 12-20 and "In" is row 22. That puts "Total" at row 24, which kTotalHoleRow must match.
  rows << QString() << rules::kOutLabel << QString();
  for (int hole = 10; hole <= 18; ++hole) rows.append(rules::holeLabel(hole));
  rows << QString() << rules::kInLabel << QString() << rules::kTotalLabel;
  return rows;
}

QStringList comparisonMenuRows(bool stablefordRounds) {
  QStringList rows{captionOfGraph(ComparisonGraph::Strokes), captionOfGraph(ComparisonGraph::StrokesVersusPar)};
  // The row is inserted in the middle, so the rows after it move down by one for Stableford
  // rounds. A row number alone therefore doesn't identify a graph; the caption does.
  if (stablefordRounds) rows.append(captionOfGraph(ComparisonGraph::Stableford));
  rows << captionOfGraph(ComparisonGraph::TeeShot) << captionOfGraph(ComparisonGraph::Green)
       << captionOfGraph(ComparisonGraph::Putts);
  return rows;
}

std::optional<ComparisonGraph> comparisonGraphOfCaption(const QString& caption) {
  for (const GraphCaption& g : graphCaptions())
    if (caption.compare(g.caption, Qt::CaseInsensitive) == 0) return g.graph;
  return std::nullopt;
}

QString captionOfGraph(ComparisonGraph graph) {
  for (const GraphCaption& g : graphCaptions())
    if (g.graph == graph) return g.caption;
  // Reached only for a value without an entry in the table.
  return QString();
}

HoleSet holeSetOfCaption(const QString& caption) {
  // The number is tried first, so "10th" gives hole 10. A number outside 1-18 falls through the
  // name tests to hole 0.
  const int hole = rules::cellWholeNumber(caption);
  if (hole >= 1 && hole <= 18) return {HoleSet::Kind::Hole, hole};
  if (caption.compare(rules::kOutLabel, Qt::CaseInsensitive) == 0) return {HoleSet::Kind::Out, 0};
  if (caption.compare(rules::kInLabel, Qt::CaseInsensitive) == 0) return {HoleSet::Kind::In, 0};
  if (caption.compare(rules::kTotalLabel, Qt::CaseInsensitive) == 0) return {HoleSet::Kind::Total, 0};
  return {HoleSet::Kind::Hole, 0};
}

}  // namespace statistics
