/*
 * Copies a live data file into a folder chosen by the caller without replacing anything there.
 * writeBackup() picks the names and checks the destination, then copyWithoutReplacing() fills a
 * temporary file and renames it into place, so an incomplete copy does not appear under the final
 * name. The folder of the last success is kept in memory only.
 */
#include "store/manual_backup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "platform/file_codes.h"
#include "platform/preferences_folder.h"
#include "store/data_files.h"
#include "store/file_types.h"

namespace backups {
namespace {

// A dangling link counts as present too: nothing there may be replaced.
bool itemExists(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

QString lastFolder;

}  // namespace

bool copyWithoutReplacing(const QString& source, const QString& destination) {
  if (itemExists(destination)) return false;
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return false;
  const qint64 expected = in.size();

  const QFileInfo target(destination);
  // Created beside the destination, so the final rename stays within one folder. Every early
  // return below deletes it through its destructor.
  QTemporaryFile out(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
  if (!out.open()) return false;
  qint64 copied = 0;
  QByteArray chunk;
  while (!(chunk = in.read(1 << 16)).isEmpty()) {
    if (out.write(chunk) != chunk.size()) return false;
    copied += chunk.size();
  }
  // read() gives an empty chunk at the end and on an error alike, so the byte counts must show
  // that the copy is whole.
  if (!out.flush() || copied != expected || out.size() != expected) return false;

  QString type = platform::fileTypeCode(source);
  QString creator = platform::fileCreatorCode(source);
  if (type.isEmpty()) type = file_types::kTypeCode;
  if (creator.isEmpty()) creator = file_types::kCreatorCode;
  platform::setFileCodes(out.fileName(), type, creator);
  out.close();
  // QFile::rename never replaces an existing file.
  if (!QFile::rename(out.fileName(), destination)) return false;
  out.setAutoRemove(false);
  QFile(destination).setPermissions(QFile(source).permissions());
  return true;
}

BackupOutcome writeBackup(Kind kind, const QString& folder) {
  const bool courses = kind == Kind::Courses;
  const QString live = platform::preferencesPath(courses ? data_files::kCoursesFile : data_files::kScorecardsFile);
  const QString destination = QDir(folder).filePath(courses ? kCoursesBackupName : kScorecardsBackupName);
  // Checked here as well because the copy returns false both for an occupied name and for a real
  // failure.
  if (itemExists(destination)) return BackupOutcome::AlreadyThere;
  if (!QFileInfo(live).isFile() || !copyWithoutReplacing(live, destination)) return BackupOutcome::Failed;
  lastFolder = folder;
  return BackupOutcome::Made;
}

QString lastBackupFolder() { return lastFolder; }

}  // namespace backups
