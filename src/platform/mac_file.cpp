#include "platform/mac_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cstdint>

#include "platform/file_codes.h"
#include "platform/mac_roman.h"

namespace platform {
namespace {

constexpr std::uint32_t kAppleDoubleMagic = 0x00051607;
constexpr std::uint32_t kVersion2 = 0x00020000;
constexpr qsizetype kHeaderSize = 26;  // magic, version, filler, entry count
constexpr qsizetype kEntrySize = 12;

std::uint32_t bigEndian(const QByteArray& bytes, qsizetype at, int size) {
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i) value = value << 8 | std::uint8_t(bytes[at + i]);
  return value;
}

std::optional<QByteArray> readSmallFile(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  // Beside the fork an AppleDouble file holds little more than the Finder data.
  if (file.size() > ResourceFork::kMaxForkSize + 64 * 1024) return std::nullopt;
  return file.readAll();
}

std::optional<AppleDouble> companionOf(const QString& path) {
  const QFileInfo info(path);
  const QString folder = info.absolutePath() + QLatin1Char('/');
  for (const QString& candidate :
       {folder + QStringLiteral("._") + info.fileName(), folder + QStringLiteral(".AppleDouble/") + info.fileName()}) {
    if (const std::optional<QByteArray> bytes = readSmallFile(candidate))
      if (std::optional<AppleDouble> parsed = AppleDouble::parse(*bytes)) return parsed;
  }
  return std::nullopt;
}

}  // namespace

std::optional<AppleDouble> AppleDouble::parse(const QByteArray& bytes) {
  if (bytes.size() < kHeaderSize) return std::nullopt;
  if (bigEndian(bytes, 0, 4) != kAppleDoubleMagic || bigEndian(bytes, 4, 4) != kVersion2) return std::nullopt;
  const qsizetype entries = bigEndian(bytes, 24, 2);
  if (entries * kEntrySize > bytes.size() - kHeaderSize) return std::nullopt;
  AppleDouble result;
  for (qsizetype e = 0; e < entries; ++e) {
    const qsizetype at = kHeaderSize + e * kEntrySize;
    const std::uint32_t id = bigEndian(bytes, at, 4);
    const qsizetype offset = bigEndian(bytes, at + 4, 4);
    const qsizetype length = bigEndian(bytes, at + 8, 4);
    if (offset > bytes.size() || length > bytes.size() - offset) return std::nullopt;
    if (id == kResourceForkEntry && !result.resourceFork) result.resourceFork = bytes.mid(offset, length);
    if (id == kFinderInfoEntry && !result.finderInfo) result.finderInfo = bytes.mid(offset, length);
  }
  return result;
}

std::optional<ResourceFork> openResourceFork(const QString& path) {
  if (!QFileInfo(path).isFile()) return std::nullopt;
  if (const std::optional<AppleDouble> companion = companionOf(path); companion && companion->resourceFork)
    return ResourceFork::parse(*companion->resourceFork);
  if (const std::optional<QByteArray> raw = readSmallFile(path + QStringLiteral(".rsrc")))
    return ResourceFork::parse(*raw);
  return std::nullopt;
}

QString macFileType(const QString& path) {
  const std::optional<AppleDouble> companion = companionOf(path);
  const std::optional<QByteArray> info = companion ? companion->finderInfo : std::nullopt;
  if (info && info->size() >= 4 && bigEndian(*info, 0, 4) != 0) return fromMacRoman(info->left(4));
  return fileTypeCode(path);
}

QStringList macFolderItems(const QString& folder) {
  const QDir dir(folder);
  const QStringList all = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                        QDir::Name | QDir::IgnoreCase);
  const QSet<QString> names(all.begin(), all.end());
  const QString rsrc = QStringLiteral(".rsrc");
  QStringList items;
  for (const QString& name : all) {
    if (name.startsWith(QStringLiteral("._")) || name == QStringLiteral(".AppleDouble")) continue;
    if (name.endsWith(rsrc) && name.size() > rsrc.size() && names.contains(name.chopped(rsrc.size()))) continue;
    items.append(name);
  }
  return items;
}

}  // namespace platform
