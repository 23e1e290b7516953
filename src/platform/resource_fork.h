#pragma once
// Read-only access to a classic resource fork: the header, the resource map
// with its type list and reference lists, and the resource data.
#include <QByteArray>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform {

// A four-character resource or file type as its big-endian number.
constexpr std::uint32_t fourCharCode(const char (&code)[5]) {
  return std::uint32_t(std::uint8_t(code[0])) << 24 | std::uint32_t(std::uint8_t(code[1])) << 16 |
         std::uint32_t(std::uint8_t(code[2])) << 8 | std::uint32_t(std::uint8_t(code[3]));
}
inline constexpr std::uint32_t kStringResource = fourCharCode("STR ");

class ResourceFork {
 public:
  // Forks larger than this are not read.
  static constexpr qsizetype kMaxForkSize = 32 * 1024 * 1024;

  // Nothing when the fork's structure is damaged: the header's areas past
  // the fork, or the map's type list or reference lists past the map. A
  // damaged resource costs only itself: one whose data lies outside the
  // data area is listed with no data, and a "STR " resource whose length
  // byte runs past its data reads as far as its data goes.
  static std::optional<ResourceFork> parse(const QByteArray& bytes);

  // The number of resources of the type.
  int count(std::uint32_t type) const;
  // The numbers of the resources of the type, in the map's order.
  std::vector<int> numbers(std::uint32_t type) const;
  // The data of the resource of the type and number; nothing when absent,
  // empty when it lies outside the data area.
  std::optional<QByteArray> data(std::uint32_t type, int number) const;
  // The characters of the "STR " resource of the number, without its length
  // byte and cut at the end of its data; empty when the fork holds no such
  // resource.
  QByteArray text(int number) const;

 private:
  struct Reference {
    std::uint32_t type;
    std::int16_t number;
    qsizetype offset;  // of the data, past its length word
    qsizetype length;
  };
  const Reference* find(std::uint32_t type, int number) const;

  static std::uint64_t key(std::uint32_t type, int number) { return std::uint64_t(type) << 16 | std::uint16_t(number); }

  QByteArray bytes_;
  std::vector<Reference> references_;
  std::unordered_map<std::uint64_t, std::size_t> index_;
};

}  // namespace platform
