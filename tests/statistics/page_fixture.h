#pragma once
// A small working list and course list for the hole-by-hole page's panels.
#include <QString>
#include <QStringList>
#include <vector>

#include "course_facts_fixture.h"
#include "platform/cell_table.h"
#include "statistics/statistics_inputs.h"
#include "statistics/working_list.h"
#include "store/records.h"

namespace page_test {

using statistics::HoleSet;
inline const HoleSet kTotal{HoleSet::Kind::Total, 0};
inline const HoleSet kOut{HoleSet::Kind::Out, 0};
inline const HoleSet kIn{HoleSet::Kind::In, 0};
inline HoleSet hole(int h) { return HoleSet{HoleSet::Kind::Hole, h}; }

struct PageData {
  platform::CellTable rounds{statistics::kWorkingListColumns};
  platform::CellTable courses{80};
  statistics_test::CourseFactsOf facts;

  // A course with the given pars and stroke indexes of holes 1, 2, ...
  void addCourse(const QString& name, const std::vector<int>& pars, const std::vector<int>& indexes = {},
                 bool nineHole = false) {
    courses.addRow(name);
    const int row = courses.lastIndex();
    for (size_t h = 0; h < pars.size(); ++h)
      courses.setCell(row, records::course::par(int(h) + 1), QString::number(pars[h]));
    for (size_t h = 0; h < indexes.size(); ++h)
      courses.setCell(row, records::course::strokeIndex(int(h) + 1), QString::number(indexes[h]));
    if (nineHole) courses.setCell(row, records::course::NineHole, QStringLiteral("9"));
  }
  // An 18-hole course of par 4 on every hole, stroke indexes 1-18.
  void addParFourCourse(const QString& name) {
    std::vector<int> indexes;
    for (int h = 1; h <= 18; ++h) indexes.push_back(h);
    addCourse(name, std::vector<int>(18, 4), indexes);
  }
  // A round with the strokes cells of holes 1, 2, ... ("" = not entered).
  int addRound(const QString& course, const QStringList& strokes = {}) {
    rounds.addRow(course);
    const int row = rounds.lastIndex();
    for (int h = 0; h < strokes.size(); ++h) rounds.setCell(row, statistics::wl::strokes(h + 1), strokes[h]);
    return row;
  }
  // The same text in one cell of holes 1, 2, ... of a row.
  void setHoles(int row, int (*column)(int), const QStringList& texts) {
    for (int h = 0; h < texts.size(); ++h) rounds.setCell(row, column(h + 1), texts[h]);
  }

  statistics::StatisticsInput input(HoleSet holes = kTotal, bool stableford = false, bool include0Putts = true) const {
    return statistics::StatisticsInput{rounds, facts.of(courses), holes, stableford, include0Putts, 810};
  }
};

// n copies of a text.
inline QStringList times(int n, const QString& text) {
  QStringList list;
  for (int i = 0; i < n; ++i) list << text;
  return list;
}

// Two seasons on an 18-hole course and a nine-hole course, with every kind of
// tee shot and green, and a Stableford handicap.
inline PageData season() {
  PageData d;
  d.addParFourCourse(QStringLiteral("Oak Hill"));
  d.addCourse(QStringLiteral("Short Nine"), {3, 4, 5, 4, 3, 4, 5, 4, 4}, {9, 1, 5, 3, 7, 2, 8, 4, 6}, true);
  const QStringList codes{"F", "Fr", "Gr", "RL", "RR", "RO", "B", "W",  "P",
                          "",  "F",  "F",  "RL", "F",  "x",  "F", "RR", "F"};
  const QStringList greens{"Y", "N", "", "Y", "Y", "N", "Y", "", "N", "Y", "Y", "Y", "N", "Y", "", "Y", "N", "Y"};
  for (int r = 0; r < 40; ++r) {
    const bool nine = r % 4 == 3;
    QStringList strokes, putts;
    for (int h = 1; h <= 18; ++h) {
      const int spread[] = {3, 4, 4, 4, 5, 5, 6, 4, 5, 7};
      strokes << QString::number(spread[(r * 7 + h * 3) % 10]);
      putts << QString::number((r + h) % 4);
    }
    const int row = d.addRound(nine ? QStringLiteral("Short Nine") : QStringLiteral("Oak Hill"), strokes);
    d.setHoles(row, statistics::wl::putts, putts);
    d.setHoles(row, statistics::wl::teeShot, codes.mid(r % 3) + codes.mid(0, r % 3));
    d.setHoles(row, statistics::wl::gir, greens.mid(r % 5) + greens.mid(0, r % 5));
    d.rounds.setCell(row, statistics::wl::Handicap, QString::number(r % 25));
  }
  return d;
}

}  // namespace page_test
