// What the canvas is given for a view caption.
#include <gtest/gtest.h>

#include "rules/course_lookup.h"
#include "statistics/hole_selection.h"
#include "statistics/statistics_generation.h"
#include "statistics_tables.h"

namespace statistics_test {
namespace {

using statistics::StatisticsView;

// A graph caption gives a graph even with no rounds. A hole set caption gives the page when there
// is at least one round and the notice when there is none.
TEST(StatisticsView, GraphsWhateverTheRoundsThePageOrTheNoticeOtherwise) {
  const rules::CourseFactsTable courses(courseList());
  const platform::CellTable none = workingList();
  // A single round holding nothing but a course name is enough for the page, even though the
  // course list is empty.
  const platform::CellTable one = roundsWith(wl::Course, {QStringLiteral("Brook Park")});
  const struct {
    const char* caption;
    const platform::CellTable* rounds;
    StatisticsView::Kind kind;
  } cases[] = {
      {"Total", &none, StatisticsView::Kind::Notice}, {"7th", &none, StatisticsView::Kind::Notice},
      {"Putts", &none, StatisticsView::Kind::Graph},  {"Tee Shot", &one, StatisticsView::Kind::Graph},
      {"Total", &one, StatisticsView::Kind::Page},    {"In", &one, StatisticsView::Kind::Page},
  };
  for (const auto& c : cases) {
    const QString caption = QString::fromLatin1(c.caption);
    const statistics::StatisticsInput input{*c.rounds, courses, statistics::holeSetOfCaption(caption),
                                            false,     true,    statistics::kGraphPictureSize.width()};
    const StatisticsView view = statistics::statisticsView(caption, input);
    EXPECT_EQ(view.kind, c.kind) << c.caption;
    // The graph is compared only for this kind, since the other captions name no graph.
    if (view.kind == StatisticsView::Kind::Graph) {
      EXPECT_EQ(view.graph, statistics::comparisonGraphOfCaption(caption));
    }
    if (view.kind == StatisticsView::Kind::Notice) {
      ASSERT_EQ(view.steps.size(), 1u);
      // get_if returns null when the step is not a text, so the pointer is checked before it is
      // used.
      const auto* notice = std::get_if<platform::DrawText>(&view.steps[0]);
      ASSERT_NE(notice, nullptr);
      EXPECT_EQ(notice->text, QStringLiteral("No statistics to display."));
      // The same text and position as the notice on a printout without rounds.
      EXPECT_EQ(notice->baseline, QPoint(350, 170));
      EXPECT_EQ(notice->colour, QColor(Qt::black));
      EXPECT_FALSE(notice->style.bold);
    }
  }
}

}  // namespace
}  // namespace statistics_test
