/*
 * Starts the chain of scorecard readers with the version 5.0 file and falls back to openRoundsV45,
 * which may in turn fall back to openRoundsV40.
 */
#include "legacy/rounds_v50.h"

#include "legacy/rounds_v45.h"

namespace legacy {

void openRoundsV50(Store& store) {
  const OpenedFile file = openOlderFile(kOlderScorecards);
  if (file.outcome == OpenedFile::NoFile ||
      (file.outcome == OpenedFile::Fork && file.fork->count(platform::kStringResource) < 2))
    openRoundsV45(store);
  else if (file.outcome == OpenedFile::Fork)
    readRecordRun(*file.fork, kScorecardsv50, store.scorecards);
  if (store.filterRounds) store.filterRounds();
}

}  // namespace legacy
