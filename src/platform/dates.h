#pragma once
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

namespace platform {

// The platform's date texts and date parser, over one locale: the system's
// unless a test sets another.
QLocale dateLocale();
void setDateLocale(const QLocale& locale);
void resetDateLocale();

class ScopedDateLocale {
 public:
  explicit ScopedDateLocale(const QLocale& locale) { setDateLocale(locale); }
  ~ScopedDateLocale() { resetDateLocale(); }
  ScopedDateLocale(const ScopedDateLocale&) = delete;
  ScopedDateLocale& operator=(const ScopedDateLocale&) = delete;
};

// The locale's short form ("6/15/08") and abbreviated form (the long form
// with abbreviated month and no weekday: "Jun 15, 2008", "15 Jun 2008").
// Where the locale's short form gives the abbreviated text (C: "15 Jun
// 2008"), the short form is its numeric date ("15/6/2008").
QString shortDateText(const QDate& date);
QString abbreviatedDateText(const QDate& date);
// Four-digit year, month and day, zero-filled: "2008-06-15".
QString sqlDateText(const QDate& date);
// The QLocale formats of the short and abbreviated forms.
QString shortDateFormat();
QString abbreviatedDateFormat();

// A date text by date style, compared ignoring case: "none" gives the empty
// text, "shortdate" the short form, "abbdate" the abbreviated form, any
// other style the SQL form.
QString dateTextInStyle(const QString& style, const QDate& date);

// True exactly for ten characters with "-" at positions 5 and 8 (from 1), a
// digit 1-9 at position 1 and digits 0-9 at the other positions. Month and
// day are not range-checked.
bool isSqlDate(const QString& text);

// The platform's parser: the short, abbreviated and long forms of the date
// locale, ignoring letter case and surrounding spaces. Two-digit years fall
// in the hundred years from 80 years before today's year.
std::optional<QDate> parsePlatformDate(const QString& text);
// The date an SQL date text names when isSqlDate accepts it; a
// month or day out of range carries over (month 13 is January of the next
// year, day 0 the last day of the month before).
std::optional<QDate> sqlDate(const QString& text);
// The platform's parser first, else the SQL form.
std::optional<QDate> parseDate(const QString& text);

// Seconds from the platform's date epoch, 1904-01-01 00:00 local time.
qint64 totalSeconds(const QDateTime& moment);
qint64 totalSeconds(const QDate& date);  // at 00:00 of that day
// The sort key of a date text: the seconds of the date it reads as, else
// those of `now`.
qint64 dateSortSeconds(const QString& text, const QDateTime& now);

}  // namespace platform
