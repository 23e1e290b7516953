#include "store/data_files.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

#include "platform/preferences_folder.h"
#include "shell/text_cleaner.h"
#include "store/records.h"
#include "store/xml_dictionary.h"
#include "store/xml_preferences.h"

namespace datafiles {
namespace {

using records::KeyedCell;

// Record keys are built into one reused buffer: the readers look up over a
// hundred keys per scorecard.
void appendNumber(std::string& out, int value) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

void buildKey(std::string& out, const char* field, int hole, int recordNumber) {
  out.assign(field);
  if (hole > 0) appendNumber(out, hole);
  out.push_back('-');
  appendNumber(out, recordNumber);
}

bool renameReplacing(const QString& from, const QString& to) {
  return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Runs once the new file is complete, just before it replaces the current
// one: a readable current file becomes the backup, an unreadable one is put
// aside and the backup stays as it was.
void rotate(const QString& currentName, const QString& backupName) {
  const QString current = platform::preferencesPath(currentName);
  if (!QFileInfo(current).isFile()) return;
  const QString target = isReadableDataFile(currentName) ? platform::preferencesPath(backupName)
                                                         : platform::preferencesPath(unreadableName(currentName));
  renameReplacing(current, target);
}

struct FileLayout {
  const QString& current;
  const QString& backup;
  const char* countKey;
  const std::vector<KeyedCell>& keys;
  // Courses store their name even when it is empty.
  bool firstCellAlways;
};

FileLayout coursesLayout() {
  return {kCoursesFile, kCoursesBackupFile, records::kNumberOfCourses, records::courseKeys(), true};
}

FileLayout scorecardsLayout() {
  return {kScorecardsFile, kScorecardsBackupFile, records::kNumberOfScorecards, records::scorecardKeys(), false};
}

bool save(const platform::CellTable& table, const FileLayout& layout) {
  if (!XMLPreferences::InitEmptyPrefFile(layout.current)) return false;
  XMLPreferences::SetPrefInteger(QString::fromLatin1(layout.countKey), table.rowCount());
  std::string key;
  for (int row = 0; row < table.rowCount(); ++row) {
    const int recordNumber = row + 1;
    for (const KeyedCell& k : layout.keys) {
      const QString text = table.cell(row, k.cell);
      if (text.isEmpty() && !(layout.firstCellAlways && &k == &layout.keys.front())) continue;
      buildKey(key, k.field, k.hole, recordNumber);
      XMLPreferences::SetPrefString(QString::fromLatin1(key.data(), qsizetype(key.size())),
                                    k.cleaned ? app::mConvertToXMLValid(text) : text);
    }
  }
  return XMLPreferences::WritePrefFile([&] { rotate(layout.current, layout.backup); });
}

// The text stored under `key`; the empty text when there is none. An entry of
// another kind gets the store's type message and reads empty.
QString cellText(const plist::Dictionary& entries, const std::string& key) {
  const plist::Value* value = entries.find(std::string_view(key));
  if (!value) return {};
  if (const std::string* text = value->text()) return QString::fromUtf8(text->data(), qsizetype(text->size()));
  XMLPreferences::RightType(QString::fromLatin1(key.data(), qsizetype(key.size())), plist::Value(plist::Text{}));
  return {};
}

bool open(platform::CellTable& table, const QString& name, const FileLayout& layout) {
  const QString fileName = name.isEmpty() ? layout.current : name;
  const bool exists = QFileInfo::exists(platform::preferencesPath(fileName));
  const bool read = XMLPreferences::InitPrefFile(fileName) && exists;
  const plist::Dictionary* entries = XMLPreferences::CurrentEntries();
  if (!entries) return false;  // the store has said why
  const qint64 claimed = XMLPreferences::GetPrefInteger(QString::fromLatin1(layout.countKey), 0);
  if (claimed <= 0) return read;
  const int count = int(std::min(claimed, recordLimit(qint64(entries->count()))));
  std::string key;
  for (int recordNumber = 1; recordNumber <= count; ++recordNumber) {
    const KeyedCell& first = layout.keys.front();
    buildKey(key, first.readField ? first.readField : first.field, first.hole, recordNumber);
    table.addRow(cellText(*entries, key));
    const int row = table.lastIndex();
    for (size_t i = 1; i < layout.keys.size(); ++i) {
      const KeyedCell& k = layout.keys[i];
      buildKey(key, k.readField ? k.readField : k.field, k.hole, recordNumber);
      QString text = cellText(*entries, key);
      if (!text.isEmpty()) table.setCell(row, k.cell, text);
    }
  }
  return read;
}

}  // namespace

QString unreadableName(const QString& currentName) { return currentName + QStringLiteral(".unreadable"); }

bool isReadableDataFile(const QString& name) {
  const QString path = platform::preferencesPath(name);
  if (!QFileInfo(path).isFile()) return false;
  plist::Dictionary scratch;
  return XMLDictionary::LoadXML(scratch, path);
}

// Every record of a file written here has at least one entry, except a
// scorecard whose cells are all empty. A count beyond the entries may add up
// to 1000 such empty records; a larger claim is cut back to that, so a
// crafted count (2,000,000,000) cannot make the reader build rows without end.
qint64 recordLimit(qint64 entriesInFile) { return std::max<qint64>(entriesInFile, 0) + 1000; }

bool SaveCourses(const platform::CellTable& courses) { return save(courses, coursesLayout()); }

bool SaveRounds(const platform::CellTable& scorecards) { return save(scorecards, scorecardsLayout()); }

bool OpenCoursesv60(platform::CellTable& courses, const QString& name) {
  return open(courses, name, coursesLayout());
}

bool OpenRoundsv60(platform::CellTable& scorecards, const QString& name) {
  return open(scorecards, name, scorecardsLayout());
}

}  // namespace datafiles
