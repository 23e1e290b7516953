#include "store/preference_settings.h"

namespace prefsfile {

namespace {

using P = PreferenceSet;
using V = ViewState;
constexpr KeepValue keep;

const Setting kSettings[] = {
    {"DefaultDateStyle", &P::pDefaultDateStyle, keep},
    {"DefaultPlayerName", &P::pDefaultPlayerName, keep, SettingForm::CleanText},
    {"PageSetup", &P::pPageS, "", SettingForm::Base64},
    {"CourseSummaryContent", &P::pCourseSummaryContent, "Standard"},
    {"ShowConfirms", &P::pShowConfirms, keep},
    {"AutoVersionCheck", &P::pAutoVersionCheck, keep},
    {"CountPartialRounds", &P::pCountPartialRounds, keep},
    {"AnalysisIgnorePartRounds", &P::pAnalysisIgnorePartRounds, keep},
    {"AnalysisInclude0Putts", &P::pAnalysisInclude0Putts, keep},
    {"AnalysisInclude9HoleRounds", &P::pAnalysisInclude9HoleRounds, keep},
    // Heights below the open height mean a collapsed panel; the window applies them.
    {"SummaryHeight", &V::summaryHeight, kPanelOpenHeight},
    {"RoundSummaryHeight", &V::roundSummaryHeight, kPanelOpenHeight},
    {"self-left", &V::left, keep},
    {"self-top", &V::top, keep},
    {"self-width", &V::width, keep},
    {"self-height", &V::height, keep},
    {"SliderLeft", &V::sliderLeft, keep, SettingForm::Positive},
    {"ScorecardListboxSortedColumn", &V::sortedColumn, keep},
    {"ScorecardListboxColumnSortDirection", &V::sortDirection, keep},
    {"DefaultTeeShot", &P::pTeeShotDefault, 11},
    {"DefaultGIR", &P::pGIRDefault, 3},
    {"ColumnCount", &V::columnCount, 5},
    {"ColumnNetScore", &P::pColumnNetScore, 4},
    {"ColumnHandicap", &P::pColumnHandicap, 0},
    {"ColumnOut", &P::pColumnOut, 0},
    {"ColumnIn", &P::pColumnIn, 0},
    {"ColumnPartRound", &P::pColumnPartRound, 0},
    {"ColumnStableford", &P::pColumnStableford, 0},
    {"ColumnTournament", &P::pColumnTournament, 0},
    {"ColumnWidths", &V::columnWidths, kLaidOutColumnWidths},
};

}  // namespace

std::span<const Setting> settingsTable() { return kSettings; }

}  // namespace prefsfile
