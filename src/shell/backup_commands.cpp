/*
 * Runs the backup and recovery commands as loops around a file dialog. Each pass asks the user,
 * hands the choice to the store and turns the outcome into a beep and a message, or into silence
 * on success. A loop goes round again just for the outcomes the user can mend by choosing
 * differently; cancelling the dialog ends it.
 */
#include "shell/backup_commands.h"

#include <QDir>
#include <QFileInfo>

#include "platform/interaction.h"
#include "store/file_types.h"

namespace shell {
namespace {

const QString kExistsMessage =
    QStringLiteral("A backup already exists in this location, please choose an alternative location.");
const QString kFailedMessage = QStringLiteral("The backup could not be created in this location.");

QString backupPrompt(backups::Kind kind) {
  return kind == backups::Kind::Courses
             ? QStringLiteral("Select the location where the backup of your course data will be created.")
             : QStringLiteral("Select the location where the backup of your scorecards will be created.");
}

QString recoveryRefusal(backups::Kind kind) {
  return kind == backups::Kind::Courses
             ? QStringLiteral(
                   "Please choose a valid courses backup file entitled 'TeeBrook Courses' or 'Teebrook "
                   "Courses Backup'.")
             : QStringLiteral(
                   "Please choose a valid scorecard backup file entitled 'TeeBrook Scorecards' or "
                   "'Teebrook Scorecards Backup'.");
}

// "Documents" on the start-up volume, else the user's own, else home.
QString initialBackupFolder() {
  const QString volumeDocuments = QStringLiteral("/Documents");
  // isDir is false for a missing path as well as for a plain file, so either case falls through to
  // the next candidate.
  if (QFileInfo(volumeDocuments).isDir()) return volumeDocuments;
  const QString userDocuments = QDir::homePath() + QStringLiteral("/Documents");
  if (QFileInfo(userDocuments).isDir()) return userDocuments;
  return QDir::homePath();
}

}  // namespace

// The live file is written before the dialog opens, so the backup copies the current data.
// saveLive is called without a test and must therefore hold a function.
void createBackup(backups::Kind kind, const std::function<bool()>& saveLive) {
  for (;;) {
    // When the save fails its message has been shown; a live file left
    // from before is still worth copying.
    saveLive();

    platform::FolderRequest request;
    request.title = QStringLiteral("Select Backup Location");
    request.prompt = backupPrompt(kind);
    request.actionCaption = QStringLiteral("Select");
    request.initialFolder = initialBackupFolder();
    const std::optional<QString> folder = platform::interaction().chooseFolder(request);
    if (!folder) return;

    switch (backups::writeBackup(kind, *folder)) {
      case backups::BackupOutcome::Made: return;
      case backups::BackupOutcome::AlreadyThere:
        platform::beep();
        platform::showMessage(kExistsMessage);
        // Inside the switch, continue acts on the enclosing for loop, so the next pass saves again
        // before it asks for another folder.
        if (kind == backups::Kind::Courses) continue;
        return;
      case backups::BackupOutcome::Failed:
        platform::beep();
        platform::showMessage(kFailedMessage);
        return;
    }
  }
}

void recoverFromBackup(backups::Kind kind, const backups::RecoveryActions& actions,
                       const std::function<void()>& refresh) {
  int runs = 1;
  for (;;) {
    platform::OpenFileRequest request;
    request.filter = file_types::teeBrookData();
    request.acceptedNames = backups::recoveryNames(kind);
    request.initialFolder = backups::lastBackupFolder();
    const std::optional<QString> chosen = platform::interaction().chooseOpenFile(request);
    // Comes before the test for cancelling, so the left-over copy is cleared even when no file was
    // chosen.
    backups::clearLeftOverCopy(kind);
    if (!chosen) break;
    // Refused is the one outcome that asks again; any other ends the loop.
    if (backups::recoverFrom(kind, *chosen, actions) == backups::RecoveryOutcome::Refused) {
      platform::beep();
      platform::showMessage(recoveryRefusal(kind));
      // The command runs again; each run ends with its refresh.
      ++runs;
      continue;
    }
    break;
  }
  // The refreshes owed by all runs are made together after the last dialog. Two refused files
  // followed by an accepted one, or by a cancel, leave runs at 3 and so refresh three times.
  for (int i = 0; i < runs; ++i)
    if (refresh) refresh();
}

}  // namespace shell
