/*
 * Finds and opens files of the older data folder and turns their numbered text resources into
 * table rows. openOlderFile leads from a file name to an open resource fork, and readRecordRun
 * copies that fork into a list, cell by cell through cellText. roundFiles serves the generation
 * that kept one file per round.
 */
#include "legacy/older_files.h"

#include <QDir>
#include <QFileInfo>

#include "platform/mac_file.h"
#include "platform/mac_roman.h"
#include "platform/preferences_folder.h"
#include "store/text_cleaner.h"

namespace legacy {

std::optional<QString> olderFolder() {
  const QString path = platform::preferencesPath(kOlderFolder);
  if (!QFileInfo(path).isDir()) return std::nullopt;
  return path;
}

// The outcomes are kept apart because the round readers go on to an earlier generation after
// NoFile, but not after NoFolder or NoFork.
OpenedFile openOlderFile(const QString& name) {
  const std::optional<QString> folder = olderFolder();
  if (!folder) return {OpenedFile::NoFolder, std::nullopt};
  const QString path = QDir(*folder).filePath(name);
  if (!QFileInfo(path).isFile()) return {OpenedFile::NoFile, std::nullopt};
  std::optional<platform::ResourceFork> fork = platform::openResourceFork(path);
  if (!fork) return {OpenedFile::NoFork, std::nullopt};
  return {OpenedFile::Fork, std::move(fork)};
}

QString cellText(const platform::ResourceFork& fork, int number, Encoding encoding) {
  const QByteArray bytes = fork.text(number);
  return store::toValidXml(encoding == Encoding::Utf8 ? QString::fromUtf8(bytes) : platform::fromMacRoman(bytes));
}

int readRecordRun(const platform::ResourceFork& fork, const RecordRun& run, platform::CellTable& list) {
  // Whole division leaves out an incomplete last record: 120 texts at 55 a record give 2 records,
  // and 10 texts are not counted.
  const int records = fork.count(platform::kStringResource) / run.resourcesPerRecord;
  for (int i = 0; i < records; ++i) {
    // With kCoursesv50, record 1 has base 2000, so its cell 3 comes from resource 2003.
    const int base = run.firstBase + i * run.baseStep;
    const auto encodingOf = [&](int k) { return k < run.utf8Cells ? Encoding::Utf8 : Encoding::MacRoman; };
    list.addRow(cellText(fork, base, encodingOf(0)));
    const int row = list.lastIndex();
    for (int k = 1; k < run.resourcesPerRecord; ++k) list.setCell(row, k, cellText(fork, base + k, encodingOf(k)));
  }
  return records;
}

std::vector<RoundFile> roundFiles(const QString& folder, const QStringList& excludedNames) {
  std::vector<RoundFile> files;
  for (const platform::MacFolderItem& item : platform::macFolderItems(folder)) {
    if (excludedNames.contains(item.name, Qt::CaseInsensitive)) continue;
    if (platform::macFileTypeRaw(item.rawPath).compare(kRoundFileType, Qt::CaseInsensitive) != 0) continue;
    files.push_back({item.name, item.rawPath});
  }
  return files;
}

}  // namespace legacy
