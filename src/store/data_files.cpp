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

using Seen = FilesSeen::File;

void remember(FilesSeen& seen, const QString& path, const ReadOutcome& outcome) {
  Seen s;
  // A file that could not even be opened is still known by its identity.
  s.identity = outcome.identity ? outcome.identity : files::identityOf(path);
  s.readable = outcome.result == ReadResult::Read;
  s.repaired = outcome.repaired;
  // The same file read again has been kept aside all the same.
  if (const Seen* known = seen.find(path); known && known->identity && s.identity && *known->identity == *s.identity)
    s.keptAside = known->keptAside;
  seen.set(path, s);
}

// What is known of the file at `path` as it is now.
std::optional<Seen> knownNow(const FilesSeen& seen, const QString& path) {
  const Seen* known = seen.find(path);
  if (!known || !known->identity) return std::nullopt;
  const std::optional<files::Identity> now = files::identityOf(path);
  if (!now || !(*now == *known->identity)) return std::nullopt;
  return *known;
}

// A file this run has seen that is now there with another identity.
bool changedSinceSeen(const FilesSeen& seen, const QString& path) {
  const Seen* known = seen.find(path);
  if (!known) return false;
  const std::optional<files::Identity> now = files::identityOf(path);
  return now && !(known->identity && *now == *known->identity);
}

ReadOutcome readFile(FilesSeen& seen, const QString& path, const RecordLayout& layout, platform::CellTable& table) {
  const ReadOutcome outcome = readRecords(path, layout, table);
  remember(seen, path, outcome);
  return outcome;
}

// Whether the file may become the automatic backup: it reads, without repairs.
bool usableAsBackup(FilesSeen& seen, const QString& path, const RecordLayout& layout) {
  if (const std::optional<Seen> k = knownNow(seen, path)) return k->readable && !k->repaired;
  const ReadOutcome outcome = checkRecords(path, layout);
  remember(seen, path, outcome);
  return outcome.result == ReadResult::Read && !outcome.repaired;
}

// Keeps a file beside it under a name of its own; once for the file as it is.
QString keepDamagedAside(FilesSeen& seen, const QString& path, files::AsideReason reason) {
  const QString kept = files::keepAside(path, reason);
  if (!kept.isEmpty())
    if (Seen* known = seen.find(path)) known->keptAside = true;
  return kept;
}

// Keeps a file another program changed since this run saw it beside it, and
// adds where to `messages`; false when it could not be kept.
bool keepChangedAside(FilesSeen& seen, const QString& path, const FileSet& set, const QString& what,
                      QStringList& messages) {
  const QString kept = files::keepAside(path, files::AsideReason::Changed);
  if (kept.isEmpty()) return false;
  seen.set(path, Seen{files::identityOf(path), false, false, true});
  messages.append(QStringLiteral("The TeeBrook ") + QLatin1String(set.kind) + what +
                  QStringLiteral(" was changed by another program while Teebrook was running. That version "
                                 "was kept as \u201C") +
                  kept + QStringLiteral("\u201D."));
  return true;
}

// The message for what stood under a file's name and was no file, kept at
// `kept`.
QString keptUnreadableText(const FileSet& set, const QString& what, const QString& kept) {
  return store::keptUnreadableMessage(QStringLiteral("The TeeBrook ") + QLatin1String(set.kind) + what, kept);
}

// Runs once the new file is complete, before it replaces the current one: a
// current file that reads without repairs is kept as the backup; a damaged
// one, or one another program changed since this run saw it, is kept beside
// it (the backup then stays as it was). A backup this run read and another
// program changed since is kept beside it before it is replaced. False when
// a file could not be kept. What the user is to be told goes to `messages`.
bool keepPrevious(FilesSeen& seen, const QString& current, const QString& backup, const FileSet& set,
                  QStringList& messages) {
  if (!files::identityOf(current)) return true;
  if (changedSinceSeen(seen, current)) return keepChangedAside(seen, current, set, QStringLiteral(" file"), messages);
  if (usableAsBackup(seen, current, set.layout)) {
    const QString backupFile = QStringLiteral(" automatic backup file");
    if (changedSinceSeen(seen, backup) && !keepChangedAside(seen, backup, set, backupFile, messages)) return false;
    QString keptAside;
    const bool kept = files::keepAs(current, backup, &keptAside);
    if (!keptAside.isEmpty()) messages.append(keptUnreadableText(set, backupFile, keptAside));
    if (!kept) return false;
    // The backup is now a file of this run's own.
    seen.erase(backup);
    return true;
  }
  if (const std::optional<Seen> k = knownNow(seen, current); k && k->keptAside) return true;
  const bool readable = knownNow(seen, current).value_or(Seen{}).readable;
  return !keepDamagedAside(seen, current, readable ? files::AsideReason::Damaged : files::AsideReason::Unreadable)
              .isEmpty();
}

