#include "legacy/kivra_import.h"

#include <QDate>
#include <QFile>
#include <pugixml.hpp>
#include <vector>

#include "platform/dates.h"
#include "platform/interaction.h"
#include "platform/list_box.h"
#include "rules/number_text.h"
#include "shell/main_window.h"
#include "store/records.h"
#include "store/text_cleaner.h"

namespace legacy {
namespace {

constexpr int kHoleElementsNeeded = 18;
constexpr int kStrokesElement = 4;  // the fifth element of a hole

bool named(const pugi::xml_node& node, const char* name) {
  return QString::fromUtf8(node.name()).compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

std::vector<pugi::xml_node> elementChildren(const pugi::xml_node& node) {
  std::vector<pugi::xml_node> children;
  for (const pugi::xml_node& child : node.children())
    if (child.type() == pugi::node_element) children.push_back(child);
  return children;
}

std::optional<QByteArray> readWhole(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxKivraFileSize) return std::nullopt;
  QByteArray bytes = file.read(kMaxKivraFileSize + 1);
  if (bytes.size() > kMaxKivraFileSize) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<KivraRound> readKivraRound(const QByteArray& text) {
  // Whitespace-only text is dropped; a document type declaration is skipped
  // and no entity beyond the predefined ones is expanded.
  pugi::xml_document document;
  const unsigned flags = pugi::parse_default & ~pugi::parse_doctype;
  if (!document.load_buffer(text.constData(), size_t(text.size()), flags, pugi::encoding_auto)) return std::nullopt;
  const pugi::xml_node root = document.document_element();
  if (!root) return std::nullopt;

  KivraRound round;
  for (const pugi::xml_node& child : elementChildren(root)) {
    if (named(child, "Player")) {
      const QString first = QString::fromUtf8(child.attribute("FirstName").value());
      const QString last = QString::fromUtf8(child.attribute("LastName").value());
      round.player = store::mConvertToXMLValid(first + QLatin1Char(' ') + last);
    }
    if (named(child, "Result")) {
      const std::vector<pugi::xml_node> holes = elementChildren(child);
      if (holes.size() < size_t(kHoleElementsNeeded)) return std::nullopt;
      for (int h = 0; h < kHoleElementsNeeded; ++h) {
        const std::vector<pugi::xml_node> parts = elementChildren(holes[size_t(h)]);
        if (parts.size() <= size_t(kStrokesElement)) return std::nullopt;
        const QString strokes = QString::fromUtf8(parts[kStrokesElement].text().get());
        round.strokes[size_t(h)] = rules::wholeNumberText(rules::cellWholeNumber(strokes));
      }
    }
  }
  return round;
}

void importKivraFile(shell::mainwin& window) {
  namespace sc = records::scorecard;
  const QDate today = QDate::currentDate();
  const std::optional<QString> chosen = platform::interaction().chooseOpenFile(platform::OpenFileRequest{});
  if (!chosen) return;
  const std::optional<QByteArray> text = readWhole(*chosen);
  const std::optional<KivraRound> round = text ? readKivraRound(*text) : std::nullopt;
  if (!round) {
    platform::showMessage(kInvalidKivraFile);
    return;
  }

  platform::CellTable& scorecards = window.scorecards;
  scorecards.addRow(QString());
  const int row = scorecards.lastIndex();
  scorecards.setCell(row, sc::Date, platform::dateTextInStyle(window.prefs.pDefaultDateStyle, today));
  scorecards.setCell(row, sc::Player, round->player);
  for (int h = 1; h <= records::kHoles; ++h) scorecards.setCell(row, sc::score(h), round->strokes[size_t(h - 1)]);

  window.focusAllRoundsList();
  window.mFilterRounds();
  for (int visible = 0; visible < window.visibleRounds.rowCount(); ++visible) {
    if (window.storeRowOfVisibleRow(visible) != row) continue;
    window.pCurrentlySelectedRow = visible;
    window.AbbScorecardListbox->setListIndex(visible);
    break;
  }
  window.mUpdateRoundSummary();
}

}  // namespace legacy
