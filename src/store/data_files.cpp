#include "store/data_files.h"

#include <QFileInfo>
#include <map>
#include <optional>

#include "platform/file_codes.h"
#include "platform/interaction.h"
#include "platform/preferences_folder.h"
#include "store/data_file_writer.h"
#include "store/file_replacement.h"
#include "store/file_types.h"
#include "store/xml_preferences.h"

namespace datafiles {
namespace {

struct FileSet {
  const QString& current;
  const QString& backup;
  const RecordLayout& layout;
};

FileSet courseFiles() { return {kCoursesFile, kCoursesBackupFile, courseRecords()}; }

FileSet scorecardFiles() { return {kScorecardsFile, kScorecardsBackupFile, scorecardRecords()}; }

// The files this run has read or written, as they were then: a file whose
// identity is unchanged need not be read again to know whether it reads.
struct Known {
  files::Identity identity;
  bool readable = false;
  bool keptAside = false;
};
std::map<QString, Known> known;

void remember(const QString& path, const std::optional<files::Identity>& identity, bool readable) {
  if (identity)
    known[path] = {*identity, readable, false};
  else
    known.erase(path);
}

// What is known of the file at `path` as it is now.
std::optional<Known> knownNow(const QString& path) {
  const auto it = known.find(path);
  if (it == known.end()) return std::nullopt;
  const std::optional<files::Identity> now = files::identityOf(path);
  if (!now || !(*now == it->second.identity)) return std::nullopt;
  return it->second;
}

ReadOutcome readFile(const QString& path, const RecordLayout& layout, platform::CellTable& table) {
  const ReadOutcome outcome = readRecords(path, layout, table);
  remember(path, outcome.identity, outcome.result == ReadResult::Read);
  return outcome;
}

bool isReadable(const QString& path, const RecordLayout& layout) {
  if (const std::optional<Known> k = knownNow(path)) return k->readable;
  const ReadOutcome outcome = checkRecords(path, layout);
  remember(path, outcome.identity, outcome.result == ReadResult::Read);
  return outcome.result == ReadResult::Read;
}

// Keeps an unreadable file beside it under a name of its own, once.
QString keepUnreadableAside(const QString& path) {
  const QString kept = files::keepAside(path);
  if (!kept.isEmpty())
    if (const auto it = known.find(path); it != known.end()) it->second.keptAside = true;
  return kept;
}

// Runs once the new file is complete, before it replaces the current one: a
// readable current file is kept as the backup, an unreadable one beside it
// (the backup then stays as it was). False when it could not be kept.
bool keepPrevious(const QString& current, const QString& backup, const RecordLayout& layout) {
  if (!files::identityOf(current)) return true;
  if (isReadable(current, layout)) return files::keepAs(current, backup);
  if (const std::optional<Known> k = knownNow(current); k && k->keptAside) return true;
  return !keepUnreadableAside(current).isEmpty();
}

bool save(const platform::CellTable& table, const FileSet& set) {
  const QString path = platform::preferencesPath(set.current);
  if (!XMLPreferences::FolderGivesItem(set.current)) {
    XMLPreferences::ReportNoItem(path);
    return false;
  }
  platform::ensurePreferencesFolder();
  files::Replacement file(path);
  bool saved = file.begin() && writeRecords(table, set.layout, file) && file.finishWriting();
  if (saved) platform::setFileCodes(file.newPath(), FileTypes::kTypeCode, FileTypes::kCreatorCode);
  saved = saved && keepPrevious(path, platform::preferencesPath(set.backup), set.layout) && file.commit();
  if (!saved) {
    XMLPreferences::ReportSaveFailed(path);
    return false;
  }
  remember(path, file.written(), true);
  return true;
}

bool open(platform::CellTable& table, const QString& name, const FileSet& set) {
  const QString fileName = name.isEmpty() ? set.current : name;
  if (!XMLPreferences::FolderGivesItem(fileName)) {
    platform::showMessage(XMLPreferences::kMsgNoItem);
    return false;
  }
  const ReadResult result = readFile(platform::preferencesPath(fileName), set.layout, table).result;
  if (result == ReadResult::Unreadable) platform::showMessage(XMLPreferences::kMsgUnreadable);
  return result == ReadResult::Read;
}

Opening openAtStart(platform::CellTable& table, const FileSet& set) {
  Opening opening;
  const QString current = platform::preferencesPath(set.current);
  const ReadResult first = readFile(current, set.layout, table).result;
  if (first == ReadResult::Read) {
    opening.from = Opening::From::Current;
    return opening;
  }
  opening.currentMissing = first == ReadResult::Missing;
  opening.currentUnreadable = first == ReadResult::Unreadable;
  if (opening.currentUnreadable) opening.currentKeptAs = keepUnreadableAside(current);

  const QString backup = platform::preferencesPath(set.backup);
  const ReadResult second = readFile(backup, set.layout, table).result;
  if (second == ReadResult::Read) {
    opening.from = Opening::From::Backup;
    return opening;
  }
  opening.backupUnreadable = second == ReadResult::Unreadable;
  if (opening.backupUnreadable) opening.backupKeptAs = keepUnreadableAside(backup);
  opening.noFile = opening.currentMissing && second == ReadResult::Missing;
  return opening;
}

}  // namespace

bool SaveCourses(const platform::CellTable& courses) { return save(courses, courseFiles()); }

bool SaveRounds(const platform::CellTable& scorecards) { return save(scorecards, scorecardFiles()); }

bool OpenCoursesv60(platform::CellTable& courses, const QString& name) { return open(courses, name, courseFiles()); }

bool OpenRoundsv60(platform::CellTable& scorecards, const QString& name) {
  return open(scorecards, name, scorecardFiles());
}

Opening openCoursesAtStart(platform::CellTable& courses) { return openAtStart(courses, courseFiles()); }

Opening openRoundsAtStart(platform::CellTable& scorecards) { return openAtStart(scorecards, scorecardFiles()); }

QStringList keptAsideFiles(const QString& name) { return files::keptAside(platform::preferencesPath(name)); }

}  // namespace datafiles
