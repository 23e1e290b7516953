#pragma once
// The web and e-mail lines of the course summary box as links.
#include <QPoint>
#include <QString>
#include <QUrl>
#include <optional>

#include "platform/cell_table.h"
#include "store/preferences_file.h"

namespace shell {

// The summary box's lines, from its top; five of them and the title fit the
// panel within its margins.
inline constexpr int kSummaryLineHeight = 13;

// Lines of the box text: the fields between carriage returns, minus one.
int summaryLineCount(const QString& boxText);
// The line at height y (kSummaryLineHeight each from the top, bounds
// exclusive), or -1.
int summaryLineAt(int y);

// A web address as an http or https link: "http://" is put before an address
// without a scheme; any other scheme, or an address that is no valid URL with
// a host, gives no link.
std::optional<QUrl> webLink(const QString& webAddress);
// "mailto:" + the address, cut at the first '?' so that nothing can add
// headers or a body; an address that is not a plain local-part@domain of
// letters, digits and ".!$'*+/=^_`{|}~-" gives no link.
std::optional<QUrl> mailLink(const QString& emailAddress);

// What the box's mouse handlers need to know.
struct SummaryLinkArea {
  QString boxText;
  bool addressShown = false;  // "Address" content and a course chosen
  QString webAddress;         // course cell 57
  QString emailAddress;       // course cell 61
  QPoint switchOffset;        // switch left and top minus box left and top
};

// The area for the chosen course; addressShown is false when no course is
// chosen or the content is not "Address".
SummaryLinkArea summaryLinkArea(const QString& boxText, const preferences_file::PreferenceSet& settings,
                                int selectedCourse, bool courseListHasSelection, const platform::CellTable& courses,
                                QPoint switchOffset);

enum class SummaryLinkKind { None, Web, Mail };
struct SummaryLink {
  SummaryLinkKind kind = SummaryLinkKind::None;
  QUrl url;  // to open on a click; empty for None
};

// The link under (x, y) in box coordinates: pointing finger and click target
// when kind is not None, else the standard arrow and no action.
SummaryLink courseSummaryLinkAt(const SummaryLinkArea& area, int x, int y);

}  // namespace shell
