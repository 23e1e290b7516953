// Fuzz target of the Kivra round reader: any input is read or refused
// without fault, and a round that was read holds strokes of 0 to 99 as
// plain digits or none at all.
#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "legacy/kivra_round.h"

namespace {

[[noreturn]] void fault(const char* what) {
  std::fprintf(stderr, "kivra round fuzz: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  const std::optional<legacy::KivraRound> round = legacy::readKivraRound(bytes);
  if (!round) return 0;
  bool anyStrokes = false;
  for (const QString& strokes : round->strokes) {
    if (strokes.isEmpty()) continue;
    anyStrokes = true;
    bool number = false;
    const int value = strokes.toInt(&number);
    if (!number || value < 0 || value > 99 || strokes != QString::number(value)) fault("strokes out of shape");
  }
  if (anyStrokes)
    for (const QString& strokes : round->strokes)
      if (strokes.isEmpty()) fault("some holes without strokes");
  for (const QChar c : round->player)
    if (c.unicode() < 0x20) fault("a control character in the player name");
  return 0;
}
