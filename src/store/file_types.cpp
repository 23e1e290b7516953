#include "store/file_types.h"

#include "store/data_files.h"
#include "store/manual_backup.h"
#include "store/preferences_file.h"

namespace FileTypes {
namespace {
platform::FileType declared;
}

void Init() {
  declared = platform::FileType{};
  declared.name = QStringLiteral("TeeBrook Data");
  declared.extensions = QString();
  declared.typeCode = kTypeCode;
  declared.creatorCode = kCreatorCode;
  // Where the file system keeps no type code, these names stand in for it.
  declared.knownNames = {
      datafiles::kCoursesFile,          datafiles::kCoursesBackupFile, datafiles::kScorecardsFile,
      datafiles::kScorecardsBackupFile, prefsfile::kPreferencesFile,   backups::kCoursesBackupName,
      backups::kScorecardsBackupName,   backups::kOlderCoursesName,    backups::kOlderScorecardsName};
}

const platform::FileType& pTeeBrookData() {
  if (declared.typeCode.isEmpty()) Init();
  return declared;
}

}  // namespace FileTypes
