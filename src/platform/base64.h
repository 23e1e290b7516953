#pragma once
#include <QByteArray>

namespace platform {
// Standard Base64 wrapped at `lineWidth` characters, lines separated by CR LF;
// a width of 0 gives one line.
QByteArray base64Encode(const QByteArray& bytes, int lineWidth);
// Decodes Base64, skipping line ends, tabs and blanks between the characters.
QByteArray base64Decode(const QByteArray& text);
}  // namespace platform
