/*
 * Wraps Qt's Base64 conversion with line breaking on the way out and removal of blanks on the way
 * in.
 */
#include "platform/base64.h"

namespace platform {

QByteArray base64Encode(const QByteArray& bytes, int lineWidth) {
  const QByteArray plain = bytes.toBase64();
  if (lineWidth <= 0 || plain.size() <= lineWidth) return plain;
  QByteArray out;
  out.reserve(plain.size() + (plain.size() / lineWidth + 1) * 2);
  for (qsizetype i = 0; i < plain.size(); i += lineWidth) {
    // The break goes before each line but the first, so the result does not end with CR LF.
    if (i > 0) out.append("\r\n");
    out.append(plain.mid(i, lineWidth));
  }
  return out;
}

QByteArray base64Decode(const QByteArray& text) {
  QByteArray compact;
  compact.reserve(text.size());
  for (char c : text) {
    if (c == '\r' || c == '\n' || c == '\t' || c == ' ') continue;
    compact.append(c);
  }
  return QByteArray::fromBase64(compact);
}

}  // namespace platform
