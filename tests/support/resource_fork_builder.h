#pragma once
// Builds resource forks (the Resource Manager's file format) and AppleDouble
// files (version 2, RFC 1740) for tests and fuzz seeds, and places them
// beside a file the way a copy from a Mac leaves them.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace testsupport {

inline void putBigEndian(QByteArray& bytes, std::uint32_t value, int size) {
  for (int i = size - 1; i >= 0; --i) bytes.append(char((value >> (8 * i)) & 0xFF));
}

inline std::uint32_t typeCode(const char (&code)[5]) {
  return std::uint32_t(std::uint8_t(code[0])) << 24 | std::uint32_t(std::uint8_t(code[1])) << 16 |
         std::uint32_t(std::uint8_t(code[2])) << 8 | std::uint32_t(std::uint8_t(code[3]));
}

// A "STR " resource's data: a length byte, then the characters.
inline QByteArray pascalString(const QByteArray& text) {
  QByteArray data(1, char(std::uint8_t(text.size())));
  return data + text.left(255);
}

class ForkBuilder {
 public:
  // Sets the resource of the type and number, replacing one set before.
  ForkBuilder& add(std::uint32_t type, int number, const QByteArray& data) {
    for (auto& r : resources_[type])
      if (r.first == std::int16_t(number)) {
        r.second = data;
        return *this;
      }
    return addAgain(type, number, data);
  }
  // Lists the number once more (a damaged map).
  ForkBuilder& addAgain(std::uint32_t type, int number, const QByteArray& data) {
    resources_[type].push_back({std::int16_t(number), data});
    return *this;
  }
  ForkBuilder& text(int number, const QByteArray& characters) {
    return add(typeCode("STR "), number, pascalString(characters));
  }
  // A "STR " resource whose length byte claims more than its data holds.
  ForkBuilder& overlongText(int number, const QByteArray& characters) {
    return add(typeCode("STR "), number, char(0xFF) + characters);
  }
  // Points the reference of a resource set before outside the data area.
  ForkBuilder& outsideData(std::uint32_t type, int number) {
    outside_.insert({type, std::int16_t(number)});
    return *this;
  }
  // Resource data, then the map: header copy, next map, file reference,
  // attributes, type list offset, name list offset, type list, reference
  // lists, (empty) name list.
  QByteArray build() const {
    QByteArray data;
    std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> offsets;
    for (const auto& [type, list] : resources_) {
      offsets.push_back({type, {}});
      for (const auto& r : list) {
        offsets.back().second.push_back(std::uint32_t(data.size()));
        putBigEndian(data, std::uint32_t(r.second.size()), 4);
        data.append(r.second);
      }
    }
    const std::uint32_t types = std::uint32_t(resources_.size());
    QByteArray typeList;
    putBigEndian(typeList, (types - 1) & 0xFFFF, 2);
    QByteArray references;
    std::uint32_t listOffset = 2 + 8 * types;
    std::size_t t = 0;
    for (const auto& [type, list] : resources_) {
      putBigEndian(typeList, type, 4);
      putBigEndian(typeList, std::uint32_t(list.size() - 1) & 0xFFFF, 2);
      putBigEndian(typeList, listOffset + std::uint32_t(references.size()), 2);
      for (std::size_t i = 0; i < list.size(); ++i) {
        putBigEndian(references, std::uint16_t(list[i].first), 2);
        putBigEndian(references, 0xFFFF, 2);  // no name
        putBigEndian(references, 0, 1);       // attributes
        const bool outside = outside_.count({type, list[i].first}) > 0;
        putBigEndian(references, outside ? 0xFFFFF0 : offsets[t].second[i], 3);
        putBigEndian(references, 0, 4);
      }
      ++t;
    }
    const std::uint32_t dataOffset = 256;
    const std::uint32_t mapOffset = dataOffset + std::uint32_t(data.size());
    QByteArray map(22, '\0');
    putBigEndian(map, 0, 2);   // attributes
    putBigEndian(map, 28, 2);  // type list
    const std::uint32_t mapLength = 28 + std::uint32_t(typeList.size() + references.size());
    putBigEndian(map, mapLength, 2);  // name list, empty, at the end
    map.append(typeList).append(references);

    QByteArray fork;
    putBigEndian(fork, dataOffset, 4);
    putBigEndian(fork, mapOffset, 4);
    putBigEndian(fork, std::uint32_t(data.size()), 4);
    putBigEndian(fork, mapLength, 4);
    fork.append(QByteArray(int(dataOffset) - fork.size(), '\0'));
    return fork + data + map;
  }

