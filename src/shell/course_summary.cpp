/*
 * Builds the course summary: title, box text and switch picture. courseSummary first settles
 * whether the address setting is on and whether a course is chosen, and then fills the box with
 * either the address lines or the figures of the visible rounds. The figures read the Total cell
 * of the visible list, so fillComputedColumns must have run before them.
 */
#include "shell/course_summary.h"

#include <algorithm>
#include <cmath>

#include "rules/number_text.h"
#include "shell/computed_columns.h"
#include "shell/scorecard_list.h"
#include "store/records.h"

namespace shell {

bool isAddressContent(const QString& content) {
  return content.compare(QLatin1String("Address"), Qt::CaseInsensitive) == 0;
}

QString toggledCourseSummaryContent(const QString& content) {
  return isAddressContent(content) ? QStringLiteral("Standard") : QStringLiteral("Address");
}

bool isCourseChosen(int selectedCourse, bool courseListHasSelection, const platform::CellTable& courses) {
  // The selected row of the list is not compared with selectedCourse; the list merely has to have
  // a selection.
  return selectedCourse >= 0 && courseListHasSelection && courses.isValidRow(selectedCourse);
}

QString courseTitle(const platform::CellTable& courses, int courseRow) {
  double par = 0.0;
  for (int hole = 1; hole <= records::kHoles; ++hole)
    par += rules::cellValue(courses.cell(courseRow, records::course::par(hole)));
  return courses.cell(courseRow, records::course::Name) + QLatin1String(" (Par ") + rules::realNumberText(par) +
         QLatin1Char(')');
}

CourseFigures courseFigures(const platform::CellTable& visible, const platform::CellTable& scorecards,
                            bool countPartRounds) {
  CourseFigures figures;
  double scoreSum = 0.0;
  double netSum = 0.0;
  for (int i = 0; i < visible.rowCount(); ++i) {
    const int r = storeRowOf(visible, i, scorecards);
    if (r < 0) continue;
    // Part rounds are recognised by the stored word, not by the mark in the list, so this works
    // while the part-round column is hidden.
    if (!countPartRounds &&
        scorecards.cell(r, records::scorecard::PartRound).compare(QLatin1String("partround"), Qt::CaseInsensitive) == 0)
      continue;
    const double score = rules::cellValue(visible.cell(i, list_cell::Total));
    const double net = score - rules::cellValue(scorecards.cell(r, records::scorecard::Handicap));
    // The first counted round sets both best values; starting from their default of 0 would let 0
    // win every comparison with a positive score.
    if (figures.roundsPlayed == 0) {
      figures.bestScore = score;
      figures.bestNet = net;
    } else {
      figures.bestScore = std::min(figures.bestScore, score);
      // Best score and best net are tracked separately and may come from different rounds.
      figures.bestNet = std::min(figures.bestNet, net);
    }
    ++figures.roundsPlayed;
    scoreSum += score;
    netSum += net;
  }
  // With no counted rounds the averages keep their 0, which avoids a division by zero.
  if (figures.roundsPlayed > 0) {
    figures.averageScore = scoreSum / figures.roundsPlayed;
    figures.averageNet = netSum / figures.roundsPlayed;
  }
  return figures;
}

namespace {
QString averageText(double value) {
  // Scores of 83, 86 and 88 average 85.666..., shown as "85.7", while a whole average has no
  // decimal. The test comes before the rounding, so 84.96 shows as "85.0".
  return value == std::trunc(value) ? rules::realNumberText(value) : QString::number(value, 'f', 1);
}
}  // namespace

QString figureLines(const CourseFigures& f) {
  QString text;
  auto line = [&](const char* label, const QString& value) { text += QLatin1String(label) + value + kSummaryLineEnd; };
  line("Rounds Played: ", rules::realNumberText(f.roundsPlayed));
  line("Average Score: ", averageText(f.averageScore));
  line("Best Score: ", rules::realNumberText(f.bestScore));
  line("Average Net: ", averageText(f.averageNet));
  line("Best Net: ", rules::realNumberText(f.bestNet));
  return text;
}

QString addressLines(const platform::CellTable& courses, int courseRow) {
  namespace co = records::course;
  QString text;
  // The order matters: the link lookup finds the web and e-mail lines by counting back from the
  // end of the box. Empty cells take up no line.
  for (int cell : {co::Address, co::Phone, co::WebAddress, co::Email}) {
    const QString value = courses.cell(courseRow, cell);
    if (!value.isEmpty()) text += value + kSummaryLineEnd;
  }
  return text;
}

CourseSummary courseSummary(const preferences_file::PreferenceSet& settings, int selectedCourse,
                            bool courseListHasSelection, const platform::CellTable& courses,
                            const platform::CellTable& visible, const platform::CellTable& scorecards) {
  const bool address = isAddressContent(settings.courseSummaryContent);
  const bool chosen = isCourseChosen(selectedCourse, courseListHasSelection, courses);
  CourseSummary summary;
  // Follows the setting alone, even when no course is chosen and the box therefore shows figures.
  summary.picture = address ? SummarySwitchPicture::Numbers : SummarySwitchPicture::Telephone;
  summary.addressShown = address && chosen;
  summary.title = chosen ? courseTitle(courses, selectedCourse) : QStringLiteral("All Courses");
  // What remains after the name is the ending: " (Par 72)" gives 9. "All Courses" has no such
  // ending and keeps the default 0.
  if (chosen)
    summary.titleParLength = int(summary.title.size() - courses.cell(selectedCourse, records::course::Name).size());
  // The address setting without a chosen course falls back to the figures.
  summary.text = summary.addressShown ? addressLines(courses, selectedCourse)
                                      : figureLines(courseFigures(visible, scorecards, settings.countPartialRounds));
  return summary;
}

}  // namespace shell
