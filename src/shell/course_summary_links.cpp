/*
 * Finds the link under a point in the summary box. summaryLinkArea gathers the box text and the
 * course's cells, and courseSummaryLinkAt turns the height into a line number, matches it to the
 * web or e-mail line and builds the URL. A cell that makes no acceptable URL gives no link, even
 * though its line is shown.
 */
#include "shell/course_summary_links.h"

#include <QRegularExpression>

#include "shell/course_summary.h"
#include "store/records.h"

namespace shell {

int summaryLineCount(const QString& boxText) { return int(boxText.count(kSummaryLineEnd)); }

int summaryLineAt(int y) {
  if (y <= 0 || y % kSummaryLineHeight == 0) return -1;
  return y / kSummaryLineHeight;
}

std::optional<QUrl> webLink(const QString& webAddress) {
  QString text = webAddress.trimmed();
  if (text.isEmpty()) return std::nullopt;
  // A scheme is letters, digits, "+", "-" and "." before a colon; a colon
  // followed by digits only up to the path is a port, not a scheme.
  static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.\\-]*):(?!\\d+(?:[/?#]|$))"));
  const QRegularExpressionMatch match = scheme.match(text);
  if (match.hasMatch()) {
    const QString name = match.captured(1);
    if (name.compare(QLatin1String("http"), Qt::CaseInsensitive) != 0 &&
        name.compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
      return std::nullopt;
  } else {
    text.prepend(QLatin1String("http://"));
  }
  const QUrl url(text, QUrl::TolerantMode);
  const QString urlScheme = url.scheme().toLower();
  // Checks the parsed result again, since text such as "http:" passes the scheme test but has no
  // host.
  if (!url.isValid() || (urlScheme != QLatin1String("http") && urlScheme != QLatin1String("https")) ||
      url.host().isEmpty())
    return std::nullopt;
  return url;
}

std::optional<QUrl> mailLink(const QString& emailAddress) {
  QString address = emailAddress.trimmed();
  // In a mailto link the part after "?" carries fields such as the subject, so "a@b?subject=x" is
  // cut to "a@b".
  if (const qsizetype query = address.indexOf(QLatin1Char('?')); query >= 0) address.truncate(query);
  // Accepts one address: commas, spaces, "%" and "&" do not match, and the part after "@" must
  // begin and end with a letter or digit.
  static const QRegularExpression plain(
      QStringLiteral("^[\\p{L}\\p{N}.!$'*+/=^_`{|}~\\-]+@[\\p{L}\\p{N}](?:[\\p{L}\\p{N}.\\-]*[\\p{L}\\p{N}])?$"),
      QRegularExpression::UseUnicodePropertiesOption);
  if (!plain.match(address).hasMatch()) return std::nullopt;
  QUrl url;
  url.setScheme(QStringLiteral("mailto"));
  url.setPath(address, QUrl::DecodedMode);
  if (!url.isValid()) return std::nullopt;
  return url;
}

SummaryLinkArea summaryLinkArea(const QString& boxText, const preferences_file::PreferenceSet& settings,
                                int selectedCourse, bool courseListHasSelection, const platform::CellTable& courses,
                                QPoint switchOffset) {
  SummaryLinkArea area;
  area.boxText = boxText;
  area.switchOffset = switchOffset;
  // The same test as in courseSummary, so links exist just when that function would show the
  // address lines.
  area.addressShown = isAddressContent(settings.courseSummaryContent) &&
                      isCourseChosen(selectedCourse, courseListHasSelection, courses);
  if (area.addressShown) {
    area.webAddress = courses.cell(selectedCourse, records::course::WebAddress);
    area.emailAddress = courses.cell(selectedCourse, records::course::Email);
  }
  return area;
}

SummaryLink courseSummaryLinkAt(const SummaryLinkArea& area, int x, int y) {
  // The switch covers the corner right of and below its offset, and a point there gives no link.
  if (x >= area.switchOffset.x() && y >= area.switchOffset.y()) return {};
  if (!area.addressShown) return {};
  const int lines = summaryLineCount(area.boxText);
  const int line = summaryLineAt(y);
  if (line < 0) return {};
  const bool hasWeb = !area.webAddress.isEmpty();
  const bool hasMail = !area.emailAddress.isEmpty();
  std::optional<QUrl> url;
  SummaryLinkKind kind = SummaryLinkKind::None;
  // Counting from the end works however many address and phone lines come first. With address,
  // phone, web and mail there are 4 lines, web at 2 and mail at 3; without mail there are 3, and
  // web is still at 2.
  if (hasWeb && line == (hasMail ? lines - 2 : lines - 1)) {
    kind = SummaryLinkKind::Web;
    url = webLink(area.webAddress);
  } else if (hasMail && line == lines - 1) {
    kind = SummaryLinkKind::Mail;
    url = mailLink(area.emailAddress);
  }
  if (!url) return {};
  return {kind, *url};
}

}  // namespace shell
