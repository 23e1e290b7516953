#pragma once
// The one table of the preferences file's settings: each key with the member
// it fills, how its value is kept, and what a file without the key gives.
// The writer, the reader and the defaults all go through it.
#include <cstdint>
#include <span>
#include <variant>

#include "store/preferences_file.h"

namespace prefsfile {

// Where a setting lives.
using SettingMember = std::variant<QString PreferenceSet::*, bool PreferenceSet::*, std::int32_t PreferenceSet::*,
                                   int ViewState::*, QString ViewState::*>;

enum class SettingForm {
  Plain,
  CleanText,  // written as clean text
  Base64,     // a text kept Base64-encoded in lines of 76
  Positive,   // a number read only when above 0
};

// A file without the key keeps the value passed in, or gives the table's own.
struct KeepValue {};
using SettingDefault = std::variant<KeepValue, const char*, bool, int>;

struct Setting {
  const char* key;
  SettingMember member;
  SettingDefault missing;
  SettingForm form = SettingForm::Plain;
};

// Every setting in the order it is written.
std::span<const Setting> settingsTable();

}  // namespace prefsfile
