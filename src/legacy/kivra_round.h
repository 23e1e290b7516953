#pragma once
// One round read from a Kivra XML round file: the player and the strokes of
// holes 1 to 18.
#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

namespace legacy {

// Round files larger than this are refused.
inline constexpr qint64 kMaxKivraFileSize = 4 * 1024 * 1024;

struct KivraRound {
  QString player;                   // clean text; empty without a "Player" element
  std::array<QString, 18> strokes;  // empty without a "Result" element
};

// Nothing when the text is not well-formed XML, its document type declares
// entities, or a "Result" element has fewer than 18 hole elements or a hole
// fewer than five elements. The strokes of a hole are the leading number of
// the first two characters of its fifth element's text (of the one when it
// has one), never below 0: "123" gives 12.
std::optional<KivraRound> readKivraRound(const QByteArray& text);

}  // namespace legacy
