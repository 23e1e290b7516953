#pragma once
// Small stores of courses and scorecards for the statistics tests, and the
// working list made from them.
#include <QDateTime>
#include <QStringList>
#include <initializer_list>

#include "platform/cell_table.h"
#include "statistics/working_list.h"
#include "statistics/working_list_build.h"
#include "store/records.h"

namespace statistics_test {

namespace sc = records::scorecard;
namespace cr = records::course;
namespace wl = statistics::wl;

inline platform::CellTable scorecardStore() { return platform::CellTable(108); }
inline platform::CellTable courseList() { return platform::CellTable(1, 80); }
inline platform::CellTable workingList() {
  return platform::CellTable(statistics::kWorkingListShownColumns, statistics::kDateSortKeyColumn + 1);
}

// A course: its name, its nine-hole flag, and pars and stroke indexes by hole
// from hole 1 (shorter lists leave the later holes empty).
struct Course {
  QString name;
  QString nineHoleFlag;
  QStringList pars;
  QStringList indexes;
};

inline void addCourse(platform::CellTable& courses, const Course& c) {
  courses.addRow(c.name);
  const int row = courses.lastIndex();
  courses.setCell(row, cr::NineHole, c.nineHoleFlag);
  for (int h = 1; h <= c.pars.size(); ++h) courses.setCell(row, cr::par(h), c.pars[h - 1]);
  for (int h = 1; h <= c.indexes.size(); ++h) courses.setCell(row, cr::strokeIndex(h), c.indexes[h - 1]);
}

// A scorecard with only the given record cells set.
inline int addRound(platform::CellTable& store, std::initializer_list<std::pair<int, QString>> cells) {
  store.addRow();
  const int row = store.lastIndex();
  for (const auto& [cell, text] : cells) store.setCell(row, cell, text);
  return row;
}

// The working list holding one round per text, the text in `column`.
inline platform::CellTable roundsWith(int column, const QStringList& texts) {
  platform::CellTable list = workingList();
  for (const QString& text : texts) {
    list.addRow();
    list.setCell(list.lastIndex(), column, text);
  }
  return list;
}

// A column of every row, in order.
inline QStringList columnOf(const platform::CellTable& list, int column) {
  QStringList texts;
  for (int row = 0; row < list.rowCount(); ++row) texts.append(list.cell(row, column));
  return texts;
}

inline QDateTime at(int year, int month, int day, int hour = 0, int minute = 0) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

}  // namespace statistics_test
