#pragma once
// The course editor: one course's name, addresses, rating, slope, nine-hole
// flag and per-hole name, par, length and stroke index, with running totals.
#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>

#include "course_editor/course_form.h"
#include "course_editor/course_okay.h"
#include "store/program_records.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace course_editor {

class CourseEditor : public QDialog {
  Q_OBJECT
 public:
  // The one editor, created (and shown) over `parent` when none is open; it
  // stores into `records` and calls `coursesChanged` after it stored a course.
  static CourseEditor& open(store::ProgramRecords& records, QWidget* parent, std::function<void()> coursesChanged);
  // The open editor; only while exists().
  static CourseEditor& instance();
  static bool exists();

  // Fills the window from a stored course and switches it to edit mode.
  void loadCourse(const platform::CellTable& courses, int row);

  // What the fields hold now.
  CourseForm form() const;
  // The course "Okay" stores into.
  const CourseTarget& target() const { return target_; }

  // The controls, for tests; the hole fields by hole 1-18.
  QLineEdit* courseNameField() const { return ui_.courseNameField; }
  QLineEdit* courseAddressField() const { return ui_.courseAddressField; }
  QLineEdit* coursePhoneNumberField() const { return ui_.coursePhoneNumberField; }
  QLineEdit* courseWebAddressField() const { return ui_.courseWebAddressField; }
  QLineEdit* courseEmailAddressField() const { return ui_.courseEmailAddressField; }
  QLineEdit* courseRatingField() const { return ui_.courseRatingField; }
  QCheckBox* nineHoleCourseCheck() const { return ui_.nineHoleCourseCheck; }
  QLineEdit* holeNameField(int hole) const { return ui_.holeNameFields.at(hole); }
  QLineEdit* parField(int hole) const { return ui_.parFields.at(hole); }
  QLineEdit* lengthField(int hole) const { return ui_.lengthFields.at(hole); }
  QLineEdit* strokeIndexField(int hole) const { return ui_.strokeIndexFields.at(hole); }
  QLineEdit* parOutField() const { return ui_.parOutField; }
  QLineEdit* lengthOutField() const { return ui_.lengthOutField; }
  QLineEdit* parInField() const { return ui_.parInField; }
  QLineEdit* lengthInField() const { return ui_.lengthInField; }
  QLineEdit* parTotalField() const { return ui_.parTotalField; }
  QLineEdit* lengthTotalField() const { return ui_.lengthTotalField; }
  QPushButton* cancelButton() const { return ui_.cancelButton; }
  QPushButton* okayButton() const { return ui_.okayButton; }

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Hole fields, indexed by hole 1-18 (element 0 unused).
  using HoleFields = std::array<QLineEdit*, 19>;

  struct Controls {
    // Upper block.
    QLineEdit* courseNameField = nullptr;
    QLineEdit* courseAddressField = nullptr;
    QLineEdit* coursePhoneNumberField = nullptr;
    QLineEdit* courseWebAddressField = nullptr;
    QLineEdit* courseEmailAddressField = nullptr;
    QLineEdit* courseRatingField = nullptr;
    QLineEdit* courseSlopeField = nullptr;
    QCheckBox* nineHoleCourseCheck = nullptr;
    // Hole grid.
    HoleFields holeNameFields{};
    HoleFields parFields{};
    HoleFields lengthFields{};
    HoleFields strokeIndexFields{};
    // Totals.
    QLineEdit* parOutField = nullptr;
    QLineEdit* lengthOutField = nullptr;
    QLineEdit* parInField = nullptr;
    QLineEdit* lengthInField = nullptr;
    QLineEdit* parTotalField = nullptr;
    QLineEdit* lengthTotalField = nullptr;
    QPushButton* cancelButton = nullptr;  // "Cancel"
    QPushButton* okayButton = nullptr;    // "Okay"
  };

  CourseEditor(store::ProgramRecords& records, QWidget* parent, std::function<void()> coursesChanged);
  void createControls();
  void createUpperBlock();
  void createHoleGrid();
  void createTotals();
  void arrangeTabOrder();
  scoring::HoleTexts texts(const HoleFields& fields) const;

  // Handlers.
  void nineHoleCourseCheckClicked();
  void parTextChanged();
  void lengthTextChanged();
  void strokeIndexTextChanged(int hole);
  void cancelClicked();
  void okayClicked();

  void calculateParOut();
  void calculateParIn();
  void calculateParTotal();
  void calculateLengthOut();
  void calculateLengthIn();
  void calculateLengthTotal();

  static QPointer<CourseEditor>& current();

  Controls ui_;
  store::ProgramRecords& records_;
  std::function<void()> coursesChanged_;
  // A new course until loadCourse() names the row and the name it held.
  CourseTarget target_;

  // While the opener fills the window: the stored stroke indexes are shown
  // unchecked.
  bool loading_ = false;
};

}  // namespace course_editor
