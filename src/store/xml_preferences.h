#pragma once
// The typed settings store over one property-list file of the Preferences folder.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/plist_value.h"

namespace XMLPreferences {

// Opens the store on the file `name` of the Preferences folder, reading it
// when it exists. The empty name changes nothing. A name the folder cannot
// give a file for closes the store. True when the store is open on `name`
// and the file, if it exists, was read.
bool InitPrefFile(const QString& name);
QString GetPrefString(const QString& key, const QString& defaultValue);
std::int32_t GetPrefInteger(const QString& key, std::int32_t defaultValue);
bool GetPrefBoolean(const QString& key, bool defaultValue);
void SetPrefString(const QString& key, const QString& value);
void SetPrefInteger(const QString& key, std::int32_t value);
void SetPrefBoolean(const QString& key, bool value);
// SetPrefString with the key and text already in UTF-8.
void SetPrefStringUtf8(std::string_view key, std::string value);
// False when the file could not be written (the message has been shown).
bool WritePrefFile();
// Opens the store on `name` with no entries, without reading the file, with
// room for `expectedEntries`. Returns false (after the message) when the
// folder gives no file for it.
bool InitEmptyPrefFile(const QString& name, size_t expectedEntries = 0);

// Whether the Preferences folder gives a file for `name`: a plain file name,
// in a folder that is (or can become) a folder.
bool FolderGivesItem(const QString& name);

// While one lives, the store's failures to create or write a file are
// collected instead of shown (with their follow-on messages), each file
// named once, so that one message can name them all.
class HeldSaveFailures {
 public:
  HeldSaveFailures();
  ~HeldSaveFailures();
  HeldSaveFailures(const HeldSaveFailures&) = delete;
  HeldSaveFailures& operator=(const HeldSaveFailures&) = delete;

  // Paths of the files that could not be written, in order.
  const QStringList& files() const { return files_; }

 private:
  friend void ReportNoItem(const QString& path);
  friend void ReportSaveFailed(const QString& path);
  friend void ErrorInitMsg();
  void add(const QString& path);

  QStringList files_;
  HeldSaveFailures* outer_;
};

// The store's messages for a file it could not create, or could not write;
// held while a HeldSaveFailures lives.
void ReportNoItem(const QString& path);
void ReportSaveFailed(const QString& path);
// The one message naming the files that could not be written.
QString saveFailuresText(const QStringList& paths);

bool NotInitialized();
void ErrorInitMsg();
bool RightType(const QString& key, const plist::Value& value);

// The open store's entries and file path (null / empty when none is open).
const plist::Dictionary* CurrentEntries();
QString CurrentFilePath();
// Drops the open store, as at the start of the process (tests).
void ResetStore();

// The messages the store shows.
inline const QString kMsgNoItem = QStringLiteral("An error occurred whilst reading or creating the Settings file.");
inline const QString kMsgUnreadable = QStringLiteral("An error occurred when reading or creating the Settings file.");
inline const QString kMsgSaveFailed = QStringLiteral("An error occurred whilst saving to the Settings file.");
QString errorInitText();
QString wrongTypeText(const QString& key);

}  // namespace XMLPreferences
