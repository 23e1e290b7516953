#pragma once
// Manual backups of the courses and scorecards files.
#include <QString>
#include <functional>

namespace backups {

enum class Kind { Courses, Scorecards };

inline const QString kCoursesBackupName = QStringLiteral("Teebrook Courses Backup");
inline const QString kScorecardsBackupName = QStringLiteral("Teebrook Scorecards Backup");
// The files of the older versions that recovery also accepts.
inline const QString kOlderCoursesName = QStringLiteral("TeeBrook Courses");
inline const QString kOlderScorecardsName = QStringLiteral("TeeBrook Scorecards");

// Writes the live file with `saveLive`, asks for a folder and adds a copy of
// the live file there under the backup name. Nothing in the chosen folder is
// replaced, and the live file stays where it is.
void createBackup(Kind kind, const std::function<bool()>& saveLive);

// The folder of the last backup made in this run, of either kind; empty
// before the first.
QString lastBackupFolder();

// Copies `source` to `destination` without replacing anything that exists
// there; false when the copy could not be made in full.
bool copyWithoutReplacing(const QString& source, const QString& destination);

}  // namespace backups
