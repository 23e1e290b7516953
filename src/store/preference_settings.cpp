/*
 * Builds the table that ties each preference key to a member of PreferenceSet or ViewState, along
 * with its default and, for some, its place in the older preferences file. The rows come from
 * three sources joined in a fixed order: the leading settings, one row for each list column, and
 * the closing settings. The joined table is built on first use, and callers get a read-only view
 * of it.
 */
#include "store/preference_settings.h"

#include <iterator>
#include <vector>

namespace preferences_file {

namespace {

using P = PreferenceSet;
using V = ViewState;
// Stands in the default column of rows that name no value of their own.
constexpr KeepValue keep;

// The last column: where the older preferences file keeps the setting.
const Setting kLeadingSettings[] = {
    {"DefaultDateStyle", &P::defaultDateStyle, keep, SettingForm::Plain, {7005, OlderForm::Text, "sqldate"}},
    {"DefaultPlayerName", &P::defaultPlayerName, keep, SettingForm::CleanText, {7006, OlderForm::Utf8Text}},
    {"PageSetup", &P::pageSetup, "", SettingForm::Base64, {7007, OlderForm::Text}},
    {"CourseSummaryContent", &P::courseSummaryContent, "Standard"},
    {"ShowConfirms", &P::showConfirms, keep, SettingForm::Plain, {7004, OlderForm::FalseTurnsOff}},
    {"AutoVersionCheck", &P::autoVersionCheck, keep, SettingForm::Plain, {709, OlderForm::TrueTurnsOn}},
    {"CountPartialRounds", &P::countPartialRounds, keep, SettingForm::Plain, {7008, OlderForm::TrueTurnsOn}},
    {"AnalysisIgnorePartRounds",
     &P::analysisIgnorePartRounds,
     keep,
     SettingForm::Plain,
     {7009, OlderForm::FalseTurnsOff}},
    {"AnalysisInclude0Putts", &P::analysisInclude0Putts, keep, SettingForm::Plain, {7010, OlderForm::FalseTurnsOff}},
    {"AnalysisInclude9HoleRounds", &P::analysisInclude9HoleRounds, keep},
    // Heights below the open height mean a collapsed panel; the window applies them.
    {"SummaryHeight", &V::summaryHeight, kPanelOpenHeight},
    {"RoundSummaryHeight", &V::roundSummaryHeight, kPanelOpenHeight},
    {"self-left", &V::left, keep, SettingForm::Plain, {7001, OlderForm::Number}},
    {"self-top", &V::top, keep, SettingForm::Plain, {7000, OlderForm::Number}},
    {"self-width", &V::width, keep, SettingForm::Plain, {7003, OlderForm::PositiveNumber}},
    {"self-height", &V::height, keep, SettingForm::Plain, {7002, OlderForm::PositiveNumber}},
    {"SliderLeft", &V::sliderLeft, keep, SettingForm::Positive, {7011, OlderForm::NonZeroNumber}},
    {"ScorecardListboxSortedColumn", &V::sortedColumn, keep, SettingForm::Plain, {7012, OlderForm::Number}},
    {"ScorecardListboxColumnSortDirection",
     &V::sortDirection,
     keep,
     SettingForm::Plain,
     {7013, OlderForm::NonEmptyNumber}},
    {"DefaultTeeShot", &P::teeShotDefault, 11},
    {"DefaultGIR", &P::girDefault, 3},
    {"ColumnCount", &V::columnCount, 5},
};

// Kept apart from the leading rows because the list columns, which come from another table, have
// to go in between.
const Setting kClosingSettings[] = {
    {"ColumnWidths", &V::columnWidths, kLaidOutColumnWidths},
};

// The list columns are written between the column count and the widths.
std::vector<Setting> buildSettings() {
  std::vector<Setting> settings(std::begin(kLeadingSettings), std::end(kLeadingSettings));
  // A column added to kListColumns gets its row here without further change. These rows give only
  // key, member and default, so they name no place in the older file.
  for (const ListColumn& column : kListColumns)
    settings.push_back({column.key, column.position, column.defaultPosition});
  settings.insert(settings.end(), std::begin(kClosingSettings), std::end(kClosingSettings));
  return settings;
}

}  // namespace

std::span<const Setting> settingsTable() {
  // Initialised once, even when several threads make the first call together. The vector is
  // constant and lives until the program ends, so the returned span stays valid; a local without
  // static would leave it dangling.
  static const std::vector<Setting> settings = buildSettings();
  return settings;
}

}  // namespace preferences_file
