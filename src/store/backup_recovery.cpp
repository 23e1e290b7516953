/*
 * Decides by a file's name how its records are recovered, and leaves the reading to the caller's
 * callbacks. A backup from elsewhere is first copied into the Preferences folder, because its
 * callback takes a name there and not a path. An older data file is handed over by path, without a
 * copy.
 */
#include "store/backup_recovery.h"

#include <QFile>
#include <QFileInfo>

#include "platform/preferences_folder.h"

namespace backups {
namespace {

struct KindValues {
  QString backupName;
  QString olderName;
  bool clearsLeftOverFirst;
};

KindValues valuesFor(Kind kind) {
  if (kind == Kind::Courses) return {kCoursesBackupName, kOlderCoursesName, true};
  return {kScorecardsBackupName, kOlderScorecardsName, false};
}

bool inPreferencesFolder(const QString& path) {
  // Canonical paths make a folder reached through a symbolic link match its real location.
  return QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath() ==
         QFileInfo(platform::preferencesFolder()).canonicalFilePath();
}

void removeCopy(Kind kind) { QFile::remove(platform::preferencesPath(recoveryCopyName(kind))); }

void readBackup(Kind kind, const QString& chosen, const RecoveryActions& actions) {
  if (inPreferencesFolder(chosen)) {
    actions.readBackup(QFileInfo(chosen).fileName());
  } else {
    // The copy is ours alone: one left by an interrupted recovery goes first.
    removeCopy(kind);
    // The copy never replaces a file, so the removal above has to come first. If the folder or the
    // copy fails, the callback is not called.
    if (platform::ensurePreferencesFolder() &&
        copyWithoutReplacing(chosen, platform::preferencesPath(recoveryCopyName(kind))))
      actions.readBackup(recoveryCopyName(kind));
    // The callback must finish reading before it returns, as the copy goes now.
    removeCopy(kind);
  }
}

}  // namespace

QString recoveryCopyName(Kind kind) {
  return kind == Kind::Courses ? QStringLiteral("com.veldstone.teebrook-courses-recovery.tmp")
                               : QStringLiteral("com.veldstone.teebrook-scorecards-recovery.tmp");
}

QStringList recoveryNames(Kind kind) {
  const KindValues values = valuesFor(kind);
  return {values.backupName, values.olderName};
}

void clearLeftOverCopy(Kind kind) {
  if (valuesFor(kind).clearsLeftOverFirst) removeCopy(kind);
}

RecoveryOutcome recoverFrom(Kind kind, const QString& path, const RecoveryActions& actions) {
  const KindValues values = valuesFor(kind);
  const QString name = QFileInfo(path).fileName();
  if (name.compare(values.backupName, Qt::CaseInsensitive) == 0) {
    // Unlike readOlderFile, readBackup is called without a check, so it has to be set.
    readBackup(kind, path, actions);
  } else if (name.compare(values.olderName, Qt::CaseInsensitive) == 0) {
    if (actions.readOlderFile) actions.readOlderFile(path);
  } else {
    return RecoveryOutcome::Refused;
  }
  // Read means the name was accepted, not that records were added.
  return RecoveryOutcome::Read;
}

}  // namespace backups
