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

bool TextPlacer::isClear(const QRectF& rect, int left, int right) const {
  if (rect.left() < left || rect.right() > right || !QRectF(area_).contains(rect)) return false;
  const QRectF spaced = rect.adjusted(-kGap, 0, kGap, 0);
  return std::none_of(taken_.begin(), taken_.end(), [&](const QRectF& t) { return t.intersects(spaced); });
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

std::optional<DrawText> TextPlacer::placeLabel(const DrawText& given, double centre, int left, int right,
                                               bool mayMove) {
  const QRectF atGiven = rectOf(given);
  if (isClear(atGiven, left, right)) {
    taken_.push_back(atGiven);
    return given;
  }
  const int lineStep = int(std::ceil(atGiven.height())) + 1;
  std::vector<int> offsets{0};
  if (mayMove) {
    for (int k = 1; atGiven.top() - k * lineStep >= area_.top(); ++k) offsets.push_back(-k);
    for (int k = 1; atGiven.bottom() + k * lineStep <= area_.bottom(); ++k) offsets.push_back(k);
  }
  const std::vector<QString> forms = formsOf(given.text);
  const std::vector<int> sizes = sizesFrom(given.style.pixelSize);
  for (int offset : offsets) {
    for (const QString& form : forms) {
      for (int size : sizes) {
        DrawText t = given;
        t.text = form;
        t.style.pixelSize = size;
        const int width = widthOf(t.style, form);
        if (width > right - left) continue;
        const int x = std::clamp(int(std::lround(centre - width / 2.0)), left, right - width);
        t.baseline = QPoint(x, given.baseline.y() + offset * lineStep);
        const QRectF rect = rectOf(t);
        if (!isClear(rect, left, right)) continue;
        taken_.push_back(rect);
        return t;
      }
    }
  }
  return std::nullopt;
}

}  // namespace statistics
