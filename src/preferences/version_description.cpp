/*
 * Turns the status and bytes of a downloaded page into a verdict. readVersionPage finds where the
 * XML starts, picks out two values by plain text search instead of an XML parser, and lets
 * isNewerVersion rank the version against the running one. The ranking splits versions into digit
 * runs kept as text, so a number of any length compares without overflow. No function keeps state
 * between calls.
 */
#include "preferences/version_description.h"

#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <optional>

#include "shell/update_check_messages.h"
#include "store/text_cleaner.h"

namespace preferences {
namespace {

// The value of a key: from the first "<string>" at or after the key up to the next "<".
std::optional<QString> valueOf(const QString& text, const QString& key) {
  // Callers pass the key with its neighbouring brackets, as ">productVersion<", so a longer name
  // that merely contains it does not match. "<key>productVersion</key><string>2.1</string>" gives
  // "2.1"; an empty "<string></string>" counts as found and gives an empty text, not nullopt.
  const qsizetype k = text.indexOf(key, 0, Qt::CaseInsensitive);
  if (k < 0) return std::nullopt;
  static const QString kString = QStringLiteral("<string>");
  const qsizetype s = text.indexOf(kString, k, Qt::CaseInsensitive);
  if (s < 0) return std::nullopt;
  const qsizetype b = s + kString.size();
  const qsizetype e = text.indexOf(u'<', b);
  if (e < 0) return std::nullopt;
  return text.mid(b, e - b);
}

// The digit runs of a version, leading zeros dropped ("1.02" -> "1", "2").
QStringList numbersOf(const QString& version) {
  QStringList numbers;
  QString run;
  auto close = [&] {
    // A null run means no digit since the last separator, so "1..2" gives two numbers and no empty
    // one between them.
    if (run.isNull()) return;
    while (run.size() > 1 && run.front() == u'0') run.remove(0, 1);
    numbers.append(run);
    run = QString();
  };
  for (const QChar c : version) {
    if (c >= u'0' && c <= u'9')
      run.append(c);
    else
      close();
  }
  close();
  return numbers;
}

// Compares two digit runs without leading zeros as numbers of any length.
int compareNumbers(const QString& a, const QString& b) {
  // With leading zeros gone, the longer run is the larger number: "10" beats "9". At equal length,
  // text order is number order.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b);
}

QString lettersOf(const QString& version) {
  QString letters;
  for (const QChar c : version)
    if (c.isLetter()) letters.append(c);
  return letters;
}

int compareNumberLists(const QStringList& a, const QStringList& b) {
  static const QString kZero = QStringLiteral("0");
  // The shorter list is padded with zeros, which makes "2.0" and "2.0.0" equal.
  for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
    if (const int order = compareNumbers(i < a.size() ? a[i] : kZero, i < b.size() ? b[i] : kZero)) return order;
  return 0;
}

// The version up to its first letter: the numbers of the release.
QString releaseOf(const QString& version) {
  // Without a letter the search stops at the end and the whole version comes back, which hasSuffix
  // takes as no suffix.
  const auto letter = std::find_if(version.begin(), version.end(), [](QChar c) { return c.isLetter(); });
  return version.left(letter - version.begin());
}

bool hasSuffix(const QString& version) { return releaseOf(version).size() < version.size(); }

}  // namespace

bool isNewerVersion(const QString& described, const QString& running) {
  // A suffix after the same release numbers marks a pre-release of it.
  if (hasSuffix(described) != hasSuffix(running) &&
      compareNumberLists(numbersOf(releaseOf(described)), numbersOf(releaseOf(running))) == 0)
    return hasSuffix(running);
  // Here digits behind the letters count too: "6.0b2" gives 6, 0, 2 and beats the 6, 0, 1 of
  // "6.0b1". Letters decide only when all numbers tie.
  if (const int order = compareNumberLists(numbersOf(described), numbersOf(running))) return order > 0;
  return lettersOf(described).compare(lettersOf(running), Qt::CaseInsensitive) > 0;
}

QString shownVersion(const QString& version) {
  QString shown = store::toValidXml(version);
  if (shown.size() > kMaxShownVersion)
    shown.truncate(shown[kMaxShownVersion - 1].isHighSurrogate() ? kMaxShownVersion - 1 : kMaxShownVersion);
  return shown;
}

namespace {

// An http or https address with a host.
bool isWebAddress(const QString& text) {
  const QUrl url(text.trimmed(), QUrl::StrictMode);
  return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
         !url.host().isEmpty();
}

}  // namespace

PageVerdict readVersionPage(int status, const QByteArray& body, const QString& runningVersion,
                            const QString& defaultPage) {
  namespace vc = shell::version_check;
  // Other error statuses are judged by their body, so a 500 page without "<?xml" also ends as
  // NoDescription, by the test below.
  if (status == 404) return {vc::NoDescription, {}, {}};
  QString text = QString::fromUtf8(body.left(kMaxDescriptionBytes));
  const qsizetype start = text.indexOf(QLatin1String("<?xml"), 0, Qt::CaseInsensitive);
  if (start < 0) return {vc::NoDescription, {}, {}};
  // Keys standing before the XML declaration must not be found.
  text.remove(0, start);
  const std::optional<QString> version = valueOf(text, QStringLiteral(">productVersion<"));
  if (!version) return {vc::NoVersion, {}, {}};
  const std::optional<QString> page = valueOf(text, QStringLiteral(">productPageURL<"));
  // isWebAddress ignores surrounding spaces in its check, so they are trimmed from the address
  // handed on as well.
  const QString offered = page && isWebAddress(*page) ? page->trimmed() : defaultPage;
  if (!isNewerVersion(*version, runningVersion)) return {vc::UpToDate, shownVersion(*version), offered};
  return {vc::NewerVersion, shownVersion(*version), offered};
}

}  // namespace preferences
