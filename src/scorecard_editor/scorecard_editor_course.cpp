// The course menu and the course details in the hole grid: par, length and
// stroke index, their totals, and the nine- or eighteen-hole arrangement.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "platform/bevel_button.h"
#include "platform/interaction.h"
#include "rules/course_lookup.h"
#include "rules/scorecard_totals.h"
#include "scorecard_editor/scorecard_editor.h"
#include "shell/main_window.h"
#include "store/records.h"

namespace scorecard_editor {

namespace cr = records::course;

namespace {

constexpr int kFirstCourseEntry = 2;  // after "None" and a separator

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

void ScorecardEditor::updateCourseMenu() {
  const platform::CellTable& courses = main_->records().courses;
  {
    // Refilling chooses nothing.
    const QSignalBlocker quiet(courseMenu_);
    courseMenu_->clear();
    courseMenu_->addItem(QStringLiteral("None"));
    courseMenu_->insertSeparator(1);
    for (int row = 0; row < courses.rowCount(); ++row) courseMenu_->addItem(courses.cell(row, cr::Name));
    courseMenu_->setCurrentIndex(-1);
  }
  if (courseNameText_.isEmpty()) {
    courseMenu_->setCurrentIndex(0);
    return;
  }
  const int row = rules::courseRowNamed(courses, courseNameText_);
  // A course that no longer exists: nothing is chosen and the name is kept.
  if (row >= 0) courseMenu_->setCurrentIndex(row + kFirstCourseEntry);
}

void ScorecardEditor::courseMenuChanged() {
  closeCommentsWindow();
  const int entry = courseMenu_->currentIndex();
  if (entry < 0) return;
  const QString text = courseMenu_->itemText(entry);
  if (sameName(text, QStringLiteral("None"))) {
    courseNameText_.clear();
    loadCourseDetails();
    return;
  }
  const int row = rules::courseRowNamed(main_->records().courses, text);
  if (row < 0) return;
  courseNameText_ = main_->records().courses.cell(row, cr::Name);
  loadCourseDetails();
}

void ScorecardEditor::loadCourseDetails() {
  const platform::CellTable& courses = main_->records().courses;
  for (int h = 1; h <= kHoles; ++h) {
    par[h]->clear();
    yards[h]->clear();
    strokeIndex_[h]->clear();
  }
  int row = -1;
  if (!courseNameText_.isEmpty()) {
    row = rules::courseRowNamed(courses, courseNameText_);
    if (row < 0) {
      platform::beep();
      platform::showMessage(
          QStringLiteral("The course details for this scorecard could not be found. Please choose a new course."));
      courseNameText_.clear();
      const QSignalBlocker quiet(courseMenu_);
      courseMenu_->setCurrentIndex(0);
    }
  }

  if (row < 0) {
    // No course: the eighteen-hole grid without par and length totals.
    setArrangement(kHoles);
    for (QLineEdit* total : {parOut_, parIn_, parTotal_, yardsOut_, yardsIn_, yardsTotal_}) total->clear();
  } else {
    setArrangement(scoring::holesOfCourse(courses.cell(row, cr::NineHole)));
    scoring::HoleTexts pars, lengths;
    for (int h = 1; h <= numberOfHoles; ++h) {
      pars[h - 1] = courses.cell(row, cr::par(h));
      lengths[h - 1] = courses.cell(row, cr::length(h));
      par[h]->setText(pars[h - 1]);
      yards[h]->setText(lengths[h - 1]);
      strokeIndex_[h]->setText(courses.cell(row, cr::strokeIndex(h)));
    }
    const scoring::CourseTotals totals = scoring::courseTotals(pars, lengths, numberOfHoles);
    parOut_->setText(totals.par.out);
    parIn_->setText(totals.par.in);
    parTotal_->setText(totals.par.total);
    yardsOut_->setText(totals.length.out);
    yardsIn_->setText(totals.length.in);
    yardsTotal_->setText(totals.length.total);
    // A later entry of the same name shows as the course it loaded.
    if (courseMenu_->currentIndex() != row + kFirstCourseEntry) {
      const QSignalBlocker quiet(courseMenu_);
      courseMenu_->setCurrentIndex(row + kFirstCourseEntry);
    }
  }

  if (stablefordCheck_->isChecked()) {
    validStrokeIndexes = checkForValidStrokeIndex();
    if (!validStrokeIndexes) {
      if (finishedLoading) platform::beep();
      stablefordCheck_->setChecked(false);
    } else {
      setStablefordArrangement(true);
    }
  }
  recalculate();
}

void ScorecardEditor::setArrangement(int holes) {
  numberOfHoles = holes;
  const bool eighteen = holes > 9;
  if (!eighteen) setWindowHeight(kHeight9);
  for (int h = 10; h <= kHoles; ++h) {
    for (QWidget* w : std::initializer_list<QWidget*>{holeText_[h], par[h], yards[h], strokeIndex_[h], putt[h],
                                                      score[h], stableford[h], overUnder_[h], fairwayButton_[h],
                                                      girButtons_[h], infoButtons_[h], adjustedPar_[h]})
      w->setVisible(eighteen);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{inText_, parIn_, yardsIn_, puttsIn_, scoreTotalIn_,
                                                    overUnderTotalIn_, infoButtonOut_, infoButtonIn_})
    w->setVisible(eighteen);
  // The Total row moves onto the Out row, whose label would show through.
  outText_->setVisible(eighteen);
  if (eighteen) setWindowHeight(kHeight18);
}

void ScorecardEditor::setWindowHeight(int height) {
  setFixedSize(kWidth, height);
  for (const auto& [control, builtTop] : bottomLocked_) control->move(control->x(), builtTop + height - kHeight18);
}

}  // namespace scorecard_editor
