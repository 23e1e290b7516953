#include "store/data_files.h"

#include <QFileInfo>
#include <map>
#include <optional>

#include "platform/file_codes.h"
#include "platform/preferences_folder.h"
#include "store/data_file_writer.h"
#include "store/file_replacement.h"
#include "store/file_types.h"
#include "store/xml_preferences.h"

namespace data_files {
namespace {

struct FileSet {
  const QString& current;
  const QString& backup;
  const RecordLayout& layout;
  const char* kind;
};

FileSet courseFiles() { return {kCoursesFile, kCoursesBackupFile, courseRecords(), "courses"}; }

FileSet scorecardFiles() { return {kScorecardsFile, kScorecardsBackupFile, scorecardRecords(), "scorecards"}; }

// The files this run has looked at, read or written, as they were then: a
// file whose identity is unchanged need not be read again to know whether
// it reads, and one whose identity differs was changed by someone else.
struct Seen {
  // Nothing when there was no file.
  std::optional<files::Identity> identity;
  bool readable = false;
  bool repaired = false;
  bool keptAside = false;
};
std::map<QString, Seen> seen;

void remember(const QString& path, const ReadOutcome& outcome) {
  Seen s;
  // A file that could not even be opened is still known by its identity.
  s.identity = outcome.identity ? outcome.identity : files::identityOf(path);
  s.readable = outcome.result == ReadResult::Read;
  s.repaired = outcome.repaired;
  seen[path] = s;
}

// What is known of the file at `path` as it is now.
std::optional<Seen> knownNow(const QString& path) {
  const auto it = seen.find(path);
  if (it == seen.end() || !it->second.identity) return std::nullopt;
  const std::optional<files::Identity> now = files::identityOf(path);
  if (!now || !(*now == *it->second.identity)) return std::nullopt;
  return it->second;
}

// A file this run has seen that is now there with another identity.
bool changedSinceSeen(const QString& path) {
  const auto it = seen.find(path);
  if (it == seen.end()) return false;
  const std::optional<files::Identity> now = files::identityOf(path);
  return now && !(it->second.identity && *now == *it->second.identity);
}

ReadOutcome readFile(const QString& path, const RecordLayout& layout, platform::CellTable& table) {
  const ReadOutcome outcome = readRecords(path, layout, table);
  remember(path, outcome);
  return outcome;
}

// Whether the file may become the automatic backup: it reads, without repairs.
bool usableAsBackup(const QString& path, const RecordLayout& layout) {
  if (const std::optional<Seen> k = knownNow(path)) return k->readable && !k->repaired;
  const ReadOutcome outcome = checkRecords(path, layout);
  remember(path, outcome);
  return outcome.result == ReadResult::Read && !outcome.repaired;
}

// Keeps a file beside it under a name of its own; once for the file as it is.
QString keepDamagedAside(const QString& path, files::AsideReason reason) {
  const QString kept = files::keepAside(path, reason);
  if (!kept.isEmpty())
    if (const auto it = seen.find(path); it != seen.end()) it->second.keptAside = true;
  return kept;
}

// Keeps a file another program changed since this run saw it beside it, and
// adds where to `messages`; false when it could not be kept.
bool keepChangedAside(const QString& path, const FileSet& set, const QString& what, QStringList& messages) {
  const QString kept = files::keepAside(path, files::AsideReason::Changed);
  if (kept.isEmpty()) return false;
  seen[path] = Seen{files::identityOf(path), false, false, true};
  messages.append(QStringLiteral("The TeeBrook ") + QLatin1String(set.kind) + what +
                  QStringLiteral(" was changed by another program while Teebrook was running. That version "
                                 "was kept as \u201C") +
                  kept + QStringLiteral("\u201D."));
  return true;
}

// Runs once the new file is complete, before it replaces the current one: a
// current file that reads without repairs is kept as the backup; a damaged
// one, or one another program changed since this run saw it, is kept beside
// it (the backup then stays as it was). A backup this run read and another
// program changed since is kept beside it before it is replaced. False when
// a file could not be kept. What the user is to be told goes to `messages`.
bool keepPrevious(const QString& current, const QString& backup, const FileSet& set, QStringList& messages) {
  if (!files::identityOf(current)) return true;
  if (changedSinceSeen(current)) return keepChangedAside(current, set, QStringLiteral(" file"), messages);
  if (usableAsBackup(current, set.layout)) {
    if (changedSinceSeen(backup) && !keepChangedAside(backup, set, QStringLiteral(" automatic backup file"), messages))
      return false;
    if (!files::keepAs(current, backup)) return false;
    // The backup is now a file of this run's own.
    seen.erase(backup);
    return true;
  }
  if (const std::optional<Seen> k = knownNow(current); k && k->keptAside) return true;
  const bool readable = knownNow(current).value_or(Seen{}).readable;
  return !keepDamagedAside(current, readable ? files::AsideReason::Damaged : files::AsideReason::Unreadable).isEmpty();
}

store::SaveOutcome save(const platform::CellTable& table, const FileSet& set) {
  store::SaveOutcome outcome;
  const QString path = platform::preferencesPath(set.current);
  if (!xml_preferences::folderGivesItem(set.current)) {
    outcome.addFailure(path, xml_preferences::kMsgNoItem);
    return outcome;
  }
  platform::ensurePreferencesFolder();
  files::Replacement file(path);
  bool saved = file.begin() && writeRecords(table, set.layout, file) && file.finishWriting();
  if (saved) platform::setFileCodes(file.newPath(), file_types::kTypeCode, file_types::kCreatorCode);
  saved = saved && keepPrevious(path, platform::preferencesPath(set.backup), set, outcome.messages) && file.commit();
  if (!saved) {
    outcome.addFailure(path, xml_preferences::kMsgSaveFailed);
    return outcome;
  }
  seen[path] = Seen{file.written(), true, false, false};
  return outcome;
}

Reading open(platform::CellTable& table, const QString& name, const FileSet& set) {
  Reading reading;
  const QString fileName = name.isEmpty() ? set.current : name;
  if (!xml_preferences::folderGivesItem(fileName)) {
    reading.messages.append(xml_preferences::kMsgNoItem);
    return reading;
  }
  const ReadOutcome outcome = readFile(platform::preferencesPath(fileName), set.layout, table);
  reading.messages = outcome.messages;
  if (outcome.result == ReadResult::Unreadable || outcome.salvaged)
    reading.messages.append(xml_preferences::kMsgUnreadable);
  reading.read = outcome.result == ReadResult::Read;
  return reading;
}

// Whether the file at `path` reads and gives more than `records` records.
bool holdsMore(const QString& path, const RecordLayout& layout, qint64 records) {
  const ReadOutcome outcome = checkRecords(path, layout);
  return outcome.result == ReadResult::Read && outcome.records > records;
}

// Where the opening tells of one file of the pair.
struct Side {
  bool Opening::*unreadable;
  bool Opening::*repaired;
  QString Opening::*keptAs;
};
constexpr Side kCurrentSide{&Opening::currentUnreadable, &Opening::currentRepaired, &Opening::currentKeptAs};
constexpr Side kBackupSide{&Opening::backupUnreadable, &Opening::backupRepaired, &Opening::backupKeptAs};

// Reads one file of the pair; one read with repairs is kept aside at once.
ReadOutcome readAtStart(const QString& path, const Side& side, const FileSet& set, platform::CellTable& table,
                        Opening& opening) {
  const ReadOutcome outcome = readFile(path, set.layout, table);
  opening.messages += outcome.messages;
  if (outcome.result == ReadResult::Read && outcome.repaired) {
    opening.*side.repaired = true;
    opening.*side.keptAs = keepDamagedAside(path, files::AsideReason::Damaged);
  }
  return outcome;
}

void keepUnreadableAside(const QString& path, const Side& side, Opening& opening) {
  opening.*side.unreadable = true;
  opening.*side.keptAs = keepDamagedAside(path, files::AsideReason::Unreadable);
}

Opening openAtStart(platform::CellTable& table, const FileSet& set) {
  Opening opening;
  const QString current = platform::preferencesPath(set.current);
  const QString backup = platform::preferencesPath(set.backup);
  const int rowsBefore = table.rowCount();
  const ReadOutcome first = readAtStart(current, kCurrentSide, set, table, opening);
  if (first.result == ReadResult::Read) {
    // A file read only in part gives way to a backup that holds more.
    if (!first.salvaged || !holdsMore(backup, set.layout, first.records)) {
      opening.from = Opening::From::Current;
      opening.recordsRead = first.records;
      return opening;
    }
    table.removeRowsWhere([rowsBefore](int row) { return row >= rowsBefore; });
    opening.salvagedRecords = first.records;
  }
  opening.currentMissing = first.result == ReadResult::Missing;
  if (first.result == ReadResult::Unreadable) keepUnreadableAside(current, kCurrentSide, opening);

  const ReadOutcome second = readAtStart(backup, kBackupSide, set, table, opening);
  if (second.result == ReadResult::Read) {
    opening.from = Opening::From::Backup;
    opening.recordsRead = second.records;
    return opening;
  }
  if (first.result == ReadResult::Read) {
    // The backup went since it was looked at: the part that was read, then.
    opening.messages += readFile(current, set.layout, table).messages;
    opening.from = Opening::From::Current;
    opening.recordsRead = first.records;
    return opening;
  }
  if (second.result == ReadResult::Unreadable) keepUnreadableAside(backup, kBackupSide, opening);
  opening.noFile = opening.currentMissing && second.result == ReadResult::Missing;
  return opening;
}

}  // namespace

store::SaveOutcome saveCourses(const platform::CellTable& courses) { return save(courses, courseFiles()); }

store::SaveOutcome saveRounds(const platform::CellTable& scorecards) { return save(scorecards, scorecardFiles()); }

Reading openCoursesV60(platform::CellTable& courses, const QString& name) { return open(courses, name, courseFiles()); }

Reading openRoundsV60(platform::CellTable& scorecards, const QString& name) {
  return open(scorecards, name, scorecardFiles());
}

Opening openCoursesAtStart(platform::CellTable& courses) { return openAtStart(courses, courseFiles()); }

Opening openRoundsAtStart(platform::CellTable& scorecards) { return openAtStart(scorecards, scorecardFiles()); }

QStringList keptAsideFiles(const QString& name) { return files::keptAside(platform::preferencesPath(name)); }

void forgetFilesSeen() { seen.clear(); }

}  // namespace data_files
