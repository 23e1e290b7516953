#include "store/backup_recovery.h"

#include <QFile>
#include <QFileInfo>

#include "platform/interaction.h"
#include "platform/preferences_folder.h"
#include "store/file_types.h"

namespace backups {
namespace {

struct KindValues {
  QString backupName;
  QString olderName;
  QString refusal;
  bool clearsLeftOverFirst;
};

KindValues valuesFor(Kind kind) {
  if (kind == Kind::Courses)
    return {kCoursesBackupName, kOlderCoursesName,
            QStringLiteral("Please choose a valid courses backup file entitled 'TeeBrook Courses' or 'Teebrook Courses "
                           "Backup'."),
            true};
  return {kScorecardsBackupName, kOlderScorecardsName,
          QStringLiteral("Please choose a valid scorecard backup file entitled 'TeeBrook Scorecards' or 'Teebrook "
                         "Scorecards Backup'."),
          false};
}

bool inPreferencesFolder(const QString& path) {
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
    if (platform::ensurePreferencesFolder() &&
        copyWithoutReplacing(chosen, platform::preferencesPath(recoveryCopyName(kind))))
      actions.readBackup(recoveryCopyName(kind));
    removeCopy(kind);
  }
}

}  // namespace

QString recoveryCopyName(Kind kind) {
  return kind == Kind::Courses ? QStringLiteral("com.veldstone.teebrook-courses-recovery.tmp")
                               : QStringLiteral("com.veldstone.teebrook-scorecards-recovery.tmp");
}

void recoverFromBackup(Kind kind, const RecoveryActions& actions) {
  const KindValues values = valuesFor(kind);
  int runs = 1;
  for (;;) {
    platform::OpenFileRequest request;
    request.filter = FileTypes::pTeeBrookData();
    request.acceptedNames = {values.backupName, values.olderName};
    request.initialFolder = lastBackupFolder();
    const std::optional<QString> chosen = platform::interaction().chooseOpenFile(request);
    if (values.clearsLeftOverFirst) removeCopy(kind);
    if (!chosen) break;
    const QString name = QFileInfo(*chosen).fileName();
    if (name.compare(values.backupName, Qt::CaseInsensitive) == 0) {
      readBackup(kind, *chosen, actions);
    } else if (name.compare(values.olderName, Qt::CaseInsensitive) == 0) {
      if (actions.readOlderFile) actions.readOlderFile(*chosen);
    } else {
      platform::beep();
      platform::showMessage(values.refusal);
      // The command runs again; each run ends with its refresh.
      ++runs;
      continue;
    }
    break;
  }
  for (int i = 0; i < runs; ++i)
    if (actions.refresh) actions.refresh();
}

}  // namespace backups
