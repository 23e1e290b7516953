// Paints every graph of varied rounds; keeps the pictures as PNG files for
// looking at when TEEBROOK_SCREENSHOT_DIR names a folder.
#include <gtest/gtest.h>

#include <QDir>

#include "graph_test_support.h"
#include "statistics/comparison_graphs.h"

namespace {

using statistics::ComparisonGraph;

TEST(graphPictures_, EveryGraphPaintsItsBarsInTheirColours) {
  graph_test::Tables t;
  t.sampleRounds(40);
  statistics::StatisticsInput input = t.input();
  input.stablefordRounds = true;
  const std::pair<ComparisonGraph, const char*> graphs[] = {
      {ComparisonGraph::Strokes, "strokes"},  {ComparisonGraph::StrokesVersusPar, "strokes_versus_par"},
      {ComparisonGraph::TeeShot, "tee_shot"}, {ComparisonGraph::Green, "green_in_regulation"},
      {ComparisonGraph::Putts, "putts"},      {ComparisonGraph::Stableford, "stableford_points"}};
  const QString screens = qEnvironmentVariable("TEEBROOK_SCREENSHOT_DIR");
  for (const auto& [graph, name] : graphs) {
    SCOPED_TRACE(name);
    const platform::DrawSteps steps = statistics::comparisonGraphSteps(graph, input);
    const QImage image = graph_test::painted(steps);
    const auto polygons = graph_test::polygons(steps);
    ASSERT_FALSE(polygons.empty());
    int checked = 0;
    for (const platform::FillPolygon& p : polygons) {
      const graph_test::Bar b = graph_test::barOf(p);
      if (std::abs(b.top - b.base) < 4) continue;
      // Inside the bar and clear of the next bar drawn over its right edge.
      const QPoint inside((b.left + b.right) / 2 - 1, (b.top + b.base) / 2);
      if (b.right - b.left < 4) continue;
      EXPECT_EQ(image.pixelColor(inside), p.colour) << inside.x() << "," << inside.y();
      ++checked;
    }
    EXPECT_GT(checked, 10);
    if (!screens.isEmpty() && QDir(screens).exists())
      image.save(screens + QStringLiteral("/graph_") + QLatin1String(name) + QStringLiteral(".png"));
  }
}

}  // namespace
