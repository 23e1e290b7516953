#pragma once
// The typed settings store over one property-list file of the Preferences folder.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/plist_value.h"
#include "store/save_outcome.h"

namespace xml_preferences {

// The settings store of one reader or writer. It shows nothing: what it
// would tell the user is kept, in order, for the caller to tell.
class PrefFile {
 public:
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
  // False when the file could not be written (its message is kept).
  bool writePrefFile();
  // Opens the store on `name` with no entries, without reading the file, with
  // room for `expectedEntries`. Returns false (with the message) when the
  // folder gives no file for it.
  bool initEmptyPrefFile(const QString& name, size_t expectedEntries = 0);

  bool notInitialized();
  bool rightType(const QString& key, const plist::Value& value);

  // The open store's entries (null when none is open).
  const plist::Dictionary* currentEntries() const { return prefs_ ? &*prefs_ : nullptr; }
  // Drops the open store and the messages kept.
  void close();

  // Every message, in the order it arose, as the user is told it outside a
  // save.
  QStringList messages() const;
  // What a save tells: the messages, and the files that could not be
  // created or written each once as failures (the messages that no store is
  // open, which follow from those, dropped).
  store::SaveOutcome saveOutcome() const;

 private:
  struct Note {
    enum class Kind { Told, NoItem, SaveFailed, NotOpen } kind;
    QString text;
    QString path;
  };

  bool openOn(const QString& name);
  const plist::Value* entry(const QString& key) const;
  template <class T>
  T getTyped(const QString& key, T defaultValue);
  void setValue(const QString& key, plist::Value value);
  void note(Note::Kind kind, const QString& text, const QString& path = QString());

  // Both set, or both absent.
  std::optional<plist::Dictionary> prefs_;
  QString prefFile_;
  std::vector<Note> notes_;
};

// Whether the Preferences folder gives a file for `name`: a plain file name,
// in a folder that is (or can become) a folder.
bool folderGivesItem(const QString& name);

// The one message naming the files that could not be written.
QString saveFailuresText(const QStringList& paths);

// The messages of the store.
inline const QString kMsgNoItem = QStringLiteral("An error occurred whilst reading or creating the Settings file.");
inline const QString kMsgUnreadable = QStringLiteral("An error occurred when reading or creating the Settings file.");
inline const QString kMsgSaveFailed = QStringLiteral("An error occurred whilst saving to the Settings file.");
QString errorInitText();
QString wrongTypeText(const QString& key);

}  // namespace xml_preferences
