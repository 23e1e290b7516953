#pragma once
#include <QString>

namespace platform {
// The user's Preferences folder: $XDG_CONFIG_HOME, else ~/.config.
// It is created on first write (ensurePreferencesFolder), never on read.
QString preferencesFolder();
QString preferencesPath(const QString& name);
bool ensurePreferencesFolder();
bool preferencesFileExists(const QString& name);
}  // namespace platform
