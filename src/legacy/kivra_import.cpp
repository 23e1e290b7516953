/*
 * Imports one round from a file the user picks and adds it as a scorecard with a date, player and
 * strokes. The file is read and parsed in full before the table is touched, so a cancelled or
 * failed import adds no row. Afterwards the views are refreshed and the new scorecard is selected.
 */
#include "legacy/kivra_import.h"

#include <QDate>
#include <QFile>

#include "platform/dates.h"
#include "platform/interaction.h"
#include "platform/list_box.h"
#include "shell/main_window.h"
#include "store/records.h"

namespace legacy {
namespace {

std::optional<QByteArray> readWhole(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxKivraFileSize) return std::nullopt;
  // Asking for one byte more than the limit shows when a file holds more than size() reported,
  // while memory use stays bounded.
  QByteArray bytes = file.read(kMaxKivraFileSize + 1);
  if (bytes.size() > kMaxKivraFileSize) return std::nullopt;
  return bytes;
}

}  // namespace

void importKivraFile(shell::MainWindow& window) {
  namespace sc = records::scorecard;
  // The date is taken before the file dialog opens, so a dialog left open past midnight does not
  // change it.
  const QDate today = QDate::currentDate();
  const std::optional<QString> chosen = platform::interaction().chooseOpenFile(platform::OpenFileRequest{});
  if (!chosen) return;
  const std::optional<QByteArray> text = readWhole(*chosen);
  // An unreadable or oversized file and a text that does not parse both end as an empty round and
  // share one message.
  const std::optional<KivraRound> round = text ? readKivraRound(*text) : std::nullopt;
  if (!round) {
    platform::showMessage(kInvalidKivraFile);
    return;
  }

  platform::CellTable& scorecards = window.records().scorecards;
  scorecards.addRow(QString());
  const int row = scorecards.lastIndex();
  scorecards.setCell(row, sc::Date, platform::dateTextInStyle(window.records().prefs.defaultDateStyle, today));
  scorecards.setCell(row, sc::Player, round->player);
  for (int h = 1; h <= records::kHoles; ++h) scorecards.setCell(row, sc::score(h), round->strokes[size_t(h - 1)]);

  window.focusAllRoundsList();
  window.filterRounds();
  // Visible rows are numbered apart from store rows, so the new one is found by its store row. If
  // the filter hides it, the loop ends without selecting anything.
  for (int visible = 0; visible < window.visibleRounds().rowCount(); ++visible) {
    if (window.storeRowOfVisibleRow(visible) != row) continue;
    window.records().selectedRow = visible;
    window.scorecardList()->setListIndex(visible);
    break;
  }
  window.updateRoundSummary();
}

}  // namespace legacy
