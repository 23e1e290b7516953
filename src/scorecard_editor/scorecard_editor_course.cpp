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

namespace scorecardeditor {

namespace cr = records::course;

namespace {

constexpr int kFirstCourseEntry = 2;  // after "None" and a separator

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

void wScorecardEdit::updatepopup() {
  const platform::CellTable& courses = main_->records().courses;
  {
    // Refilling chooses nothing.
    const QSignalBlocker quiet(coursemenu);
    coursemenu->clear();
    coursemenu->addItem(QStringLiteral("None"));
    coursemenu->insertSeparator(1);
    for (int row = 0; row < courses.rowCount(); ++row) coursemenu->addItem(courses.cell(row, cr::Name));
    coursemenu->setCurrentIndex(-1);
  }
  if (coursenametext.isEmpty()) {
    coursemenu->setCurrentIndex(0);
    return;
  }
  const int row = rules::courseRowNamed(courses, coursenametext);
  // A course that no longer exists: nothing is chosen and the name is kept.
  if (row >= 0) coursemenu->setCurrentIndex(row + kFirstCourseEntry);
}

void wScorecardEdit::coursemenu_Change() {
  mCloseCommentsWindow();
  const int entry = coursemenu->currentIndex();
  if (entry < 0) return;
  const QString text = coursemenu->itemText(entry);
  if (sameName(text, QStringLiteral("None"))) {
    coursenametext.clear();
    loadthecoursedetails();
    return;
  }
  const int row = rules::courseRowNamed(main_->records().courses, text);
  if (row < 0) return;
  coursenametext = main_->records().courses.cell(row, cr::Name);
  loadthecoursedetails();
}

void wScorecardEdit::loadthecoursedetails() {
  const platform::CellTable& courses = main_->records().courses;
  for (int h = 1; h <= kHoles; ++h) {
    par[h]->clear();
    yards[h]->clear();
    strokeindex[h]->clear();
  }
  int row = -1;
  if (!coursenametext.isEmpty()) {
    row = rules::courseRowNamed(courses, coursenametext);
    if (row < 0) {
      platform::beep();
      platform::showMessage(
          QStringLiteral("The course details for this scorecard could not be found. Please choose a new course."));
      coursenametext.clear();
      const QSignalBlocker quiet(coursemenu);
      coursemenu->setCurrentIndex(0);
    }
  }

  if (row < 0) {
    // No course: the eighteen-hole grid without par and length totals.
    setArrangement(kHoles);
    for (QLineEdit* total : {parout, parin, partotal, yardsout, yardsin, yardstotal}) total->clear();
  } else {
    setArrangement(scoring::holesOfCourse(courses.cell(row, cr::NineHole)));
    scoring::HoleTexts pars, lengths;
    for (int h = 1; h <= pNumberofHoles; ++h) {
      pars[h - 1] = courses.cell(row, cr::par(h));
      lengths[h - 1] = courses.cell(row, cr::length(h));
      par[h]->setText(pars[h - 1]);
      yards[h]->setText(lengths[h - 1]);
      strokeindex[h]->setText(courses.cell(row, cr::strokeIndex(h)));
    }
    const scoring::CourseTotals totals = scoring::courseTotals(pars, lengths, pNumberofHoles);
    parout->setText(totals.par.out);
    parin->setText(totals.par.in);
    partotal->setText(totals.par.total);
    yardsout->setText(totals.length.out);
    yardsin->setText(totals.length.in);
    yardstotal->setText(totals.length.total);
    // A later entry of the same name shows as the course it loaded.
    if (coursemenu->currentIndex() != row + kFirstCourseEntry) {
      const QSignalBlocker quiet(coursemenu);
      coursemenu->setCurrentIndex(row + kFirstCourseEntry);
    }
  }

  if (cStableford->isChecked()) {
    pValidStrokeIndexes = mCheckForValidStrokeIndex();
    if (!pValidStrokeIndexes) {
      if (finishedloading) platform::beep();
      cStableford->setChecked(false);
    } else {
      setStablefordArrangement(true);
    }
  }
  recalculate();
}

void wScorecardEdit::setArrangement(int holes) {
  pNumberofHoles = holes;
  const bool eighteen = holes > 9;
  if (!eighteen) setWindowHeight(kHeight9);
  for (int h = 10; h <= kHoles; ++h) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{holetext[h], par[h], yards[h], strokeindex[h], putt[h], score[h],
                                         stableford[h], overunder[h], bFairway[h], GIR[h], infobut[h], adjustedpar[h]})
      w->setVisible(eighteen);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{intext, parin, yardsin, puttsin, scoretotalin, overundertotalin,
                                                    infobutout, infobutin})
    w->setVisible(eighteen);
  // The Total row moves onto the Out row, whose label would show through.
  outtext->setVisible(eighteen);
  if (eighteen) setWindowHeight(kHeight18);
}

void wScorecardEdit::setWindowHeight(int height) {
  setFixedSize(kWidth, height);
  for (const auto& [control, builtTop] : bottomLocked_) control->move(control->x(), builtTop + height - kHeight18);
}

}  // namespace scorecardeditor
