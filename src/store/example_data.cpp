/*
 * Builds one sample course and one sample round from fixed tables with one entry per hole, and
 * adds them to the lists the caller passes in. Both rows get the same course name, which is what
 * ties the round to its course. Existing rows are not checked, so a second call adds a second
 * pair. Nothing is written to disk here.
 */
#include "store/example_data.h"

#include "platform/build_config.h"
#include "store/records.h"

namespace example_data {
namespace {

constexpr int kPar[18] = {4, 3, 4, 5, 3, 4, 4, 3, 5, 4, 5, 4, 4, 3, 4, 5, 4, 3};
constexpr int kLength[18] = {256, 137, 340, 490, 169, 302, 286, 191, 503, 263, 487, 325, 318, 154, 374, 460, 297, 182};
// A permutation: each value from 1 to 18 occurs exactly once.
constexpr int kStrokeIndex[18] = {3, 4, 16, 1, 9, 5, 18, 12, 15, 2, 6, 17, 7, 13, 8, 11, 10, 14};

// Putts are included in these strokes. The round totals 73 against a par of 71.
constexpr int kStrokes[18] = {5, 4, 4, 6, 3, 4, 3, 3, 5, 6, 6, 4, 4, 2, 3, 4, 3, 4};
constexpr int kPutts[18] = {3, 2, 2, 3, 2, 2, 2, 2, 2, 3, 2, 2, 2, 1, 1, 2, 1, 3};
constexpr const char* kTeeShots[18] = {"F",  "P",  "W", "F",  "RL", "F",  "F", "RR", "F",
                                       "RO", "RO", "F", "Fr", "Gr", "Gr", "F", "F",  "Gr"};
// Agrees with the tables above: Y where strokes minus putts is at most par minus 2. Hole 1 gives 5
// - 3 = 2 on a par 4, so Y; hole 2 gives 4 - 2 = 2 on a par 3, so N.
constexpr const char* kGreens[18] = {"Y", "N", "Y", "Y", "Y", "Y", "Y", "Y", "Y",
                                     "N", "N", "Y", "Y", "Y", "Y", "Y", "Y", "Y"};

}  // namespace

void addExampleCourseAndScorecard(platform::CellTable& courses, platform::CellTable& scorecards,
                                  const QString& shortDate) {
  namespace c = records::course;
  namespace s = records::scorecard;

  courses.addRow(kCourseName);
  const int course = courses.lastIndex();
  // Holes count from 1 and the arrays from 0, so hole 4 takes kPar[3], a 5. kHoles must not exceed
  // 18, or these loops read past the arrays.
  for (int h = 1; h <= records::kHoles; ++h) courses.setCell(course, c::par(h), QString::number(kPar[h - 1]));
  for (int h = 1; h <= records::kHoles; ++h) courses.setCell(course, c::length(h), QString::number(kLength[h - 1]));
  for (int h = 1; h <= records::kHoles; ++h)
    courses.setCell(course, c::strokeIndex(h), QString::number(kStrokeIndex[h - 1]));
  courses.setCell(course, c::Address, QStringLiteral("1 Long Drive, Sea View"));
  courses.setCell(course, c::Phone, QStringLiteral("0123 456 7890"));
  courses.setCell(course, c::WebAddress, QString::fromLatin1(platform::kMakerWebSite));
  courses.setCell(course, c::Rating, QStringLiteral("70.9"));
  courses.setCell(course, c::Slope, QStringLiteral("120"));

  scorecards.addRow(kCourseName);
  const int round = scorecards.lastIndex();
  // Stored exactly as the caller formatted it.
  scorecards.setCell(round, s::Date, shortDate);
  scorecards.setCell(round, s::Player, QStringLiteral("Example Player"));
  scorecards.setCell(round, s::Handicap, QStringLiteral("3"));
  for (int h = 1; h <= records::kHoles; ++h) scorecards.setCell(round, s::score(h), QString::number(kStrokes[h - 1]));
  for (int h = 1; h <= records::kHoles; ++h) scorecards.setCell(round, s::putts(h), QString::number(kPutts[h - 1]));
  for (int h = 1; h <= records::kHoles; ++h)
    scorecards.setCell(round, s::fairway(h), QString::fromLatin1(kTeeShots[h - 1]));
  for (int h = 1; h <= records::kHoles; ++h) scorecards.setCell(round, s::gir(h), QString::fromLatin1(kGreens[h - 1]));
}

}  // namespace example_data
