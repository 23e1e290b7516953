#pragma once
// One running copy per Preferences folder: a lock file there, held for the
// whole run.
#include <QLockFile>
#include <QString>
#include <memory>

namespace app {

inline const QString kRunLockFile = QStringLiteral("com.veldstone.teebrook.lock");

class RunLock {
 public:
  // Takes the lock of the Preferences folder; a lock left by a copy that
  // was killed or crashed is taken over. False only when another running
  // copy holds it: where no lock can be made at all (a folder that cannot
  // be written), the run goes on without one.
  bool acquire();

 private:
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace app
