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

// Whether the name `path` leads to something that is not a regular file: a
// folder, a device, a FIFO or a socket, itself or at the end of its
// symbolic links, or links that never end. Nothing there, or a link to
// nothing, is not.
bool holdsOtherThanAFile(const QString& path);

// The replacement of one file by a new one, written beside it as
// path + ".new" and put in its place by commit(). A replacement that is not
// committed removes its new file. Where `path` is a symbolic link, the link
// stays: the file it leads to as the system follows it is replaced, in that
// file's folder. Nothing but a regular file is ever written through a link:
// a name that leads to anything else is kept aside (keepAside, unreadable)
// and the new file put in its place.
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
  // Where commit() kept what stood under the name when it was not a regular
  // file; empty when nothing was.
  QString keptAsideAs() const { return keptAside_; }

 private:
  static constexpr size_t kBufferBytes = size_t(1) << 20;
  bool flush();

  QString path_;
  QString newPath_;
  QString keptAside_;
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
// that is a symbolic link stays one: the file it leads to is replaced). A
// `keptPath` that leads to anything but a regular file is first kept aside
// (keepAside, unreadable; the name given goes to `keptAsideAs`). False when
// the file cannot be kept; `keptPath` then stays as it was.
bool keepAs(const QString& path, const QString& keptPath, QString* keptAsideAs = nullptr);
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
// A file is kept by a hard link or a copy and stays under its name; a name
// that leads to anything else (holdsOtherThanAFile) is moved, a link as the
// link itself. Returns the name given; empty when none could be made.
// Nothing is ever replaced.
QString keepAside(const QString& path, AsideReason reason = AsideReason::Unreadable);
// The names keepAside gives for `path` that exist now, for any reason,
// oldest first.
QStringList keptAside(const QString& path);

// Called after each step of a replacement, a kept copy or the opening of a
// file for reading, with the step's name (tests stop the process or change
// the files there).
using StepHook = void (*)(const char* step);
void setStepHook(StepHook hook);
void stepDone(const char* step);

}  // namespace files
