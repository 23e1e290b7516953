// Fuzz target of the resource-fork reader: any input, taken as a raw fork
// and as an AppleDouble file, must be read or refused without fault, and a
// fork that was read must answer consistently for every resource it lists.
#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "platform/mac_file.h"
#include "platform/mac_roman.h"
#include "platform/resource_fork.h"

namespace {

[[noreturn]] void fault(const char* what) {
  std::fprintf(stderr, "resource fork fuzz: %s\n", what);
  std::abort();
}

void check(const platform::ResourceFork& fork) {
  const std::vector<int> numbers = fork.numbers(platform::kStringResource);
  if (int(numbers.size()) != fork.count(platform::kStringResource)) fault("count and numbers disagree");
  std::set<int> distinct;
  for (const int number : numbers) {
    if (number < -32768 || number > 32767) fault("a number beyond 16 bits");
    if (!distinct.insert(number).second) fault("a number listed twice");
    const std::optional<QByteArray> data = fork.data(platform::kStringResource, number);
    if (!data) fault("a listed resource has no data");
    const QByteArray text = fork.text(number);
    if (!data->isEmpty() && text.size() != std::min<qsizetype>(std::uint8_t(data->at(0)), data->size() - 1))
      fault("a text of the wrong length");
    if (data->isEmpty() && !text.isEmpty()) fault("a text without data");
    if (text.size() > 255) fault("a text longer than its length byte allows");
    (void)platform::fromMacRoman(text);
  }
  // Numbers the fork does not list read empty.
  for (const int number : {-32768, -1, 0, 1, 1000, 3002, 7000, 32767, 40000})
    if (!distinct.count(number) && !fork.text(number).isEmpty()) fault("an unlisted number gave a text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  if (const std::optional<platform::ResourceFork> fork = platform::ResourceFork::parse(bytes)) check(*fork);
  if (const std::optional<platform::AppleDouble> file = platform::AppleDouble::parse(bytes)) {
    if (file->resourceFork && file->resourceFork->size() > bytes.size()) fault("an entry larger than its file");
    if (file->resourceFork)
      if (const std::optional<platform::ResourceFork> fork = platform::ResourceFork::parse(*file->resourceFork))
        check(*fork);
  }
  return 0;
}
