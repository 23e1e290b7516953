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
  QString version;  // as described, for a newer version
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
// "2.0" equals "2.0.0"); with equal numbers their letters decide, ignoring
// case ("2.0b" is newer than "2.0", "2.0B" equals "2.0b").
bool isNewerVersion(const QString& described, const QString& running);

}  // namespace preferences
