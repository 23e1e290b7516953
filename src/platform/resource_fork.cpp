/*
 * Parses a resource fork once into an index and answers every lookup from it. parse() checks the
 * header's areas, walks the type list and each type's reference list, and fills references_ in map
 * order, with index_ giving the position there for a type and number. Lookups cut their result out
 * of bytes_ by the stored offsets, so the three members belong together.
 */
#include "platform/resource_fork.h"

#include <algorithm>

namespace platform {
namespace {

// Big-endian fields read within a byte range; a read past it fails.
class Reader {
 public:
  Reader(const QByteArray& bytes, qsizetype begin, qsizetype end) : bytes_(bytes), begin_(begin), end_(end) {}
  // Subtracts the size rather than adding it to the position, so a large field cannot overflow the
  // sum. u() itself checks nothing; its range has to be tested first.
  bool has(qsizetype at, qsizetype size) const { return at >= 0 && size >= 0 && at <= end_ - begin_ - size; }
  std::uint32_t u(qsizetype at, int size) const {
    std::uint32_t value = 0;
    // Without the cast a byte of 0x80 or more could be sign-extended and spoil the higher bits.
    // Bytes 01 02 give 258.
    for (int i = 0; i < size; ++i) value = value << 8 | std::uint8_t(bytes_[begin_ + at + i]);
    return value;
  }

 private:
  // Held by reference: the array must outlive the Reader.
  const QByteArray& bytes_;
  qsizetype begin_;
  qsizetype end_;
};

constexpr qsizetype kHeaderSize = 16;
constexpr qsizetype kMapFixedSize = 28;  // header copy, next map, file reference, attributes, two offsets
constexpr qsizetype kTypeEntrySize = 8;
constexpr qsizetype kReferenceSize = 12;

}  // namespace

std::optional<ResourceFork> ResourceFork::parse(const QByteArray& bytes) {
  if (bytes.size() < kHeaderSize || bytes.size() > kMaxForkSize) return std::nullopt;
  const Reader header(bytes, 0, bytes.size());
  const qsizetype dataOffset = header.u(0, 4);
  const qsizetype mapOffset = header.u(4, 4);
  const qsizetype dataLength = header.u(8, 4);
  const qsizetype mapLength = header.u(12, 4);
  // The minimum map length is also what makes the read at 24 below valid.
  if (!header.has(dataOffset, dataLength) || !header.has(mapOffset, mapLength) || mapLength < kMapFixedSize + 2)
    return std::nullopt;

  const Reader map(bytes, mapOffset, mapOffset + mapLength);
  const Reader data(bytes, dataOffset, dataOffset + dataLength);
  const qsizetype typeList = map.u(24, 2);
  if (!map.has(typeList, 2)) return std::nullopt;
  // Counts are stored less one; an empty list stores 0xFFFF.
  const qsizetype types = (map.u(typeList, 2) + 1) & 0xFFFF;
  if (!map.has(typeList + 2, types * kTypeEntrySize)) return std::nullopt;

  ResourceFork fork;
  fork.bytes_ = bytes;
  for (qsizetype t = 0; t < types; ++t) {
    const qsizetype entry = typeList + 2 + t * kTypeEntrySize;
    const std::uint32_t type = map.u(entry, 4);
    // Stored less one as well: 2 means three references, and 0xFFFF wraps to 0, which skips the
    // inner loop.
    const qsizetype count = (map.u(entry + 4, 2) + 1) & 0xFFFF;
    // Counted from the start of the type list, not of the map.
    const qsizetype list = typeList + map.u(entry + 6, 2);
    if (!map.has(list, count * kReferenceSize)) return std::nullopt;
    for (qsizetype r = 0; r < count; ++r) {
      const qsizetype ref = list + r * kReferenceSize;
      // Numbers are signed: 0xFFFF is -1.
      const auto number = std::int16_t(std::uint16_t(map.u(ref, 2)));
      const qsizetype at = map.u(ref + 5, 3);
      // A number listed twice keeps its first entry.
      if (!fork.index_.emplace(key(type, number), fork.references_.size()).second) continue;
      // The length word is read only once its four bytes are known to be inside. Both branches
      // push exactly one entry, which keeps the position just stored in index_ right.
      const bool inDataArea = data.has(at, 4) && data.has(at + 4, data.u(at, 4));
      if (inDataArea)
        fork.references_.push_back({type, number, dataOffset + at + 4, data.u(at, 4)});
      else
        fork.references_.push_back({type, number, 0, 0});
    }
  }
  return fork;
}

int ResourceFork::count(std::uint32_t type) const {
  int n = 0;
  for (const Reference& r : references_) n += r.type == type;
  return n;
}

std::vector<int> ResourceFork::numbers(std::uint32_t type) const {
  std::vector<int> list;
  for (const Reference& r : references_)
    if (r.type == type) list.push_back(r.number);
  return list;
}

const ResourceFork::Reference* ResourceFork::find(std::uint32_t type, int number) const {
  // The key keeps only the low 16 bits, so without this test 65535 would find resource -1.
  if (number < INT16_MIN || number > INT16_MAX) return nullptr;
  const auto it = index_.find(key(type, number));
  return it == index_.end() ? nullptr : &references_[it->second];
}

std::optional<QByteArray> ResourceFork::data(std::uint32_t type, int number) const {
  const Reference* r = find(type, number);
  if (!r) return std::nullopt;
  return bytes_.mid(r->offset, r->length);
}

QByteArray ResourceFork::text(int number) const {
  const Reference* r = find(kStringResource, number);
  // A resource without data has no length byte to read.
  if (!r || r->length == 0) return {};
  // With 5 bytes of data and a length byte of 9, the result is the 4 characters present.
  return bytes_.mid(r->offset + 1, std::min<qsizetype>(std::uint8_t(bytes_[r->offset]), r->length - 1));
}

}  // namespace platform
