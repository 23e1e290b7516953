// Writes the seed corpus of the resource-fork fuzz target into a folder
// (fuzz/corpus_resource_fork holds its output):
// forks and AppleDouble files built from the published formats.
#include <QDir>
#include <cstdio>

#include "support/resource_fork_builder.h"

using testsupport::ForkBuilder;

// Builds ten small inputs in memory and writes each under a fixed name into the one folder given,
// which is made if need be. Plain resource forks come first. A sound fork and a damaged one are
// then written again wrapped as AppleDouble, next to an AppleDouble that carries Finder
// information alone. With any other number of arguments nothing is written and the exit code is 2.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: resource_fork_seeds FOLDER\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  const auto write = [&](const char* name, const QByteArray& bytes) {
    testsupport::writeBytes(folder + QLatin1Char('/') + QLatin1String(name), bytes);
  };
  ForkBuilder round;
  round.text(3000, "Example Player").text(3002, "Links").text(2001, "5").text(4019, "in\tnine").text(-1, "neg");
  ForkBuilder courses;
  // Ids run from 1000 to 1054, each text being its own offset: 1007 holds "7".
  for (int k = 0; k < 55; ++k) courses.text(1000 + k, QByteArray::number(k));
  ForkBuilder preferences;
  preferences.text(709, "True").text(7000, "44").text(7006, "\xC3\xA9t\xC3\xA9").text(7012, "2");
  ForkBuilder mixed;
  mixed.text(1, "a").add(testsupport::typeCode("PICT"), 128, QByteArray(40, 'p')).text(2, "\x8E\xA5");

  write("empty_map.rsrc", ForkBuilder().build());
  write("round_file.rsrc", round.build());
  write("courses.rsrc", courses.build());
  write("preferences.rsrc", preferences.build());
  write("mixed_types.rsrc", mixed.build());
  write("round_file.appledouble", testsupport::appleDoubleOf(round.build()));
  write("finder_info_only.appledouble", testsupport::appleDouble({{9, testsupport::finderInfo("TbRd", "TbBk")}}));
  // Cut from a finished build, so the fork ends 7 bytes early.
  QByteArray cut = courses.build();
  cut.chop(7);
  write("cut_map.rsrc", cut);
  // A copy, so courses itself stays intact.
  ForkBuilder damaged = courses;
  damaged.overlongText(1001, "4").outsideData(testsupport::typeCode("STR "), 1002);
  write("damaged_resources.rsrc", damaged.build());
  write("damaged_resources.appledouble", testsupport::appleDoubleOf(damaged.build()));
  std::printf("wrote 10 seeds\n");
  return 0;
}
