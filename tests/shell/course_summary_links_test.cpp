/*
 * Checks which parts of a course's address box act as links and what they open. The area() helper
 * makes a course with chosen details and turns it into a SummaryLinkArea; courseSummaryLinkAt then
 * maps a point in that area to a web link, a mail link or nothing. The tests cover the line
 * geometry, the corner kept for the switch, the conditions under which the box has links at all,
 * and the rules by which webLink and mailLink accept or refuse an address.
 */
#include <gtest/gtest.h>

#include "shell/course_summary.h"
#include "shell/course_summary_links.h"
#include "shell_tables.h"

using namespace shell;
using namespace shell_test;

namespace {
// Fills in just the details asked for. A detail left out takes up no line, so the line number of
// the web and mail links depends on which others are present.
SummaryLinkArea area(bool address, bool phone, bool web, bool mail) {
  platform::CellTable courses = courseTable();
  const int c = addCourse(courses, QStringLiteral("Brookside"));
  namespace co = records::course;
  if (address) courses.setCell(c, co::Address, QStringLiteral("1 Green Lane"));
  if (phone) courses.setCell(c, co::Phone, QStringLiteral("555 0101"));
  if (web) courses.setCell(c, co::WebAddress, QStringLiteral("www.brookside.example"));
  if (mail) courses.setCell(c, co::Email, QStringLiteral("pro@brookside.example"));
  preferences_file::PreferenceSet settings;
  settings.courseSummaryContent = QStringLiteral("Address");
  // The switch sits at 200, 49 of a box of 214 x 66.
  return summaryLinkArea(addressLines(courses, c), settings, c, true, courses, QPoint(200, 49));
}
}  // namespace

TEST(SummaryLinks, LinesAreALineHeightApartWithExclusiveBounds) {
  constexpr int L = kSummaryLineHeight;
  const struct {
    bool address, phone, web, mail;
    int y;
    SummaryLinkKind kind;
  } cases[] = {
      // All four lines: web is line 2, e-mail line 3.
      {true, true, true, true, 2 * L + 3, SummaryLinkKind::Web},
      {true, true, true, true, 3 * L - 1, SummaryLinkKind::Web},
      {true, true, true, true, 3 * L, SummaryLinkKind::None},
      {true, true, true, true, 3 * L + 1, SummaryLinkKind::Mail},
      {true, true, true, true, 4 * L - 1, SummaryLinkKind::Mail},
      {true, true, true, true, 4 * L, SummaryLinkKind::None},
      {true, true, true, true, 5, SummaryLinkKind::None},
      {true, true, true, true, L + 6, SummaryLinkKind::None},
      // Phone and web: web is line 1.
      {false, true, true, false, 15, SummaryLinkKind::Web},
      {false, true, true, false, 5, SummaryLinkKind::None},
      // Address and e-mail: e-mail is line 1.
      {true, false, false, true, 20, SummaryLinkKind::Mail},
      {true, false, false, true, 10, SummaryLinkKind::None},
      // E-mail only: line 0.
      {false, false, false, true, 1, SummaryLinkKind::Mail},
      {false, false, false, true, 0, SummaryLinkKind::None},
      {false, false, false, true, -3, SummaryLinkKind::None},
      // Neither web nor e-mail.
      {true, true, false, false, 5, SummaryLinkKind::None},
      {true, true, false, false, 20, SummaryLinkKind::None},
  };
  for (const auto& c : cases) {
    // x stays at 10, far left of the switch at 200, so the height alone decides the result.
    const SummaryLink link = courseSummaryLinkAt(area(c.address, c.phone, c.web, c.mail), 10, c.y);
    EXPECT_EQ(link.kind, c.kind) << c.address << c.phone << c.web << c.mail << " y=" << c.y;
  }
}

TEST(SummaryLinks, ClicksOpenTheWebAddressAndMailto) {
  const SummaryLinkArea a = area(true, true, true, true);
  EXPECT_EQ(courseSummaryLinkAt(a, 3, 35).url, QUrl(QStringLiteral("http://www.brookside.example")));
  EXPECT_EQ(courseSummaryLinkAt(a, 150, 50).url.toString(), QStringLiteral("mailto:pro@brookside.example"));
}

TEST(SummaryLinks, TheSwitchCornerIsNeverALink) {
  SummaryLinkArea a = area(false, false, false, true);  // e-mail on line 0
  // Moves the switch up so that its corner overlaps the mail line. A point is blocked when it is
  // both at or right of x = 200 and at or below y = 5; the checks step just outside each edge in
  // turn.
  a.switchOffset = QPoint(200, 5);
  EXPECT_EQ(courseSummaryLinkAt(a, 199, 10).kind, SummaryLinkKind::Mail);
  EXPECT_EQ(courseSummaryLinkAt(a, 200, 10).kind, SummaryLinkKind::None);
  EXPECT_EQ(courseSummaryLinkAt(a, 205, 4).kind, SummaryLinkKind::Mail);
}

