/*
 * Pins down how dates become text and text becomes dates, with the locale set by a
 * ScopedDateLocale wherever it matters. Strict SQL text comes first, then the short and
 * abbreviated forms, then the parser, which has to read back what those forms write, and last the
 * sort key made from parsed text. Where scopes nest, the inner locale is the one in force. Some
 * cases use today's date, so their input changes from day to day.
 */
#include <gtest/gtest.h>

#include "platform/dates.h"

using namespace platform;

namespace {
const QLocale kUS(QLocale::English, QLocale::UnitedStates);
const QLocale kUK(QLocale::English, QLocale::UnitedKingdom);
const QLocale kGermany(QLocale::German, QLocale::Germany);
const QLocale kJapan(QLocale::Japanese, QLocale::Japan);
}  // namespace

// The shape counts, not the calendar: 2008-13-45 passes although no such day exists, while
// 2008-6-15 fails with its nine characters. 0999-12-31 has ten characters and its hyphens in
// place, yet is refused for the leading zero of its year.
TEST(Dates, SqlCheckFollowsTheTenCharacterRule) {
  struct Case {
    const char* text;
    bool sql;
  } cases[] = {
      {"2008-06-15", true},   {"1999-12-31", true},  {"2008-00-00", true},   {"2008-13-45", true},
      {"0999-12-31", false},  {"2008-6-15", false},  {"2008/06/15", false},  {"15.06.2008", false},
      {"2008-06-1a", false},  {"", false},           {" 008-06-15", false},  {"2008-06-15 ", false},
      {"2008-06-150", false}, {"20080-6-15", false}, {"2008--06-15", false}, {"+008-06-15", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isSqlDate(QString::fromLatin1(c.text)), c.sql) << c.text;
  // Non-ASCII digits are not decimal digits here.
  EXPECT_FALSE(isSqlDate(QStringLiteral("2008-06-1\u0665")));
}

TEST(Dates, SqlTextIsZeroFilled) {
  EXPECT_EQ(sqlDateText(QDate(2008, 6, 5)), QStringLiteral("2008-06-05"));
  EXPECT_EQ(sqlDateText(QDate(1999, 12, 31)), QStringLiteral("1999-12-31"));
  EXPECT_EQ(sqlDate(sqlDateText(QDate::currentDate())), QDate::currentDate());
}

TEST(Dates, SqlDateOutOfRangeCarriesOver) {
  EXPECT_EQ(sqlDate(QStringLiteral("2008-06-15")), QDate(2008, 6, 15));
  EXPECT_EQ(sqlDate(QStringLiteral("2008-13-01")), QDate(2009, 1, 1));
  // Month 0 of 2008 is December 2007, and day 0 of that month is the day before 1 December, hence
  // 30 November 2007. In the same way month 13 above is the next January, and 30 February below is
  // one day past the 29 of a leap year.
  EXPECT_EQ(sqlDate(QStringLiteral("2008-00-00")), QDate(2007, 11, 30));
  EXPECT_EQ(sqlDate(QStringLiteral("2008-02-30")), QDate(2008, 3, 1));
  // Carrying over applies to numbers only; a text of the wrong shape gives no date at all.
  EXPECT_EQ(sqlDate(QStringLiteral("2008/06/15")), std::nullopt);
}

TEST(Dates, FormsFollowTheLocale) {
  ScopedDateLocale us(kUS);
  const QDate d(2008, 6, 15);
  EXPECT_EQ(shortDateText(d), QStringLiteral("6/15/08"));
  EXPECT_EQ(abbreviatedDateText(d), QStringLiteral("Jun 15, 2008"));
  {
    ScopedDateLocale uk(kUK);
    EXPECT_EQ(shortDateText(d), QStringLiteral("15/06/2008"));
    EXPECT_EQ(abbreviatedDateText(d), QStringLiteral("15 Jun 2008"));
  }
  {
    ScopedDateLocale de(kGermany);
    EXPECT_EQ(shortDateText(d), QStringLiteral("15.06.08"));
    EXPECT_EQ(abbreviatedDateText(QDate(2026, 12, 21)), QStringLiteral("21. Dez. 2026"));
  }
  {
    ScopedDateLocale ja(kJapan);  // weekday after a letter literal: the literal stays
    EXPECT_EQ(abbreviatedDateText(d), QStringLiteral("2008年6月15日"));
  }
}

// The short and abbreviated forms name two distinct styles: where the
// locale's short form gives the abbreviated text, the short form is numeric.
TEST(Dates, ShortAndAbbreviatedFormsNeverGiveTheSameText) {
  {
    ScopedDateLocale c(QLocale::c());
    EXPECT_EQ(abbreviatedDateText(QDate(2026, 12, 26)), QStringLiteral("26 Dec 2026"));
    EXPECT_EQ(shortDateText(QDate(2026, 12, 26)), QStringLiteral("26/12/2026"));
    EXPECT_EQ(shortDateText(QDate(2008, 1, 5)), QStringLiteral("5/1/2008"));
    EXPECT_EQ(dateTextInStyle(QStringLiteral("shortdate"), QDate(2026, 12, 26)), QStringLiteral("26/12/2026"));
    EXPECT_EQ(parseDate(QStringLiteral("26 Dec 2026")), QDate(2026, 12, 26));
  }
  // One date has a single-digit day and month, the other two-digit ones, so the two forms must
  // differ with either length of number.
  const QDate dates[] = {QDate(2008, 1, 5), QDate(2026, 12, 26), QDate::currentDate()};
  for (const QLocale& locale : {kUS, kUK, kGermany, kJapan, QLocale(QLocale::French, QLocale::France),
                                QLocale(QLocale::English, QLocale::India), QLocale::c()}) {
    ScopedDateLocale scoped(locale);
    for (const QDate& d : dates) EXPECT_NE(shortDateText(d), abbreviatedDateText(d)) << locale.name().toStdString();
  }
}

TEST(Dates, DateTextByStyleIgnoresCase) {
  ScopedDateLocale us(kUS);
  const QDate d(2008, 6, 15);
  EXPECT_EQ(dateTextInStyle(QStringLiteral("none"), d), QString());
  EXPECT_EQ(dateTextInStyle(QStringLiteral("NONE"), d), QString());
  EXPECT_EQ(dateTextInStyle(QStringLiteral("shortdate"), d), QStringLiteral("6/15/08"));
  EXPECT_EQ(dateTextInStyle(QStringLiteral("Abbdate"), d), QStringLiteral("Jun 15, 2008"));
  // Names other than the three styles above fall through to the SQL text instead of failing.
  for (const char* other : {"sqldate", "", "whatever"})
    EXPECT_EQ(dateTextInStyle(QString::fromLatin1(other), d), QStringLiteral("2008-06-15")) << other;
}

TEST(Dates, ParserReadsPlatformFormsThenSql) {
  // The two readers differ in strictness. Platform forms may have spaces around them but must name
  // a real day, so 13/15/08 and 2/30/08 are refused. SQL text must be exactly ten characters, so a
  // leading space spoils it, but its month 13 carries over into 2009.
  ScopedDateLocale us(kUS);
  struct Case {
    const char* text;
    QDate date;
  } cases[] = {
      {"6/15/08", QDate(2008, 6, 15)},
      {"06/15/2008", QDate(2008, 6, 15)},
      {"  6/15/08 ", QDate(2008, 6, 15)},
      {"Jun 15, 2008", QDate(2008, 6, 15)},
      {"jun 15,   2008", QDate(2008, 6, 15)},
      {"June 15, 2008", QDate(2008, 6, 15)},
      {"Sunday, June 15, 2008", QDate(2008, 6, 15)},
      {"2/29/00", QDate(2000, 2, 29)},
      {"2008-06-15", QDate(2008, 6, 15)},
      {"2008-13-01", QDate(2009, 1, 1)},
      {"", QDate()},
      {"garbage", QDate()},
      {"13/15/08", QDate()},
      {"2/30/08", QDate()},
      {"6/15/08x", QDate()},
      {"Jux 15, 2008", QDate()},
      {" 2008-06-15", QDate()},
  };
  for (const Case& c : cases) {
    const auto parsed = parseDate(QString::fromUtf8(c.text));
    // An invalid QDate in the table stands for a text that must be refused.
    if (c.date.isValid())
      EXPECT_EQ(parsed, c.date) << c.text;
    else
      EXPECT_EQ(parsed, std::nullopt) << c.text;
  }
  // The platform reader alone refuses SQL text, so parseDate above can only have read it in its
  // second step.
  EXPECT_EQ(parsePlatformDate(QStringLiteral("2008-06-15")), std::nullopt);
}

TEST(Dates, TwoDigitYearsFallInTheHundredYearsFromEightyYearsBack) {
  ScopedDateLocale us(kUS);
  // The window moves with the clock. In 2026 it would run from 1946 to 2045, and the years tried
  // are both its ends and two between them.
  const int first = QDate::currentDate().year() - 80;
  for (int year : {first, first + 1, first + 50, first + 99}) {
    const QDate d(year, 3, 4);
    EXPECT_EQ(parseDate(shortDateText(d)), d) << year;
  }
  // One year before the window the two digits are ambiguous and the later century wins: with a
  // window from 1946, 1945 is written as 45 and read as 2045.
  EXPECT_EQ(parseDate(shortDateText(QDate(first - 1, 3, 4))), QDate(first + 99, 3, 4));
}

TEST(Dates, EveryFormRoundTripsInSeveralLocales) {
  // Short forms may keep only two digits of the year, so these dates come back unchanged only
  // while they lie in the hundred-year window; 1999 does as long as the current year is 2079 or
  // earlier.
  const QDate dates[] = {QDate(2008, 6, 15), QDate(2000, 2, 29), QDate(1999, 12, 31), QDate::currentDate()};
  for (const QLocale& locale :
       {kUS, kUK, kGermany, kJapan, QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Spanish, QLocale::Spain), QLocale(QLocale::Korean, QLocale::SouthKorea), QLocale::c()}) {
    ScopedDateLocale scoped(locale);
    for (const QDate& d : dates) {
      EXPECT_EQ(parseDate(shortDateText(d)), d) << locale.name().toStdString() << " " << shortDateText(d).toStdString();
      EXPECT_EQ(parseDate(abbreviatedDateText(d)), d)
          << locale.name().toStdString() << " " << abbreviatedDateText(d).toStdString();
      // This text comes straight from QLocale, so the parser is held to the locale's own long form
      // and not just to texts made by the functions under test.
      const QString longForm = locale.toString(d, QLocale::LongFormat);
      EXPECT_EQ(parseDate(longForm), d) << locale.name().toStdString() << " " << longForm.toStdString();
    }
  }
}

