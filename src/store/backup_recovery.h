#pragma once
// Recovery of records from a manual backup or an older data file the user
// picks; the records are appended to the store list of its kind.
#include <QString>
#include <functional>

#include "store/manual_backup.h"

namespace backups {

// The temporary copy a backup is read from in the Preferences folder.
QString recoveryCopyName(Kind kind);

struct RecoveryActions {
  // Appends the records of the current-form file of that name in the
  // Preferences folder.
  std::function<void(const QString& name)> readBackup;
  // Appends the records of the older data file at that path.
  std::function<void(const QString& path)> readOlderFile;
  // Rebuilds the main window's views; runs at the end of every run.
  std::function<void()> refresh;
};

// Asks for a file and reads it by its name: the manual backup of the kind,
// or the older data file of the kind. Any other name beeps, says which names
// are accepted and asks again.
void recoverFromBackup(Kind kind, const RecoveryActions& actions);

}  // namespace backups
