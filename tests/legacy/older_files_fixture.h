#pragma once
// A Preferences folder for the older-generation readers: files placed in
// "TeeBrook Files" with their forks beside them, and a store whose refresh
// is counted.
#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>

#include "legacy/older_files.h"
#include "platform/cell_table.h"
#include "platform/preferences_folder.h"
#include "store/records.h"
#include "support/resource_fork_builder.h"
#include "support/temp_preferences.h"

namespace legacy_test {

using testsupport::ForkBuilder;

// A fork whose texts of one record run are "<tag><number>".
inline ForkBuilder numberedRun(const QByteArray& tag, int firstBase, int step, int records, int perRecord,
                               int extra = 0) {
  ForkBuilder fork;
  for (int i = 0; i < records; ++i)
    for (int k = 0; k < perRecord; ++k) {
      const int number = firstBase + i * step + k;
      fork.text(number, tag + QByteArray::number(number));
    }
  for (int k = 0; k < extra; ++k) fork.text(firstBase + records * step + k, tag + "extra");
  return fork;
}

class OlderFilesTest : public ::testing::Test {
 public:
  // In the Preferences folder of the moment.
  QString folder() const { return platform::preferencesPath(legacy::kOlderFolder); }
  void makeFolder() const { QDir().mkpath(folder()); }
  void place(const QString& name, const ForkBuilder& fork, const QByteArray& type = "TbRd",
             testsupport::ForkPlace where = testsupport::ForkPlace::Sidecar) const {
    testsupport::placeMacFile(folder(), name, fork.build(), type, where);
  }
  // A file without any fork.
  void placeBare(const QString& name) const {
    makeFolder();
    testsupport::writeBytes(QDir(folder()).filePath(name), "data");
  }
  QStringList column(const platform::CellTable& table, int column) const {
    QStringList cells;
    for (int row = 0; row < table.rowCount(); ++row) cells.append(table.cell(row, column));
    return cells;
  }

  testsupport::TempPreferences prefs;
  platform::CellTable courses{records::kCourseCells};
  platform::CellTable scorecards{records::kScorecardCells};
  int refreshes = 0;
  legacy::Store store{courses, scorecards, [this] { ++refreshes; }};
};

}  // namespace legacy_test
