#pragma once
// Telling the user what a save did, once every file it wrote is in place.
#include "store/save_outcome.h"

namespace shell {

// One save: its messages, then the store's message for a file it could not
// write.
void tellSaveOutcome(const store::SaveOutcome& outcome);

// Several saves told as one: their messages, then one message naming every
// file that could not be written.
void tellSavesOutcome(const store::SaveOutcome& outcome);

}  // namespace shell
