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

// Refills the menu from the course table and then chooses the entry for courseName_. That last
// choice is made with signals on, so it runs courseMenuChanged and through it loads the course
// details.
void ScorecardEditor::updateCourseMenu() {
  const platform::CellTable& courses = main_->records().courses;
  {
    // Refilling chooses nothing.
    const QSignalBlocker quiet(ui_.courseMenu);
    ui_.courseMenu->clear();
    ui_.courseMenu->addItem(QStringLiteral("None"));
    ui_.courseMenu->insertSeparator(1);
    for (int row = 0; row < courses.rowCount(); ++row) ui_.courseMenu->addItem(courses.cell(row, cr::Name));
    // Leaves nothing chosen while signals are still blocked. The choice made after the block is
    // then a real change of index and emits its signal, even if the same entry was chosen before.
    ui_.courseMenu->setCurrentIndex(-1);
  }
  if (courseName_.isEmpty()) {
    ui_.courseMenu->setCurrentIndex(0);
    return;
  }
  const int row = rules::courseRowNamed(courses, courseName_);
  // A course that no longer exists: nothing is chosen and the name is kept.
  if (row >= 0) ui_.courseMenu->setCurrentIndex(row + kFirstCourseEntry);
}

void ScorecardEditor::courseMenuChanged() {
  // Stores an open comment before the rows and buttons it belongs to are hidden or moved.
  closeCommentsWindow();
  const int entry = ui_.courseMenu->currentIndex();
  // An index of -1 means that no entry is chosen; the course name and the grid stay as they are.
  if (entry < 0) return;
  const QString text = ui_.courseMenu->itemText(entry);
  if (sameName(text, QStringLiteral("None"))) {
    courseName_.clear();
    loadCourseDetails();
    return;
  }
  // Looked up by name, not by entry number, so of several rows with one name the lookup decides
  // which is used. The name is then taken from that row.
  const int row = rules::courseRowNamed(main_->records().courses, text);
  if (row < 0) return;
  courseName_ = main_->records().courses.cell(row, cr::Name);
  loadCourseDetails();
}

// Fills the grid from the row of courseName_, or empties it if there is none. The order matters:
// the arrangement sets numberOfHoles_, the texts are filled to that count, and the Stableford
// check and the totals read those texts back from the fields.
void ScorecardEditor::loadCourseDetails() {
  const platform::CellTable& courses = main_->records().courses;
  // All eighteen rows are cleared because a nine-hole course fills only the first nine; the others
  // would keep the values of the course before.
  for (int h = 1; h <= kHoles; ++h) {
    ui_.par[h]->clear();
    ui_.yards[h]->clear();
    ui_.strokeIndex[h]->clear();
  }
  int row = -1;
  if (!courseName_.isEmpty()) {
    row = rules::courseRowNamed(courses, courseName_);
    if (row < 0) {
      platform::beep();
      platform::showMessage(
          QStringLiteral("The course details for this scorecard could not be found. Please choose a new course."));
      // Here the missing name is dropped, unlike in updateCourseMenu, and the code below goes on
      // as if no course had been chosen.
      courseName_.clear();
      // Without the blocker, choosing "None" would call courseMenuChanged and start this method
      // again from inside itself.
      const QSignalBlocker quiet(ui_.courseMenu);
      ui_.courseMenu->setCurrentIndex(0);
    }
  }

  if (row < 0) {
    // No course: the eighteen-hole grid without par and length totals.
    setArrangement(kHoles);
    for (QLineEdit* total : {ui_.parOut, ui_.parIn, ui_.parTotal, ui_.yardsOut, ui_.yardsIn, ui_.yardsTotal})
      total->clear();
  } else {
    setArrangement(scoring::holesOfCourse(courses.cell(row, cr::NineHole)));
    scoring::HoleTexts pars, lengths;
    for (int h = 1; h <= numberOfHoles_; ++h) {
      // The controls are numbered from 1 and the text arrays from 0, so hole 1 goes to index 0 and
      // hole 18 to index 17.
      pars[h - 1] = courses.cell(row, cr::par(h));
      lengths[h - 1] = courses.cell(row, cr::length(h));
      ui_.par[h]->setText(pars[h - 1]);
      ui_.yards[h]->setText(lengths[h - 1]);
      ui_.strokeIndex[h]->setText(courses.cell(row, cr::strokeIndex(h)));
    }
    const scoring::CourseTotals totals = scoring::courseTotals(pars, lengths, numberOfHoles_);
    ui_.parOut->setText(totals.par.out);
    ui_.parIn->setText(totals.par.in);
    ui_.parTotal->setText(totals.par.total);
    ui_.yardsOut->setText(totals.length.out);
    ui_.yardsIn->setText(totals.length.in);
    ui_.yardsTotal->setText(totals.length.total);
    // A later entry of the same name shows as the course it loaded.
    if (ui_.courseMenu->currentIndex() != row + kFirstCourseEntry) {
      const QSignalBlocker quiet(ui_.courseMenu);
      ui_.courseMenu->setCurrentIndex(row + kFirstCourseEntry);
    }
  }

  if (ui_.stablefordCheck->isChecked()) {
    if (!checkForValidStrokeIndex()) {
      if (finishedLoading_) platform::beep();
      // Unchecking emits toggled, so stablefordCheckClicked runs at once and puts the columns back
      // to the normal arrangement.
      ui_.stablefordCheck->setChecked(false);
    } else {
      // Applied again although the mode is already on: setArrangement may have moved the Total
      // row, and the Stableford totals must be lined up with it.
      setStablefordArrangement(true);
    }
  }
  // Comes last because it reads the pars, stroke indexes, hole count and check box that were
  // settled above.
  recalculate();
}

void ScorecardEditor::setArrangement(int holes) {
  numberOfHoles_ = holes;
  const bool eighteen = holes > 9;
  if (!eighteen) setWindowHeight(kHeight9);
  for (int h = 10; h <= kHoles; ++h) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui_.holeText[h], ui_.par[h], ui_.yards[h], ui_.strokeIndex[h], ui_.putt[h],
                                         ui_.score[h], ui_.stableford[h], ui_.overUnder[h], ui_.fairwayButton[h],
                                         ui_.girButtons[h], ui_.infoButtons[h], ui_.adjustedPar[h]})
      w->setVisible(eighteen);
  }
  // The first-nine comment button goes too, since the round's button moves up with the Total row
  // and takes its place.
  for (QWidget* w : std::initializer_list<QWidget*>{ui_.inText, ui_.parIn, ui_.yardsIn, ui_.puttsIn, ui_.scoreTotalIn,
                                                    ui_.overUnderTotalIn, ui_.infoButtonOut, ui_.infoButtonIn})
    w->setVisible(eighteen);
  // The Total row moves onto the Out row, whose label would show through.
  ui_.outText->setVisible(eighteen);
  if (eighteen) setWindowHeight(kHeight18);
}

void ScorecardEditor::setWindowHeight(int height) {
  setFixedSize(kWidth, height);
  // Measured from the top recorded when the control was built, not from where it is now, so
  // repeated switches do not add up. At kHeight18 the shift is zero. It is the same for controls
  // on the canvas and on the window, as each top is relative to its own parent.
  for (const auto& [control, builtTop] : bottomLocked_) control->move(control->x(), builtTop + height - kHeight18);
}

}  // namespace scorecard_editor
