#pragma once
// The courses and scorecards files with their automatic backups.
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

#include "platform/cell_table.h"
#include "store/data_file_reader.h"
#include "store/save_outcome.h"

namespace data_files {

inline const QString kCoursesFile = QStringLiteral("com.veldstone.teebrook-courses.plist");
inline const QString kCoursesBackupFile = QStringLiteral("com.veldstone.teebrook-courses-backup.plist");
inline const QString kScorecardsFile = QStringLiteral("com.veldstone.teebrook-scorecards.plist");
inline const QString kScorecardsBackupFile = QStringLiteral("com.veldstone.teebrook-scorecards-backup.plist");

// The files a run has looked at, read or written, as they were then: a file
// whose identity is unchanged need not be read again to know whether it
// reads, and one whose identity differs was changed by someone else. One for
// each run, kept with the program's records; a new one knows no file.
class FilesSeen {
 public:
  struct File {
    // Nothing when there was no file.
    std::optional<files::Identity> identity;
    bool readable = false;
    bool repaired = false;
    bool keptAside = false;
  };

  // Null for a file not seen.
  File* find(const QString& path);
  const File* find(const QString& path) const;
  void set(const QString& path, const File& file) { files_[path] = file; }
  void erase(const QString& path) { files_.erase(path); }

 private:
  std::map<QString, File> files_;
};

// Write the list to its current file. The new file is written in full
// first; only then is the previous file kept: one that reads without
// repairs as the automatic backup; an unreadable or damaged one, or one
// another program changed since this run read or wrote it, under a name of
// its own beside it (keptAsideFiles; the outcome tells where a changed one
// went). A current file is in place at every moment. Nothing is shown: the
// outcome holds what to tell, and a failure when the new file could not be
// written or the previous one not kept (the previous file and backup are
// then untouched).
store::SaveOutcome saveCourses(const platform::CellTable& courses, FilesSeen& seen);
store::SaveOutcome saveRounds(const platform::CellTable& scorecards, FilesSeen& seen);

// What reading a named file gave.
struct Reading {
  // The file exists and was read.
  bool read = false;
  // What the user is to be told, in order.
  QStringList messages;
  explicit operator bool() const { return read; }
};

// Append the records of the file `name` of the Preferences folder (the
// current file for the empty name). Read when the file exists and was read;
// not when it is missing (no message) or unreadable (with the store's
// message). A file read only in part, its markup broken off, gives what could
// be read, and the store's message as well. Nothing is shown. After
// openRoundsV60 the caller shows "All Rounds" and rebuilds its views, whatever
// was read.
Reading openCoursesV60(platform::CellTable& courses, const QString& name, FilesSeen& seen);
Reading openRoundsV60(platform::CellTable& scorecards, const QString& name, FilesSeen& seen);

// What the start-up made of one list's files.
struct Opening {
  // What reading one file of the pair gave. The backup is Unused when the
  // current file was used: it was not read into the list (a current file read
  // only in part may have counted its records).
  enum class FileState { Missing, Unreadable, ReadWithRepairs, Read, Unused };
  enum class From { Current, Backup, Neither };
  FileState current = FileState::Missing;
  FileState backup = FileState::Missing;
  // The records read from the file used.
  qint64 recordsRead = 0;
  // A current file whose markup breaks off gave this many records, fewer
  // than its automatic backup, which was read in its place.
  qint64 salvagedRecords = 0;
  // Where unreadable or damaged files were kept; empty where one could not be.
  QString currentKeptAs;
  QString backupKeptAs;
  // The store's messages for values of the wrong kind in the files read, in
  // order; shown before openingReport.
  QStringList messages;

  // The file whose records the list holds: a backup that was read stands in
  // for the current file.
  From from() const;
  // Neither the current file nor its backup is there: older generations may be.
  bool noFile() const { return current == FileState::Missing && backup == FileState::Missing; }
};

// Reads the current file into the list, else its automatic backup. An
// unreadable file is kept under a name of its own before anything else is
// tried, and so is a file read with repairs. A current file whose markup
// breaks off gives the records that could be read, unless its backup holds
// more: the backup is then read instead. Nothing is shown.
Opening openCoursesAtStart(platform::CellTable& courses, FilesSeen& seen);
Opening openRoundsAtStart(platform::CellTable& scorecards, FilesSeen& seen);

// The files kept aside beside the file `name` of the Preferences folder,
// oldest first.
QStringList keptAsideFiles(const QString& name);

}  // namespace data_files
