#pragma once
// The manual-backup and recovery commands: the user chooses the folder or
// the file, the store does the file work, and its outcome becomes the
// message.
#include <functional>

#include "store/backup_recovery.h"
#include "store/manual_backup.h"

namespace shell {

// Writes the live file with `saveLive`, asks for a folder and adds the
// backup there. A courses backup already in the folder asks again (saving
// once more); a scorecards one ends the command.
void createBackup(backups::Kind kind, const std::function<bool()>& saveLive);

// Asks for a file and recovers from it by its name. Any other name beeps,
// says which names are accepted and asks again; `refresh` rebuilds the views
// at the end of every run.
void recoverFromBackup(backups::Kind kind, const backups::RecoveryActions& actions,
                       const std::function<void()>& refresh);

}  // namespace shell
