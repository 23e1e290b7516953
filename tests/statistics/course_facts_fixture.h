#pragma once
// The course facts of a test's course list, made again after the list changes.
#include <memory>

#include "platform/cell_table.h"
#include "rules/course_lookup.h"

namespace statistics_test {

class CourseFactsOf {
 public:
  const rules::CourseFactsTable& of(const platform::CellTable& courses) const {
    if (!table_ || revision_ != courses.revision()) {
      table_ = std::make_shared<const rules::CourseFactsTable>(courses);
      revision_ = courses.revision();
    }
    return *table_;
  }

 private:
  mutable std::shared_ptr<const rules::CourseFactsTable> table_;
  mutable quint64 revision_ = 0;
};

}  // namespace statistics_test
