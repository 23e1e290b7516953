#pragma once
// Reading a downloaded version description and comparing versions; no
// network or widgets.
#include <QByteArray>
#include <QString>

namespace preferences {

// The most of a response body that is read.
inline constexpr qsizetype kMaxDescriptionBytes = 64 * 1024;

struct PageVerdict {
  int code;         // a result code of shell/update_check_messages.h
  QString version;  // as described, cleaned and cut for showing
  QString page;     // where it is offered: the description's page or `defaultPage`
};

// The verdict on a received page: status 404 or no "<?xml" in the body (taken
// as UTF-8) gives NoDescription; no version value after "<?xml" gives
// NoVersion; else NewerVersion when the version described is newer than
// `runningVersion`, UpToDate otherwise. Key names ignore letter case; a value
// is the text after the first "<string>" behind its key, up to the next "<".
// A page that is not a web address gives `defaultPage`.
PageVerdict readVersionPage(int status, const QByteArray& body, const QString& runningVersion,
                            const QString& defaultPage);

// Versions compare by their numbers in order ("1.10" is newer than "1.9",
// "2.0" equals "2.0.0"). Letters after the same release numbers mark a
// pre-release, older than the release ("6.0b1" is older than "6.0"); between
// two versions with letters the numbers decide, then the letters, ignoring
// case ("2.0c" is newer than "2.0b", "2.0B" equals "2.0b").
bool isNewerVersion(const QString& described, const QString& running);

// The most of a downloaded version that is shown.
inline constexpr qsizetype kMaxShownVersion = 64;
// A downloaded version as it is shown: control characters made spaces, cut
// to kMaxShownVersion characters.
QString shownVersion(const QString& version);

}  // namespace preferences
