#pragma once
// The typed settings store over one property-list file of the Preferences folder.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/plist_value.h"
#include "store/save_outcome.h"

namespace xml_preferences {

// Opens the store on the file `name` of the Preferences folder, reading it
// when it exists. The empty name changes nothing. A name the folder cannot
// give a file for closes the store. True when the store is open on `name`
// and the file, if it exists, was read.
bool initPrefFile(const QString& name);
QString getPrefString(const QString& key, const QString& defaultValue);
std::int32_t getPrefInteger(const QString& key, std::int32_t defaultValue);
bool getPrefBoolean(const QString& key, bool defaultValue);
void setPrefString(const QString& key, const QString& value);
void setPrefInteger(const QString& key, std::int32_t value);
void setPrefBoolean(const QString& key, bool value);
// setPrefString with the key and text already in UTF-8.
void setPrefStringUtf8(std::string_view key, std::string value);
// False when the file could not be written (the message has been shown).
bool writePrefFile();
// Opens the store on `name` with no entries, without reading the file, with
// room for `expectedEntries`. Returns false (after the message) when the
// folder gives no file for it.
bool initEmptyPrefFile(const QString& name, size_t expectedEntries = 0);

// Whether the Preferences folder gives a file for `name`: a plain file name,
// in a folder that is (or can become) a folder.
bool folderGivesItem(const QString& name);

// While one lives, what the store would show is collected instead: its
// messages in order, and the files it could not create or write, each once
// (their follow-on messages dropped), so that the caller tells them once the
// work is done.
class HeldMessages {
 public:
  HeldMessages();
  ~HeldMessages();
  HeldMessages(const HeldMessages&) = delete;
  HeldMessages& operator=(const HeldMessages&) = delete;

  const store::SaveOutcome& outcome() const { return outcome_; }

 private:
  friend void tell(const QString& text);
  friend void reportNoItem(const QString& path);
  friend void reportSaveFailed(const QString& path);

  store::SaveOutcome outcome_;
  HeldMessages* outer_;
};

// Shows one of the store's messages; held while a HeldMessages lives.
void tell(const QString& text);
// The store's messages for a file it could not create, or could not write;
// held as failures while a HeldMessages lives.
void reportNoItem(const QString& path);
void reportSaveFailed(const QString& path);
// The one message naming the files that could not be written.
QString saveFailuresText(const QStringList& paths);

bool notInitialized();
void errorInitMessage();
bool rightType(const QString& key, const plist::Value& value);

// The open store's entries and file path (null / empty when none is open).
const plist::Dictionary* currentEntries();
QString currentFilePath();
// Drops the open store, as at the start of the process (tests).
void resetStore();

// The messages the store shows.
inline const QString kMsgNoItem = QStringLiteral("An error occurred whilst reading or creating the Settings file.");
inline const QString kMsgUnreadable = QStringLiteral("An error occurred when reading or creating the Settings file.");
inline const QString kMsgSaveFailed = QStringLiteral("An error occurred whilst saving to the Settings file.");
QString errorInitText();
QString wrongTypeText(const QString& key);

}  // namespace xml_preferences