store::SaveOutcome save(const platform::CellTable& table, const FileSet& set, FilesSeen& seen) {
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
  saved =
      saved && keepPrevious(seen, path, platform::preferencesPath(set.backup), set, outcome.messages) && file.commit();
  if (!file.keptAsideAs().isEmpty())
    outcome.messages.append(keptUnreadableText(set, QStringLiteral(" file"), file.keptAsideAs()));
  if (!saved) {
    outcome.addFailure(path, xml_preferences::kMsgSaveFailed);
    return outcome;
  }
  seen.set(path, Seen{file.written(), true, false, false});
  return outcome;
}

Reading open(platform::CellTable& table, const QString& name, const FileSet& set, FilesSeen& seen) {
  Reading reading;
  const QString fileName = name.isEmpty() ? set.current : name;
  if (!xml_preferences::folderGivesItem(fileName)) {
    reading.messages.append(xml_preferences::kMsgNoItem);
    return reading;
  }
  const ReadOutcome outcome = readFile(seen, platform::preferencesPath(fileName), set.layout, table);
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

using FileState = Opening::FileState;

bool wasRead(FileState state) { return state == FileState::Read || state == FileState::ReadWithRepairs; }

// What reading one file of the pair gave. A file that is unreadable, or was
// read with repairs, is kept aside at once.
FileState fileState(FilesSeen& seen, const QString& path, const ReadOutcome& outcome, QString& keptAs) {
  if (outcome.result == ReadResult::Missing) return FileState::Missing;
  if (outcome.result == ReadResult::Unreadable) {
    keptAs = keepDamagedAside(seen, path, files::AsideReason::Unreadable);
    return FileState::Unreadable;
  }
  if (!outcome.repaired) return FileState::Read;
  keptAs = keepDamagedAside(seen, path, files::AsideReason::Damaged);
  return FileState::ReadWithRepairs;
}

Opening openAtStart(platform::CellTable& table, const FileSet& set, FilesSeen& seen) {
  Opening opening;
  const QString current = platform::preferencesPath(set.current);
  const QString backup = platform::preferencesPath(set.backup);
  const int rowsBefore = table.rowCount();
  const ReadOutcome first = readFile(seen, current, set.layout, table);
  opening.current = fileState(seen, current, first, opening.currentKeptAs);
  // A file read only in part gives way to a backup that holds more.
  const bool currentUsed =
      wasRead(opening.current) && (!first.salvaged || !holdsMore(backup, set.layout, first.records));
  if (currentUsed) {
    opening.backup = FileState::Unused;
    opening.messages += first.messages;
    opening.recordsRead = first.records;
  } else {
    if (wasRead(opening.current)) table.removeRowsWhere([rowsBefore](int row) { return row >= rowsBefore; });
    const ReadOutcome second = readFile(seen, backup, set.layout, table);
    opening.backup = fileState(seen, backup, second, opening.backupKeptAs);
    if (wasRead(opening.backup)) {
      opening.messages += second.messages;
      opening.recordsRead = second.records;
      if (wasRead(opening.current)) opening.salvagedRecords = first.records;
    } else if (wasRead(opening.current)) {
      // The backup went since it was looked at: the part that was read, then.
      opening.messages += readFile(seen, current, set.layout, table).messages;
      opening.recordsRead = first.records;
    }
  }
  return opening;
}

}  // namespace

Opening::From Opening::from() const {
  if (wasRead(backup)) return From::Backup;
  return wasRead(current) ? From::Current : From::Neither;
}

FilesSeen::File* FilesSeen::find(const QString& path) {
  const auto it = files_.find(path);
  return it == files_.end() ? nullptr : &it->second;
}

const FilesSeen::File* FilesSeen::find(const QString& path) const {
  const auto it = files_.find(path);
  return it == files_.end() ? nullptr : &it->second;
}

store::SaveOutcome saveCourses(const platform::CellTable& courses, FilesSeen& seen) {
  return save(courses, courseFiles(), seen);
}

store::SaveOutcome saveRounds(const platform::CellTable& scorecards, FilesSeen& seen) {
  return save(scorecards, scorecardFiles(), seen);
}

Reading openCoursesV60(platform::CellTable& courses, const QString& name, FilesSeen& seen) {
  return open(courses, name, courseFiles(), seen);
}

Reading openRoundsV60(platform::CellTable& scorecards, const QString& name, FilesSeen& seen) {
  return open(scorecards, name, scorecardFiles(), seen);
}

Opening openCoursesAtStart(platform::CellTable& courses, FilesSeen& seen) {
  return openAtStart(courses, courseFiles(), seen);
}

Opening openRoundsAtStart(platform::CellTable& scorecards, FilesSeen& seen) {
  return openAtStart(scorecards, scorecardFiles(), seen);
}

QStringList keptAsideFiles(const QString& name) { return files::keptAside(platform::preferencesPath(name)); }

}  // namespace data_files
