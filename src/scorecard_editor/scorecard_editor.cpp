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

namespace scorecardeditor {

namespace {
wScorecardEdit* theEditor = nullptr;
}

wScorecardEdit& wScorecardEdit::instance(shell::mainwin& main) {
  if (!theEditor) {
    theEditor = new wScorecardEdit(main);
    theEditor->show();
  }
  return *theEditor;
}

bool wScorecardEdit::exists() { return theEditor != nullptr; }

wScorecardEdit* wScorecardEdit::openEditor() { return theEditor; }

wScorecardEdit::wScorecardEdit(shell::mainwin& main) : QDialog(&main), main_(&main) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowModality(Qt::ApplicationModal);
  // Movable, without close box, zoom or minimise buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QString());
  setSizeGripEnabled(false);
  setFont(platform::smallSystemFont());
  // Shown without a position of its own, it opens centred over the main window.
  setFixedSize(kWidth, kHeight18);
  CreateControls();
  pNumberofHoles = kHoles;
}

wScorecardEdit::~wScorecardEdit() {
  if (theEditor == this) theEditor = nullptr;
}

std::array<QCheckBox*, kWeatherFlags> wScorecardEdit::weatherBoxes() const {
  return {cCloud, cSun, cRain, cWind, cHail, cSnow, cMist, cFog};
}

QPoint wScorecardEdit::positionInWindow(const QWidget* control) const { return control->mapTo(this, QPoint(0, 0)); }

void wScorecardEdit::load(int storeRow) {
  storeRow_ = storeRow;
  QStringList cells;
  for (int c = 0; c < records::kScorecardCells; ++c) cells.append(main_->records().scorecards.cell(storeRow, c));
  fillFrom(formOfRecord(cells));
}

// The writes of the loading, in the order the editor's handlers rely on:
// the fields first, then the course (which computes the grid), then the
// round type, each stage marked by its flag.
void wScorecardEdit::fillFrom(const ScorecardForm& f) {
  coursenametext = f.course;
  datetext->setText(f.date);
  nametext->setText(f.player);
  comptext->setText(f.tournament);
  handicaptext->setText(f.handicap);
  infoout = f.commentsOut;
  infoin = f.commentsIn;
  roundinfo = f.commentsTotal;
  for (int h = 1; h <= kHoles; ++h) {
    score[h]->setText(f.holes[h].strokes);
    info[h] = f.holes[h].comment;
    putt[h]->setText(f.holes[h].putts);
  }
  for (int h = 1; h <= kHoles; ++h) {
    const QString& gir = f.holes[h].gir;
    GIR[h]->setText(gir);
    const int girPosition = girMenuPosition(gir);
    GIR[h]->setMenuValue(girPosition);
    if (girPosition != kGirNotKnown) GIR[h]->setToolTip(girHelpTag(girPosition));
    bFairway[h]->setMenuValue(f.holes[h].teeShotPosition);
    bFairway[h]->setPicture(app::teeShotPicture(f.holes[h].teeShotPosition));
  }
  if (f.partRound) cPartialRound->setChecked(true);
  const auto boxes = weatherBoxes();
  for (int i = 0; i < kWeatherFlags; ++i)
    if (f.weather[i]) boxes[i]->setChecked(true);
  nametext->setFocus();
  nametext->setCursorPosition(int(nametext->text().size()));

  updatepopup();
  finishedloading = true;
  if (f.stableford) cStableford->setChecked(true);
  finishedloading2 = true;
  recalculate();
  mCloseCommentsWindow();
}

ScorecardForm wScorecardEdit::form() const {
  ScorecardForm f;
  f.course = coursenametext;
  f.date = datetext->text();
  f.player = nametext->text();
  f.tournament = comptext->text();
  f.handicap = handicaptext->text();
  f.commentsOut = infoout;
  f.commentsIn = infoin;
  f.commentsTotal = roundinfo;
  for (int h = 1; h <= kHoles; ++h) {
    HoleForm& hole = f.holes[h];
    hole.strokes = score[h]->text();
    hole.comment = info[h];
    hole.putts = putt[h]->text();
    hole.gir = GIR[h]->text();
    hole.teeShotPosition = bFairway[h]->menuValue();
  }
  f.partRound = cPartialRound->isChecked();
  f.stableford = cStableford->isChecked();
  const auto boxes = weatherBoxes();
  for (int i = 0; i < kWeatherFlags; ++i) f.weather[i] = boxes[i]->isChecked();
  return f;
}

void wScorecardEdit::bOkay_Action() {
  if (closed_) return;
  // A comment still open in the floating field is part of what is stored.
  mCloseCommentsWindow();
  shell::mainwin& main = *main_;
  // The row the editor was filled from; gone rows are not written.
  if (main.records().scorecards.isValidRow(storeRow_)) {
    const QStringList cells = recordOfForm(form(), pNumberofHoles);
    for (int c = 0; c < cells.size(); ++c) main.records().scorecards.setCell(storeRow_, c, cells[c]);
  }
  closeEditor();
  main.mFilterRounds();
}

void wScorecardEdit::bCancelButton_Action() { closeEditor(); }

// Escape, the close box and Alt+F4 (the dialog's close event rejects it) act as "Cancel".
void wScorecardEdit::reject() { bCancelButton_Action(); }

void wScorecardEdit::closeEditor() {
  if (closed_) return;
  endInstance();
  done(QDialog::Rejected);
  shell::mainwin::takeBackKeyboard();
}

// The open comment goes into its property, and the next opening builds a new editor.
void wScorecardEdit::endInstance() {
  closed_ = true;
  mCloseCommentsWindow();
  if (theEditor == this) theEditor = nullptr;
}

bool wScorecardEdit::Event_KeyDown(const QString& key) {
  if (key.size() != 1 || pCurrentEditInfo.isEmpty()) return false;
  const char16_t code = key.at(0).unicode();
  if (code != platform::keys::Return && code != platform::keys::Enter && code != platform::keys::Escape) return false;
  mCloseCommentsWindow();
  restFocusAfterComment();
  return true;
}

void wScorecardEdit::keyPressEvent(QKeyEvent* event) {
  if (Event_KeyDown(platform::keyText(event->key(), event->text()))) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void wScorecardEdit::Event_MouseDown() {
  const bool open = !pCurrentEditInfo.isEmpty();
  mCloseCommentsWindow();
  if (open) restFocusAfterComment();
}

void wScorecardEdit::mousePressEvent(QMouseEvent* event) {
  Event_MouseDown();
  QDialog::mousePressEvent(event);
}

bool wScorecardEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == CommentsEditfield) {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (Event_KeyDown(platform::keyText(key->key(), key->text()))) return true;
    } else if (event->type() == QEvent::FocusOut) {
      // Leaving the window and opening a menu are not leaving the field.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) mCloseCommentsWindow();
    }
  } else if (event->type() == QEvent::FocusOut) {
    // The player, date and tournament fields keep clean text.
    if (auto* field = qobject_cast<QLineEdit*>(watched)) {
      const QString clean = store::mConvertToXMLValid(field->text());
      if (clean != field->text()) field->setText(clean);
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace scorecardeditor
