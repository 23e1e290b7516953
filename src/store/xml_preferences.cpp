/*
 * Holds one preferences file as a dictionary in memory, with typed access by key. A caller opens
 * it with initPrefFile or initEmptyPrefFile, gets and sets values, and calls writePrefFile, since
 * sets reach the disk only there. Problems never interrupt: each is kept as a note, and the caller
 * collects them at the end through messages() or saveOutcome().
 */
#include "store/xml_preferences.h"

#include <QFileInfo>
#include <algorithm>

#include "platform/file_codes.h"
#include "platform/line_end.h"
#include "platform/preferences_folder.h"
#include "store/file_types.h"
#include "store/xml_dictionary.h"

namespace xml_preferences {
namespace {

constexpr qint64 kMinEntryBytes = 40;

}  // namespace

// A slash or a dot name would lead out of the preferences folder. A folder that does not exist yet
// is accepted, because writePrefFile creates it; something other than a folder in its place is
// not.
bool folderGivesItem(const QString& name) {
  if (name.contains(QLatin1Char('/')) || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  const QFileInfo folder(platform::preferencesFolder());
  return !folder.exists() || folder.isDir();
}

QString saveFailuresText(const QStringList& paths) {
  QString text = paths.size() == 1 ? QStringLiteral("This file could not be written:")
                                   : QStringLiteral("These files could not be written:");
  for (const QString& path : paths) text += platform::lineEnd() + path;
  return text;
}

QString errorInitText() {
  return QStringLiteral("Error Creating Preferences File!!!") + platform::lineEnd() + platform::lineEnd() +
         QStringLiteral("You must call InitPrefFile() to initialize the preferences first!");
}

QString wrongTypeText(const QString& key) {
  return QStringLiteral("Preferences Error!") + platform::lineEnd() + platform::lineEnd() +
         QStringLiteral("This Key does not match the assigned Type!") + platform::lineEnd() + QStringLiteral("Key: ") +
         key;
}

void PrefFile::note(Note::Kind kind, const QString& text, const QString& path) { notes_.push_back({kind, text, path}); }

// Gives the text of every note, including the NotOpen ones that saveOutcome() leaves out.
QStringList PrefFile::messages() const {
  QStringList texts;
  for (const Note& n : notes_) texts.append(n.text);
  return texts;
}

// Sorts the notes by kind into messages and failures. addFailure keeps the first failure for a
// path, so repeated failed writes of one file are reported once.
store::SaveOutcome PrefFile::saveOutcome() const {
  store::SaveOutcome outcome;
  for (const Note& n : notes_) {
    switch (n.kind) {
      case Note::Kind::Told: outcome.messages.append(n.text); break;
      case Note::Kind::NoItem:
      case Note::Kind::SaveFailed: outcome.addFailure(n.path, n.text); break;
      // The file that could not be opened has been named.
      case Note::Kind::NotOpen: break;
    }
  }
  return outcome;
}

// Opens on `name`; false (with the message, the store closed) when the
// folder gives no item for it.
bool PrefFile::openOn(const QString& name) {
  if (!folderGivesItem(name)) {
    // A store left open on the previous file would take the next writes.
    prefs_.reset();
    prefFile_.clear();
    note(Note::Kind::NoItem, kMsgNoItem, platform::preferencesPath(name));
    return false;
  }
  // Starts an empty store, discarding entries of a file opened earlier; its notes remain until
  // close().
  prefs_.emplace();
  prefFile_ = platform::preferencesPath(name);
  return true;
}

// Needs an open store, so callers check notInitialized() first.
const plist::Value* PrefFile::entry(const QString& key) const {
  const QByteArray utf8 = key.toUtf8();
  return prefs_->find(std::string_view(utf8.constData(), size_t(utf8.size())));
}

// The type of the default is the type asked for. A boolean read from a key that holds text gives
// the default and leaves a message; a missing key gives it silently. The value is dereferenced
// only once the kinds agree.
template <class T>
T PrefFile::getTyped(const QString& key, T defaultValue) {
  if (notInitialized()) return defaultValue;
  const plist::Value* stored = entry(key);
  if (!stored) return defaultValue;
  if (!rightType(key, plist::Value(defaultValue))) return defaultValue;
  return *stored->get<T>();
}

// A set cannot change the type of an existing key: on a mismatch the stored value stays and a
// message is noted.
void PrefFile::setValue(const QString& key, plist::Value value) {
  if (notInitialized()) return;
  if (!rightType(key, value)) return;
  prefs_->set(plist::Value(key), std::move(value));
}

// An empty name returns false with no note and leaves the store as it was. An unreadable file also
// returns false, but its store stays open for further calls.
bool PrefFile::initPrefFile(const QString& name) {
  if (name.isEmpty()) return false;
  if (!openOn(name)) return false;
  const QFileInfo file(prefFile_);
  // A missing file is a normal start: the store is open and empty.
  if (!file.exists()) return true;
  // Room for the entries up front: growing a table of a million entries
  // step by step costs more than the parse. An entry takes 40 bytes or more.
  prefs_->reserve(size_t(std::max<qint64>(file.size(), 0) / kMinEntryBytes));
  if (!xml_dictionary::loadXml(*prefs_, prefFile_)) {
    note(Note::Kind::Told, kMsgUnreadable);
    return false;
  }
  return true;
}

// Does not look at a file already on disk, so a later write replaces it with just the entries set
// since.
bool PrefFile::initEmptyPrefFile(const QString& name, size_t expectedEntries) {
  if (name.isEmpty() || !openOn(name)) return false;
  prefs_->reserve(expectedEntries);
  return true;
}

// Adds a note on every call that finds the store closed, so one failed opening can leave many.
bool PrefFile::notInitialized() {
  if (prefs_ && !prefFile_.isEmpty()) return false;
  note(Note::Kind::NotOpen, errorInitText());
  return true;
}

bool PrefFile::rightType(const QString& key, const plist::Value& value) {
  const plist::Value* stored = entry(key);
  if (!stored || stored->kind() == value.kind()) return true;
  note(Note::Kind::Told, wrongTypeText(key));
  return false;
}

QString PrefFile::getPrefString(const QString& key, const QString& defaultValue) {
  if (notInitialized()) return defaultValue;
  const plist::Value* stored = entry(key);
  if (!stored) return defaultValue;
  // An empty text stands in for the wanted kind, which saves converting the default.
  if (!rightType(key, plist::Value(plist::Text{}))) return defaultValue;
  return stored->toQString();
}

std::int32_t PrefFile::getPrefInteger(const QString& key, std::int32_t defaultValue) {
  return getTyped(key, defaultValue);
}

bool PrefFile::getPrefBoolean(const QString& key, bool defaultValue) { return getTyped(key, defaultValue); }

void PrefFile::setPrefString(const QString& key, const QString& value) { setValue(key, plist::Value(value)); }

void PrefFile::setPrefInteger(const QString& key, std::int32_t value) { setValue(key, plist::Value(value)); }

void PrefFile::setPrefBoolean(const QString& key, bool value) { setValue(key, plist::Value(value)); }

// Works on the UTF-8 bytes directly, avoiding the detour through QString for key and value; only
// the error message needs the key converted.
void PrefFile::setPrefStringUtf8(std::string_view key, std::string value) {
  if (notInitialized()) return;
  if (const plist::Value* stored = prefs_->find(key); stored && !stored->isText()) {
    note(Note::Kind::Told, wrongTypeText(QString::fromUtf8(key.data(), qsizetype(key.size()))));
    return;
  }
  prefs_->set(plist::Value(plist::Text{std::string(key)}), plist::Value(plist::Text{std::move(value)}));
}

bool PrefFile::writePrefFile() {
  if (notInitialized()) return false;
  // The folder must exist before saveXml can create its file there.
  platform::ensurePreferencesFolder();
  const bool saved = xml_dictionary::saveXml(*prefs_, prefFile_);
  if (!saved) note(Note::Kind::SaveFailed, kMsgSaveFailed, prefFile_);
  // Comes after the save because saveXml sets empty codes on the file it puts in place. It also
  // runs after a failed save if a file is there.
  if (QFileInfo(prefFile_).isFile()) platform::setFileCodes(prefFile_, file_types::kTypeCode, file_types::kCreatorCode);
  return saved;
}

// Drops the notes as well, so messages() and saveOutcome() must be read before this.
void PrefFile::close() {
  prefs_.reset();
  prefFile_.clear();
  notes_.clear();
}

}  // namespace xml_preferences
