// The editor window: its single instance, the loading, "Okay" and "Cancel",
// and the window events.
#include "scorecard_editor/scorecard_editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/bevel_button.h"
#include "platform/fonts.h"
#include "platform/list_box.h"
#include "shell/main_window.h"
#include "shell/pictures.h"
#include "store/records.h"
#include "store/text_cleaner.h"

namespace scorecard_editor {

namespace {
ScorecardEditor* theEditor = nullptr;
}

ScorecardEditor& ScorecardEditor::instance(shell::MainWindow& main) {
  if (!theEditor) {
    theEditor = new ScorecardEditor(main);
    theEditor->show();
  }
  return *theEditor;
}

bool ScorecardEditor::exists() { return theEditor != nullptr; }

ScorecardEditor* ScorecardEditor::openEditor() { return theEditor; }

ScorecardEditor::ScorecardEditor(shell::MainWindow& main) : QDialog(&main), main_(&main) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowModality(Qt::ApplicationModal);
  // Movable, without close box, zoom or minimise buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QString());
  setSizeGripEnabled(false);
  setFont(platform::smallSystemFont());
  // Shown without a position of its own, it opens centred over the main window.
  setFixedSize(kWidth, kHeight18);
  createControls();
  numberOfHoles_ = kHoles;
}

ScorecardEditor::~ScorecardEditor() {
  if (theEditor == this) theEditor = nullptr;
}

std::array<QCheckBox*, kWeatherFlags> ScorecardEditor::weatherBoxes() const {
  return {ui_.cloudCheck, ui_.sunCheck,  ui_.rainCheck, ui_.windCheck,
          ui_.hailCheck,  ui_.snowCheck, ui_.mistCheck, ui_.fogCheck};
}

QPoint ScorecardEditor::positionInWindow(const QWidget* control) const { return control->mapTo(this, QPoint(0, 0)); }

void ScorecardEditor::load(int storeRow) {
  storeRow_ = storeRow;
  QStringList cells;
  for (int c = 0; c < records::kScorecardCells; ++c) cells.append(main_->records().scorecards.cell(storeRow, c));
  fillFrom(formOfRecord(cells));
}

// The writes of the loading, in the order the editor's handlers rely on:
// the fields first, then the course (which computes the grid), then the
// round type, each stage marked by its flag.
void ScorecardEditor::fillFrom(const ScorecardForm& f) {
  courseName_ = f.course;
  ui_.dateText->setText(f.date);
  ui_.nameText->setText(f.player);
  ui_.competitionField->setText(f.tournament);
  ui_.handicapText->setText(f.handicap);
  firstNineComment_ = f.commentsOut;
  lastNineComment_ = f.commentsIn;
  roundComment_ = f.commentsTotal;
  for (int h = 1; h <= kHoles; ++h) {
    ui_.score[h]->setText(f.holes[h].strokes);
    holeComments_[h] = f.holes[h].comment;
    ui_.putt[h]->setText(f.holes[h].putts);
  }
  for (int h = 1; h <= kHoles; ++h) {
    const QString& gir = f.holes[h].gir;
    ui_.girButtons[h]->setText(gir);
    const int girPosition = girMenuPosition(gir);
    ui_.girButtons[h]->setMenuValue(girPosition);
    if (girPosition != kGirNotKnown) ui_.girButtons[h]->setToolTip(girHelpTag(girPosition));
    ui_.fairwayButton[h]->setMenuValue(f.holes[h].teeShotPosition);
    ui_.fairwayButton[h]->setPicture(app::teeShotPicture(f.holes[h].teeShotPosition));
  }
  if (f.partRound) ui_.partialRoundCheck->setChecked(true);
  const auto boxes = weatherBoxes();
  for (int i = 0; i < kWeatherFlags; ++i)
    if (f.weather[i]) boxes[i]->setChecked(true);
  ui_.nameText->setFocus();
  ui_.nameText->setCursorPosition(int(ui_.nameText->text().size()));

  updateCourseMenu();
  finishedLoading_ = true;
  if (f.stableford) ui_.stablefordCheck->setChecked(true);
  finishedLoadingRound_ = true;
  recalculate();
  closeCommentsWindow();
}

