#include "app/run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QSysInfo>
#include <cerrno>
#include <cstdio>

#include "platform/preferences_folder.h"

namespace app {
namespace {

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Starts on one folder take turns while they look at its lock and take it:
// the folder's own flock, held for those few calls. One that stopped while
// holding it is not waited for long; the turn then goes on without it.
class FolderTurn {
 public:
  explicit FolderTurn(const QString& folder)
      : fd_(::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return;
    for (int tries = 0; tries < 200; ++tries) {
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
      if (errno != EWOULDBLOCK && errno != EINTR) break;
      ::usleep(5000);
    }
    ::close(fd_);
    fd_ = -1;
  }
  ~FolderTurn() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderTurn(const FolderTurn&) = delete;
  FolderTurn& operator=(const FolderTurn&) = delete;

 private:
  int fd_;
};

bool renameWithoutReplacing(const QByteArray& from, const QByteArray& to) {
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL) return false;
  // A file system that cannot refuse to replace: the name is looked at first.
  struct stat st {};
  if (::lstat(to.constData(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.constData(), to.constData()) == 0;
}

// Moves what stands at `path`, a link as the link it is, beside it under the
// name the store gives an unreadable file: path + ".unreadable-" + the local
// date and time, then "-2", "-3"... when that is taken. Returns the name
// given; empty when it could not be moved.
QString keepAside(const QString& path) {
  const QString stem = path + QStringLiteral(".unreadable-") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
  const QByteArray from = encoded(path);
  for (int n = 1; n <= 1000; ++n) {
    const QString name = n == 1 ? stem : stem + QLatin1Char('-') + QString::number(n);
    if (renameWithoutReplacing(from, encoded(name))) return name;
    if (errno != EEXIST) return {};
  }
  return {};
}

// Whether something other than a regular file, or a link to one, stands at `name`.
bool notAFile(const QByteArray& name) {
  struct stat st {};
  if (::lstat(name.constData(), &st) != 0) return false;
  return ::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode);
}

// For a person looking: the holder's process id, program and host.
void writeHolder(int fd) {
  const QByteArray text =
      QByteArray::number(qint64(::getpid())) + "\nTeebrook\n" + QSysInfo::machineHostName().toUtf8() + '\n';
  if (::ftruncate(fd, 0) == 0) [[maybe_unused]]
    const ssize_t written = ::pwrite(fd, text.constData(), size_t(text.size()), 0);
}

}  // namespace

RunLock::~RunLock() {
  if (fd_ < 0) return;
  // Removed while still held, and only where it is still this file (not a
  // link to it): a start that opened it meanwhile sees it went and tries
  // again.
  const QByteArray name = encoded(path_);
  struct stat there {};
  struct stat mine {};
  if (::lstat(name.constData(), &there) == 0 && ::fstat(fd_, &mine) == 0 && sameFile(there, mine))
    ::unlink(name.constData());
  ::close(fd_);
}

bool RunLock::acquire() {
  platform::ensurePreferencesFolder();
  path_ = platform::preferencesPath(kRunLockFile);
  const QByteArray name = encoded(path_);
  const FolderTurn turn(platform::preferencesFolder());
  // Each round takes the lock, finds it held, or clears what stood in its
  // place; more are needed only when something else changes the folder
  // meanwhile.
  for (int round = 0; round < 8; ++round) {
    if (notAFile(name)) {
      const QString kept = keepAside(path_);
      if (kept.isEmpty()) return true;
      keptAside_ = kept;
      continue;
    }
    // Not waiting, should a FIFO come in its place meanwhile.
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EISDIR || errno == ENXIO || errno == ELOOP || errno == ENOENT) continue;
      return true;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
      ::close(fd);
      continue;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const bool heldByAnother = errno == EWOULDBLOCK;
      ::close(fd);
      return !heldByAnother;
    }
    // A copy that ends removes its file while it holds it: the lock counts
    // only while its file is still the one under the name.
    struct stat now {};
    if (::stat(name.constData(), &now) != 0 || !sameFile(now, opened)) {
      ::close(fd);
      continue;
    }
    fd_ = fd;
    writeHolder(fd_);
    return true;
  }
  return true;
}

}  // namespace app
