#pragma once
// Sizes that let a list's texts show whole.
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QString>

namespace platform {

// The lowest row in which a line of the font, centred, shows its accented
// capitals and its descenders whole, in the font and in its bold.
int rowHeightForFont(const QFont& font);

// The widths of texts in one font, each text measured once.
class TextWidths {
 public:
  explicit TextWidths(const QFont& font) : metrics_(font) {}
  int width(const QString& text);

 private:
  QFontMetrics metrics_;
  QHash<QString, int> widths_;
};

}  // namespace platform
