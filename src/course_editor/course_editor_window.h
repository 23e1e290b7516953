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

class wCourseEdit : public QDialog {
  Q_OBJECT
 public:
  // The one editor, created (and shown) over `parent` when none is open; it
  // stores into `records` and calls `coursesChanged` after it stored a course.
  static wCourseEdit& open(store::ProgramRecords& records, QWidget* parent, std::function<void()> coursesChanged);
  // The open editor; only while exists().
  static wCourseEdit& instance();
  static bool exists();

  inline static const QString kNewTitle = QStringLiteral("Create New Course");
  inline static const QString kEditTitle = QStringLiteral("Edit Course");

  // Name of the course being edited as it stood when the window was filled.
  QString courseediting;
  // The row of the course list the window was filled from.
  int pEditedRow = -1;

  // Upper block.
  QLineEdit* coursenametext = nullptr;
  QLineEdit* eCourseAddress = nullptr;
  QLineEdit* eCoursePhoneNumber = nullptr;
  QLineEdit* eCourseWebAddress = nullptr;
  QLineEdit* eCourseEmailAddress = nullptr;
  QLineEdit* eCourseRating = nullptr;
  QLineEdit* eCourseSlope = nullptr;
  QCheckBox* cNineHoleCourse = nullptr;
  // Hole grid, indexed by hole 1-18 (element 0 unused).
  std::array<QLineEdit*, 19> name{};
  std::array<QLineEdit*, 19> par{};
  std::array<QLineEdit*, 19> length{};
  std::array<QLineEdit*, 19> rating{};
  // Totals.
  QLineEdit* parout = nullptr;
  QLineEdit* lengthout = nullptr;
  QLineEdit* parin = nullptr;
  QLineEdit* lengthin = nullptr;
  QLineEdit* partotal = nullptr;
  QLineEdit* lengthtotal = nullptr;
  QPushButton* PushButton2 = nullptr;  // "Cancel"
  QPushButton* PushButton1 = nullptr;  // "Okay"

  // Fills the window from a stored course and switches it to edit mode.
  void loadCourse(const platform::CellTable& courses, int row);

  // What the fields hold now.
  CourseForm form() const;
  CourseTarget target() const;
  bool isEditMode() const;

  // Handlers.
  void cNineHoleCourse_Action();
  void par_TextChange();
  void length_TextChange();
  void rating_TextChange(int hole);
  void parout_TextChange() { calculatepartotal(); }
  void parin_TextChange() { calculatepartotal(); }
  void lengthout_TextChange() { calculatelengthtotal(); }
  void lengthin_TextChange() { calculatelengthtotal(); }
  void PushButton2_Action();
  void PushButton1_Action();

  void calculateparout();
  void calculateparin();
  void calculatepartotal();
  void calculatelengthout();
  void calculatelengthin();
  void calculatelengthtotal();

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  wCourseEdit(store::ProgramRecords& records, QWidget* parent, std::function<void()> coursesChanged);
  void CreateControls();
  void createUpperBlock();
  void createHoleGrid();
  void createTotals();
  void arrangeTabOrder();
  scoring::HoleTexts texts(const std::array<QLineEdit*, 19>& fields) const;

  static QPointer<wCourseEdit>& current();

  store::ProgramRecords& records_;
  std::function<void()> coursesChanged_;

  // While the opener fills the window: the stored stroke indexes are shown
  // unchecked.
  bool loading_ = false;
};

}  // namespace course_editor