 private:
  std::map<std::uint32_t, std::vector<std::pair<std::int16_t, QByteArray>>> resources_;
  std::set<std::pair<std::uint32_t, std::int16_t>> outside_;
};

// An AppleDouble file with the entries given, by entry id.
inline QByteArray appleDouble(const std::vector<std::pair<std::uint32_t, QByteArray>>& entries) {
  QByteArray file;
  putBigEndian(file, 0x00051607, 4);
  putBigEndian(file, 0x00020000, 4);
  file.append(QByteArray(16, '\0'));
  putBigEndian(file, std::uint32_t(entries.size()), 2);
  std::uint32_t offset = 26 + 12 * std::uint32_t(entries.size());
  for (const auto& [id, data] : entries) {
    putBigEndian(file, id, 4);
    putBigEndian(file, offset, 4);
    putBigEndian(file, std::uint32_t(data.size()), 4);
    offset += std::uint32_t(data.size());
  }
  for (const auto& entry : entries) file.append(entry.second);
  return file;
}

// Finder information: type and creator, then the rest left zero.
inline QByteArray finderInfo(const QByteArray& type, const QByteArray& creator) {
  return (type + creator).leftJustified(32, '\0', true);
}

inline QByteArray appleDoubleOf(const QByteArray& fork, const QByteArray& type = "TbRd",
                                const QByteArray& creator = "TbBk") {
  return appleDouble({{9, finderInfo(type, creator)}, {2, fork}});
}

enum class ForkPlace { Sidecar, NetatalkFolder, RawFork };

inline void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

// Writes an (empty) data fork `name` in `folder` and its resource fork
// where a Mac copy leaves it; the raw fork carries no Finder information.
inline void placeMacFile(const QString& folder, const QString& name, const QByteArray& fork,
                         const QByteArray& type = "TbRd", ForkPlace place = ForkPlace::Sidecar) {
  QDir().mkpath(folder);
  writeBytes(folder + QLatin1Char('/') + name, QByteArray());
  switch (place) {
    case ForkPlace::Sidecar: writeBytes(folder + QStringLiteral("/._") + name, appleDoubleOf(fork, type)); break;
    case ForkPlace::NetatalkFolder:
      QDir().mkpath(folder + QStringLiteral("/.AppleDouble"));
      writeBytes(folder + QStringLiteral("/.AppleDouble/") + name, appleDoubleOf(fork, type));
      break;
    case ForkPlace::RawFork: writeBytes(folder + QLatin1Char('/') + name + QStringLiteral(".rsrc"), fork); break;
  }
}

// The same with the file's name as the file system's bytes, such as a Mac
// Roman name that is not UTF-8; the fork goes into a "._" sidecar.
inline void placeMacFileRaw(const QString& folder, const QByteArray& rawName, const QByteArray& fork,
                            const QByteArray& type = "TbRd") {
  QDir().mkpath(folder);
  const QByteArray prefix = QFile::encodeName(folder) + '/';
  const auto write = [](const QByteArray& path, const QByteArray& bytes) {
    if (std::FILE* file = std::fopen(path.constData(), "wb")) {
      std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file);
      std::fclose(file);
    }
  };
  write(prefix + rawName, QByteArray());
  write(prefix + "._" + rawName, appleDoubleOf(fork, type));
}

}  // namespace testsupport
