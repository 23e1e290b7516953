#include "statistics/text_fitting.h"

#include <algorithm>
#include <cmath>

namespace statistics {

using platform::DrawText;

platform::TextStyle statisticsTextStyle(bool bold) { return platform::TextStyle{QString(), kStatisticsTextSize, bold}; }

namespace {

// Two texts on one line stay this far apart, so their figures never run
// together; two bar labels, each in its own slot, at least a pixel.
constexpr int kGap = 2;
constexpr int kLabelGap = 1;
// A count stands this far above its bar, or this far inside its top.
constexpr int kCountSpace = 2;

// Whether two boxes share more than an edge.
bool crosses(const QRectF& a, const QRectF& b) {
  return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

bool within(const QRectF& box, const QRectF& frame) {
  return box.left() >= frame.left() && box.right() <= frame.right() && box.top() >= frame.top() &&
         box.bottom() <= frame.bottom();
}

// The whole positions from `from` to `to` with `preferred` first, nearest
// the middle next.
std::vector<int> positionsFor(int preferred, double from, double to) {
  const int first = int(std::ceil(from));
  const int last = int(std::floor(to));
  const int middle = int(std::lround((from + to) / 2));
  std::vector<int> xs;
  if (first <= last) xs.push_back(std::clamp(preferred, first, last));
  for (int x : {middle, middle - 1, middle + 1})
    if (std::find(xs.begin(), xs.end(), x) == xs.end()) xs.push_back(x);
  return xs;
}

// The columns a graph label may take within its slot and left..right, kGap
// from the labels of the slots beside it: from `first` to `second` less its
// width.
std::pair<double, double> graphLabelColumns(const LabelSlot& slot, int left, int right) {
  return {std::max(slot.left, double(left)) + kGap / 2.0, std::min(slot.right, double(right)) - kGap / 2.0};
}

// The linear light of an sRGB colour channel.
double linearChannel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

}  // namespace

QColor labelColourOn(const QColor& colour) {
  const double luminance = 0.2126 * linearChannel(colour.redF()) + 0.7152 * linearChannel(colour.greenF()) +
                           0.0722 * linearChannel(colour.blueF());
  // Whichever of white and black stands out more from the bar.
  return (1.05 / (luminance + 0.05) > (luminance + 0.05) / 0.05) ? QColor(Qt::white) : QColor(Qt::black);
}

const QFontMetricsF& TextPlacer::metricsOf(const platform::TextStyle& style) {
  const auto key = std::make_pair(style.pixelSize, style.bold);
  auto found = metrics_.find(key);
  if (found == metrics_.end()) found = metrics_.emplace(key, QFontMetricsF(platform::fontOf(style))).first;
  return found->second;
}

int TextPlacer::widthOf(const platform::TextStyle& style, const QString& text) {
  return int(std::ceil(metricsOf(style).horizontalAdvance(text)));
}

QRectF TextPlacer::rectOf(const DrawText& text) { return platform::textRect(text, metricsOf(text.style)); }

DrawText TextPlacer::placeFixed(DrawText text, int right) {
  DrawText fitted = text;
  bool fits = false;
  const int smallest = std::min(text.style.pixelSize, kSmallestTextSize);
  for (int size = text.style.pixelSize; size >= smallest && !fits; --size) {
    fitted.style.pixelSize = size;
    fits = text.baseline.x() + widthOf(fitted.style, text.text) <= right;
  }
  if (!fits) fitted.width = std::max(1, right - text.baseline.x());
  taken_.push_back(rectOf(fitted));
  return fitted;
}

std::vector<LabelSlot> barSlots(const std::vector<QRectF>& bars) {
  std::vector<LabelSlot> columns;
  columns.reserve(bars.size());
  for (const QRectF& bar : bars) columns.push_back({bar.left(), bar.right()});
  double widestGap = 0;
  for (size_t i = 0; i + 1 < bars.size(); ++i) {
    const double end = bars[i].right();
    const double next = bars[i + 1].left();
    widestGap = std::max(widestGap, next - end);
    if (next >= end) {
      columns[i].right = columns[i + 1].left = (end + next) / 2;
    } else {
      columns[i].right = next;
      columns[i + 1].left = end;
    }
  }
  if (!columns.empty()) {
    columns.front().left -= widestGap / 2;
    columns.back().right += widestGap / 2;
  }
  return columns;
}

struct TextPlacer::Trial {
  std::vector<PlacedHistogram> placed;
  std::vector<QRectF> boxes;  // of the labels placed so far
};

std::vector<PlacedHistogram> TextPlacer::placeHistograms(const std::vector<BarHistogram>& histograms) {
  int largest = kSmallestTextSize;
  for (const BarHistogram& h : histograms) {
    for (const DrawText& t : h.values) largest = std::max(largest, t.style.pixelSize);
    for (const DrawText& t : h.counts) largest = std::max(largest, t.style.pixelSize);
  }
  for (int size = largest;; --size) {
    const bool last = size <= kSmallestTextSize;
    Trial trial;
    bool placed = true;
    for (const BarHistogram& h : histograms)
      if (!placeAt(h, size, !last, trial)) {
        placed = false;
        break;
      }
    if (placed || last) {
      taken_.insert(taken_.end(), trial.boxes.begin(), trial.boxes.end());
      return std::move(trial.placed);
    }
  }
}

// Places one histogram's labels at `size` into the trial; false, when
// `strict`, as soon as one has no clear place.
bool TextPlacer::placeAt(const BarHistogram& h, int size, bool strict, Trial& trial) {
  const std::vector<LabelSlot> labelSlots = barSlots(h.bars);
  const auto columnsOf = [&](size_t i) {
    return QRectF(QPointF(std::max(labelSlots[i].left, double(h.left)), area_.top()),
                  QPointF(std::min(labelSlots[i].right, double(h.right)), area_.top() + area_.height()));
  };
  const QRectF picture(area_);
  // Clear of the picture's edge, every shape but `own` and, to either side,
  // kGap of every other text and kLabelGap of every label.
  const auto clear = [&](const QRectF& box, const QRectF* own) {
    if (!within(box, picture)) return false;
    for (const QRectF& shape : shapes_)
      if ((!own || shape != *own) && crosses(box, shape)) return false;
    const QRectF spaced = box.adjusted(-kGap, 0, kGap, 0);
    for (const QRectF& text : taken_)
      if (crosses(spaced, text)) return false;
    const QRectF beside = box.adjusted(-kLabelGap, 0, kLabelGap, 0);
    for (const QRectF& label : trial.boxes)
      if (crosses(beside, label)) return false;
    return true;
  };
  // The first of `places` that fits.
  const auto firstFitting = [](const std::vector<DrawText>& places, const auto& fits) -> const DrawText* {
    for (const DrawText& place : places)
      if (fits(place)) return &place;
    return nullptr;
  };
  const auto take = [&](const DrawText& place) {
    trial.boxes.push_back(rectOf(place));
    return place;
  };

  PlacedHistogram placed;
  placed.values.reserve(h.values.size());
  for (size_t i = 0; i < h.values.size(); ++i) {
    DrawText t = h.values[i];
    t.style.pixelSize = size;
    const QRectF columns = columnsOf(i);
    const qreal width = metricsOf(t.style).horizontalAdvance(t.text);
    std::vector<DrawText> places;
    for (int x : positionsFor(t.baseline.x(), columns.left(), columns.right() - width)) {
      places.push_back(t);
      places.back().baseline.setX(x);
    }
    const DrawText* chosen = firstFitting(places, [&](const DrawText& p) {
      const QRectF box = rectOf(p);
      return within(box, columns) && clear(box, nullptr);
    });
    if (!chosen && strict) return false;
    placed.values.push_back(take(chosen ? *chosen : places.front()));
  }

  // One orientation for every count: turned when any is wider than its
  // slot.
  bool turned = false;
  for (size_t i = 0; i < h.counts.size(); ++i) {
    platform::TextStyle style = h.counts[i].style;
    style.pixelSize = size;
    turned = turned || metricsOf(style).horizontalAdvance(h.counts[i].text) > columnsOf(i).width();
  }
  placed.counts.reserve(h.counts.size());
  for (size_t i = 0; i < h.counts.size(); ++i) {
    DrawText t = h.counts[i];
    t.style.pixelSize = size;
    t.turned = turned;
    const QFontMetricsF& m = metricsOf(t.style);
    const qreal length = m.horizontalAdvance(t.text);
    const QRectF& bar = h.bars[i];
    const QRectF columns = columnsOf(i);
    std::vector<int> xs;
    int above = 0;
    int inside = 0;
    if (turned) {
      xs = positionsFor(int(std::lround(bar.center().x())), bar.center().x(), bar.center().x());
      above = int(std::floor(bar.top())) - kCountSpace;
      inside = int(std::ceil(bar.top() + kCountSpace + length));
    } else {
      xs = positionsFor(t.baseline.x(), columns.left(), columns.right() - length);
      above = std::min(t.baseline.y(), int(std::floor(bar.top() - m.descent())));
      inside = int(std::ceil(bar.top() + kCountSpace + m.ascent()));
    }
    std::vector<DrawText> overBar;
    std::vector<DrawText> inBar;
    for (int x : xs) {
      overBar.push_back(t);
      overBar.back().baseline = QPoint(x, above);
      inBar.push_back(t);
      inBar.back().baseline = QPoint(x, inside);
      inBar.back().colour = labelColourOn(h.colours[i]);
    }
    const auto aboveFits = [&](const DrawText& p) {
      const QRectF box = rectOf(p);
      return box.top() >= h.ceiling && within(box, columns) && clear(box, nullptr);
    };
    const auto insideFits = [&](const DrawText& p) {
      const QRectF box = rectOf(p);
      return within(box, bar) && clear(box, &bar);
    };
    const DrawText* chosen = firstFitting(overBar, aboveFits);
    if (!chosen) chosen = firstFitting(inBar, insideFits);
    if (!chosen && strict) return false;
    placed.counts.push_back(take(chosen ? *chosen : overBar.front()));
  }
  trial.placed.push_back(std::move(placed));
  return true;
}

int TextPlacer::fittingSize(const std::vector<HistogramLabel>& labels, int left, int right) {
  if (labels.empty()) return kStatisticsTextSize;
  const int largest = std::max(labels.front().text.style.pixelSize, kSmallestTextSize);
  for (int size = largest; size > kSmallestTextSize; --size) {
    bool fits = true;
    for (const HistogramLabel& l : labels) {
      platform::TextStyle style = l.text.style;
      style.pixelSize = size;
      const auto [lo, hi] = graphLabelColumns(l.slot, left, right);
      if (std::ceil(lo) > std::floor(hi - metricsOf(style).horizontalAdvance(l.text.text))) {
        fits = false;
        break;
      }
    }
    if (fits) return size;
  }
  return kSmallestTextSize;
}

std::vector<std::optional<DrawText>> TextPlacer::placeHistogram(const std::vector<HistogramLabel>& labels, int left,
                                                                int right, int size) {
  std::vector<std::optional<DrawText>> placed;
  placed.reserve(labels.size());
  for (const HistogramLabel& label : labels) {
    DrawText t = label.text;
    t.style.pixelSize = size;
    const QFontMetricsF& m = metricsOf(t.style);
    const qreal width = m.horizontalAdvance(t.text);
    const auto [lo, hi] = graphLabelColumns(label.slot, left, right);
    const int first = int(std::ceil(lo));
    const int last = int(std::floor(hi - width));
    std::vector<int> xs;
    if (first <= last) {
      xs.push_back(std::clamp(t.baseline.x(), first, last));
    } else {
      // Wider than its slot: centred on it, or against either side of it,
      // whichever stands lowest.
      const int bandLast = std::max(left, int(std::floor(right - width)));
      for (int x : {int(std::lround((lo + hi - width) / 2)), first, last}) xs.push_back(std::clamp(x, left, bandLast));
    }
    std::optional<int> lowest;
    for (int x : xs) {
      const std::optional<int> y = raisedBaseline(x, t.baseline.y(), width, m);
      if (y && (!lowest || *y > *lowest)) {
        lowest = y;
        t.baseline.setX(x);
      }
    }
    if (!lowest) {
      placed.push_back(std::nullopt);
      continue;
    }
    t.baseline.setY(*lowest);
    taken_.push_back(rectOf(t));
    placed.push_back(t);
  }
  return placed;
}

// The baseline at or above `baseline` that puts the text clear of every
// shape and, kGap to either side, of every text placed; nothing when it
// would leave the area.
std::optional<int> TextPlacer::raisedBaseline(int x, int baseline, qreal width, const QFontMetricsF& m) const {
  for (;;) {
    const QRectF box(x, baseline - m.ascent(), width, m.ascent() + m.descent());
    if (box.top() < area_.top()) return std::nullopt;
    int clear = baseline;
    const auto riseAbove = [&](const QRectF& r) { clear = std::min(clear, int(std::floor(r.top() - m.descent()))); };
    for (const QRectF& shape : shapes_)
      if (crosses(box, shape)) riseAbove(shape);
    const QRectF spaced = box.adjusted(-kGap, 0, kGap, 0);
    for (const QRectF& text : taken_)
      if (crosses(spaced, text)) riseAbove(text);
    if (clear == baseline) return baseline;
    baseline = clear;
  }
}

}  // namespace statistics