ScorecardForm ScorecardEditor::form() const {
  ScorecardForm f;
  f.course = courseName_;
  f.date = ui_.dateText->text();
  f.player = ui_.nameText->text();
  f.tournament = ui_.competitionField->text();
  f.handicap = ui_.handicapText->text();
  f.commentsOut = firstNineComment_;
  f.commentsIn = lastNineComment_;
  f.commentsTotal = roundComment_;
  for (int h = 1; h <= kHoles; ++h) {
    HoleForm& hole = f.holes[h];
    hole.strokes = ui_.score[h]->text();
    hole.comment = holeComments_[h];
    hole.putts = ui_.putt[h]->text();
    hole.gir = ui_.girButtons[h]->text();
    hole.teeShotPosition = ui_.fairwayButton[h]->menuValue();
  }
  f.partRound = ui_.partialRoundCheck->isChecked();
  f.stableford = ui_.stablefordCheck->isChecked();
  const auto boxes = weatherBoxes();
  for (int i = 0; i < kWeatherFlags; ++i) f.weather[i] = boxes[i]->isChecked();
  return f;
}

void ScorecardEditor::okayButtonClicked() {
  if (closed_) return;
  // A comment still open in the floating field is part of what is stored.
  closeCommentsWindow();
  shell::MainWindow& main = *main_;
  // The row the editor was filled from; gone rows are not written.
  if (main.records().scorecards.isValidRow(storeRow_)) {
    const QStringList cells = recordOfForm(form(), numberOfHoles_);
    for (int c = 0; c < cells.size(); ++c) main.records().scorecards.setCell(storeRow_, c, cells[c]);
  }
  closeEditor();
  main.filterRounds();
}

void ScorecardEditor::cancelButtonClicked() { closeEditor(); }

// Escape, the close box and Alt+F4 (the dialog's close event rejects it) act as "Cancel".
void ScorecardEditor::reject() { cancelButtonClicked(); }

void ScorecardEditor::closeEditor() {
  if (closed_) return;
  endInstance();
  done(QDialog::Rejected);
}

// The open comment goes into its property, and the next opening builds a new editor.
void ScorecardEditor::endInstance() {
  closed_ = true;
  closeCommentsWindow();
  if (theEditor == this) theEditor = nullptr;
}

bool ScorecardEditor::keyPressed(const QString& key) {
  if (key.size() != 1 || !editedComment_) return false;
  const char16_t code = key.at(0).unicode();
  if (code != platform::keys::Return && code != platform::keys::Enter && code != platform::keys::Escape) return false;
  closeCommentsWindow();
  restFocusAfterComment();
  return true;
}

void ScorecardEditor::keyPressEvent(QKeyEvent* event) {
  if (keyPressed(platform::keyText(event->key(), event->text()))) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ScorecardEditor::mousePressed() {
  const bool open = editedComment_.has_value();
  closeCommentsWindow();
  if (open) restFocusAfterComment();
}

void ScorecardEditor::mousePressEvent(QMouseEvent* event) {
  mousePressed();
  QDialog::mousePressEvent(event);
}

bool ScorecardEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_.commentsField) {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (keyPressed(platform::keyText(key->key(), key->text()))) return true;
    } else if (event->type() == QEvent::FocusOut) {
      // Leaving the window and opening a menu are not leaving the field.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) closeCommentsWindow();
    }
  } else if (event->type() == QEvent::FocusOut) {
    // The player, date and tournament fields keep clean text.
    if (auto* field = qobject_cast<QLineEdit*>(watched)) {
      const QString clean = store::toValidXml(field->text());
      if (clean != field->text()) field->setText(clean);
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace scorecard_editor
