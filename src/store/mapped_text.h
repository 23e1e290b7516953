#pragma once
// The text of a file, mapped into memory rather than read: the pages are
// read as the text is looked at, and those behind the reader can be handed
// back, so a large file is never held in memory all at once.
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "store/file_replacement.h"

namespace files {

// Anything but a regular file (a FIFO, a device, a folder) is unreadable,
// found so without waiting on it.
class MappedText {
 public:
  enum class State { Open, Missing, Unreadable };

  explicit MappedText(const QString& path);
  ~MappedText();
  MappedText(const MappedText&) = delete;
  MappedText& operator=(const MappedText&) = delete;

  State state() const { return state_; }
  std::string_view text() const { return text_; }
  // The identity of the file as it was opened.
  const Identity& identity() const { return identity_; }
  // The text before `offset` is not needed for a while: its pages may be
  // given back (looking at it again reads them again).
  void passed(size_t offset);

 private:
  State state_ = State::Unreadable;
  void* map_ = nullptr;
  size_t mapSize_ = 0;
  size_t released_ = 0;
  std::string read_;  // where the file could not be mapped
  std::string_view text_;
  Identity identity_;
};

}  // namespace files
