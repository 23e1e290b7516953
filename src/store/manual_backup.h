#pragma once
// Manual backups of the courses and scorecards files.
#include <QString>

namespace backups {

enum class Kind { Courses, Scorecards };

inline const QString kCoursesBackupName = QStringLiteral("Teebrook Courses Backup");
inline const QString kScorecardsBackupName = QStringLiteral("Teebrook Scorecards Backup");
// The files of the older versions that recovery also accepts.
inline const QString kOlderCoursesName = QStringLiteral("TeeBrook Courses");
inline const QString kOlderScorecardsName = QStringLiteral("TeeBrook Scorecards");

enum class BackupOutcome { Made, AlreadyThere, Failed };

// Adds a copy of the live file of the kind to `folder` under the backup
// name. Nothing in the folder is replaced, and the live file stays where it
// is. A backup made remembers its folder.
BackupOutcome writeBackup(Kind kind, const QString& folder);

// The folder of the last backup made in this run, of either kind; empty
// before the first.
QString lastBackupFolder();

// Copies `source` to `destination` without replacing anything that exists
// there; false when the copy could not be made in full.
bool copyWithoutReplacing(const QString& source, const QString& destination);

}  // namespace backups
