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

namespace XMLPreferences {
namespace {

constexpr qint64 kMinEntryBytes = 40;

// The one open store: both set, or both absent.
std::optional<plist::Dictionary> prefs;
QString prefFile;

HeldSaveFailures* held = nullptr;

// Opens on `name`; false (after the message, with the store closed) when the
// folder gives no item for it.
bool openOn(const QString& name) {
  if (!FolderGivesItem(name)) {
    // A store left open on the previous file would take the next writes.
    ResetStore();
    ReportNoItem(platform::preferencesPath(name));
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
  if (NotInitialized()) return defaultValue;
  const plist::Value* stored = entry(key);
  if (!stored) return defaultValue;
  if (!RightType(key, plist::Value(defaultValue))) return defaultValue;
  return *stored->get<T>();
}

void setValue(const QString& key, plist::Value value) {
  if (NotInitialized()) return;
  if (!RightType(key, value)) return;
  prefs->set(plist::Value(key), std::move(value));
}

}  // namespace

bool FolderGivesItem(const QString& name) {
  if (name.contains(QLatin1Char('/')) || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  const QFileInfo folder(platform::preferencesFolder());
  return !folder.exists() || folder.isDir();
}

HeldSaveFailures::HeldSaveFailures() : outer_(held) { held = this; }

HeldSaveFailures::~HeldSaveFailures() { held = outer_; }

void HeldSaveFailures::add(const QString& path) {
  if (!files_.contains(path)) files_.append(path);
}

void ReportNoItem(const QString& path) {
  if (held)
    held->add(path);
  else
    platform::showMessage(kMsgNoItem);
}

void ReportSaveFailed(const QString& path) {
  if (held)
    held->add(path);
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

bool InitPrefFile(const QString& name) {
  if (name.isEmpty()) return false;
  if (!openOn(name)) return false;
  const QFileInfo file(prefFile);
  if (!file.exists()) return true;
  // Room for the entries up front: growing a table of a million entries
  // step by step costs more than the parse. An entry takes 40 bytes or more.
  prefs->reserve(size_t(std::max<qint64>(file.size(), 0) / kMinEntryBytes));
  if (!XMLDictionary::LoadXML(*prefs, prefFile)) {
    platform::showMessage(kMsgUnreadable);
    return false;
  }
  return true;
}

bool InitEmptyPrefFile(const QString& name, size_t expectedEntries) {
  if (name.isEmpty() || !openOn(name)) return false;
  prefs->reserve(expectedEntries);
  return true;
}

bool NotInitialized() {
  if (prefs && !prefFile.isEmpty()) return false;
  ErrorInitMsg();
  return true;
}

// While failures are held, the file that could not be opened has been named.
void ErrorInitMsg() {
  if (!held) platform::showMessage(errorInitText());
}

bool RightType(const QString& key, const plist::Value& value) {
  const plist::Value* stored = entry(key);
  if (!stored || stored->kind() == value.kind()) return true;
  platform::showMessage(wrongTypeText(key));
  return false;
}

QString GetPrefString(const QString& key, const QString& defaultValue) {
  if (NotInitialized()) return defaultValue;
  const plist::Value* stored = entry(key);
  if (!stored) return defaultValue;
  if (!RightType(key, plist::Value(plist::Text{}))) return defaultValue;
  return stored->toQString();
}

std::int32_t GetPrefInteger(const QString& key, std::int32_t defaultValue) { return getTyped(key, defaultValue); }

bool GetPrefBoolean(const QString& key, bool defaultValue) { return getTyped(key, defaultValue); }

void SetPrefString(const QString& key, const QString& value) { setValue(key, plist::Value(value)); }

void SetPrefInteger(const QString& key, std::int32_t value) { setValue(key, plist::Value(value)); }

void SetPrefBoolean(const QString& key, bool value) { setValue(key, plist::Value(value)); }

void SetPrefStringUtf8(std::string_view key, std::string value) {
  if (NotInitialized()) return;
  if (const plist::Value* stored = prefs->find(key); stored && !stored->isText()) {
    platform::showMessage(wrongTypeText(QString::fromUtf8(key.data(), qsizetype(key.size()))));
    return;
  }
  prefs->set(plist::Value(plist::Text{std::string(key)}), plist::Value(plist::Text{std::move(value)}));
}

bool WritePrefFile() {
  if (NotInitialized()) return false;
  platform::ensurePreferencesFolder();
  const bool saved = XMLDictionary::SaveXML(*prefs, prefFile);
  if (!saved) ReportSaveFailed(prefFile);
  if (QFileInfo(prefFile).isFile()) platform::setFileCodes(prefFile, FileTypes::kTypeCode, FileTypes::kCreatorCode);
  return saved;
}

const plist::Dictionary* CurrentEntries() { return prefs ? &*prefs : nullptr; }

QString CurrentFilePath() { return prefs ? prefFile : QString(); }

void ResetStore() {
  prefs.reset();
  prefFile.clear();
}

}  // namespace XMLPreferences
