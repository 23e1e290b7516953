/*
 * Builds one file type record on first request and hands out a reference to it, so callers share a
 * single object for the whole run.
 */
#include "store/file_types.h"

#include "store/data_files.h"
#include "store/manual_backup.h"
#include "store/preferences_file.h"

namespace file_types {
namespace {
platform::FileType declared;
}

void init() {
  declared = platform::FileType{};
  declared.name = QStringLiteral("TeeBrook Data");
  declared.extensions = QString();
  declared.typeCode = kTypeCode;
  declared.creatorCode = kCreatorCode;
  // Where the file system keeps no type code, these names stand in for it.
  declared.knownNames = {
      data_files::kCoursesFile,          data_files::kCoursesBackupFile,     data_files::kScorecardsFile,
      data_files::kScorecardsBackupFile, preferences_file::kPreferencesFile, backups::kCoursesBackupName,
      backups::kScorecardsBackupName,    backups::kOlderCoursesName,         backups::kOlderScorecardsName};
}

const platform::FileType& teeBrookData() {
  // An empty type code marks the record as not yet built. init() sets a non-empty one, so later
  // calls skip the rebuild.
  if (declared.typeCode.isEmpty()) init();
  return declared;
}

}  // namespace file_types
