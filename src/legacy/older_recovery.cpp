/*
 * Reads a file given by path into a store list, using the version 5.0 record layout of its kind.
 * When no resource fork opens, the list stays as it was.
 */
#include "legacy/older_recovery.h"

#include "legacy/older_files.h"
#include "platform/mac_file.h"

namespace legacy {
namespace {

void recover(const QString& path, const RecordRun& run, platform::CellTable& list) {
  if (const std::optional<platform::ResourceFork> fork = platform::openResourceFork(path))
    readRecordRun(*fork, run, list);
}

}  // namespace

void recoverOlderCourses(const QString& path, platform::CellTable& courses) { recover(path, kCoursesv50, courses); }

void recoverOlderScorecards(const QString& path, platform::CellTable& scorecards) {
  recover(path, kScorecardsv50, scorecards);
}

}  // namespace legacy
