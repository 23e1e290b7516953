#include "legacy/courses_v50.h"

#include "legacy/courses_v40.h"

namespace legacy {

void OpenCoursesv50(Store& store) {
  const OpenedFile file = openOlderFile(kOlderCourses);
  switch (file.outcome) {
    case OpenedFile::NoFolder: return;
    case OpenedFile::NoFile:
    case OpenedFile::NoFork: OpenCoursesv40(store); return;
    case OpenedFile::Fork: readRecordRun(*file.fork, kCoursesv50, store.courses); return;
  }
}

}  // namespace legacy
