#include "legacy/rounds_v50.h"

#include "legacy/rounds_v45.h"

namespace legacy {

void OpenRoundsv50(Store& store) {
  const OpenedFile file = openOlderFile(kOlderScorecards);
  if (file.outcome == OpenedFile::NoFile ||
      (file.outcome == OpenedFile::Fork && file.fork->count(platform::kStringResource) < 2))
    OpenRoundsv45(store);
  else if (file.outcome == OpenedFile::Fork)
    readRecordRun(*file.fork, kScorecardsv50, store.scorecards);
  if (store.filterRounds) store.filterRounds();
}

}  // namespace legacy
