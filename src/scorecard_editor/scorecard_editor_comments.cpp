// The 21 comments, edited one at a time in the floating comment field.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/bevel_button.h"
#include "scorecard_editor/scorecard_editor.h"
#include "shell/pictures.h"
#include "store/text_cleaner.h"

namespace scorecard_editor {

namespace {
// Left edge for the closed field. The field is parked there rather than hidden, so it can still
// hold the focus and restFocusAfterComment has to move it away.
constexpr int kClosedLeft = 1000;
}  // namespace

BevelButton* ScorecardEditor::commentButton(CommentKey key) const {
  switch (key.part()) {
    case CommentKey::Part::Hole: return ui_.infoButtons[key.holeNumber()];
    case CommentKey::Part::FirstNine: return ui_.infoButtonOut;
    case CommentKey::Part::LastNine: return ui_.infoButtonIn;
    case CommentKey::Part::Round: break;
  }
  return ui_.infoButtonTotal;
}

// Returns a reference into the member itself, so closeCommentsWindow can assign through it and the
// readers see the stored text.
QString& ScorecardEditor::comment(CommentKey key) {
  switch (key.part()) {
    case CommentKey::Part::Hole: return holeComments_[key.holeNumber()];
    case CommentKey::Part::FirstNine: return firstNineComment_;
    case CommentKey::Part::LastNine: return lastNineComment_;
    case CommentKey::Part::Round: break;
  }
  return roundComment_;
}

void ScorecardEditor::commentButtonClicked(CommentKey key) {
  // With no comment open the optional is empty and equals no key, so the click goes on to open the
  // field.
  if (editedComment_ == key) {
    // A second click on the open comment's button stores it.
    closeCommentsWindow();
    restFocusAfterComment();
    return;
  }
  // Must run before the field is refilled: it stores the text of the comment that was open under
  // that comment's own key.
  closeCommentsWindow();
  const BevelButton* button = commentButton(key);
  const QPoint at = positionInWindow(button);
  ui_.commentsField->move(at.x() + button->width(), at.y());
  ui_.commentsField->setPlainText(comment(key));
  QWidget* focused = focusWidget();
  // When the user goes straight from one comment to another, the field itself may have the focus.
  // The widget remembered earlier is then kept, so focus can still return to the place before the
  // first comment.
  if (focused != ui_.commentsField) focusBeforeComment_ = focused;
  ui_.commentsField->setFocus(Qt::OtherFocusReason);
  editedComment_ = key;
  ui_.commentsField->selectAll();
}

void ScorecardEditor::closeCommentsWindow() {
  if (editedComment_) {
    // Copied first, because the reset on the next line destroys the key that the store below still
    // needs.
    const CommentKey key = *editedComment_;
    editedComment_.reset();
    ui_.commentsField->move(kClosedLeft, ui_.commentsField->y());
    comment(key) = store::toValidXml(ui_.commentsField->toPlainText());
  }
  // The pictures are set even if no comment was open, so a call also refreshes the buttons after
  // the comments were changed elsewhere.
  auto picture = [](const QString& comment) { return comment.isEmpty() ? app::greyedMaximize() : app::maximize(); };
  for (int h = 1; h <= kHoles; ++h) ui_.infoButtons[h]->setPicture(picture(holeComments_[h]));
  ui_.infoButtonIn->setPicture(picture(lastNineComment_));
  ui_.infoButtonOut->setPicture(picture(firstNineComment_));
  ui_.infoButtonTotal->setPicture(picture(roundComment_));
}

void ScorecardEditor::commentButtonEntered(CommentKey key) {
  QString emptyText;
  switch (key.part()) {
    case CommentKey::Part::Hole: emptyText = QStringLiteral("Click to enter hole comments."); break;
    case CommentKey::Part::FirstNine: emptyText = QStringLiteral("Click to enter comments for the first nine."); break;
    case CommentKey::Part::LastNine: emptyText = QStringLiteral("Click to enter comments for the last nine."); break;
    case CommentKey::Part::Round: emptyText = QStringLiteral("Click to enter comments for the round."); break;
  }
  // Built on each entry of the mouse, so it shows the stored text. Typing in a comment that is
  // still open appears here only after closeCommentsWindow has stored it.
  commentButton(key)->setToolTip(commentHelpTag(comment(key), emptyText));
}

// The closed field stands outside the window: typing must not go there.
void ScorecardEditor::restFocusAfterComment() {
  if (!ui_.commentsField->hasFocus() && focusWidget() != ui_.commentsField) return;
  QWidget* target = focusBeforeComment_;
  // The remembered widget may have gone out of use meanwhile, for example a score field of hole 12
  // hidden by a nine-hole course. The name field takes the focus then.
  if (!target || !target->isVisibleTo(this) || !target->isEnabled()) target = ui_.nameText;
  target->setFocus(Qt::OtherFocusReason);
}

}  // namespace scorecard_editor
