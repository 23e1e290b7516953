#include "store/preferences_file.h"

#include "platform/base64.h"
#include "platform/preferences_folder.h"
#include "store/preference_settings.h"
#include "store/text_cleaner.h"
#include "store/xml_preferences.h"

namespace preferences_file {
namespace {

using namespace xml_preferences;

inline constexpr int kPageSetupLineWidth = 76;

}  // namespace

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

void writeSetting(const Setting& setting, const PreferenceSet& s, const ViewState& view) {
  const QString key = keyOf(setting);
  auto text = [&](const QString& value) {
    switch (setting.form) {
      case SettingForm::CleanText: setPrefString(key, store::toValidXml(value)); break;
      case SettingForm::Base64:
        setPrefString(key, QString::fromLatin1(platform::base64Encode(value.toUtf8(), kPageSetupLineWidth)));
        break;
      default: setPrefString(key, value);
    }
  };
  std::visit(Overloaded{
                 [&](QString PreferenceSet::*m) { text(s.*m); },
                 [&](bool PreferenceSet::*m) { setPrefBoolean(key, s.*m); },
                 [&](std::int32_t PreferenceSet::*m) { setPrefInteger(key, s.*m); },
                 [&](int ViewState::*m) { setPrefInteger(key, view.*m); },
                 [&](QString ViewState::*m) { text(view.*m); },
             },
             setting.member);
}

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

void readSetting(const Setting& setting, PreferenceSet& s, ViewState& view) {
  const QString key = keyOf(setting);
  auto text = [&](QString& member) {
    if (setting.form == SettingForm::Base64)
      member =
          QString::fromUtf8(platform::base64Decode(getPrefString(key, textDefault(setting, QString())).toLatin1()));
    else
      member = getPrefString(key, textDefault(setting, member));
  };
  auto integer = [&](auto& member) {
    const std::int32_t value = getPrefInteger(key, integerDefault(setting, member));
    if (setting.form != SettingForm::Positive || value > 0) member = value;
  };
  std::visit(Overloaded{
                 [&](QString PreferenceSet::*m) { text(s.*m); },
                 [&](bool PreferenceSet::*m) { s.*m = getPrefBoolean(key, booleanDefault(setting, s.*m)); },
                 [&](std::int32_t PreferenceSet::*m) { integer(s.*m); },
                 [&](int ViewState::*m) { integer(view.*m); },
                 [&](QString ViewState::*m) { text(view.*m); },
             },
             setting.member);
}

}  // namespace

store::SaveOutcome savePreferences(const PreferenceSet& s, const ViewState& view, const QString& appShortVersion) {
  xml_preferences::HeldMessages held;
  // Starts from the file's own entries, so keys this writer does not set stay.
  initPrefFile(kPreferencesFile);
  setPrefString(QStringLiteral("AppShortVersion"), appShortVersion);
  for (const Setting& setting : settingsTable()) writeSetting(setting, s, view);
  const bool written = writePrefFile();
  store::SaveOutcome outcome = held.outcome();
  if (!written && outcome.saved())
    outcome.addFailure(platform::preferencesPath(kPreferencesFile), xml_preferences::kMsgSaveFailed);
  return outcome;
}

void openPreferencesV60(PreferenceSet& s, ViewState& view) {
  initPrefFile(kPreferencesFile);
  for (const Setting& setting : settingsTable()) readSetting(setting, s, view);
  if (view.sortedColumn > view.columnCount - 1) view.sortedColumn = 0;
}

}  // namespace preferences_file
