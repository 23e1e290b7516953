#pragma once
// What the readers of the older data generations share: the folder and its
// files, opening a file's resource fork, resources as cells, and the store
// they append to.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "platform/cell_table.h"
#include "platform/resource_fork.h"
#include "store/manual_backup.h"

namespace legacy {

inline const QString kOlderFolder = QStringLiteral("TeeBrook Files");
inline const QString kOlderCourses = backups::kOlderCoursesName;
inline const QString kOlderScorecards = backups::kOlderScorecardsName;
inline const QString kOlderRounds = QStringLiteral("TeeBrook Rounds");
inline const QString kOlderPreferences = QStringLiteral("TeeBrook Preferences");
inline const QString kRoundFileType = QStringLiteral("TbRd");

// The store lists a reader appends to and the refresh of the main window's
// views that the scorecard chain ends with.
struct Store {
  platform::CellTable& courses;
  platform::CellTable& scorecards;
  std::function<void()> filterRounds;
};

// "TeeBrook Files" in the Preferences folder; nothing when it is missing.
std::optional<QString> olderFolder();

struct OpenedFile {
  enum Outcome { NoFolder, NoFile, NoFork, Fork } outcome;
  std::optional<platform::ResourceFork> fork;
};
// Opens a file of the folder by name.
OpenedFile openOlderFile(const QString& name);

enum class Encoding { MacRoman, Utf8 };
// The "STR " resource of the number as a clean cell text.
QString cellText(const platform::ResourceFork& fork, int number, Encoding encoding = Encoding::MacRoman);

// A file whose records are runs of numbered resources: record i keeps cell
// k under base(i) + k; cells below `utf8Cells` are UTF-8 text.
struct RecordRun {
  int resourcesPerRecord;
  int firstBase;  // base(0)
  int baseStep;   // base(i + 1) - base(i)
  int utf8Cells;
};
inline constexpr RecordRun kCoursesv50{55, 1000, 1000, 1};
inline constexpr RecordRun kScorecardsv50{99, 0, 100, 5};
inline constexpr RecordRun kRoundsv45{62, 0, 100, 5};

// Appends one row per whole record of the fork; returns the rows added.
int readRecordRun(const platform::ResourceFork& fork, const RecordRun& run, platform::CellTable& list);

// A round file of the folder: an item of type "TbRd" (ignoring case).
struct RoundFile {
  QString name;     // as text, also where the file system's bytes are not UTF-8
  QByteArray path;  // as the file system's bytes
};
// The folder's items of the round file type, in the folder's order, other
// than the names given (compared ignoring case).
std::vector<RoundFile> roundFiles(const QString& folder, const QStringList& excludedNames);

}  // namespace legacy
