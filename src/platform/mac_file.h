#pragma once
// What a copy from a Mac leaves beside a file: its resource fork and its
// Finder information (type and creator codes).
#include <QString>
#include <optional>
#include <vector>

#include "platform/resource_fork.h"

namespace platform {

// The file's resource fork, looked for in this order: an AppleDouble
// sidecar "._" + name beside the file, an AppleDouble file of the same name
// in a ".AppleDouble" folder beside it, a raw fork copied out as name +
// ".rsrc"; a place whose fork cannot be read passes on to the next. Nothing
// when the file does not exist or none of them holds a readable fork.
std::optional<ResourceFork> openResourceFork(const QString& path);
// The same for a path as the file system's bytes, as macFolderItems gives it.
std::optional<ResourceFork> openResourceForkRaw(const QByteArray& rawPath);

// The four-character type code from the Finder information of the sidecar
// or ".AppleDouble" file, else the type code the file carries itself
// (file_codes.h); empty when neither says. The path is the file system's bytes.
QString macFileTypeRaw(const QByteArray& rawPath);

// An item of a folder: its path as the file system's bytes, and its name as
// text (UTF-8, or Mac Roman where the bytes are not UTF-8).
struct MacFolderItem {
  QByteArray rawPath;
  QString name;
};
// The folder's items in the folder's own order (by name, ignoring case),
// names that are not UTF-8 included, without what a Mac copy adds beside
// them: "._" sidecars, ".AppleDouble" folders and the ".rsrc" copies of the
// items' forks.
std::vector<MacFolderItem> macFolderItems(const QString& folder);

// The entries of an AppleDouble file (version 2).
struct AppleDouble {
  static constexpr int kResourceForkEntry = 2;
  static constexpr int kFinderInfoEntry = 9;
  // Nothing unless the magic number and version are right and every entry
  // lies within the file.
  static std::optional<AppleDouble> parse(const QByteArray& bytes);

  std::optional<QByteArray> resourceFork;
  std::optional<QByteArray> finderInfo;
};

}  // namespace platform
