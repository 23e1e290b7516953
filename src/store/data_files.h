#pragma once
// The courses and scorecards files with their automatic backups.
#include <QString>

#include "platform/cell_table.h"

namespace datafiles {

inline const QString kCoursesFile = QStringLiteral("com.veldstone.teebrook-courses.plist");
inline const QString kCoursesBackupFile = QStringLiteral("com.veldstone.teebrook-courses-backup.plist");
inline const QString kScorecardsFile = QStringLiteral("com.veldstone.teebrook-scorecards.plist");
inline const QString kScorecardsBackupFile = QStringLiteral("com.veldstone.teebrook-scorecards-backup.plist");

// Where an unreadable current file is moved aside instead of being deleted.
QString unreadableName(const QString& currentName);

// True when the file exists in the Preferences folder and the property-list
// reader accepts it.
bool isReadableDataFile(const QString& name);

// Write the list to its current file. The new file is written in full first;
// only then does a readable previous file become the automatic backup (an
// unreadable one is moved aside and the backup stays). False when the new
// file could not be written: the previous file and backup are then untouched.
bool SaveCourses(const platform::CellTable& courses);
bool SaveRounds(const platform::CellTable& scorecards);

// Append the records of the file `name` of the Preferences folder (the
// current file for the empty name). Returns true when the file exists and was
// read as a property list; false when it is missing (no message) or
// unreadable (the store has shown its message). After OpenRoundsv60 the
// caller shows "All Rounds" and rebuilds its views, whatever was read.
bool OpenCoursesv60(platform::CellTable& courses, const QString& name);
bool OpenRoundsv60(platform::CellTable& scorecards, const QString& name);

// Upper bound on the records a file holding `entriesInFile` entries may
// claim; a larger count is cut back to it.
qint64 recordLimit(qint64 entriesInFile);

}  // namespace datafiles
