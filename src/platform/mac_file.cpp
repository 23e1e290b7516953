/*
 * Finds the resource fork and the type code that belong to a file, and lists a folder without the
 * extra files that carry them. Both lookups walk companionPaths in order, read each candidate
 * through readSmallFile and split it with AppleDouble::parse. The fork lookup goes on past a
 * companion it cannot use, while the type lookup stops at the first one that parses. Paths stay
 * raw bytes, so a name that is not UTF-8 can still be opened. Nothing is cached: a call reads the
 * disk afresh.
 */
#include "platform/mac_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSet>
#include <algorithm>
#include <cstdint>

#include "platform/file_codes.h"
#include "platform/mac_roman.h"

namespace platform {
namespace {

constexpr std::uint32_t kAppleDoubleMagic = 0x00051607;
constexpr std::uint32_t kVersion2 = 0x00020000;
constexpr qsizetype kHeaderSize = 26;  // magic, version, filler, entry count
constexpr qsizetype kEntrySize = 12;

// The caller makes sure that at + size lies within bytes. The cast to uint8 keeps a byte of 0x80
// or more from being sign-extended over the bits already gathered.
std::uint32_t bigEndian(const QByteArray& bytes, qsizetype at, int size) {
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i) value = value << 8 | std::uint8_t(bytes[at + i]);
  return value;
}

bool isRegularFile(const QByteArray& rawPath) {
  struct stat status {};
  return ::stat(rawPath.constData(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<QByteArray> readSmallFile(const QByteArray& rawPath) {
  // Non-blocking, so that a pipe of that name is refused, not waited on.
  const int fd = ::open(rawPath.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  QFile file;
  // Once this succeeds the QFile owns the descriptor and closes it on the returns below; when it
  // fails the descriptor is still ours to close.
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return std::nullopt;
  }
  struct stat status {};
  // Beside the fork an AppleDouble file holds little more than the Finder data.
  constexpr qint64 kMaxSize = ResourceFork::kMaxForkSize + 64 * 1024;
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > kMaxSize) return std::nullopt;
  // Asking for one byte over the limit shows a file that grew after the fstat as too long, rather
  // than cutting it short unnoticed.
  QByteArray bytes = file.read(kMaxSize + 1);
  if (bytes.size() > kMaxSize) return std::nullopt;
  return bytes;
}

struct Place {
  QByteArray folder;  // with its closing slash
  QByteArray name;
};
Place placeOf(const QByteArray& rawPath) {
  const qsizetype slash = rawPath.lastIndexOf('/');
  if (slash < 0) return {QByteArrayLiteral("./"), rawPath};
  return {rawPath.left(slash + 1), rawPath.mid(slash + 1)};
}

// The AppleDouble files that may stand beside the file, in the order they are tried.
std::vector<QByteArray> companionPaths(const QByteArray& rawPath) {
  // "docs/icon" gives "docs/._icon" and "docs/.AppleDouble/icon"; a bare "icon" gives "./._icon"
  // and "./.AppleDouble/icon".
  const Place place = placeOf(rawPath);
  return {place.folder + "._" + place.name, place.folder + ".AppleDouble/" + place.name};
}

std::optional<AppleDouble> readCompanion(const QByteArray& path) {
  const std::optional<QByteArray> bytes = readSmallFile(path);
  return bytes ? AppleDouble::parse(*bytes) : std::nullopt;
}

}  // namespace

std::optional<AppleDouble> AppleDouble::parse(const QByteArray& bytes) {
  if (bytes.size() < kHeaderSize) return std::nullopt;
  if (bigEndian(bytes, 0, 4) != kAppleDoubleMagic || bigEndian(bytes, 4, 4) != kVersion2) return std::nullopt;
  const qsizetype entries = bigEndian(bytes, 24, 2);
  // The whole entry table must be present before the loop reads it: two entries need 26 + 2 * 12 =
  // 50 bytes.
  if (entries * kEntrySize > bytes.size() - kHeaderSize) return std::nullopt;
  AppleDouble result;
  for (qsizetype e = 0; e < entries; ++e) {
    const qsizetype at = kHeaderSize + e * kEntrySize;
    const std::uint32_t id = bigEndian(bytes, at, 4);
    const qsizetype offset = bigEndian(bytes, at + 4, 4);
    const qsizetype length = bigEndian(bytes, at + 8, 4);
    // The first test keeps the subtraction in the second from going negative. An entry of any id
    // that runs past the end rejects the whole file.
    if (offset > bytes.size() || length > bytes.size() - offset) return std::nullopt;
    // The first entry of an id wins; later duplicates are ignored.
    if (id == kResourceForkEntry && !result.resourceFork) result.resourceFork = bytes.mid(offset, length);
    if (id == kFinderInfoEntry && !result.finderInfo) result.finderInfo = bytes.mid(offset, length);
  }
  return result;
}

std::optional<ResourceFork> openResourceForkRaw(const QByteArray& rawPath) {
  if (!isRegularFile(rawPath)) return std::nullopt;
  for (const QByteArray& path : companionPaths(rawPath))
    if (const std::optional<AppleDouble> companion = readCompanion(path); companion && companion->resourceFork)
      if (std::optional<ResourceFork> fork = ResourceFork::parse(*companion->resourceFork)) return fork;
  // The ".rsrc" copy is the bare fork without an AppleDouble wrapper. It is the last place tried,
  // so a failed parse here is the final answer.
  if (const std::optional<QByteArray> raw = readSmallFile(rawPath + ".rsrc")) return ResourceFork::parse(*raw);
  return std::nullopt;
}

std::optional<ResourceFork> openResourceFork(const QString& path) {
  return openResourceForkRaw(QFile::encodeName(path));
}

QString macFileTypeRaw(const QByteArray& rawPath) {
  for (const QByteArray& path : companionPaths(rawPath)) {
    const std::optional<AppleDouble> companion = readCompanion(path);
    if (!companion) continue;
    const std::optional<QByteArray>& info = companion->finderInfo;
    // Four zero bytes count as no type, and the file's own code is asked instead.
    if (info && info->size() >= 4 && bigEndian(*info, 0, 4) != 0) return fromMacRoman(info->left(4));
    break;
  }
  return fileTypeCodeRaw(rawPath);
}

std::vector<MacFolderItem> macFolderItems(const QString& folder) {
  QByteArray prefix = QFile::encodeName(folder);
  if (!prefix.endsWith('/')) prefix += '/';
  std::vector<QByteArray> all;
  if (DIR* dir = ::opendir(prefix.constData())) {
    while (const dirent* entry = ::readdir(dir)) {
      const QByteArray name(entry->d_name);
      if (name != "." && name != "..") all.push_back(name);
    }
    ::closedir(dir);
  }
  const QSet<QByteArray> names(all.begin(), all.end());
  std::vector<MacFolderItem> items;
  for (const QByteArray& name : all) {
    if (name.startsWith("._") || name == ".AppleDouble") continue;
    // "icon.rsrc" is left out when "icon" is in the folder too; alone it is listed as an item of
    // its own.
    if (name.endsWith(".rsrc") && name.size() > 5 && names.contains(name.chopped(5))) continue;
    items.push_back({prefix + name, fromUtf8OrMacRoman(name)});
  }
  std::sort(items.begin(), items.end(), [](const MacFolderItem& a, const MacFolderItem& b) {
    const int order = a.name.compare(b.name, Qt::CaseInsensitive);
    // Names equal but for case are ordered by their bytes, so the result does not depend on the
    // order readdir gives.
    return order != 0 ? order < 0 : a.rawPath < b.rawPath;
  });
  return items;
}

}  // namespace platform