TEST(Dates, SortSecondsOrderByDateAndFallBackToNow) {
  ScopedDateLocale us(kUS);
  // One moment is passed to each call, so the fallback can be compared exactly even if the clock
  // ticks during the test.
  const QDateTime now = QDateTime::currentDateTime();
  // The three texts use the SQL, short and abbreviated forms in turn: keys must be comparable
  // whatever form a date was written in.
  const qint64 june2007 = dateSortSeconds(QStringLiteral("2007-06-15"), now);
  const qint64 jan2008 = dateSortSeconds(QStringLiteral("1/2/08"), now);
  const qint64 feb2008 = dateSortSeconds(QStringLiteral("Feb 1, 2008"), now);
  EXPECT_LT(june2007, jan2008);
  EXPECT_LT(jan2008, feb2008);
  EXPECT_EQ(dateSortSeconds(QStringLiteral("6/15/07"), now), june2007);
  EXPECT_EQ(dateSortSeconds(QString(), now), totalSeconds(now));
  EXPECT_EQ(dateSortSeconds(QStringLiteral("nonsense"), now), totalSeconds(now));
  // The count starts at 1 January 1904, so the next day is 24 * 60 * 60 = 86400.
  EXPECT_EQ(totalSeconds(QDate(1904, 1, 2)), 86400);
}
