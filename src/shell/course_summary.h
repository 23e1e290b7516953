#pragma once
// The course summary: its title, the text of its box and the switch picture.
#include <QString>

#include "platform/cell_table.h"
#include "store/preferences_file.h"

namespace shell {

// Every line of the summary box ends with a carriage return.
inline constexpr QChar kSummaryLineEnd = QChar(13);

// "Address" ignoring case; any other value means the figures.
bool isAddressContent(const QString& courseSummaryContent);
// The switch's toggle: "Standard" after "Address", else "Address".
QString toggledCourseSummaryContent(const QString& courseSummaryContent);

// A course is chosen when the index is not negative, names a row of the
// course list and the list has a selected row.
bool isCourseChosen(int selectedCourse, bool courseListHasSelection, const platform::CellTable& courses);

// Name + " (Par " + sum of the 18 par cells + ")". The row must exist.
QString courseTitle(const platform::CellTable& courses, int courseRow);

struct CourseFigures {
  int roundsPlayed = 0;
  double averageScore = 0;
  double bestScore = 0;
  double averageNet = 0;
  double bestNet = 0;
};

// Figures over the rows of the visible list (their Total cell and the
// handicap of the record their cell 99 names); part rounds count only when
// `countPartRounds`. Rows that name no store row are left out.
CourseFigures courseFigures(const platform::CellTable& visible, const platform::CellTable& scorecards,
                            bool countPartRounds);

// The five lines "Rounds Played: " ... "Best Net: ", each ended by CR; the
// averages with one decimal unless they are whole.
QString figureLines(const CourseFigures& figures);
// The course's non-empty address, phone, web and e-mail cells, each ended by CR.
QString addressLines(const platform::CellTable& courses, int courseRow);

enum class SummarySwitchPicture { Numbers, Telephone };

struct CourseSummary {
  QString title;                 // courseSummaryText_
  int titleParLength = 0;        // the " (Par 72)" ending, kept whole when the title is shortened
  QString text;                  // courseSummaryBox_
  SummarySwitchPicture picture;  // summarySwitch_ backdrop
  bool addressShown;             // the box shows address lines (links possible)
};

// calculateCourseSummary without the controls.
CourseSummary courseSummary(const preferences_file::PreferenceSet& settings, int selectedCourse,
                            bool courseListHasSelection, const platform::CellTable& courses,
                            const platform::CellTable& visible, const platform::CellTable& scorecards);

}  // namespace shell