TEST(SummaryLinks, NoLinksOutsideTheAddressView) {
  platform::CellTable courses = courseTable();
  const int c = addCourse(courses, QStringLiteral("A"));
  courses.setCell(c, records::course::Email, QStringLiteral("a@b.example"));
  preferences_file::PreferenceSet settings;
  settings.courseSummaryContent = QStringLiteral("Standard");
  const QString box = addressLines(courses, c);
  EXPECT_FALSE(summaryLinkArea(box, settings, c, true, courses, QPoint(200, 49)).addressShown);
  // The setting matches whatever its letter case. With the address view chosen, the refusals that
  // follow come from the row number or the flag, and the accepted call at the end shows that the
  // same box does give a link.
  settings.courseSummaryContent = QStringLiteral("aDDress");
  EXPECT_FALSE(summaryLinkArea(box, settings, -1, false, courses, QPoint(200, 49)).addressShown);
  EXPECT_FALSE(summaryLinkArea(box, settings, c, false, courses, QPoint(200, 49)).addressShown);
  EXPECT_FALSE(summaryLinkArea(box, settings, 4, true, courses, QPoint(200, 49)).addressShown);
  const SummaryLinkArea shown = summaryLinkArea(box, settings, c, true, courses, QPoint(200, 49));
  EXPECT_EQ(courseSummaryLinkAt(shown, 10, 5).kind, SummaryLinkKind::Mail);
}

TEST(SummaryLinks, WebAddressesOpenOnlyAsHttpOrHttps) {
  const struct {
    const char* address;
    const char* url;  // nullptr: no link
  } cases[] = {
      {"www.brookside.example", "http://www.brookside.example"},
      {"brookside.example/visit?day=1", "http://brookside.example/visit?day=1"},
      {"localhost:8080/club", "http://localhost:8080/club"},
      {"  https://secure.example/ ", "https://secure.example/"},
      {"HTTP://Upper.example", "http://upper.example"},
      {"javascript:alert(1)", nullptr},
      {"file:///etc/passwd", nullptr},
      {"ftp://files.example", nullptr},
      {"mailto:a@b.example", nullptr},
      {"smb://share", nullptr},
      {"http://", nullptr},
      {"//host.example", nullptr},
      {"   ", nullptr},
  };
  for (const auto& c : cases) {
    const std::optional<QUrl> url = webLink(QString::fromUtf8(c.address));
    if (!c.url) {
      // The text after << is evaluated only if the expectation fails, which is when url holds a
      // value, so reading it there is valid.
      EXPECT_FALSE(url.has_value()) << c.address << " gave " << url->toString().toStdString();
    } else {
      ASSERT_TRUE(url.has_value()) << c.address;
      EXPECT_EQ(url->toString(), QString::fromUtf8(c.url)) << c.address;
    }
  }
  SummaryLinkArea a = area(false, false, true, false);
  a.webAddress = QStringLiteral("file:///etc/passwd");
  EXPECT_EQ(courseSummaryLinkAt(a, 10, 5).kind, SummaryLinkKind::None);
}

TEST(SummaryLinks, MailLinksCarryTheAddressAlone) {
  const struct {
    const char* address;
    const char* url;
  } cases[] = {
      {"pro@brookside.example", "mailto:pro@brookside.example"},
      {" first.last+golf@club.example ", "mailto:first.last+golf@club.example"},
      {"pro@club.example?subject=hi&body=x", "mailto:pro@club.example"},
      {"pro@club.example?cc=evil@x.example", "mailto:pro@club.example"},
      {"pro@club.example&cc=evil@x.example", nullptr},
      {"pro@club.example,evil@x.example", nullptr},
      {"pro@club.example#frag", nullptr},
      {"pro%0Abcc@club.example", nullptr},
      {"pro club@club.example", nullptr},
      {"no-at-sign", nullptr},
      {"@club.example", nullptr},
      {"a@b@c.example", nullptr},
      {"?subject=x", nullptr},
  };
  for (const auto& c : cases) {
    const std::optional<QUrl> url = mailLink(QString::fromUtf8(c.address));
    if (!c.url) {
      EXPECT_FALSE(url.has_value()) << c.address;
    } else {
      ASSERT_TRUE(url.has_value()) << c.address;
      // Compared in fully encoded form, since the default string form may show some characters
      // decoded and hide a difference.
      EXPECT_EQ(url->toString(QUrl::FullyEncoded), QString::fromUtf8(c.url)) << c.address;
      EXPECT_TRUE(url->query().isEmpty());
    }
  }
  // Letters outside ASCII are accepted and encoded as UTF-8, so é becomes %C3%A9. A percent sign
  // typed into the address is refused, as in the table above.
  const std::optional<QUrl> accented = mailLink(QStringLiteral("jos\u00e9@club.example"));
  ASSERT_TRUE(accented.has_value());
  EXPECT_EQ(accented->toString(QUrl::FullyEncoded), QStringLiteral("mailto:jos%C3%A9@club.example"));
}
