#include "store/mapped_text.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

namespace files {
namespace {

// Pages are given back in steps of this many bytes, and never the last
// stretch before the reader.
constexpr size_t kReleaseStep = size_t(4) << 20;
constexpr size_t kKeptBehind = size_t(1) << 20;

bool readAll(int fd, std::string& out) {
  char chunk[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    out.append(chunk, size_t(n));
  }
}

}  // namespace

MappedText::MappedText(const QString& path) {
  // Without waiting: a FIFO would block the open until a writer came. What
  // is not a regular file is unreadable.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    state_ = errno == ENOENT || errno == ENOTDIR ? State::Missing : State::Unreadable;
    return;
  }
  const std::optional<Identity> id = identityOf(fd);
  if (!id) {
    ::close(fd);
    return;
  }
  if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  identity_ = *id;
  const size_t size = size_t(id->size);
  if (size > 0) {
    void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (map != MAP_FAILED) {
      map_ = map;
      mapSize_ = size;
      ::madvise(map_, mapSize_, MADV_SEQUENTIAL);
      text_ = std::string_view(static_cast<const char*>(map_), size);
    } else if (readAll(fd, read_)) {
      text_ = read_;
    } else {
      ::close(fd);
      return;
    }
  }
  ::close(fd);
  state_ = State::Open;
  stepDone("opened");
}

MappedText::~MappedText() {
  if (map_) ::munmap(map_, mapSize_);
}

void MappedText::passed(size_t offset) {
  if (!map_ || offset < released_ + kReleaseStep + kKeptBehind) return;
  const size_t page = size_t(::sysconf(_SC_PAGESIZE));
  const size_t upTo = (offset - kKeptBehind) / page * page;
  ::madvise(static_cast<char*>(map_) + released_, upTo - released_, MADV_DONTNEED);
  released_ = upTo;
}

}  // namespace files
