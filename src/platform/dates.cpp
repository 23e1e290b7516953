/*
 * Date texts are written and read through one shared shape, a Form: the list of sections parsed
 * from a QLocale format string. For writing, a form is turned back into a format string and handed
 * to QLocale; for reading, FormReader walks the sections along the text. The forms and names of
 * one locale are cached until a call arrives under another locale or other formats, so the
 * override set by setDateLocale takes effect on the next call. Reading tries the locale's forms
 * before the SQL form, and the seconds functions turn the resulting dates into sortable numbers.
 */
#include "platform/dates.h"

#include <vector>

namespace platform {
namespace {

// Empty means no override, and dateLocale then asks for the system's locale on each call.
std::optional<QLocale>& localeOverride() {
  static std::optional<QLocale> locale;
  return locale;
}

// One section of a QLocale date format.
struct Section {
  enum Kind { Literal, Day, DayName, Month, MonthName, Year } kind;
  int width = 0;
  QString text;  // Literal only
};
using Form = std::vector<Section>;

// Joining neighbouring literals lets abbreviatedForm find all the text beside a weekday in one
// section.
void appendLiteral(Form& form, const QString& text) {
  if (text.isEmpty()) return;
  if (!form.empty() && form.back().kind == Section::Literal)
    form.back().text += text;
  else
    form.push_back({Section::Literal, 0, text});
}

// Splits a format into sections: "dddd, d MMMM yyyy" gives DayName 4, ", ", Day 1, " ", MonthName
// 4, " ", Year 4. Letters other than d, M and y are kept as literal text even when unquoted.
Form parseFormat(const QString& format) {
  Form form;
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format.at(i);
    if (c == QLatin1Char('\'')) {
      QString literal;
      ++i;
      // Two quotes outside a quoted run stand for one quote character, not for an empty run.
      if (i < format.size() && format.at(i) == QLatin1Char('\'')) {
        appendLiteral(form, QStringLiteral("'"));
        ++i;
        continue;
      }
      while (i < format.size()) {
        if (format.at(i) == QLatin1Char('\'')) {
          // Inside a run a doubled quote is a character of the text, so 'o''clock' gives o'clock.
          // A run that is never closed extends to the end of the format.
          if (i + 1 < format.size() && format.at(i + 1) == QLatin1Char('\'')) {
            literal += QLatin1Char('\'');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        literal += format.at(i++);
      }
      appendLiteral(form, literal);
      continue;
    }
    if (c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y')) {
      int n = 0;
      while (i < format.size() && format.at(i) == c) ++n, ++i;
      // One or two letters mean a number, three or more a name. A year is 2 wide only for "yy";
      // any other count becomes 4.
      if (c == QLatin1Char('d'))
        form.push_back({n <= 2 ? Section::Day : Section::DayName, n, {}});
      else if (c == QLatin1Char('M'))
        form.push_back({n <= 2 ? Section::Month : Section::MonthName, n, {}});
      else
        form.push_back({Section::Year, n == 2 ? 2 : 4, {}});
      continue;
    }
    appendLiteral(form, QString(c));
    ++i;
  }
  return form;
}

QString formatOf(const Form& form) {
  QString format;
  for (const Section& s : form) {
    switch (s.kind) {
      case Section::Literal: {
        bool needsQuotes = false;
        // Any letter forces quotes, since QLocale would otherwise read a d, M or y in the text as
        // a date field.
        for (QChar c : s.text) needsQuotes = needsQuotes || c.isLetter() || c == QLatin1Char('\'');
        if (!needsQuotes) {
          format += s.text;
        } else {
          QString quoted = s.text;
          quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
          format += QLatin1Char('\'') + quoted + QLatin1Char('\'');
        }
        break;
      }
      case Section::Day:
      case Section::DayName: format += QString(s.width, QLatin1Char('d')); break;
      case Section::Month:
      case Section::MonthName: format += QString(s.width, QLatin1Char('M')); break;
      case Section::Year: format += QString(s.width, QLatin1Char('y')); break;
    }
  }
  return format;
}

bool isWeekdaySeparator(QChar c) {
  return c.isSpace() || c == QLatin1Char(',') || c == QChar(0x060C) || c == QChar(0x3001);
}

// The long form without its weekday and with the abbreviated month name.
Form abbreviatedForm(const QLocale& locale) {
  Form form = parseFormat(locale.dateFormat(QLocale::LongFormat));
  // The index stays put after an erase, because the next section has moved into its place.
  for (size_t i = 0; i < form.size();) {
    if (form[i].kind != Section::DayName) {
      ++i;
      continue;
    }
    form.erase(form.begin() + qsizetype(i));
    // The weekday's separator goes with it: "dddd, MMMM d, yyyy" loses ", " and ends as "MMM d,
    // yyyy". Only leading separators are cut, so other words in the literal stay.
    if (i < form.size() && form[i].kind == Section::Literal) {
      QString& t = form[i].text;
      qsizetype n = 0;
      while (n < t.size() && isWeekdaySeparator(t.at(n))) ++n;
      t.remove(0, n);
      if (t.isEmpty()) form.erase(form.begin() + qsizetype(i));
    } else if (i > 0 && form[i - 1].kind == Section::Literal) {
      QString& t = form[i - 1].text;
      while (!t.isEmpty() && isWeekdaySeparator(t.back())) t.chop(1);
      // Erasing the section before shifts the rest down by one, so the index follows.
      if (t.isEmpty()) form.erase(form.begin() + qsizetype(i - 1)), --i;
    }
  }
  bool hasDate = false;
  for (Section& s : form) {
    if (s.kind == Section::MonthName) s.width = 3;
    hasDate = hasDate || s.kind != Section::Literal;
  }
  return hasDate ? form : parseFormat(QStringLiteral("d MMM yyyy"));
}

QString textOf(const QLocale& locale, const Form& form, const QDate& date) {
  return locale.toString(date, formatOf(form));
}

// Day, month and year as numbers, in the order and widths of `form`, joined
// by "/": "d MMM yyyy" gives "d/M/yyyy".
Form numericForm(const Form& form) {
  Form numeric;
  for (const Section& s : form) {
    Section number = s;
    if (s.kind == Section::MonthName) number = {Section::Month, 1, {}};
    if (number.kind != Section::Day && number.kind != Section::Month && number.kind != Section::Year) continue;
    if (!numeric.empty()) appendLiteral(numeric, QStringLiteral("/"));
    numeric.push_back(number);
  }
  // Three numbers and two slashes make 5 sections; a form with more or fewer numbers falls back to
  // the fixed order.
  return numeric.size() == 5 ? numeric : parseFormat(QStringLiteral("d/M/yyyy"));
}

// The locale's short form, unless it gives the abbreviated form's text (as
// the C locale's "d MMM yyyy" does): then its numeric date.
Form shortForm(const QLocale& locale, const Form& abbreviated) {
  const Form form = parseFormat(locale.dateFormat(QLocale::ShortFormat));
  // The samples have one-digit and two-digit days and months, and a match on either is enough: "dd
  // MMM yyyy" and "d MMM yyyy" differ for 5 January but agree for 26 December.
  for (const QDate& sample : {QDate(2008, 1, 5), QDate(2026, 12, 26)})
    if (textOf(locale, form, sample) == textOf(locale, abbreviated, sample)) return numericForm(form);
  return form;
}

// What reading dates of one locale needs, worked out once per locale.
struct LocaleDates {
  QString name;
  Form shortForm, abbreviatedForm, longForm;
  // Indexed by month number from 1 to 12; entry 0 stays empty.
  QStringList monthNames[13];
  // One flat list for all weekdays, since reading only needs to get past a name, not to know which
  // day it is.
  QStringList dayNames;
};

const LocaleDates& localeDates(const QLocale& locale) {
  // The cache holds one locale, so a returned reference shows other contents after a call with a
  // different locale.
  static LocaleDates cache;
  static bool filled = false;
  // The formats are part of the key because two locales with the same language tag can still
  // differ in them.
  const QString name = locale.bcp47Name() + QLatin1Char('|') + locale.dateFormat(QLocale::ShortFormat) +
                       QLatin1Char('|') + locale.dateFormat(QLocale::LongFormat);
  if (filled && cache.name == name) return cache;
  cache = LocaleDates{};
  cache.name = name;
  cache.abbreviatedForm = abbreviatedForm(locale);
  // Needs the abbreviated form worked out first, to compare against.
  cache.shortForm = shortForm(locale, cache.abbreviatedForm);
  cache.longForm = parseFormat(locale.dateFormat(QLocale::LongFormat));
  // Standalone names are kept as well, since some languages inflect a month's name inside a date.
  for (int m = 1; m <= 12; ++m)
    cache.monthNames[m] = {locale.monthName(m, QLocale::LongFormat), locale.monthName(m, QLocale::ShortFormat),
                           locale.standaloneMonthName(m, QLocale::LongFormat),
                           locale.standaloneMonthName(m, QLocale::ShortFormat)};
  for (int d = 1; d <= 7; ++d)
    cache.dayNames << locale.dayName(d, QLocale::LongFormat) << locale.dayName(d, QLocale::ShortFormat)
                   << locale.standaloneDayName(d, QLocale::LongFormat)
                   << locale.standaloneDayName(d, QLocale::ShortFormat);
  filled = true;
  return cache;
}

// Reads a text against one form, leniently: letter case is ignored, a space
// in the form matches any run of spaces, years may have 1-4 digits.
class FormReader {
 public:
  FormReader(const LocaleDates& names, const QString& text) : names_(names), text_(text) {}

  // Succeeds only when the form accounts for the whole text. The position restarts at 0, so one
  // reader can try several forms in turn.
  std::optional<QDate> read(const Form& form) {
    pos_ = 0;
    // -1 marks a part not read; a form lacking a day, month or year therefore never gives a date.
    int day = -1, month = -1, year = -1, yearDigits = 0;
    for (size_t i = 0; i < form.size(); ++i) {
      const Section& s = form[i];
      // A year directly followed by another field must stop at its own width: "yyMMdd" reads
      // "080615" as 08, 06, 15, where four digits would swallow the month. Elsewhere up to four
      // are taken, so "d/M/yy" also reads "15/6/2008".
      const bool numberFollows = i + 1 < form.size() && form[i + 1].kind != Section::Literal;
      switch (s.kind) {
        case Section::Literal:
          if (!readLiteral(s.text)) return std::nullopt;
          break;
        case Section::Day:
          if (!readNumber(2, day)) return std::nullopt;
          break;
        case Section::Month:
          if (!readNumber(2, month)) return std::nullopt;
          break;
        case Section::Year: {
          const qsizetype start = pos_;
          if (!readNumber(numberFollows ? s.width : 4, year)) return std::nullopt;
          yearDigits = int(pos_ - start);
          break;
        }
        case Section::MonthName:
          month = readMonthName();
          if (month < 0) return std::nullopt;
          break;
        case Section::DayName:
          // The weekday is not compared with the date.
          if (!readDayName()) return std::nullopt;
          break;
      }
    }
    skipSpaces();
    if (pos_ != text_.size() || day < 0 || month < 0 || year < 0) return std::nullopt;
    // The digits typed decide, not the value: "08" is placed in the window, while "0008" stays
    // year 8.
    if (yearDigits <= 2) year = windowedYear(year);
    const QDate date(year, month, day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
  }

 private:
  // With 2026 as today's year the window starts at 1946: 46 gives 1946, while 45 gives 1945,
  // before the start, and so moves to 2045.
  static int windowedYear(int twoDigits) {
    const int first = QDate::currentDate().year() - 80;
    int year = first - first % 100 + twoDigits;
    if (year < first) year += 100;
    return year;
  }

  void skipSpaces() {
    while (pos_ < text_.size() && text_.at(pos_).isSpace()) ++pos_;
  }

  // A space in the form also matches no space at all, so "15Jun2008" reads as "d MMM yyyy".
  bool readLiteral(const QString& literal) {
    for (QChar c : literal) {
      if (c.isSpace()) {
        skipSpaces();
        continue;
      }
      if (pos_ >= text_.size() || text_.at(pos_).toCaseFolded() != c.toCaseFolded()) return false;
      ++pos_;
    }
    return true;
  }

  // Takes ASCII digits only and fails if there are none. Callers ask for at most 4 digits, so the
  // value cannot overflow.
  bool readNumber(int maxDigits, int& value) {
    int digits = 0;
    value = 0;
    while (digits < maxDigits && pos_ < text_.size() && text_.at(pos_) >= QLatin1Char('0') &&
           text_.at(pos_) <= QLatin1Char('9')) {
      value = value * 10 + (text_.at(pos_).unicode() - '0');
      ++pos_, ++digits;
    }
    return digits > 0;
  }

  // Advances past the longest candidate found at the reading position.
  bool readLongest(const QStringList& candidates) {
    qsizetype best = 0;
    for (QString name : candidates) {
      // The second pass tries a name without its final dot, so "jan" matches "jan." too.
      for (int pass = 0; pass < 2 && !name.isEmpty(); ++pass) {
        if (name.size() > best && QStringView(text_).mid(pos_, name.size()).compare(name, Qt::CaseInsensitive) == 0)
          best = name.size();
        if (!name.endsWith(QLatin1Char('.'))) break;
        name.chop(1);
      }
    }
    pos_ += best;
    return best > 0;
  }

  // Every month is tried from the same start and the longest match wins, because one name can
  // begin another: in Czech "červenec" (July) must not be read as "červen" (June) with "ec" left
  // over.
  int readMonthName() {
    int found = -1;
    qsizetype best = pos_;
    const qsizetype start = pos_;
    for (int m = 1; m <= 12; ++m) {
      pos_ = start;
      if (readLongest(names_.monthNames[m]) && pos_ > best) {
        best = pos_;
        found = m;
      }
    }
    pos_ = best;
    return found;
  }

  bool readDayName() { return readLongest(names_.dayNames); }

  // Both are references, so the names and the text must outlive the reader.
  const LocaleDates& names_;
  const QString& text_;
  qsizetype pos_ = 0;
};

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

QLocale dateLocale() { return localeOverride().value_or(QLocale::system()); }
void setDateLocale(const QLocale& locale) { localeOverride() = locale; }
// Overrides do not stack: this returns to the system's locale even if another override was set
// earlier.
void resetDateLocale() { localeOverride().reset(); }

QString shortDateText(const QDate& date) { return dateLocale().toString(date, shortDateFormat()); }
QString abbreviatedDateText(const QDate& date) { return dateLocale().toString(date, abbreviatedDateFormat()); }

QString sqlDateText(const QDate& date) {
  if (!date.isValid()) return QString();
  // Written without the locale, so the digits are the ASCII ones isSqlDate accepts.
  return QString::asprintf("%04d-%02d-%02d", date.year(), date.month(), date.day());
}

QString shortDateFormat() { return formatOf(localeDates(dateLocale()).shortForm); }
QString abbreviatedDateFormat() { return formatOf(localeDates(dateLocale()).abbreviatedForm); }

QString dateTextInStyle(const QString& style, const QDate& date) {
  if (style.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0) return QString();
  if (style.compare(QLatin1String("shortdate"), Qt::CaseInsensitive) == 0) return shortDateText(date);
  if (style.compare(QLatin1String("abbdate"), Qt::CaseInsensitive) == 0) return abbreviatedDateText(date);
  return sqlDateText(date);
}

bool isSqlDate(const QString& text) {
  // Checked first, so that the fixed positions below exist.
  if (text.size() != 10) return false;
  if (text.at(0) < QLatin1Char('1') || text.at(0) > QLatin1Char('9')) return false;
  for (qsizetype i = 0; i < 10; ++i) {
    const bool dash = i == 4 || i == 7;
    if (dash ? text.at(i) != QLatin1Char('-') : !isDigit(text.at(i))) return false;
  }
  return true;
}

std::optional<QDate> parsePlatformDate(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  const LocaleDates& names = localeDates(dateLocale());
  FormReader reader(names, trimmed);
  // The first form that reads the whole text wins, so the short form decides when several would
  // fit.
  for (const Form* form : {&names.shortForm, &names.abbreviatedForm, &names.longForm}) {
    if (auto date = reader.read(*form)) return date;
  }
  return std::nullopt;
}

std::optional<QDate> sqlDate(const QString& text) {
  if (!isSqlDate(text)) return std::nullopt;
  const int year = text.left(4).toInt();
  const int month = text.mid(5, 2).toInt();
  const int day = text.mid(8, 2).toInt();
  // Months are added while the day is still 1, so no short month can clip it. "2008-13-01" gives
  // 2009-01-01, and "2008-02-30" gives 1 February plus 29 days, 2008-03-01.
  return QDate(year, 1, 1).addMonths(month - 1).addDays(day - 1);
}

std::optional<QDate> parseDate(const QString& text) {
  // A date out of range fails here even in a locale whose short form looks like SQL, and then
  // carries over in sqlDate.
  if (auto date = parsePlatformDate(text)) return date;
  return sqlDate(text);
}

// Counted on the calendar of the wall clock, so a date's midnight and the
// current moment compare without time-zone conversions.
qint64 totalSeconds(const QDateTime& moment) {
  // Fractions of a second are dropped.
  return totalSeconds(moment.date()) + moment.time().msecsSinceStartOfDay() / 1000;
}

qint64 totalSeconds(const QDate& date) {
  static const QDate epoch(1904, 1, 1);
  // Dates before the epoch count negative: 1903-12-31 gives -86400.
  return epoch.daysTo(date) * 86400;
}

// Given one `now` for a whole sort, all unreadable texts get equal keys, at or after today's date,
// which counts from midnight.
qint64 dateSortSeconds(const QString& text, const QDateTime& now) {
  if (auto date = parseDate(text)) return totalSeconds(*date);
  return totalSeconds(now);
}

}  // namespace platform
