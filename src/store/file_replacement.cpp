#include "store/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "platform/file_codes.h"

namespace files {
namespace {

StepHook stepHook = nullptr;

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// The system follows no more links than this in one path.
constexpr int kMostLinks = 40;

Identity identityFrom(const struct stat& st) {
  Identity id;
  id.device = st.st_dev;
  id.inode = st.st_ino;
  id.size = st.st_size;
  id.modified = st.st_mtim;
  return id;
}

QByteArray folderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// The folder's path with no link or ".." left in it; empty when it cannot
// be found.
QByteArray realFolder(const QByteArray& folder) {
  std::array<char, PATH_MAX> real{};
  return ::realpath(folder.constData(), real.data()) ? QByteArray(real.data()) : QByteArray();
}

void syncFolderOf(const QByteArray& path) {
  const QByteArray folder = folderOf(path);
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= size_t(n);
  }
  return true;
}

// Copies `from` into the new file `to`, made durable, with the permissions
// and codes of `from`. False (errno kept, `to` removed unless it was there
// before) when `to` exists or the copy fails.
bool copyInto(const QString& from, const QString& to) {
  // Without waiting on a FIFO; only a regular file is copied.
  const int in = ::open(encoded(from).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (in < 0) return false;
  struct stat st {};
  if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(in);
    errno = EINVAL;
    return false;
  }
  ::fcntl(in, F_SETFL, ::fcntl(in, F_GETFL) & ~O_NONBLOCK);
  const int out = ::open(encoded(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (out < 0) {
    const int error = errno;
    ::close(in);
    errno = error;
    return false;
  }
  ::fchmod(out, st.st_mode & 07777);
  bool ok = true;
  char chunk[1 << 16];
  for (;;) {
    const ssize_t n = ::read(in, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    if (!writeAll(out, chunk, size_t(n))) {
      ok = false;
      break;
    }
    stepDone("copying");
  }
  ok = ::fsync(out) == 0 && ok;
  ok = ::close(out) == 0 && ok;
  ::close(in);
  if (!ok) {
    ::unlink(encoded(to).constData());
    errno = EIO;
    return false;
  }
  platform::setFileCodes(to, platform::fileTypeCode(from), platform::fileCreatorCode(from));
  return true;
}

bool linkFollowing(const QByteArray& from, const QByteArray& to) {
  return ::linkat(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), AT_SYMLINK_FOLLOW) == 0;
}

// Where the name `path` leads as the system follows it: each symbolic link
// read and, when relative, taken from the real path of the folder holding
// it (a ".." in a link goes up from where the link really is).
struct Resolved {
  // The last name reached: a regular file, or where one would be made.
  QByteArray path;
  // The name leads to something that is not a regular file: a folder, a
  // device, a FIFO, a socket, or links that never end.
  bool otherThanAFile = false;
};

Resolved resolved(const QByteArray& path) {
  QByteArray at = path;
  for (int links = 0;; ++links) {
    struct stat st {};
    if (::lstat(at.constData(), &st) != 0 || S_ISREG(st.st_mode)) break;
    if (!S_ISLNK(st.st_mode) || links == kMostLinks) return {path, true};
    std::array<char, PATH_MAX> text{};
    const ssize_t size = ::readlink(at.constData(), text.data(), text.size());
    if (size <= 0 || size_t(size) >= text.size()) return {path, true};
    const QByteArray next(text.data(), size);
    if (next.startsWith('/')) {
      at = next;
    } else {
      const QByteArray folder = folderOf(at);
      const QByteArray real = realFolder(folder);
      at = (real.isEmpty() ? folder : real) + '/' + next;
    }
  }
  if (at == path) return {path, false};
  // The same name without ".." in it, where its folder is there.
  const QByteArray real = realFolder(folderOf(at));
  return {real.isEmpty() ? at : real + at.mid(at.lastIndexOf('/')), false};
}

// The name a file replacing the one at `path` is given: the file its links
// lead to, or `path` itself where they lead to no regular file.
QString replacedPath(const QString& path) {
  const Resolved r = resolved(encoded(path));
  return r.otherThanAFile ? path : QFile::decodeName(r.path);
}

// Renames `from` to `to`, where nothing is yet; false (errno EEXIST) when
// something is.
bool renameToNewName(const QByteArray& from, const QByteArray& to) {
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system that cannot refuse to replace.
  struct stat st {};
  if (::lstat(to.constData(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.constData(), to.constData()) == 0;
}

QString asideMark(AsideReason reason) {
  switch (reason) {
    case AsideReason::Damaged: return QStringLiteral(".damaged-");
    case AsideReason::Changed: return QStringLiteral(".changed-");
    case AsideReason::Unreadable: break;
  }
  return QStringLiteral(".unreadable-");
}

constexpr AsideReason kAsideReasons[] = {AsideReason::Unreadable, AsideReason::Damaged, AsideReason::Changed};

}  // namespace

void stepDone(const char* name) {
  if (stepHook) stepHook(name);
}

bool holdsOtherThanAFile(const QString& path) { return resolved(encoded(path)).otherThanAFile; }

bool Identity::operator==(const Identity& other) const {
  return device == other.device && inode == other.inode && size == other.size &&
         modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

std::optional<Identity> identityOf(const QString& path) {
  struct stat st {};
  if (::stat(encoded(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return identityFrom(st);
}

std::optional<Identity> identityOf(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return identityFrom(st);
}

Replacement::Replacement(const QString& path) : path_(replacedPath(path)), newPath_(path_ + QStringLiteral(".new")) {}

Replacement::~Replacement() {
  if (fd_ >= 0) ::close(fd_);
  if (created_ && !committed_) ::unlink(encoded(newPath_).constData());
}

bool Replacement::begin() {
  const QByteArray temp = encoded(newPath_);
  ::unlink(temp.constData());
  fd_ = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd_ < 0) return false;
  created_ = true;
  struct stat old {};
  if (::stat(encoded(path_).constData(), &old) == 0 && S_ISREG(old.st_mode)) {
    // Owner and group first: a change of owner clears the set-ID bits. Where
    // the system refuses, the new file stays this process's own.
    struct stat made {};
    if (::fstat(fd_, &made) == 0 && (made.st_uid != old.st_uid || made.st_gid != old.st_gid)) {
      [[maybe_unused]] const int refused = ::fchown(fd_, old.st_uid, old.st_gid);
    }
    // A file its owner cannot read would never be read again.
    ::fchmod(fd_, (old.st_mode & 07777) | S_IRUSR | S_IWUSR);
  }
  buffer_.reserve(kBufferBytes + kBufferBytes / 4);
  stepDone("created");
  return true;
}

bool Replacement::flush() {
  if (fd_ < 0 || failed_ || !writeAll(fd_, buffer_.data(), buffer_.size())) failed_ = true;
  buffer_.clear();
  stepDone("writing");
  return !failed_;
}

bool Replacement::finishWriting() {
  if (fd_ < 0) return false;
  bool ok = flush() && ::fsync(fd_) == 0;
  if (const std::optional<Identity> id = identityOf(fd_)) written_ = *id;
  ok = ::close(fd_) == 0 && ok;
  fd_ = -1;
  writtenComplete_ = ok;
  if (!ok) {
    failed_ = true;
    return false;
  }
  stepDone("written");
  return true;
}

bool Replacement::commit() {
  if (!writtenComplete_) return false;
  if (holdsOtherThanAFile(path_)) {
    keptAside_ = keepAside(path_);
    if (keptAside_.isEmpty()) return false;
  }
  const QByteArray target = encoded(path_);
  if (::rename(encoded(newPath_).constData(), target.constData()) != 0) return false;
  committed_ = true;
  syncFolderOf(target);
  stepDone("replaced");
  return true;
}

bool keepAs(const QString& path, const QString& linkOrKeptPath, QString* keptAsideAs) {
  const QString keptPath = replacedPath(linkOrKeptPath);
  const QByteArray to = encoded(keptPath);
  const QString tempPath = keptPath + QStringLiteral(".new");
  const QByteArray temp = encoded(tempPath);
  ::unlink(temp.constData());
  if (linkFollowing(encoded(path), temp))
    stepDone("linked");
  else if (!copyInto(path, tempPath))
    return false;
  if (holdsOtherThanAFile(keptPath)) {
    const QString aside = keepAside(keptPath);
    if (aside.isEmpty()) {
      ::unlink(temp.constData());
      return false;
    }
    if (keptAsideAs) *keptAsideAs = aside;
  }
  const bool kept = ::rename(temp.constData(), to.constData()) == 0;
  // A rename between two links to one file leaves both names.
  ::unlink(temp.constData());
  if (!kept) return false;
  syncFolderOf(to);
  stepDone("kept");
  return true;
}

bool keepCopyAs(const QString& path, const QString& keptPath) {
  const QString tempPath = keptPath + QStringLiteral(".new");
  const QByteArray temp = encoded(tempPath);
  ::unlink(temp.constData());
  if (!copyInto(path, tempPath)) return false;
  const bool kept = ::rename(temp.constData(), encoded(keptPath).constData()) == 0;
  ::unlink(temp.constData());
  if (!kept) return false;
  syncFolderOf(encoded(keptPath));
  stepDone("kept");
  return true;
}

QString keepAside(const QString& path, AsideReason reason) {
  const QString stem =
      path + asideMark(reason) + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
  const QByteArray from = encoded(path);
  // What is not a regular file is moved aside itself: a link as a link, and
  // a folder or a device, which cannot be linked or copied, as it is.
  const bool moved = holdsOtherThanAFile(path);
  for (int n = 1; n <= 1000; ++n) {
    const QString name = n == 1 ? stem : stem + QLatin1Char('-') + QString::number(n);
    const QByteArray to = encoded(name);
    if (moved ? renameToNewName(from, to) : linkFollowing(from, to) || (errno != EEXIST && copyInto(path, name))) {
      syncFolderOf(to);
      stepDone("kept aside");
      return name;
    }
    if (errno != EEXIST) return {};
  }
  return {};
}

QStringList keptAside(const QString& path) {
  const QFileInfo file(path);
  const QDir folder(file.absolutePath());
  // By the date and number after the mark.
  std::vector<std::pair<QString, QString>> found;
  for (const AsideReason reason : kAsideReasons) {
    const QString prefix = file.fileName() + asideMark(reason);
    for (const QString& name :
         folder.entryList({prefix + QLatin1Char('*')},
                          QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
      found.emplace_back(name.mid(prefix.size()), folder.filePath(name));
  }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    const QString stampA = a.first.left(17), stampB = b.first.left(17);
    if (stampA != stampB) return stampA < stampB;
    return a.first.size() != b.first.size() ? a.first.size() < b.first.size() : a.first < b.first;
  });
  QStringList paths;
  for (const auto& [suffix, filePath] : found) paths.append(filePath);
  return paths;
}

void setStepHook(StepHook hook) { stepHook = hook; }

}  // namespace files
