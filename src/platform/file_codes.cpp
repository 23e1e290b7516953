/*
 * Stores a file's type and creator codes as UTF-8 text in two extended attributes and reads them
 * back through one pair of helpers.
 */
#include "platform/file_codes.h"

#include <sys/xattr.h>
#include <QFile>

namespace platform {
namespace {
constexpr char kTypeAttr[] = "user.teebrook.type";
constexpr char kCreatorAttr[] = "user.teebrook.creator";

void setAttr(const QByteArray& path, const char* name, const QString& value) {
  // An empty code removes the attribute, so it reads back as empty.
  if (value.isEmpty()) {
    ::removexattr(path.constData(), name);
    return;
  }
  const QByteArray bytes = value.toUtf8();
  ::setxattr(path.constData(), name, bytes.constData(), size_t(bytes.size()), 0);
}

QString getAttr(const QByteArray& p, const char* name) {
  char buffer[64];
  // A value longer than the buffer makes the call fail, so it reads as empty, like a missing
  // attribute.
  const ssize_t n = ::getxattr(p.constData(), name, buffer, sizeof buffer);
  if (n <= 0) return {};
  return QString::fromUtf8(buffer, n);
}
}  // namespace

void setFileCodes(const QString& path, const QString& type, const QString& creator) {
  const QByteArray p = QFile::encodeName(path);
  setAttr(p, kTypeAttr, type);
  setAttr(p, kCreatorAttr, creator);
}

QString fileTypeCode(const QString& path) { return getAttr(QFile::encodeName(path), kTypeAttr); }
QString fileCreatorCode(const QString& path) { return getAttr(QFile::encodeName(path), kCreatorAttr); }
// Skips encodeName, because these bytes are already in the file system's encoding.
QString fileTypeCodeRaw(const QByteArray& rawPath) { return getAttr(rawPath, kTypeAttr); }

}  // namespace platform
