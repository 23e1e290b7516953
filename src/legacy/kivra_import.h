#pragma once
// One round imported from a Kivra XML round file: the player and the
// strokes of holes 1 to 18.
#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

namespace shell {
class mainwin;
}

namespace legacy {

// Round files larger than this are refused.
inline constexpr qint64 kMaxKivraFileSize = 4 * 1024 * 1024;

inline const QString kInvalidKivraFile =
    QStringLiteral("An invalid file was selected. No XML round information could be found.");

struct KivraRound {
  QString player;                   // clean text; empty without a "Player" element
  std::array<QString, 18> strokes;  // empty without a "Result" element
};

// Nothing when the text is not well-formed XML, or a "Result" element has
// fewer than 18 hole elements or a hole fewer than five elements.
std::optional<KivraRound> readKivraRound(const QByteArray& text);

// File > "Import Kivra XML File...": asks for a file and adds its round as a
// new scorecard, shown selected under "All Rounds".
void importKivraFile(shell::mainwin& window);

}  // namespace legacy
