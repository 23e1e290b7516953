#include "store/xml_preferences.h"

#include <QFileInfo>
#include <algorithm>
#include <optional>

#include "platform/file_codes.h"
#include "platform/interaction.h"
#include "platform/line_end.h"
#include "platform/preferences_folder.h"
#include "store/file_types.h"
#include "store/xml_dictionary.h"

namespace xml_preferences {
namespace {

constexpr qint64 kMinEntryBytes = 40;

// The one open store: both set, or both absent.
std::optional<plist::Dictionary> prefs;
QString prefFile;

HeldMessages* held = nullptr;

// Opens on `name`; false (after the message, with the store closed) when the
// folder gives no item for it.
bool openOn(const QString& name) {
  if (!folderGivesItem(name)) {
    // A store left open on the previous file would take the next writes.
    resetStore();
    reportNoItem(platform::preferencesPath(name));
    return false;
  }
  prefs.emplace();
  prefFile = platform::preferencesPath(name);
  return true;
}

const plist::Value* entry(const QString& key) {
  const QByteArray utf8 = key.toUtf8();
  return prefs->find(std::string_view(utf8.constData(), size_t(utf8.size())));
}

template <class T>
T getTyped(const QString& key, T defaultValue) {
  if (notInitialized()) return defaultValue;
  const plist::Value* stored = entry(key);
  if (!stored) return defaultValue;
  if (!rightType(key, plist::Value(defaultValue))) return defaultValue;
  return *stored->get<T>();
}

void setValue(const QString& key, plist::Value value) {
  if (notInitialized()) return;
  if (!rightType(key, value)) return;
  prefs->set(plist::Value(key), std::move(value));
}

}  // namespace

bool folderGivesItem(const QString& name) {
  if (name.contains(QLatin1Char('/')) || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  const QFileInfo folder(platform::preferencesFolder());
  return !folder.exists() || folder.isDir();
}

HeldMessages::HeldMessages() : outer_(held) { held = this; }

HeldMessages::~HeldMessages() { held = outer_; }

void tell(const QString& text) {
  if (held)
    held->outcome_.messages.append(text);
  else
    platform::showMessage(text);
}

void reportNoItem(const QString& path) {
  if (held)
    held->outcome_.addFailure(path, kMsgNoItem);
  else
    platform::showMessage(kMsgNoItem);
}

void reportSaveFailed(const QString& path) {
  if (held)
    held->outcome_.addFailure(path, kMsgSaveFailed);
  else
    platform::showMessage(kMsgSaveFailed);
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

bool initPrefFile(const QString& name) {
  if (name.isEmpty()) return false;
  if (!openOn(name)) return false;
  const QFileInfo file(prefFile);
  if (!file.exists()) return true;
  // Room for the entries up front: growing a table of a million entries
  // step by step costs more than the parse. An entry takes 40 bytes or more.
  prefs->reserve(size_t(std::max<qint64>(file.size(), 0) / kMinEntryBytes));
  if (!xml_dictionary::loadXml(*prefs, prefFile)) {
    tell(kMsgUnreadable);
    return false;
  }
  return true;
}

bool initEmptyPrefFile(const QString& name, size_t expectedEntries) {
  if (name.isEmpty() || !openOn(name)) return false;
  prefs->reserve(expectedEntries);
  return true;
}

bool notInitialized() {
  if (prefs && !prefFile.isEmpty()) return false;
  errorInitMessage();
  return true;
}

// While messages are held, the file that could not be opened has been named.
void errorInitMessage() {
  if (!held) platform::showMessage(errorInitText());
}

bool rightType(const QString& key, const plist::Value& value) {
  const plist::Value* stored = entry(key);
  if (!stored || stored->kind() == value.kind()) return true;
  tell(wrongTypeText(key));
  return false;
}

QString getPrefString(const QString& key, const QString& defaultValue) {
  if (notInitialized()) return defaultValue;
  const plist::Value* stored = entry(key);
  if (!stored) return defaultValue;
  if (!rightType(key, plist::Value(plist::Text{}))) return defaultValue;
  return stored->toQString();
}

std::int32_t getPrefInteger(const QString& key, std::int32_t defaultValue) { return getTyped(key, defaultValue); }

bool getPrefBoolean(const QString& key, bool defaultValue) { return getTyped(key, defaultValue); }

void setPrefString(const QString& key, const QString& value) { setValue(key, plist::Value(value)); }

void setPrefInteger(const QString& key, std::int32_t value) { setValue(key, plist::Value(value)); }

void setPrefBoolean(const QString& key, bool value) { setValue(key, plist::Value(value)); }

void setPrefStringUtf8(std::string_view key, std::string value) {
  if (notInitialized()) return;
  if (const plist::Value* stored = prefs->find(key); stored && !stored->isText()) {
    tell(wrongTypeText(QString::fromUtf8(key.data(), qsizetype(key.size()))));
    return;
  }
  prefs->set(plist::Value(plist::Text{std::string(key)}), plist::Value(plist::Text{std::move(value)}));
}

bool writePrefFile() {
  if (notInitialized()) return false;
  platform::ensurePreferencesFolder();
  const bool saved = xml_dictionary::saveXml(*prefs, prefFile);
  if (!saved) reportSaveFailed(prefFile);
  if (QFileInfo(prefFile).isFile()) platform::setFileCodes(prefFile, file_types::kTypeCode, file_types::kCreatorCode);
  return saved;
}

const plist::Dictionary* currentEntries() { return prefs ? &*prefs : nullptr; }

QString currentFilePath() { return prefs ? prefFile : QString(); }

void resetStore() {
  prefs.reset();
  prefFile.clear();
}

}  // namespace xml_preferences
