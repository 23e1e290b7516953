/*
 * Checks the title, text and switch picture that courseSummary builds for a chosen course or for
 * the whole list of rounds, and the shortening of a long title. The fixture's rounds go into a
 * store table, are filtered into the visible table, get their computed columns and are then summed
 * up, so a figure depends on both tables. Some tests overwrite the visible totals by hand to pin
 * the arithmetic apart from the scoring.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

#include "shell/computed_columns.h"
#include "shell/course_summary.h"
#include "shell/main_window_controls.h"
#include "shell/scorecard_list.h"
#include "shell_tables.h"

using namespace shell;
using namespace shell_test;

namespace {
// Ends each text with a carriage return, the last one too, so the result matches a summary whose
// final line is also closed.
QString lines(std::initializer_list<const char*> texts) {
  QString text;
  for (const char* t : texts) text += QString::fromUtf8(t) + QChar(13);
  return text;
}

struct SummaryFixture : ::testing::Test {
  platform::CellTable courses = courseTable();
  platform::CellTable scorecards = scorecardTable();
  platform::CellTable visible = visibleTable();
  preferences_file::PreferenceSet settings;

  // A round of 18 holes of `strokesPerHole` each (0: no strokes).
  void round(const char* course, int strokesPerHole, const char* handicap, bool part = false) {
    Round r{QString::fromUtf8(course), {}, QStringLiteral("P"), QString::fromUtf8(handicap), strokesPerHole};
    if (part) r.partRound = QStringLiteral("partround");
    addRound(scorecards, r);
  }
  // The list must be filled before its computed columns, and both before the summary, which takes
  // its figures from the visible rows. A negative index is passed on as "no row selected".
  CourseSummary summary(int selectedCourse) {
    fillScorecardList(visible, scorecards, filteredScorecardRows(scorecards, courses, selectedCourse));
    fillComputedColumns(visible, scorecards, settings);
    return courseSummary(settings, selectedCourse, selectedCourse >= 0, courses, visible, scorecards);
  }
};
}  // namespace

TEST_F(SummaryFixture, FiguresOverTheListedRounds) {
  addCourse(courses, QStringLiteral("Brookside"));  // par 72
  addCourse(courses, QStringLiteral("Other"), 3);
  // Totals set directly below: 80, 85, 90 with handicaps 10, 12, 8.
  round("Brookside", 0, "10");
  // The name differs in case but still counts for Brookside, hence three rows below.
  round("brookside", 0, "12");
  round("Brookside", 0, "8");
  round("Other", 3, "0");
  const CourseSummary empty = summary(1);
  EXPECT_EQ(empty.title, QStringLiteral("Other (Par 54)"));

  // The call above left the list filtered for "Other", so it is filled again for course 0. The
  // computed columns are left out because the totals are set by hand.
  fillScorecardList(visible, scorecards, filteredScorecardRows(scorecards, courses, 0));
  ASSERT_EQ(visible.rowCount(), 3);
  for (int i = 0; i < 3; ++i) visible.setCell(i, list_cell::Total, QString::number(80 + 5 * i));
  const CourseFigures f = courseFigures(visible, scorecards, false);
  EXPECT_EQ(f.roundsPlayed, 3);
  EXPECT_DOUBLE_EQ(f.averageScore, 85);
  EXPECT_DOUBLE_EQ(f.bestScore, 80);
  // Nets are 80 - 10 = 70, 85 - 12 = 73 and 90 - 8 = 82; they add up to 225, so the average is 75.
  EXPECT_DOUBLE_EQ(f.averageNet, 75);
  EXPECT_DOUBLE_EQ(f.bestNet, 70);
  EXPECT_EQ(figureLines(f),
            lines({"Rounds Played: 3", "Average Score: 85", "Best Score: 80", "Average Net: 75", "Best Net: 70"}));
}

TEST_F(SummaryFixture, AveragesKeepTheirFractionAndNetsUseTheRecordHandicap) {
  round("A", 0, "12.5");
  // An empty or non-numeric handicap counts as 0: the nets are 77.5, 86 and 86, and 249.5 / 3
  // shows as 83.2.
  round("A", 0, "");
  round("A", 0, "x");
  summary(kAllRounds);
  const int totals[] = {90, 86, 86};
  for (int i = 0; i < 3; ++i) visible.setCell(i, list_cell::Total, QString::number(totals[i]));
  const CourseFigures f = courseFigures(visible, scorecards, true);
  EXPECT_NEAR(f.averageScore, 262.0 / 3.0, 1e-12);
  EXPECT_DOUBLE_EQ(f.bestNet, 77.5);
  // Averages show one decimal; a whole one, and the bests, none.
  EXPECT_EQ(figureLines(f), lines({"Rounds Played: 3", "Average Score: 87.3", "Best Score: 86", "Average Net: 83.2",
                                   "Best Net: 77.5"}));
  CourseFigures near;
  near.roundsPlayed = 3;
  // Rounds up to a whole number yet keeps its ".0", because the value itself is not whole. The
  // carriage return in the searched text rules out a match on "72.0".
  near.averageScore = 85.96;
  near.averageNet = 72;
  EXPECT_TRUE(figureLines(near).contains(QStringLiteral("Average Score: 86.0\r")));
  EXPECT_TRUE(figureLines(near).contains(QStringLiteral("Average Net: 72\r")));
}

TEST_F(SummaryFixture, PartRoundsCountOnlyWhenAsked) {
  addCourse(courses, QStringLiteral("A"));
  round("A", 4, "10", true);
  round("A", 5, "0");
  settings.countPartialRounds = false;
  EXPECT_EQ(summary(0).text,
            lines({"Rounds Played: 1", "Average Score: 90", "Best Score: 90", "Average Net: 90", "Best Net: 90"}));
  // Now 18 x 4 = 72 joins the 90: the average is 162 / 2 = 81, and the nets 62 and 90 average 76.
  settings.countPartialRounds = true;
  EXPECT_EQ(summary(0).text,
            lines({"Rounds Played: 2", "Average Score: 81", "Best Score: 72", "Average Net: 76", "Best Net: 62"}));
}

TEST_F(SummaryFixture, NoCountingRoundGivesZeros) {
  addCourse(courses, QStringLiteral("A"));
  // Relies on the default settings leaving part rounds out. With no round counted the averages
  // must come out as 0 and not divide by zero.
  round("A", 4, "10", true);
  const QString zeros =
      lines({"Rounds Played: 0", "Average Score: 0", "Best Score: 0", "Average Net: 0", "Best Net: 0"});
  EXPECT_EQ(summary(0).text, zeros);
  addCourse(courses, QStringLiteral("B"));
  EXPECT_EQ(summary(1).text, zeros);
  EXPECT_EQ(summary(1).title, QStringLiteral("B (Par 72)"));
}

TEST_F(SummaryFixture, AddressModeListsTheNonEmptyCells) {
  namespace co = records::course;
  // Par 36 in the title comes from nine holes of 4; an empty name still leaves the space before
  // the bracket.
  const int c = addCourse(courses, QString(), 4, true);
  courses.setCell(c, co::Address, QStringLiteral("1 Green Lane"));
  courses.setCell(c, co::Email, QStringLiteral("club@example.com"));
  settings.courseSummaryContent = QStringLiteral("address");

  CourseSummary s = summary(0);
  EXPECT_TRUE(s.addressShown);
  // The picture shows what a click would switch to, not what is on view.
  EXPECT_EQ(s.picture, SummarySwitchPicture::Numbers);
  EXPECT_EQ(s.title, QStringLiteral(" (Par 36)"));
  EXPECT_EQ(s.text, lines({"1 Green Lane", "club@example.com"}));

  courses.setCell(c, co::Phone, QStringLiteral("555 0101"));
  courses.setCell(c, co::WebAddress, QStringLiteral("example.com"));
  EXPECT_EQ(summary(0).text, lines({"1 Green Lane", "555 0101", "example.com", "club@example.com"}));

  // Empty cells give no line at all, so four of them leave an empty text, not four blank lines.
  for (int cell : {co::Address, co::Phone, co::WebAddress, co::Email}) courses.setCell(c, cell, QString());
  EXPECT_EQ(summary(0).text, QString());
}

TEST_F(SummaryFixture, AddressModeWithoutAChosenCourseShowsTheFigures) {
  addCourse(courses, QStringLiteral("A"));
  round("A", 4, "2");
  settings.courseSummaryContent = QStringLiteral("Address");
  CourseSummary all = summary(kAllRounds);
  EXPECT_FALSE(all.addressShown);
  // The picture follows the setting even here, where figures are shown for want of a course.
  EXPECT_EQ(all.picture, SummarySwitchPicture::Numbers);
  EXPECT_EQ(all.title, QStringLiteral("All Courses"));
  EXPECT_TRUE(all.text.startsWith(QStringLiteral("Rounds Played: 1\r")));

  // A course index without a selected row in the list counts as none chosen.
  CourseSummary unselected = courseSummary(settings, 0, false, courses, visible, scorecards);
  EXPECT_EQ(unselected.title, QStringLiteral("All Courses"));
}

TEST(SummaryContent, ToggleAndPicture) {
  EXPECT_EQ(toggledCourseSummaryContent(QString()), QStringLiteral("Address"));
  EXPECT_EQ(toggledCourseSummaryContent(QStringLiteral("Standard")), QStringLiteral("Address"));
  EXPECT_EQ(toggledCourseSummaryContent(QStringLiteral("ADDRESS")), QStringLiteral("Standard"));
  preferences_file::PreferenceSet s;
  // Unknown content is treated like the standard figures.
  s.courseSummaryContent = QStringLiteral("Other");
  const platform::CellTable none = courseTable();
  EXPECT_EQ(courseSummary(s, kAllRounds, false, none, none, none).picture, SummarySwitchPicture::Telephone);
}

TEST(ElidedTitle, ShortensTheNameBeforeItsKeptEnding) {
  const QFontMetrics metrics(QApplication::font());
  const QString title = QStringLiteral("Royal Heath and Northern Counties Golf Club (Par 72)");
  const int ending = 9;  // " (Par 72)"
  const int whole = metrics.horizontalAdvance(title);
  EXPECT_EQ(shell::elidedTitle(title, ending, metrics, whole), title);

  const QString shortened = shell::elidedTitle(title, ending, metrics, whole / 2);
  EXPECT_TRUE(shortened.startsWith(QStringLiteral("Royal"))) << shortened.toStdString();
  EXPECT_TRUE(shortened.endsWith(QChar(0x2026) + QStringLiteral(" (Par 72)"))) << shortened.toStdString();
  EXPECT_LE(metrics.horizontalAdvance(shortened), whole / 2);

  // No room for the ending, or none kept: the whole title is shortened at its end.
  const int narrow = metrics.horizontalAdvance(QStringLiteral(" (Par 72)")) - 1;
  EXPECT_EQ(shell::elidedTitle(title, ending, metrics, narrow), metrics.elidedText(title, Qt::ElideRight, narrow));
  EXPECT_EQ(shell::elidedTitle(title, 0, metrics, whole / 2), metrics.elidedText(title, Qt::ElideRight, whole / 2));
}
