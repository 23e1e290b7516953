#pragma once
// Files replaced so that a crash, a kill or a full disk at any moment leaves
// a whole file under the name: the old one until the new one is complete
// and durable, then the new one. Copies kept beside them are made the same
// way.
#include <sys/types.h>

#include <QString>
#include <QStringList>
#include <ctime>
#include <optional>
#include <string>

namespace files {

// What identifies a file's content without reading it: a file whose
// identity is unchanged still holds what it held.
struct Identity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = -1;
  timespec modified{};
  bool operator==(const Identity& other) const;
};

// The identity of the file at `path` (links followed); nullopt when there is
// no regular file there.
std::optional<Identity> identityOf(const QString& path);
std::optional<Identity> identityOf(int fd);

// The replacement of one file by a new one, written beside it as
// path + ".new" and put in its place by commit(). A replacement that is not
// committed removes its new file. Where `path` is a symbolic link, the link
// stays: the file it names is replaced, in that file's folder.
class Replacement {
 public:
  explicit Replacement(const QString& path);
  ~Replacement();
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;

  // Creates the new file, with the permissions of the old one when there is
  // one, always readable and writable by its owner; false when it cannot be
  // created.
  bool begin();
  // What is written goes into the buffer; flushWhenFull writes it out once
  // it holds enough, so no more than that is ever held. False once any
  // write has failed.
  std::string& buffer() { return buffer_; }
  bool flushWhenFull() { return buffer_.size() < kBufferBytes || flush(); }
  // Writes the rest and makes the new file durable; false when any byte
  // could not be written.
  bool finishWriting();
  QString newPath() const { return newPath_; }
  // The identity of the new file once it is written.
  const Identity& written() const { return written_; }
  // Puts the new file in place of the old one; false when it cannot (the old
  // file then stays).
  bool commit();

 private:
  static constexpr size_t kBufferBytes = size_t(1) << 20;
  bool flush();

  QString path_;
  QString newPath_;
  int fd_ = -1;
  bool created_ = false;
  bool failed_ = false;
  bool writtenComplete_ = false;
  bool committed_ = false;
  std::string buffer_;
  Identity written_;
};

// Makes `keptPath` hold what `path` holds, in place of what it held: a hard
// link, or a copy where links fail, put in place in one step (a `keptPath`
// that is a symbolic link stays one: the file it names is replaced). False
// when neither can be made; `keptPath` then stays as it was.
bool keepAs(const QString& path, const QString& keptPath);
// The same with a copy (content, permissions and type and creator codes).
bool keepCopyAs(const QString& path, const QString& keptPath);

// Why a file is kept aside; each reason marks the names it gives.
enum class AsideReason {
  Unreadable,  // ".unreadable-"
  Damaged,     // ".damaged-": read only with repairs
  Changed,     // ".changed-": changed by another program
};

// Keeps `path` beside it under a name no file has yet: path + the reason's
// mark + the local date and time, then "-2", "-3"... when that is taken.
// Returns the name given; empty when none could be made. Nothing is ever
// replaced.
QString keepAside(const QString& path, AsideReason reason = AsideReason::Unreadable);
// The names keepAside gives for `path` that exist now, for any reason,
// oldest first.
QStringList keptAside(const QString& path);

// Called after each step of a replacement or a kept copy, with the step's
// name (tests stop the process there).
using StepHook = void (*)(const char* step);
void setStepHook(StepHook hook);

}  // namespace files
