/*
 * Carries the settings and the view state to and from the preferences file by walking
 * settingsTable() once per save and once per load. For each row, std::visit chooses the action by
 * the type of the row's member pointer, and the pointer says which field of the two structs is
 * meant. A save sets the rows over the entries it loaded from the file, while a load fills the
 * structs and then checks the sort column. Both hand their messages back to the caller.
 */
#include "store/preferences_file.h"

#include "platform/base64.h"
#include "platform/preferences_folder.h"
#include "store/file_replacement.h"
#include "store/preference_settings.h"
#include "store/text_cleaner.h"
#include "store/xml_preferences.h"

namespace preferences_file {
namespace {

using xml_preferences::PrefFile;

inline constexpr int kPageSetupLineWidth = 76;

}  // namespace

// Sets six members and leaves the others as they are. It has to run before openPreferencesV60: a
// key missing from the file may keep the value set here, and a later call would overwrite what was
// read.
void PreferenceSet::setOpenHandlerStartValues() {
  showConfirms = true;
  analysisIgnorePartRounds = true;
  analysisInclude9HoleRounds = true;
  analysisInclude0Putts = true;
  autoVersionCheck = true;
  defaultDateStyle = QStringLiteral("sqldate");
}

namespace {

QString keyOf(const Setting& setting) { return QString::fromLatin1(setting.key); }

void writeSetting(PrefFile& file, const Setting& setting, const PreferenceSet& s, const ViewState& view) {
  const QString key = keyOf(setting);
  auto text = [&](const QString& value) {
    // Positive falls under the default branch because it matters only to reading; a number is
    // written whatever its sign.
    switch (setting.form) {
      case SettingForm::CleanText: file.setPrefString(key, store::toValidXml(value)); break;
      case SettingForm::Base64:
        file.setPrefString(key, QString::fromLatin1(platform::base64Encode(value.toUtf8(), kPageSetupLineWidth)));
        break;
      default: file.setPrefString(key, value);
    }
  };
  // Every alternative of SettingMember needs a lambda here and in readSetting, or std::visit does
  // not compile.
  std::visit(Overloaded{
                 [&](QString PreferenceSet::*m) { text(s.*m); },
                 [&](bool PreferenceSet::*m) { file.setPrefBoolean(key, s.*m); },
                 [&](std::int32_t PreferenceSet::*m) { file.setPrefInteger(key, s.*m); },
                 [&](int ViewState::*m) { file.setPrefInteger(key, view.*m); },
                 [&](QString ViewState::*m) { text(view.*m); },
             },
             setting.member);
}

// The table's own text wins, taken as UTF-8. KeepValue, or a default of another type, gives back
// `current`.
QString textDefault(const Setting& setting, const QString& current) {
  if (const auto* own = std::get_if<const char*>(&setting.missing)) return QString::fromUtf8(*own);
  return current;
}
bool booleanDefault(const Setting& setting, bool current) {
  if (const auto* own = std::get_if<bool>(&setting.missing)) return *own;
  return current;
}
std::int32_t integerDefault(const Setting& setting, std::int32_t current) {
  if (const auto* own = std::get_if<int>(&setting.missing)) return *own;
  return current;
}

void readSetting(PrefFile& file, const Setting& setting, PreferenceSet& s, ViewState& view) {
  const QString key = keyOf(setting);
  auto text = [&](QString& member) {
    // The default goes through the decoder just as a stored text does, so a table default for a
    // Base64 setting must itself be Base64.
    if (setting.form == SettingForm::Base64)
      member = QString::fromUtf8(
          platform::base64Decode(file.getPrefString(key, textDefault(setting, QString())).toLatin1()));
    else
      member = file.getPrefString(key, textDefault(setting, member));
  };
  // Generic so that it serves the integers of both structs. With Positive, a width of 616 stays
  // 616 when the file holds 0 or -5; the table's default has to pass the same test.
  auto integer = [&](auto& member) {
    const std::int32_t value = file.getPrefInteger(key, integerDefault(setting, member));
    if (setting.form != SettingForm::Positive || value > 0) member = value;
  };
  std::visit(Overloaded{
                 [&](QString PreferenceSet::*m) { text(s.*m); },
                 [&](bool PreferenceSet::*m) { s.*m = file.getPrefBoolean(key, booleanDefault(setting, s.*m)); },
                 [&](std::int32_t PreferenceSet::*m) { integer(s.*m); },
                 [&](int ViewState::*m) { integer(view.*m); },
                 [&](QString ViewState::*m) { text(view.*m); },
             },
             setting.member);
}

}  // namespace

store::SaveOutcome savePreferences(const PreferenceSet& s, const ViewState& view, const QString& appShortVersion) {
  // A folder, a FIFO, a socket or a link to one of them in the file's place
  // is kept aside, so that the file can be written.
  QStringList keptAside;
  if (const QString path = platform::preferencesPath(kPreferencesFile); files::holdsOtherThanAFile(path)) {
    const QString kept = files::keepAside(path);
    if (!kept.isEmpty())
      keptAside.append(store::keptUnreadableMessage(QStringLiteral("The TeeBrook preferences file"), kept));
  }
  PrefFile file;
  // Starts from the file's own entries, so keys this writer does not set stay.
  file.initPrefFile(kPreferencesFile);
  file.setPrefString(QStringLiteral("AppShortVersion"), appShortVersion);
  // If the folder gave no item, the store is closed and each set only adds a NotOpen note.
  // saveOutcome() drops those, which leaves the single NoItem failure.
  for (const Setting& setting : settingsTable()) writeSetting(file, setting, s, view);
  const bool written = file.writePrefFile();
  store::SaveOutcome outcome = file.saveOutcome();
  outcome.messages = keptAside + outcome.messages;
  // A false result must never reach the caller as a successful save, so a failure is added when
  // the notes yielded none.
  if (!written && outcome.saved())
    outcome.addFailure(platform::preferencesPath(kPreferencesFile), xml_preferences::kMsgSaveFailed);
  return outcome;
}

QStringList openPreferencesV60(PreferenceSet& s, ViewState& view) {
  PrefFile file;
  file.initPrefFile(kPreferencesFile);
  for (const Setting& setting : settingsTable()) readSetting(file, setting, s, view);
  // Columns count from 0, so with 5 columns 4 is kept and 5 becomes 0. The test follows the loop
  // so that it sees the final values of both fields, whatever their order in the table.
  if (view.sortedColumn > view.columnCount - 1) view.sortedColumn = 0;
  return file.messages();
}

}  // namespace preferences_file
