/*
 * Carries the older preferences file over into the current settings and view state.
 * openPreferencesV50 goes through the settings table and hands the resource of each setting to
 * apply, which decodes it and stores it by the setting's older form.
 */
#include "legacy/preferences_v50.h"

#include "legacy/older_files.h"
#include "platform/mac_roman.h"
#include "rules/number_text.h"
#include "store/preference_settings.h"

namespace legacy {
namespace {

using preferences_file::OlderForm;

void apply(const preferences_file::Setting& setting, const QByteArray& bytes, preferences_file::PreferenceSet& s,
           preferences_file::ViewState& view) {
  const OlderForm form = setting.older.form;
  const QString text = form == OlderForm::Utf8Text ? QString::fromUtf8(bytes) : platform::fromMacRoman(bytes);
  // Worked out for text settings too, but used by applyNumber alone.
  const std::int32_t number = rules::cellWholeNumber(text);
  const auto applyText = [&](QString& member) {
    member = text.isEmpty() && setting.older.whenEmpty ? QString::fromUtf8(setting.older.whenEmpty) : text;
  };
  // The form decides which values may replace the present one: 0 is stored under Number but
  // skipped under PositiveNumber and NonZeroNumber, and -1 passes NonZeroNumber but not
  // PositiveNumber.
  const auto applyNumber = [&](auto& member) {
    const bool applies = form == OlderForm::Number || (form == OlderForm::PositiveNumber && number > 0) ||
                         (form == OlderForm::NonZeroNumber && number != 0) ||
                         (form == OlderForm::NonEmptyNumber && !text.isEmpty());
    if (applies) member = number;
  };
  // Works in one direction per form: under TrueTurnsOn a text of "False" leaves the switch as it
  // is.
  const auto applySwitch = [&](bool& member) {
    if (form == OlderForm::TrueTurnsOn && text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) member = true;
    if (form == OlderForm::FalseTurnsOff && text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
      member = false;
  };
  // The member pointer's type picks both the target, settings or view state, and the way the value
  // is applied.
  std::visit(preferences_file::Overloaded{
                 [&](QString preferences_file::PreferenceSet::*m) { applyText(s.*m); },
                 [&](bool preferences_file::PreferenceSet::*m) { applySwitch(s.*m); },
                 [&](std::int32_t preferences_file::PreferenceSet::*m) { applyNumber(s.*m); },
                 [&](int preferences_file::ViewState::*m) { applyNumber(view.*m); },
                 [&](QString preferences_file::ViewState::*m) { applyText(view.*m); },
             },
             setting.member);
}

}  // namespace

void openPreferencesV50(preferences_file::PreferenceSet& settings, preferences_file::ViewState& view) {
  const OpenedFile file = openOlderFile(kOlderPreferences);
  if (file.outcome != OpenedFile::Fork) return;
  // A resource number of 0 marks a setting that is not read from the older file.
  for (const preferences_file::Setting& setting : preferences_file::settingsTable())
    if (setting.older.number != 0) apply(setting, file.fork->text(setting.older.number), settings, view);
}

}  // namespace legacy
