#pragma once
// Working lists, courses and step look-ups for the comparison graph tests.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <vector>

#include "course_facts_fixture.h"
#include "platform/cell_table.h"
#include "platform/draw_steps.h"
#include "statistics/statistics_inputs.h"
#include "statistics/working_list.h"
#include "store/records.h"

namespace graph_test {

using platform::DrawSteps;
using platform::DrawText;
using platform::FillPolygon;

struct Tables {
  platform::CellTable workingList{statistics::kWorkingListColumns};
  platform::CellTable courses{records::kCourseCells};
  statistics_test::CourseFactsOf facts;

  // A round on `course`; its other cells empty. Returns its row.
  int round(const QString& course = QStringLiteral("Heath")) {
    workingList.addRow(course);
    return workingList.rowCount() - 1;
  }
  void set(int row, int column, const QString& text) { workingList.setCell(row, column, text); }
  void strokes(int row, int hole, const QString& text) { set(row, statistics::wl::strokes(hole), text); }
  // The same strokes on every hole 1..holes.
  void strokesOnAll(int row, const QString& text, int holes = 18) {
    for (int h = 1; h <= holes; ++h) strokes(row, h, text);
  }

  // A course with par `par` on holes 1..holes and stroke index h on hole h.
  int course(const QString& name, int par = 4, int holes = 18) {
    courses.addRow(name);
    const int row = courses.rowCount() - 1;
    for (int h = 1; h <= holes; ++h) {
      courses.setCell(row, records::course::par(h), QString::number(par));
      courses.setCell(row, records::course::strokeIndex(h), QString::number(h));
    }
    if (holes == 9) courses.setCell(row, records::course::NineHole, QStringLiteral("9"));
    return row;
  }

  // `rounds` varied rounds on an 18-hole and a nine-hole course: strokes,
  // putts, green in regulation, tee shots and handicaps.
  void sampleRounds(int rounds) {
    course(QStringLiteral("Heath"));
    course(QStringLiteral("Short"), 3, 9);
    for (int h : {2, 7, 11, 16}) courses.setCell(0, records::course::par(h), QStringLiteral("5"));
    for (int h : {4, 13}) courses.setCell(0, records::course::par(h), QStringLiteral("3"));
    const char* const codes[] = {"F", "F", "F", "Fr", "Gr", "RL", "RR", "RO", "B", "W", "P", "", "F", "RL"};
    const char* const greens[] = {"Y", "N", "", "Y", "N", "N"};
    unsigned seed = 12345;
    auto next = [&seed](unsigned n) {
      seed = seed * 1103515245u + 12345u;
      return (seed >> 16) % n;
    };
    for (int i = 0; i < rounds; ++i) {
      const bool nine = i % 5 == 4;
      const int r = round(nine ? QStringLiteral("Short") : QStringLiteral("Heath"));
      set(r, statistics::wl::Handicap, QString::number(next(25)));
      for (int h = 1; h <= (nine ? 9 : 18); ++h) {
        const int par = courses.cell(nine ? 1 : 0, records::course::par(h)).toInt();
        strokes(r, h, QString::number(par - 1 + int(next(4))));
        set(r, statistics::wl::putts(h), QString::number(next(4)));
        set(r, statistics::wl::gir(h), QString::fromLatin1(greens[next(6)]));
        set(r, statistics::wl::teeShot(h), QString::fromLatin1(codes[next(14)]));
      }
    }
  }

  statistics::StatisticsInput input(int canvasWidth = 810) const {
    return {workingList, facts.of(courses), {}, false, true, canvasWidth};
  }
};

inline std::vector<FillPolygon> polygons(const DrawSteps& steps) {
  std::vector<FillPolygon> found;
  for (const auto& s : steps)
    if (const auto* p = std::get_if<FillPolygon>(&s)) found.push_back(*p);
  return found;
}

inline std::vector<DrawText> texts(const DrawSteps& steps) {
  std::vector<DrawText> found;
  for (const auto& s : steps)
    if (const auto* t = std::get_if<DrawText>(&s)) found.push_back(*t);
  return found;
}

// The text drawn with its baseline starting at (x, y), if exactly one is.
inline std::optional<DrawText> textAt(const DrawSteps& steps, int x, int y) {
  std::optional<DrawText> found;
  for (const DrawText& t : texts(steps))
    if (t.baseline == QPoint(x, y)) {
      EXPECT_FALSE(found) << "two texts at " << x << "," << y;
      found = t;
    }
  return found;
}

// Its text; empty when nothing is drawn there.
inline QString labelAt(const DrawSteps& steps, int x, int y) {
  const auto t = textAt(steps, x, y);
  return t ? t->text : QString();
}

// The text of the value label given at (x, y), as the fitting places it:
// moved into its slot by up to 3 pixels, raised up to 2 clear of its bar.
inline QString labelNear(const DrawSteps& steps, int x, int y) {
  for (const DrawText& t : texts(steps))
    if (std::abs(t.baseline.x() - x) <= 3 && t.baseline.y() <= y && t.baseline.y() >= y - 2) return t.text;
  return QString();
}

inline std::optional<DrawText> textNamed(const DrawSteps& steps, const QString& text) {
  for (const DrawText& t : texts(steps))
    if (t.text == text) return t;
  return std::nullopt;
}

// Left, right and top of a bar polygon (corners: left/base, right/base,
// right/top, left/top).
struct Bar {
  int left;
  int right;
  int base;
  int top;
  bool operator==(const Bar&) const = default;
};
inline Bar barOf(const FillPolygon& p) {
  EXPECT_EQ(p.points.size(), 4);
  if (p.points.size() != 4) return {0, 0, 0, 0};
  EXPECT_EQ(p.points[0].y(), p.points[1].y());
  EXPECT_EQ(p.points[2].y(), p.points[3].y());
  EXPECT_EQ(p.points[0].x(), p.points[3].x());
  EXPECT_EQ(p.points[1].x(), p.points[2].x());
  return {p.points[0].x(), p.points[1].x(), p.points[0].y(), p.points[2].y()};
}
inline std::vector<Bar> bars(const DrawSteps& steps) {
  std::vector<Bar> found;
  for (const FillPolygon& p : polygons(steps)) found.push_back(barOf(p));
  return found;
}

inline std::ostream& operator<<(std::ostream& os, const Bar& b) {
  return os << "bar(" << b.left << ".." << b.right << ", base " << b.base << ", top " << b.top << ")";
}

// The steps painted on a white picture of `size`.
inline QImage painted(const DrawSteps& steps, QSize size = statistics::kGraphPictureSize) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  platform::paintSteps(painter, steps);
  return image;
}

}  // namespace graph_test
