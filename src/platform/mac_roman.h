#pragma once
#include <QByteArray>
#include <QString>

namespace platform {
// Text in the Mac OS Roman encoding: bytes below 128 are ASCII, the others
// map through the encoding's table.
QString fromMacRoman(const QByteArray& bytes);
// UTF-8 text, or Mac Roman where the bytes are not valid UTF-8.
QString fromUtf8OrMacRoman(const QByteArray& bytes);
}  // namespace platform
