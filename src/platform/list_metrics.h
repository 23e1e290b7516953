#pragma once
// Sizes that let a list's texts show whole.
#include <QFont>
#include <QFontMetricsF>
#include <QStringView>
#include <array>

namespace platform {

// The lowest row in which a line of the font, centred, shows its accented
// capitals and its descenders whole, in the font and in its bold.
int rowHeightForFont(const QFont& font);

// Widths of texts in one font, quick enough for every cell of a long list:
// the advances of the characters summed and rounded up, a pixel or so above
// the drawn width where kerning narrows a pair.
class TextWidths {
 public:
  explicit TextWidths(const QFont& font);
  int width(QStringView text) const;

 private:
  QFontMetricsF metrics_;
  std::array<qreal, 128> ascii_{};
};

}  // namespace platform
