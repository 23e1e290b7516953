#include "store/data_files.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/preferences_folder.h"
#include "store/text_cleaner.h"
#include "store/records.h"
#include "store/xml_dictionary.h"
#include "store/xml_preferences.h"

namespace datafiles {
namespace {

using records::KeyedCell;

// The keys of one record number: each field's prefix (name and hole) is
// built once, then joined with "-" and the record number.
class RecordKeys {
 public:
  RecordKeys(const std::vector<KeyedCell>& keys, bool readNames) {
    prefixes_.reserve(keys.size());
    for (const KeyedCell& k : keys) {
      std::string prefix = readNames && k.readField ? k.readField : k.field;
      if (k.hole > 0) prefix += std::to_string(k.hole);
      prefixes_.push_back(std::move(prefix));
    }
  }

  void setRecord(int recordNumber) {
    char digits[12];
    suffix_.assign(1, '-');
    suffix_.append(digits, std::to_chars(digits, digits + sizeof digits, recordNumber).ptr);
  }

  const std::string& key(size_t index) {
    key_.assign(prefixes_[index]);
    key_.append(suffix_);
    return key_;
  }

 private:
  std::vector<std::string> prefixes_;
  std::string suffix_;
  std::string key_;
};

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
  if (!XMLPreferences::InitEmptyPrefFile(layout.current, size_t(table.rowCount()) * layout.keys.size() + 1))
    return false;
  XMLPreferences::SetPrefInteger(QString::fromLatin1(layout.countKey), table.rowCount());
  RecordKeys keys(layout.keys, false);
  for (int row = 0; row < table.rowCount(); ++row) {
    keys.setRecord(row + 1);
    for (size_t i = 0; i < layout.keys.size(); ++i) {
      const KeyedCell& k = layout.keys[i];
      const QString text = table.cell(row, k.cell);
      if (text.isEmpty() && !(layout.firstCellAlways && i == 0)) continue;
      XMLPreferences::SetPrefStringUtf8(keys.key(i), (k.cleaned ? store::mConvertToXMLValid(text) : text).toStdString());
    }
  }
  return XMLPreferences::WritePrefFile([&] { rotate(layout.current, layout.backup); });
}

// Finds entries by key. A file written here holds its entries in the order
// the reader asks for them, so the entry after the last one found is tried
// first; any other key goes through the dictionary's index.
class EntryFinder {
 public:
  explicit EntryFinder(const plist::Dictionary& entries) : entries_(entries.entries()), dictionary_(entries) {}

  const plist::Value* find(std::string_view key) {
    if (next_ < entries_.size()) {
      const std::string* text = entries_[next_].key.text();
      if (text && (*text == key || plist::keysEqual(*text, key))) return &entries_[next_++].value;
    }
    const plist::Value* value = dictionary_.find(key);
    if (value) next_ = indexOf(value) + 1;
    return value;
  }

 private:
  size_t indexOf(const plist::Value* value) const {
    const char* first = reinterpret_cast<const char*>(&entries_.front().value);
    return size_t(reinterpret_cast<const char*>(value) - first) / sizeof(plist::Dictionary::Entry);
  }

  const std::vector<plist::Dictionary::Entry>& entries_;
  const plist::Dictionary& dictionary_;
  size_t next_ = 0;
};

// Most cells hold one or two ASCII characters (strokes, putts, codes, flags):
// those share one text each instead of one allocation per cell.
class CellTexts {
 public:
  QString make(const std::string& utf8) {
    const size_t n = utf8.size();
    if (n == 0 || n > 2) return QString::fromUtf8(utf8.data(), qsizetype(n));
    const unsigned char a = static_cast<unsigned char>(utf8[0]);
    const unsigned char b = n == 2 ? static_cast<unsigned char>(utf8[1]) : 0;
    if (a >= 0x80 || b >= 0x80) return QString::fromUtf8(utf8.data(), qsizetype(n));
    QString& shared = shared_[size_t(a) * 128 + b];
    if (shared.isNull()) shared = QString::fromLatin1(utf8.data(), qsizetype(n));
    return shared;
  }

 private:
  std::vector<QString> shared_ = std::vector<QString>(128 * 128);
};

// The text stored under `key`; the empty text when there is none. An entry of
// another kind gets the store's type message and reads empty.
QString cellText(EntryFinder& entries, CellTexts& texts, const std::string& key) {
  const plist::Value* value = entries.find(std::string_view(key));
  if (!value) return {};
  if (const std::string* text = value->text()) return texts.make(*text);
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
  EntryFinder finder(*entries);
  CellTexts texts;
  RecordKeys keys(layout.keys, true);
  for (int recordNumber = 1; recordNumber <= count; ++recordNumber) {
    keys.setRecord(recordNumber);
    table.addRow(cellText(finder, texts, keys.key(0)));
    const int row = table.lastIndex();
    for (size_t i = 1; i < layout.keys.size(); ++i) {
      QString text = cellText(finder, texts, keys.key(i));
      if (!text.isEmpty()) table.setCell(row, layout.keys[i].cell, text);
    }
  }
  return read;
}

}  // namespace

QString unreadableName(const QString& currentName) { return currentName + QStringLiteral(".unreadable"); }

bool isReadableDataFile(const QString& name) {
  const QString path = platform::preferencesPath(name);
  return QFileInfo(path).isFile() && XMLDictionary::CanLoadXML(path);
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
