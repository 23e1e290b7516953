#pragma once
// Recovery of records from a manual backup or an older data file; the
// records are appended to the store list of its kind.
#include <QString>
#include <QStringList>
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
};

// The names a recovery of the kind reads: its manual backup and its older
// data file.
QStringList recoveryNames(Kind kind);

// After a file was chosen or the choice was cancelled: a courses recovery
// first drops a copy left by an interrupted one.
void clearLeftOverCopy(Kind kind);

enum class RecoveryOutcome { Read, Refused };

// Reads the file at `path` by its name: the manual backup of the kind, or
// the older data file of the kind; any other name is refused.
RecoveryOutcome recoverFrom(Kind kind, const QString& path, const RecoveryActions& actions);

}  // namespace backups
