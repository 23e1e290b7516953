/*
 * Builds paths below the user's configuration folder, working the folder out again from the
 * environment on each call.
 */
#include "platform/preferences_folder.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString preferencesFolder() {
  const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is ignored like an empty one, so the result does not hang on the
  // working directory.
  if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return QDir::cleanPath(xdg);
  return QDir::cleanPath(QDir::homePath() + QStringLiteral("/.config"));
}

QString preferencesPath(const QString& name) { return preferencesFolder() + QLatin1Char('/') + name; }

bool ensurePreferencesFolder() { return QDir().mkpath(preferencesFolder()); }

bool preferencesFileExists(const QString& name) { return QFileInfo(preferencesPath(name)).isFile(); }

}  // namespace platform
