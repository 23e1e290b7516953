// The 21 comments, edited one at a time in the floating comment field.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/bevel_button.h"
#include "platform/build_config.h"
#include "platform/interaction.h"
#include "rules/scoring_rules.h"
#include "scorecard_editor/scorecard_editor.h"
#include "shell/pictures.h"
#include "store/text_cleaner.h"

namespace scorecard_editor {

namespace {
constexpr int kClosedLeft = 1000;
const QString kOutKey = QStringLiteral("infoout");
const QString kInKey = QStringLiteral("infoin");
const QString kRoundKey = QStringLiteral("roundinfo");
}  // namespace

void ScorecardEditor::infoButtonsClicked(int hole) { openComment(QString::number(hole), infoButtons_[hole]); }
void ScorecardEditor::infoButtonOutClicked() { openComment(kOutKey, infoButtonOut_); }
void ScorecardEditor::infoButtonInClicked() { openComment(kInKey, infoButtonIn_); }
void ScorecardEditor::infoButtonTotalClicked() { openComment(kRoundKey, infoButtonTotal_); }

QString* ScorecardEditor::commentOfKey(const QString& key) {
  const double n = scoring::cellValue(key);
  if (n > 0 && n < kHoles + 1) return &info[int(n)];
  if (key.compare(kInKey, Qt::CaseInsensitive) == 0) return &infoIn;
  if (key.compare(kOutKey, Qt::CaseInsensitive) == 0) return &infoOut;
  if (key.compare(kRoundKey, Qt::CaseInsensitive) == 0) return &roundInfo;
  return nullptr;
}

void ScorecardEditor::openComment(const QString& key, BevelButton* button) {
  if (currentEditInfo == key) {
    // A second click on the open comment's button stores it.
    closeCommentsWindow();
    restFocusAfterComment();
    return;
  }
  closeCommentsWindow();
  const QPoint at = positionInWindow(button);
  commentsField_->move(at.x() + button->width(), at.y());
  const QString* comment = commentOfKey(key);
  commentsField_->setPlainText(comment ? *comment : QString());
  QWidget* focused = focusWidget();
  if (focused != commentsField_) focusBeforeComment_ = focused;
  commentsField_->setFocus(Qt::OtherFocusReason);
  currentEditInfo = key;
  commentsField_->selectAll();
}

void ScorecardEditor::closeCommentsWindow() {
  if (!currentEditInfo.isEmpty()) {
    const QString key = currentEditInfo;
    currentEditInfo.clear();
    commentsField_->move(kClosedLeft, commentsField_->y());
    const QString text = store::toValidXml(commentsField_->toPlainText());
    if (QString* comment = commentOfKey(key))
      *comment = text;
    else
      platform::showMessage(QStringLiteral("An error occurred whilst saving comments. Please send feedback to ") +
                            QString::fromLatin1(platform::kMakerContactAddress));
  }
  auto picture = [](const QString& comment) { return comment.isEmpty() ? app::greyedMaximize() : app::maximize(); };
  for (int h = 1; h <= kHoles; ++h) infoButtons_[h]->setPicture(picture(info[h]));
  infoButtonIn_->setPicture(picture(infoIn));
  infoButtonOut_->setPicture(picture(infoOut));
  infoButtonTotal_->setPicture(picture(roundInfo));
}

void ScorecardEditor::setCommentHelpTag(BevelButton* button, const QString& comment, const QString& emptyText) {
  button->setToolTip(commentHelpTag(comment, emptyText));
}

// The closed field stands outside the window: typing must not go there.
void ScorecardEditor::restFocusAfterComment() {
  if (!commentsField_->hasFocus() && focusWidget() != commentsField_) return;
  QWidget* target = focusBeforeComment_;
  if (!target || !target->isVisibleTo(this) || !target->isEnabled()) target = nameText_;
  target->setFocus(Qt::OtherFocusReason);
}

}  // namespace scorecard_editor
