#pragma once
// Telling the user what the store did: a save, once every file it wrote is
// in place, or a reading, once it is over.
#include <QStringList>

#include "store/save_outcome.h"

namespace shell {

// The store's messages, one box each, in order.
void tellMessages(const QStringList& messages);

// One save: its messages, then the store's message for a file it could not
// write.
void tellSaveOutcome(const store::SaveOutcome& outcome);

// Several saves told as one: their messages, then one message naming every
// file that could not be written.
void tellSavesOutcome(const store::SaveOutcome& outcome);

}  // namespace shell
