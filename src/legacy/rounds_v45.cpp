/*
 * Reads the version 4.5 rounds file, or falls back to single round files; without the folder or a
 * readable fork it only runs the refresh.
 */
#include "legacy/rounds_v45.h"

#include "legacy/rounds_v40.h"

namespace legacy {

void openRoundsV45(Store& store) {
  const OpenedFile file = openOlderFile(kOlderRounds);
  if (file.outcome == OpenedFile::NoFile ||
      (file.outcome == OpenedFile::Fork && file.fork->count(platform::kStringResource) < 2))
    openRoundsV40(store);
  else if (file.outcome == OpenedFile::Fork)
    readRecordRun(*file.fork, kRoundsv45, store.scorecards);
  if (store.filterRounds) store.filterRounds();
}

}  // namespace legacy
