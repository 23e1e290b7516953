#pragma once
// What a copy from a Mac leaves beside a file: its resource fork and its
// Finder information (type and creator codes).
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/resource_fork.h"

namespace platform {

// The file's resource fork, looked for in this order: an AppleDouble
// sidecar "._" + name beside the file, an AppleDouble file of the same name
// in a ".AppleDouble" folder beside it, a raw fork copied out as name +
// ".rsrc". Nothing when the file does not exist, none of them holds a fork,
// or the fork is damaged.
std::optional<ResourceFork> openResourceFork(const QString& path);

// The four-character type code from the Finder information of the sidecar
// or ".AppleDouble" file, else the type code the file carries itself
// (file_codes.h); empty when neither says.
QString macFileType(const QString& path);

// The names of a folder's items in the folder's own order (by name,
// ignoring case), without what a Mac copy adds beside them: "._" sidecars,
// ".AppleDouble" folders and the ".rsrc" copies of the items' forks.
QStringList macFolderItems(const QString& folder);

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
