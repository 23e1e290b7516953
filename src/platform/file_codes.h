#pragma once
#include <QString>
#include <QStringList>

namespace platform {
// Four-character type and creator codes, kept in extended attributes where the
// file system allows them. Failures are silent: the codes are a convenience.
void setFileCodes(const QString& path, const QString& type, const QString& creator);
QString fileTypeCode(const QString& path);
QString fileCreatorCode(const QString& path);

// A declared file type; choosers offer files whose type code matches, or,
// where no code is kept, whose name is one of the known names.
struct FileType {
  QString name;
  QString extensions;
  QString typeCode;
  QString creatorCode;
  QStringList knownNames;
};
bool fileMatchesType(const QString& path, const FileType& type);
}  // namespace platform
