/*
 * Picks where older courses come from; without a folder it stops at once, because openCoursesV40()
 * needs that folder too.
 */
#include "legacy/courses_v50.h"

#include "legacy/courses_v40.h"

namespace legacy {

void openCoursesV50(Store& store) {
  const OpenedFile file = openOlderFile(kOlderCourses);
  switch (file.outcome) {
    case OpenedFile::NoFolder: return;
    case OpenedFile::NoFile:
    case OpenedFile::NoFork: openCoursesV40(store); return;
    case OpenedFile::Fork: readRecordRun(*file.fork, kCoursesv50, store.courses); return;
  }
}

}  // namespace legacy
