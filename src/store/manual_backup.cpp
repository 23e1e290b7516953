#include "store/manual_backup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "platform/file_codes.h"
#include "platform/interaction.h"
#include "platform/preferences_folder.h"
#include "store/data_files.h"
#include "store/file_types.h"

namespace backups {
namespace {

const QString kExistsMessage =
    QStringLiteral("A backup already exists in this location, please choose an alternative location.");
const QString kFailedMessage = QStringLiteral("The backup could not be created in this location.");

struct KindValues {
  QString liveFile;
  QString backupName;
  QString prompt;
  bool askAgainWhenPresent;
};

KindValues valuesFor(Kind kind) {
  if (kind == Kind::Courses)
    return {datafiles::kCoursesFile, kCoursesBackupName,
            QStringLiteral("Select the location where the backup of your course data will be created."), true};
  return {datafiles::kScorecardsFile, kScorecardsBackupName,
          QStringLiteral("Select the location where the backup of your scorecards will be created."), false};
}

// "Documents" on the start-up volume, else the user's own, else home.
QString initialFolder() {
  const QString volumeDocuments = QStringLiteral("/Documents");
  if (QFileInfo(volumeDocuments).isDir()) return volumeDocuments;
  const QString userDocuments = QDir::homePath() + QStringLiteral("/Documents");
  if (QFileInfo(userDocuments).isDir()) return userDocuments;
  return QDir::homePath();
}

// A dangling link counts as present too: nothing there may be replaced.
bool itemExists(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

QString lastFolder;

void reportFailure() {
  platform::beep();
  platform::showMessage(kFailedMessage);
}

}  // namespace

bool copyWithoutReplacing(const QString& source, const QString& destination) {
  if (itemExists(destination)) return false;
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return false;
  const qint64 expected = in.size();

  const QFileInfo target(destination);
  QTemporaryFile out(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
  if (!out.open()) return false;
  qint64 copied = 0;
  QByteArray chunk;
  while (!(chunk = in.read(1 << 16)).isEmpty()) {
    if (out.write(chunk) != chunk.size()) return false;
    copied += chunk.size();
  }
  if (!out.flush() || copied != expected || out.size() != expected) return false;

  QString type = platform::fileTypeCode(source);
  QString creator = platform::fileCreatorCode(source);
  if (type.isEmpty()) type = FileTypes::kTypeCode;
  if (creator.isEmpty()) creator = FileTypes::kCreatorCode;
  platform::setFileCodes(out.fileName(), type, creator);
  out.close();
  // QFile::rename never replaces an existing file.
  if (!QFile::rename(out.fileName(), destination)) return false;
  out.setAutoRemove(false);
  QFile(destination).setPermissions(QFile(source).permissions());
  return true;
}

void createBackup(Kind kind, const std::function<bool()>& saveLive) {
  const KindValues values = valuesFor(kind);
  for (;;) {
    // When the save fails the store has shown its message; a live file left
    // from before is still worth copying.
    saveLive();
    const QString live = platform::preferencesPath(values.liveFile);

    platform::FolderRequest request;
    request.title = QStringLiteral("Select Backup Location");
    request.prompt = values.prompt;
    request.actionCaption = QStringLiteral("Select");
    request.initialFolder = initialFolder();
    const std::optional<QString> folder = platform::interaction().chooseFolder(request);
    if (!folder) return;

    const QString destination = QDir(*folder).filePath(values.backupName);
    if (itemExists(destination)) {
      platform::beep();
      platform::showMessage(kExistsMessage);
      if (values.askAgainWhenPresent) continue;
      return;
    }
    if (!QFileInfo(live).isFile() || !copyWithoutReplacing(live, destination))
      reportFailure();
    else
      lastFolder = *folder;
    return;
  }
}

QString lastBackupFolder() { return lastFolder; }

}  // namespace backups
