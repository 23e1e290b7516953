#pragma once
#include <QString>

namespace store {
// Clean text: every character below code 32 becomes one space. At the first
// occurrence of each such character all its occurrences are replaced at once.
inline QString toValidXml(const QString& s) {
  QString t = s;
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QChar c = t.at(i);
    if (c.unicode() < 32) t.replace(c, QLatin1Char(' '));
  }
  return t;
}
}  // namespace store
