#pragma once
// The one table of the preferences file's settings: each key with the member
// it fills, how its value is kept, and what a file without the key gives.
// The writer, the reader and the defaults all go through it.
#include <array>
#include <cstdint>
#include <span>
#include <variant>

#include "store/preferences_file.h"

namespace preferences_file {

// Visits a setting's member with one lambda per kind of member.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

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

// How the older preferences file keeps a setting: the number of its "STR "
// resource and how the text is taken. Number 0: the older file lacks it.
enum class OlderForm {
  None,
  Text,            // the text as it is; `whenEmpty` for an empty one
  Utf8Text,        // the same, the bytes taken as UTF-8
  Number,          // its leading number, always applied
  PositiveNumber,  // applied only when above 0
  NonZeroNumber,   // applied only when not 0
  NonEmptyNumber,  // applied only when the text is not empty
  TrueTurnsOn,     // "True", ignoring case, turns it on; anything else leaves it
  FalseTurnsOff,   // "False", ignoring case, turns it off; anything else leaves it
};
struct OlderKey {
  int number = 0;
  OlderForm form = OlderForm::None;
  const char* whenEmpty = nullptr;
};

struct Setting {
  const char* key;
  SettingMember member;
  SettingDefault missing;
  SettingForm form = SettingForm::Plain;
  OlderKey older = {};
};

// Every setting in the order it is written.
std::span<const Setting> settingsTable();

// An optional column of the scorecard list: its key, the setting holding the
// list column it shows in (0 when hidden), and where a new file puts it.
struct ListColumn {
  const char* key;
  std::int32_t PreferenceSet::*position;
  std::int32_t defaultPosition;
};

// The seven optional columns in the order they are written and numbered:
// Net Score, Handicap, Out, In, Part Round, Stableford, Tournament.
inline constexpr std::array<ListColumn, 7> kListColumns = {{
    {"ColumnNetScore", &PreferenceSet::columnNetScore, 4},
    {"ColumnHandicap", &PreferenceSet::columnHandicap, 0},
    {"ColumnOut", &PreferenceSet::columnOut, 0},
    {"ColumnIn", &PreferenceSet::columnIn, 0},
    {"ColumnPartRound", &PreferenceSet::columnPartRound, 0},
    {"ColumnStableford", &PreferenceSet::columnStableford, 0},
    {"ColumnTournament", &PreferenceSet::columnTournament, 0},
}};

}  // namespace preferences_file
