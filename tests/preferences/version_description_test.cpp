/*
 * Checks the parts of the update check that need no network: ordering two versions, cleaning a
 * version for display, and judging a downloaded page. readVersionPage takes status, body, running
 * version and a fallback site, and returns a code with the version and page it found. The version
 * in that verdict is still the raw text; shownVersion is the separate step that cleans and cuts
 * it.
 */
#include <gtest/gtest.h>

#include "preferences/version_description.h"
#include "shell/update_check_messages.h"

namespace {

namespace vc = shell::version_check;
using preferences::isNewerVersion;
using preferences::readVersionPage;

// The comparison is strict, so equal versions give false. Parts compare by value, 10 above 9, and
// a missing part counts as zero, which makes 2.0.0 equal to 2.0. Numbers too long for 64 bits must
// still compare as equal, so that the ".1" behind them can decide.
TEST(VersionOrder, NumbersCompareAsNumbersAndLettersIgnoreCase) {
  const struct {
    const char* described;
    const char* running;
    bool newer;
  } cases[] = {
      {"1.10", "1.9", true},
      {"1.9", "1.10", false},
      {"2.0", "1.9.9", true},
      {"2.0", "2.0", false},
      {"2.0.0", "2.0", false},
      {"2.0.1", "2.0", true},
      {"2.0B", "2.0b", false},
      {"2.0c", "2.0b", true},
      // A suffix after the same numbers marks a pre-release.
      {"6.0b1", "6.0", false},
      {"6.0", "6.0b1", true},
      {"2.0b", "2.0", false},
      {"6.0b2", "6.0b1", true},
      {"6.0b1", "6.0b2", false},
      {"6.1b1", "6.0", true},
      {"6.0.0b1", "6.0", false},
      {"5.9", "6.0b1", false},
      {"6.01", "6.1", false},
      {" 2.1 ", "2.1", false},
      {" 2.2 ", "2.1", true},
      {"", "6.0", false},
      {"10", "9", true},
      {"99999999999999999999.1", "99999999999999999999", true},
      {"7", "", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(isNewerVersion(QString::fromLatin1(c.described), QString::fromLatin1(c.running)), c.newer)
        << c.described << " against " << c.running;
}

TEST(VersionPage, TheShownVersionIsCleanAndCut) {
  // Each control character becomes one space, so \r\n leaves two, and the space at the end is not
  // trimmed.
  EXPECT_EQ(preferences::shownVersion(QStringLiteral("7.0\r\nb\x01")), QStringLiteral("7.0  b "));
  EXPECT_EQ(preferences::shownVersion(QString(70, u'1')), QString(64, u'1'));
  // A character of two code units is not cut in half.
  const QString wide = QString(63, u'1') + QStringLiteral(u"\U0001F3CC") + QStringLiteral("x");
  // The wide character takes units 64 and 65. A cut after 64 would leave half a surrogate pair, so
  // the whole character goes and 63 units remain.
  EXPECT_EQ(preferences::shownVersion(wide), QString(63, u'1'));
}

// The page is not parsed as XML. The search starts at "<?xml" in either case, takes the keys in
// any order, and needs both a <string> right after the key and a "<" that ends the value.
TEST(VersionPage, TheDescriptionIsFoundByTextSearch) {
  const QString site = QStringLiteral("https://maker.example/");
  const struct {
    const char* what;
    int status;
    // The last case gives its length, 8, because its zero bytes would otherwise end the literal
    // early.
    QByteArray body;
    int code;
    const char* version;
    const char* page;
  } cases[] = {
      {"text before <?xml is ignored", 200,
       "junk <key>productVersion</key><string>9.9</string>"
       "<?XML version='1.0'?><key>productVersion</key><string>6.5</string>",
       vc::NewerVersion, "6.5", "https://maker.example/"},
      {"key names in capitals", 200,
       "<?xml?><KEY>PRODUCTVERSION</KEY><STRING>7.0</STRING><key>PRODUCTPAGEURL</key><string>https://p.example/x"
       "</string>",
       vc::NewerVersion, "7.0", "https://p.example/x"},
      {"the value keeps its spaces", 200, "<?xml?><key>productVersion</key><string> 2.1 </string>", vc::UpToDate,
       " 2.1 ", "https://maker.example/"},
      {"no <string> after the key", 200, "<?xml?><key>productVersion</key><integer>7</integer>", vc::NoVersion, "", ""},
      {"no < after the value", 200, "<?xml?><key>productVersion</key><string>7.0", vc::NoVersion, "", ""},
      {"a page key without a value", 200,
       "<?xml?><key>productPageURL</key><key>productVersion</key><string>7.0</string>", vc::NewerVersion, "7.0",
       "https://maker.example/"},
      {"a page that is no web address", 200,
       "<?xml?><key>productVersion</key><string>7.0</string><key>productPageURL</key><string>mailto:x@y</string>",
       vc::NewerVersion, "7.0", "https://maker.example/"},
      {"404 whatever the body", 404, "<?xml?><key>productVersion</key><string>7.0</string>", vc::NoDescription, "", ""},
      {"a body that is not UTF-8 text", 200, QByteArray("\xff\xfe<\x00?\x00x\x00", 8), vc::NoDescription, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const preferences::PageVerdict verdict = readVersionPage(c.status, c.body, QStringLiteral("6.0"), site);
    EXPECT_EQ(verdict.code, c.code);
    // The other codes carry no version or page worth comparing; their table entries are only
    // fillers.
    if (c.code == vc::NewerVersion || c.code == vc::UpToDate) {
      EXPECT_EQ(verdict.version, QString::fromLatin1(c.version));
      EXPECT_EQ(verdict.page, QString::fromLatin1(c.page));
    }
  }
}

}  // namespace
