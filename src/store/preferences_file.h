#pragma once
// The preferences file and the settings it keeps.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "store/save_outcome.h"

namespace preferences_file {

inline const QString kPreferencesFile = QStringLiteral("com.veldstone.teebrook-preferences.plist");
// The visible scorecard list's column widths as laid out.
inline constexpr const char* kLaidOutColumnWidths = "25%,25%,25%,12%,13%";
inline const QString kDefaultColumnWidths = QString::fromLatin1(kLaidOutColumnWidths);

// The main window's persisted settings.
struct PreferenceSet {
  QString defaultPlayerName;
  bool showConfirms = false;
  bool autoVersionCheck = false;
  QString pageSetup;
  bool countPartialRounds = false;
  bool analysisIgnorePartRounds = false;
  bool analysisInclude0Putts = false;
  QString defaultDateStyle;
  QString courseSummaryContent;
  bool analysisInclude9HoleRounds = false;
  std::int32_t teeShotDefault = 0;
  std::int32_t girDefault = 0;
  std::int32_t columnNetScore = 4;
  std::int32_t columnHandicap = 0;
  std::int32_t columnIn = 0;
  std::int32_t columnOut = 0;
  std::int32_t columnPartRound = 0;
  std::int32_t columnStableford = 0;
  std::int32_t columnTournament = 0;

  // The values the main window's open handler sets before any file is read.
  void setOpenHandlerStartValues();
};

// The main window's view state kept with the settings.
struct ViewState {
  int left = 0;
  int top = 0;
  int width = 616;
  int height = 344;
  int summaryHeight = 85;
  int roundSummaryHeight = 85;
  int sliderLeft = 225;
  int sortedColumn = 0;
  int sortDirection = 1;
  int columnCount = 5;
  QString columnWidths = kDefaultColumnWidths;
};

inline constexpr int kPanelOpenHeight = 85;

// Writes the settings and view state; says what happened, showing nothing.
store::SaveOutcome savePreferences(const PreferenceSet& settings, const ViewState& view,
                                   const QString& appShortVersion);

// Reads the file into `settings` and `view`; a missing key keeps the value
// passed in, except where the key table names a default of its own. The
// sort column is reset to 0 when it lies beyond the column count. Shows
// nothing: returns the store's messages, in order, for the caller to tell.
QStringList openPreferencesV60(PreferenceSet& settings, ViewState& view);

}  // namespace preferences_file
