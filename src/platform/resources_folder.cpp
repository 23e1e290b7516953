/*
 * Looks up the resources folder afresh on each call, an override kept in a static taking
 * precedence over the path beside the executable.
 */
#include "platform/resources_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {
QString& overrideFolder() {
  static QString folder;
  return folder;
}
}  // namespace

QString resourcesFolder() {
  QString folder = overrideFolder();
  if (folder.isEmpty()) {
    if (!QCoreApplication::instance()) return QString();
    folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources");
  }
  const QFileInfo info(folder);
  // Resolves the "..": /a/bin/../Resources comes back as /a/Resources.
  return info.isDir() ? QDir::cleanPath(info.absoluteFilePath()) : QString();
}

void setResourcesFolder(const QString& folder) { overrideFolder() = folder; }

}  // namespace platform
