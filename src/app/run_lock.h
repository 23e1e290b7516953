#pragma once
// One running copy per Preferences folder: a lock file there, held for the
// whole run.
#include <QString>

namespace app {

inline const QString kRunLockFile = QStringLiteral("com.veldstone.teebrook.lock");

// The lock is the file's flock(), held as long as the file is open: it ends
// with the process however the process ends, so a lock file no running copy
// holds (one left by a copy that was killed or crashed, an empty one, one of
// any other contents) is simply taken again. The file holds the holder's
// process id, for a person looking.
class RunLock {
 public:
  RunLock() = default;
  // Gives the lock back and removes its file.
  ~RunLock();
  RunLock(const RunLock&) = delete;
  RunLock& operator=(const RunLock&) = delete;

  // Takes the lock of the Preferences folder, never waiting for it.
  // Anything but a regular file in its place (a folder, a FIFO, a socket, a
  // link to one or to nothing) is first kept aside under a name of its own.
  // False only when another running copy holds it: where no lock can be
  // made at all (a folder that cannot be written), the run goes on without
  // one.
  bool acquire();
  // Where what stood in the lock's place was kept; empty when nothing was.
  QString keptAside() const { return keptAside_; }

 private:
  QString path_;
  int fd_ = -1;
  QString keptAside_;
};

}  // namespace app
