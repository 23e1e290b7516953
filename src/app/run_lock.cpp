#include "app/run_lock.h"

#include "platform/preferences_folder.h"

namespace app {

bool RunLock::acquire() {
  platform::ensurePreferencesFolder();
  lock_ = std::make_unique<QLockFile>(platform::preferencesPath(kRunLockFile));
  // Only a lock whose copy is no longer running is stale, however old it is.
  lock_->setStaleLockTime(0);
  if (lock_->tryLock(0)) return true;
  const bool heldByAnother = lock_->error() == QLockFile::LockFailedError;
  lock_.reset();
  return !heldByAnother;
}

}  // namespace app
