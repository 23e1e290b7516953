#include "statistics/text_fitting.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace statistics {

using platform::DrawText;

platform::TextStyle statisticsTextStyle(bool bold) { return platform::TextStyle{QString(), kStatisticsTextSize, bold}; }

namespace {

// Two texts on one line stay this far apart, so their figures never run
// together.
constexpr int kGap = 2;

QString shortNumber(double value, int decimals) {
  static const struct {
    double scale;
    const char* unit;
  } units[] = {{1e6, "M"}, {1e3, "k"}};
  for (size_t i = 0; i < std::size(units); ++i) {
    if (value < units[i].scale) continue;
    QString text = QString::number(value / units[i].scale, 'f', decimals);
    // 999,950 rounds up to the next unit.
    if (i > 0 && text.toDouble() >= 1000) return shortNumber(units[i - 1].scale, decimals);
    if (text.contains(QLatin1Char('.'))) {
      while (text.endsWith(QLatin1Char('0'))) text.chop(1);
      if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    return text + QLatin1String(units[i].unit);
  }
  return QString::number(value, 'f', 0);
}

// The forms a text may take, fullest first.
std::vector<QString> formsOf(const QString& text) {
  std::vector<QString> forms{text};
  for (int decimals : {1, 0}) {
    const QString shorter = shortenedNumbers(text, decimals);
    if (shorter != forms.back()) forms.push_back(shorter);
  }
  return forms;
}

// Whether two boxes share more than an edge.
bool crosses(const QRectF& a, const QRectF& b) {
  return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

// The sizes from a style's own down to the smallest.
std::vector<int> sizesFrom(int size) {
  std::vector<int> sizes;
  for (int s = size; s >= kSmallestTextSize; --s) sizes.push_back(s);
  if (sizes.empty()) sizes.push_back(size);
  return sizes;
}

}  // namespace

QString shortenedNumbers(const QString& text, int decimals) {
  static const QRegularExpression number(QStringLiteral("(?<![\\d.,])\\d{4,}(?![\\d.,])"));
  QString result;
  qsizetype from = 0;
  for (const QRegularExpressionMatch& m : number.globalMatch(text)) {
    result += text.mid(from, m.capturedStart() - from);
    result += shortNumber(m.captured().toDouble(), decimals);
    from = m.capturedEnd();
  }
  result += text.mid(from);
  return result;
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

// As platform::textRect measures it.
QRectF TextPlacer::rectOf(const DrawText& text) {
  const QFontMetricsF& m = metricsOf(text.style);
  qreal width = m.horizontalAdvance(text.text);
  if (text.width > 0) width = std::min(width, qreal(text.width));
  return QRectF(text.baseline.x(), text.baseline.y() - m.ascent(), width, m.ascent() + m.descent());
}

DrawText TextPlacer::placeFixed(DrawText text, int right) {
  DrawText fitted = text;
  bool fits = false;
  for (const QString& form : formsOf(text.text)) {
    for (int size : sizesFrom(text.style.pixelSize)) {
      fitted.text = form;
      fitted.style.pixelSize = size;
      if (text.baseline.x() + widthOf(fitted.style, form) <= right) {
        fits = true;
        break;
      }
    }
    if (fits) break;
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

std::vector<std::optional<DrawText>> TextPlacer::placeHistogram(const std::vector<HistogramLabel>& labels, int left,
                                                                int right) {
  if (labels.empty()) return {};
  // The forms of the set, fullest first.
  std::vector<std::vector<QString>> forms(1);
  for (const HistogramLabel& l : labels) forms[0].push_back(l.text.text);
  for (int decimals : {1, 0}) {
    std::vector<QString> shorter;
    shorter.reserve(labels.size());
    for (const HistogramLabel& l : labels) shorter.push_back(shortenedNumbers(l.text.text, decimals));
    if (shorter != forms.back()) forms.push_back(std::move(shorter));
  }
  // The columns a label may take within its slot, kGap from the labels of
  // the slots beside it: from `lo` to `hi` less its width.
  const auto columnsOf = [&](const LabelSlot& slot) {
    return std::make_pair(std::max(slot.left, double(left)) + kGap / 2.0,
                          std::min(slot.right, double(right)) - kGap / 2.0);
  };
  const auto fits = [&](const std::vector<QString>& texts, int size) {
    for (size_t i = 0; i < labels.size(); ++i) {
      platform::TextStyle style = labels[i].text.style;
      style.pixelSize = size;
      const auto [lo, hi] = columnsOf(labels[i].slot);
      if (std::ceil(lo) > std::floor(hi - metricsOf(style).horizontalAdvance(texts[i]))) return false;
    }
    return true;
  };
  const int largest = std::max(labels.front().text.style.pixelSize, kSmallestTextSize);
  size_t form = forms.size() - 1;
  int size = kSmallestTextSize;
  [&] {
    for (size_t f = 0; f < forms.size(); ++f)
      for (int s = largest; s >= kSmallestTextSize; --s)
        if (fits(forms[f], s)) {
          form = f;
          size = s;
          return;
        }
  }();

  std::vector<std::optional<DrawText>> placed;
  placed.reserve(labels.size());
  for (size_t i = 0; i < labels.size(); ++i) {
    DrawText t = labels[i].text;
    t.text = forms[form][i];
    t.style.pixelSize = size;
    const QFontMetricsF& m = metricsOf(t.style);
    const qreal width = m.horizontalAdvance(t.text);
    const auto [lo, hi] = columnsOf(labels[i].slot);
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
