#pragma once
// What the hole comparison graphs share: bar width and left margin from the
// canvas width, the edges and tops of the bars, value labels, the title, the
// hole labels and the legend row. Coordinates are pixels of an 810 x 245
// graph picture.
#include <QColor>
#include <QString>
#include <array>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/draw_steps.h"
#include "statistics/text_fitting.h"

namespace platform {
class CellTable;
}

namespace statistics::graph {

inline constexpr int kHoles = 18;
inline constexpr int kBaseline = 156;    // bars stand on it
inline constexpr int kFullHeight = 120;  // a bar of the full scale
inline constexpr int kTitleX = 335;
inline constexpr int kTitleY = 16;
inline constexpr int kHoleLabelY = 171;
inline constexpr int kLegendSquareY = 190;
inline constexpr int kLegendTextY = 200;
inline constexpr int kLegendSquareSize = 10;

inline const QColor kBlack{0, 0, 0};
inline const QColor kGrey{100, 100, 100};

// Appends a step, built in place in the list.
template <typename Step>
void addStep(platform::DrawSteps& steps, Step&& step) {
  steps.emplace_back(std::in_place_type<std::decay_t<Step>>, std::forward<Step>(step));
}

// The value of a working-list row's strokes cell of hole 1-18; every graph
// counts a round on a hole only when it is above 0.
double holeStrokes(const platform::CellTable& workingList, int row, int hole);

// The font of titles, hole labels and legends: statisticsTextStyle, the
// page's.
platform::TextStyle smallSystemStyle(bool bold = false);
// The text settings of the value labels: the same one size.
platform::TextStyle initialPictureStyle();

// The labels of a graph, given at the places the graph's rules put them and
// placed by fitGraphTexts: the value labels, each with its bar's slot, and
// the steps of the hole labels.
struct GraphLabel {
  size_t step;  // the label's step
  LabelSlot slot;
};
struct GraphLabels {
  std::vector<GraphLabel> values;
  std::vector<size_t> holes;
};
void addLabel(platform::DrawSteps& steps, GraphLabels& labels, platform::DrawText text, const LabelSlot& slot);
// Places every text of a graph by its measured width in the picture. The
// value labels and hole labels take one size, the largest down to 7 pixels
// at which every value label fits its bar's slot. The title, hole labels and
// legend stay where they are (smaller when too wide), then the value labels
// are placed, each in its bar's slot and clear of every bar and text
// (text_fitting.h). The value labels move to the end; a label with no clear
// place is left out.
void fitGraphTexts(platform::DrawSteps& steps, const GraphLabels& labels);

struct Metrics {
  int barWidth = 0;
  int leftMargin = 0;
  int barsPerHole = 3;
  bool operator==(const Metrics&) const = default;
};
// w = W / (18 x bars per hole), m = (W - 18 x bars x w) / 2, both whole; a
// negative width counts as 0.
Metrics metrics(int canvasWidth, int barsPerHole = 3);

// Left edge of the bar group of hole 1-18.
int groupLeft(const Metrics& m, int hole);

struct BarEdges {
  int left = 0;
  int right = 0;
  bool operator==(const BarEdges&) const = default;
};
// Edges of the first, second and third bar (0, 1, 2) of a three-bar group:
// the second starts one pixel inside the first, the third is one narrower.
BarEdges barEdges(const Metrics& m, int hole, int bar);
// The slot of the value label of a bar of a three-bar group: the bar less
// the pixel the next covers, and half the gap to the next group.
LabelSlot labelSlot(const Metrics& m, int hole, int bar);

// Whole part of (baseline - value / fullScale x 120). The graphs hand in a
// full scale of at least 1 that covers every value they draw.
int barTop(double value, double fullScale);
// The full scale for a largest value: its next whole number up, at least 1,
// so no bar rises above the full height and no bar divides by 0.
double coveringFullScale(double largest);

// One bar: (left, baseline), (right, baseline), (right, top), (left, top).
platform::FillPolygon barPolygon(const BarEdges& edges, int baseline, int top, const QColor& colour);

// A value in the general number form: "4", "-1", "4.5".
QString valueText(double value);
// The magnitude of a value with at most one decimal place: "4.5", "1.7",
// "0.5", "5" for 4.96.
QString oneDecimalText(double value);
bool isWhole(double value);

// The three value labels of a hole in grey, baselines 2 above each bar top:
// the first and second bars' values as text (one character 2 or 3 pixels in
// from the bar's left edge), the third's as text 2 pixels in when whole,
// else with one decimal 1 pixel left of the bar.
void addValueLabels(platform::DrawSteps& steps, const Metrics& m, int hole, const std::array<double, 3>& values,
                    const std::array<int, 3>& tops, GraphLabels* labels = nullptr);

void addTitle(platform::DrawSteps& steps, const QString& title);

// "1st" to "18th" in black small system text under each three-bar group,
// kept among `labels` when given.
void addHoleLabels(platform::DrawSteps& steps, const Metrics& m, GraphLabels* labels = nullptr);

struct LegendEntry {
  QString text;
  QColor colour;
};
// Squares at m, m + 100, m + 200 and grey texts 15 pixels right of them.
void addLegend(platform::DrawSteps& steps, const Metrics& m, const std::array<LegendEntry, 3>& entries);

// A graph of three bars per hole drawn by the frame alone: per hole whether
// it is drawn and its three values, one full scale for every hole.
struct HoleBars {
  bool drawn = false;
  std::array<double, 3> values{};
};
using GraphBars = std::array<HoleBars, kHoles>;

struct ThreeBarLook {
  QString title;
  std::array<LegendEntry, 3> bars;  // colour and legend text of each bar
  bool valueLabels = true;
};

platform::DrawSteps threeBarGraphSteps(const ThreeBarLook& look, const GraphBars& bars, double fullScale,
                                       int canvasWidth);

}  // namespace statistics::graph
