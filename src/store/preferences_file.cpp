#include "store/preferences_file.h"

#include "platform/base64.h"
#include "store/text_cleaner.h"
#include "store/xml_preferences.h"

namespace prefsfile {
namespace {

using namespace XMLPreferences;

inline constexpr int kPageSetupLineWidth = 76;

}  // namespace

void PreferenceSet::setOpenHandlerStartValues() {
  pShowConfirms = true;
  pAnalysisIgnorePartRounds = true;
  pAnalysisInclude9HoleRounds = true;
  pAnalysisInclude0Putts = true;
  pAutoVersionCheck = true;
  pDefaultDateStyle = QStringLiteral("sqldate");
}

bool SavePreferences(const PreferenceSet& s, const ViewState& view, const QString& appShortVersion) {
  // Starts from the file's own entries, so keys this writer does not set stay.
  InitPrefFile(kPreferencesFile);
  SetPrefString(QStringLiteral("AppShortVersion"), appShortVersion);
  SetPrefString(QStringLiteral("DefaultDateStyle"), s.pDefaultDateStyle);
  SetPrefString(QStringLiteral("DefaultPlayerName"), store::mConvertToXMLValid(s.pDefaultPlayerName));
  SetPrefString(QStringLiteral("PageSetup"),
                QString::fromLatin1(platform::base64Encode(s.pPageS.toUtf8(), kPageSetupLineWidth)));
  SetPrefString(QStringLiteral("CourseSummaryContent"), s.pCourseSummaryContent);
  SetPrefBoolean(QStringLiteral("ShowConfirms"), s.pShowConfirms);
  SetPrefBoolean(QStringLiteral("AutoVersionCheck"), s.pAutoVersionCheck);
  SetPrefBoolean(QStringLiteral("CountPartialRounds"), s.pCountPartialRounds);
  SetPrefBoolean(QStringLiteral("AnalysisIgnorePartRounds"), s.pAnalysisIgnorePartRounds);
  SetPrefBoolean(QStringLiteral("AnalysisInclude0Putts"), s.pAnalysisInclude0Putts);
  SetPrefBoolean(QStringLiteral("AnalysisInclude9HoleRounds"), s.pAnalysisInclude9HoleRounds);
  SetPrefInteger(QStringLiteral("SummaryHeight"), view.summaryHeight);
  SetPrefInteger(QStringLiteral("RoundSummaryHeight"), view.roundSummaryHeight);
  SetPrefInteger(QStringLiteral("self-left"), view.left);
  SetPrefInteger(QStringLiteral("self-top"), view.top);
  SetPrefInteger(QStringLiteral("self-width"), view.width);
  SetPrefInteger(QStringLiteral("self-height"), view.height);
  SetPrefInteger(QStringLiteral("SliderLeft"), view.sliderLeft);
  SetPrefInteger(QStringLiteral("ScorecardListboxSortedColumn"), view.sortedColumn);
  SetPrefInteger(QStringLiteral("ScorecardListboxColumnSortDirection"), view.sortDirection);
  SetPrefInteger(QStringLiteral("DefaultTeeShot"), s.pTeeShotDefault);
  SetPrefInteger(QStringLiteral("DefaultGIR"), s.pGIRDefault);
  SetPrefInteger(QStringLiteral("ColumnCount"), view.columnCount);
  SetPrefInteger(QStringLiteral("ColumnNetScore"), s.pColumnNetScore);
  SetPrefInteger(QStringLiteral("ColumnHandicap"), s.pColumnHandicap);
  SetPrefInteger(QStringLiteral("ColumnOut"), s.pColumnOut);
  SetPrefInteger(QStringLiteral("ColumnIn"), s.pColumnIn);
  SetPrefInteger(QStringLiteral("ColumnPartRound"), s.pColumnPartRound);
  SetPrefInteger(QStringLiteral("ColumnStableford"), s.pColumnStableford);
  SetPrefInteger(QStringLiteral("ColumnTournament"), s.pColumnTournament);
  SetPrefString(QStringLiteral("ColumnWidths"), view.columnWidths);
  return WritePrefFile();
}

void OpenPreferencesv60(PreferenceSet& s, ViewState& view) {
  InitPrefFile(kPreferencesFile);

  s.pDefaultDateStyle = GetPrefString(QStringLiteral("DefaultDateStyle"), s.pDefaultDateStyle);
  s.pDefaultPlayerName = GetPrefString(QStringLiteral("DefaultPlayerName"), s.pDefaultPlayerName);
  s.pPageS = QString::fromUtf8(platform::base64Decode(GetPrefString(QStringLiteral("PageSetup"), QString()).toLatin1()));
  s.pCourseSummaryContent = GetPrefString(QStringLiteral("CourseSummaryContent"), QStringLiteral("Standard"));

  s.pShowConfirms = GetPrefBoolean(QStringLiteral("ShowConfirms"), s.pShowConfirms);
  s.pAutoVersionCheck = GetPrefBoolean(QStringLiteral("AutoVersionCheck"), s.pAutoVersionCheck);
  s.pCountPartialRounds = GetPrefBoolean(QStringLiteral("CountPartialRounds"), s.pCountPartialRounds);
  s.pAnalysisIgnorePartRounds = GetPrefBoolean(QStringLiteral("AnalysisIgnorePartRounds"), s.pAnalysisIgnorePartRounds);
  s.pAnalysisInclude0Putts = GetPrefBoolean(QStringLiteral("AnalysisInclude0Putts"), s.pAnalysisInclude0Putts);
  s.pAnalysisInclude9HoleRounds =
      GetPrefBoolean(QStringLiteral("AnalysisInclude9HoleRounds"), s.pAnalysisInclude9HoleRounds);

  view.left = GetPrefInteger(QStringLiteral("self-left"), view.left);
  view.top = GetPrefInteger(QStringLiteral("self-top"), view.top);
  view.width = GetPrefInteger(QStringLiteral("self-width"), view.width);
  view.height = GetPrefInteger(QStringLiteral("self-height"), view.height);

  s.pTeeShotDefault = GetPrefInteger(QStringLiteral("DefaultTeeShot"), 11);
  s.pGIRDefault = GetPrefInteger(QStringLiteral("DefaultGIR"), 3);

  // Heights below the open height mean a collapsed panel; the window applies them.
  view.summaryHeight = GetPrefInteger(QStringLiteral("SummaryHeight"), kPanelOpenHeight);
  view.roundSummaryHeight = GetPrefInteger(QStringLiteral("RoundSummaryHeight"), kPanelOpenHeight);

  const int sliderLeft = GetPrefInteger(QStringLiteral("SliderLeft"), view.sliderLeft);
  if (sliderLeft > 0) view.sliderLeft = sliderLeft;

  view.columnCount = GetPrefInteger(QStringLiteral("ColumnCount"), 5);
  s.pColumnNetScore = GetPrefInteger(QStringLiteral("ColumnNetScore"), 4);
  s.pColumnHandicap = GetPrefInteger(QStringLiteral("ColumnHandicap"), 0);
  s.pColumnOut = GetPrefInteger(QStringLiteral("ColumnOut"), 0);
  s.pColumnIn = GetPrefInteger(QStringLiteral("ColumnIn"), 0);
  s.pColumnPartRound = GetPrefInteger(QStringLiteral("ColumnPartRound"), 0);
  s.pColumnStableford = GetPrefInteger(QStringLiteral("ColumnStableford"), 0);
  s.pColumnTournament = GetPrefInteger(QStringLiteral("ColumnTournament"), 0);
  view.columnWidths = GetPrefString(QStringLiteral("ColumnWidths"), kDefaultColumnWidths);

  int sortedColumn = GetPrefInteger(QStringLiteral("ScorecardListboxSortedColumn"), view.sortedColumn);
  if (sortedColumn > view.columnCount - 1) sortedColumn = 0;
  view.sortDirection = GetPrefInteger(QStringLiteral("ScorecardListboxColumnSortDirection"), view.sortDirection);
  view.sortedColumn = sortedColumn;
}

}  // namespace prefsfile
