/*
 * Lays out and draws what the hole comparison graphs have in common. metrics turns the canvas
 * width into a bar width and margin, from which the bar edges, label slots, hole labels and legend
 * follow. threeBarGraphSteps appends the bars and texts to one step list while GraphLabels records
 * the indexes of the labels in it. fitGraphTexts then uses those indexes to size and place the
 * texts, so it has to run once the list is complete.
 */
#include "statistics/graph_frame.h"

#include <algorithm>
#include <cmath>

#include "platform/cell_table.h"
#include "rules/hole_label.h"
#include "rules/number_text.h"
#include "statistics/statistics_inputs.h"
#include "statistics/working_list.h"

namespace statistics::graph {

using platform::DrawSteps;
using platform::DrawText;
using platform::FillRect;
using platform::TextStyle;

double holeStrokes(const platform::CellTable& workingList, int row, int hole) {
  return rules::cellValue(workingList.cellView(row, wl::strokes(hole)));
}

TextStyle smallSystemStyle(bool bold) { return statisticsTextStyle(bold); }
TextStyle initialPictureStyle() { return statisticsTextStyle(); }

void addLabel(DrawSteps& steps, GraphLabels& labels, DrawText text, const LabelSlot& slot) {
  // The size before the append is the index the new step will have, so this line must come first.
  labels.values.push_back({steps.size(), slot});
  addStep(steps, std::move(text));
}

namespace {

// The area a polygon covers, from its leftmost to its rightmost corner.
QRectF areaOf(const QPolygon& polygon) {
  // An integer bounding rectangle counts both end pixels: corners at x 10 and 24 give a width of
  // 15, while the area spans 14.
  const QRect r = polygon.boundingRect();
  return QRectF(r.topLeft(), QSizeF(r.width() - 1, r.height() - 1));
}

}  // namespace

void fitGraphTexts(DrawSteps& steps, const GraphLabels& labels) {
  const QRect picture(QPoint(0, 0), kGraphPictureSize);
  TextPlacer placer(picture);
  std::vector<HistogramLabel> set;
  set.reserve(labels.values.size());
  for (const GraphLabel& l : labels.values) set.push_back({std::get<DrawText>(steps[l.step]), l.slot});
  const int size = placer.fittingSize(set, 0, picture.width());
  // The hole labels take the common size before the loop below places them, so they are placed at
  // the size they are drawn in.
  for (size_t step : labels.holes) std::get<DrawText>(steps[step]).style.pixelSize = size;

  std::vector<bool> isLabel(steps.size(), false);
  for (const GraphLabel& l : labels.values) isLabel[l.step] = true;
  for (size_t i = 0; i < steps.size(); ++i) {
    // Value labels are skipped here and wait until the placer has been given the other texts and
    // the shapes.
    if (auto* t = std::get_if<DrawText>(&steps[i]); t && !isLabel[i])
      *t = placer.placeFixed(*t, picture.width());
    else if (const auto* p = std::get_if<platform::FillPolygon>(&steps[i]))
      placer.addShape(areaOf(p->points));
    else if (const auto* r = std::get_if<FillRect>(&steps[i]))
      placer.addShape(QRectF(r->rect));
  }
  const std::vector<std::optional<DrawText>> placed = placer.placeHistogram(set, 0, picture.width(), size);
  // The value labels last, over every shape.
  DrawSteps ordered;
  ordered.reserve(steps.size());
  // The steps are moved out and reordered, so the indexes in labels no longer fit the list
  // afterwards.
  for (size_t i = 0; i < steps.size(); ++i)
    if (!isLabel[i]) ordered.push_back(std::move(steps[i]));
  for (const std::optional<DrawText>& label : placed)
    if (label) ordered.push_back(*label);
  steps = std::move(ordered);
}

Metrics metrics(int canvasWidth, int barsPerHole) {
  const int width = std::max(canvasWidth, 0);
  const int bars = kHoles * std::max(barsPerHole, 1);
  // Width 800 with three bars gives 800 / 54 = 14, and the 44 pixels left over make a margin of
  // 22. At least one bar per hole is assumed, which avoids a division by 0.
  const int w = width / bars;
  return {w, (width - bars * w) / 2, std::max(barsPerHole, 1)};
}

int groupLeft(const Metrics& m, int hole) { return m.leftMargin + m.barsPerHole * m.barWidth * (hole - 1); }

// With bar width 15 and no margin, hole 1 has bars at 1-16, 15-30 and 30-44, and hole 2's group
// starts at 45.
BarEdges barEdges(const Metrics& m, int hole, int bar) {
  const int x0 = groupLeft(m, hole);
  const int w = m.barWidth;
  switch (bar) {
    case 0: return {x0 + 1, x0 + 1 + w};
    case 1: return {x0 + w, x0 + 2 * w};
    default: return {x0 + 2 * w, x0 + 3 * w - 1};
  }
}

// Y grows downwards, so a larger value gives a smaller top: 4 on a full scale of 6 is 156 - 80 =
// 76.
int barTop(double value, double fullScale) { return rules::wholeNumber(kBaseline - value / fullScale * kFullHeight); }

// An infinite or NaN largest value falls back to 1; 6.2 gives 7.
double coveringFullScale(double largest) { return std::isfinite(largest) ? std::max(1.0, std::ceil(largest)) : 1.0; }

platform::FillPolygon barPolygon(const BarEdges& e, int baseline, int top, const QColor& colour) {
  return {QPolygon({QPoint(e.left, baseline), QPoint(e.right, baseline), QPoint(e.right, top), QPoint(e.left, top)}),
          colour};
}

QString valueText(double value) { return rules::realNumberText(value); }

QString oneDecimalText(double value) {
  QString text = QString::number(std::fabs(value), 'f', 1);
  if (text.endsWith(QLatin1String(".0"))) text.chop(2);
  return text;
}

bool isWhole(double value) { return std::isfinite(value) && value == std::trunc(value); }

LabelSlot labelSlot(const Metrics& m, int hole, int bar) {
  std::vector<QRectF> row;
  const auto add = [&](int h, int b) {
    const BarEdges e = barEdges(m, h, b);
    row.push_back(QRectF(e.left, 0, e.right - e.left, 1));
  };
  // The last bar of the hole before and the first of the hole after bound the outer slots. For
  // holes 1 and 18 these are positions worked out beyond the groups, where no bar is drawn.
  add(hole - 1, 2);
  for (int b = 0; b < 3; ++b) add(hole, b);
  add(hole + 1, 0);
  // The neighbour on the left takes index 0, so the hole's own bars start at 1.
  return barSlots(row)[size_t(bar) + 1];
}

void addValueLabels(DrawSteps& steps, const Metrics& m, int hole, const std::array<double, 3>& values,
                    const std::array<int, 3>& tops, GraphLabels* labels) {
  const TextStyle style = initialPictureStyle();
  const auto add = [&](int bar, DrawText text) {
    if (labels)
      addLabel(steps, *labels, std::move(text), labelSlot(m, hole, bar));
    else
      addStep(steps, std::move(text));
  };
  for (int bar = 0; bar < 2; ++bar) {
    const QString text = valueText(values[bar]);
    // A single character moves in 2 pixels on the first bar and 3 on the second; longer texts such
    // as "12" start at the bar's edge.
    const int inset = text.size() == 1 ? 2 + bar : 0;
    add(bar, DrawText{{barEdges(m, hole, bar).left + inset, tops[bar] - 2}, text, style, kGrey});
  }
  const int left = barEdges(m, hole, 2).left;
  if (isWhole(values[2]))
    add(2, DrawText{{left + 2, tops[2] - 2}, valueText(values[2]), style, kGrey});
  else
    add(2, DrawText{{left - 1, tops[2] - 2}, oneDecimalText(values[2]), style, kGrey});
}

void addTitle(DrawSteps& steps, const QString& title) {
  addStep(steps, DrawText{{kTitleX, kTitleY}, title, smallSystemStyle(true), kBlack});
}

void addHoleLabels(DrawSteps& steps, const Metrics& m, GraphLabels* labels) {
  for (int hole = 1; hole <= kHoles; ++hole) {
    // From hole 10 on the label is a character longer and starts 3 pixels farther left.
    const int x = groupLeft(m, hole) + m.barWidth - (hole < 10 ? 2 : 5);
    if (labels) labels->holes.push_back(steps.size());
    addStep(steps, DrawText{{x, kHoleLabelY}, rules::holeLabel(hole), smallSystemStyle(), kBlack});
  }
}

void addLegend(DrawSteps& steps, const Metrics& m, const std::array<LegendEntry, 3>& entries) {
  for (int i = 0; i < 3; ++i)
    addStep(steps, FillRect{QRect(m.leftMargin + 100 * i, kLegendSquareY, kLegendSquareSize, kLegendSquareSize),
                            entries[i].colour});
  for (int i = 0; i < 3; ++i)
    addStep(steps, DrawText{{m.leftMargin + 100 * i + 15, kLegendTextY}, entries[i].text, smallSystemStyle(), kGrey});
}

DrawSteps threeBarGraphSteps(const ThreeBarLook& look, const GraphBars& bars, double fullScale, int canvasWidth) {
  const Metrics m = metrics(canvasWidth);
  DrawSteps steps;
  GraphLabels labels;
  for (int hole = 1; hole <= kHoles; ++hole) {
    const HoleBars& h = bars[hole - 1];
    // The hole keeps its label below, since addHoleLabels covers all 18.
    if (!h.drawn) continue;
    std::array<int, 3> tops{};
    for (int bar = 0; bar < 3; ++bar) {
      tops[bar] = barTop(h.values[bar], fullScale);
      addStep(steps, barPolygon(barEdges(m, hole, bar), kBaseline, tops[bar], look.bars[bar].colour));
    }
    if (look.valueLabels) addValueLabels(steps, m, hole, h.values, tops, &labels);
  }
  addTitle(steps, look.title);
  addHoleLabels(steps, m, &labels);
  addLegend(steps, m, look.bars);
  fitGraphTexts(steps, labels);
  return steps;
}

}  // namespace statistics::graph
