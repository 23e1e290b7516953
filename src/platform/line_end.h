#pragma once
#include <QString>

namespace platform {
// The native end-of-line text: one text for every line break the property-list
// writer inserts, the reader's trim and the settings store's messages.
inline constexpr char kLineEnd[] = "\n";
inline QString lineEnd() { return QStringLiteral("\n"); }
}  // namespace platform
