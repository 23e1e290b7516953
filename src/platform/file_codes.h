#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {
// Four-character type and creator codes, kept in extended attributes where the
// file system allows them. Failures are silent: the codes are a convenience.
void setFileCodes(const QString& path, const QString& type, const QString& creator);
QString fileTypeCode(const QString& path);
QString fileCreatorCode(const QString& path);
// The type code of a path given as the file system's bytes.
QString fileTypeCodeRaw(const QByteArray& rawPath);

// A declared file type; where files carry no type code, choosers offer the
// files of its known names.
struct FileType {
  QString name;
  QString extensions;
  QString typeCode;
  QString creatorCode;
  QStringList knownNames;
};
}  // namespace platform
