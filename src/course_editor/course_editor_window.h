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

  inline static const QString kNewTitle = QStringLiteral("Create New Course");
  inline static const QString kEditTitle = QStringLiteral("Edit Course");

  // Name of the course being edited as it stood when the window was filled.
  QString courseEditing;
  // The row of the course list the window was filled from.
  int editedRow = -1;

  // Upper block.
  QLineEdit* courseNameText_ = nullptr;
  QLineEdit* courseAddressField_ = nullptr;
  QLineEdit* coursePhoneNumberField_ = nullptr;
  QLineEdit* courseWebAddressField_ = nullptr;
  QLineEdit* courseEmailAddressField_ = nullptr;
  QLineEdit* courseRatingField_ = nullptr;
  QLineEdit* courseSlopeField_ = nullptr;
  QCheckBox* nineHoleCourseCheck_ = nullptr;
  // Hole grid, indexed by hole 1-18 (element 0 unused).
  std::array<QLineEdit*, 19> name{};
  std::array<QLineEdit*, 19> par{};
  std::array<QLineEdit*, 19> length{};
  std::array<QLineEdit*, 19> rating{};
  // Totals.
  QLineEdit* parOut_ = nullptr;
  QLineEdit* lengthOut_ = nullptr;
  QLineEdit* parIn_ = nullptr;
  QLineEdit* lengthIn_ = nullptr;
  QLineEdit* parTotal_ = nullptr;
  QLineEdit* lengthTotal_ = nullptr;
  QPushButton* cancelButton_ = nullptr;  // "Cancel"
  QPushButton* okayButton_ = nullptr;    // "Okay"

  // Fills the window from a stored course and switches it to edit mode.
  void loadCourse(const platform::CellTable& courses, int row);

  // What the fields hold now.
  CourseForm form() const;
  CourseTarget target() const;
  bool isEditMode() const;

  // Handlers.
  void nineHoleCourseCheckClicked();
  void parTextChanged();
  void lengthTextChanged();
  void ratingTextChanged(int hole);
  void parOutTextChanged() { calculateParTotal(); }
  void parInTextChanged() { calculateParTotal(); }
  void lengthOutTextChanged() { calculateLengthTotal(); }
  void lengthInTextChanged() { calculateLengthTotal(); }
  void cancelClicked();
  void okayClicked();

  void calculateParOut();
  void calculateParIn();
  void calculateParTotal();
  void calculateLengthOut();
  void calculateLengthIn();
  void calculateLengthTotal();

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CourseEditor(store::ProgramRecords& records, QWidget* parent, std::function<void()> coursesChanged);
  void createControls();
  void createUpperBlock();
  void createHoleGrid();
  void createTotals();
  void arrangeTabOrder();
  scoring::HoleTexts texts(const std::array<QLineEdit*, 19>& fields) const;

  static QPointer<CourseEditor>& current();

  store::ProgramRecords& records_;
  std::function<void()> coursesChanged_;

  // While the opener fills the window: the stored stroke indexes are shown
  // unchecked.
  bool loading_ = false;
};

}  // namespace course_editor
