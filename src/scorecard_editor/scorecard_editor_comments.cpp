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

namespace scorecardeditor {

namespace {
constexpr int kClosedLeft = 1000;
const QString kOutKey = QStringLiteral("infoout");
const QString kInKey = QStringLiteral("infoin");
const QString kRoundKey = QStringLiteral("roundinfo");
}  // namespace

void wScorecardEdit::infobut_Action(int hole) { openComment(QString::number(hole), infobut[hole]); }
void wScorecardEdit::infobutout_Action() { openComment(kOutKey, infobutout); }
void wScorecardEdit::infobutin_Action() { openComment(kInKey, infobutin); }
void wScorecardEdit::infobuttotal_Action() { openComment(kRoundKey, infobuttotal); }

QString* wScorecardEdit::commentOfKey(const QString& key) {
  const double n = scoring::cellValue(key);
  if (n > 0 && n < kHoles + 1) return &info[int(n)];
  if (key.compare(kInKey, Qt::CaseInsensitive) == 0) return &infoin;
  if (key.compare(kOutKey, Qt::CaseInsensitive) == 0) return &infoout;
  if (key.compare(kRoundKey, Qt::CaseInsensitive) == 0) return &roundinfo;
  return nullptr;
}

void wScorecardEdit::openComment(const QString& key, BevelButton* button) {
  if (pCurrentEditInfo == key) {
    // A second click on the open comment's button stores it.
    mCloseCommentsWindow();
    restFocusAfterComment();
    return;
  }
  mCloseCommentsWindow();
  const QPoint at = positionInWindow(button);
  CommentsEditfield->move(at.x() + button->width(), at.y());
  const QString* comment = commentOfKey(key);
  CommentsEditfield->setPlainText(comment ? *comment : QString());
  QWidget* focused = focusWidget();
  if (focused != CommentsEditfield) focusBeforeComment_ = focused;
  CommentsEditfield->setFocus(Qt::OtherFocusReason);
  pCurrentEditInfo = key;
  CommentsEditfield->selectAll();
}

void wScorecardEdit::mCloseCommentsWindow() {
  if (!pCurrentEditInfo.isEmpty()) {
    const QString key = pCurrentEditInfo;
    pCurrentEditInfo.clear();
    CommentsEditfield->move(kClosedLeft, CommentsEditfield->y());
    const QString text = store::mConvertToXMLValid(CommentsEditfield->toPlainText());
    if (QString* comment = commentOfKey(key))
      *comment = text;
    else
      platform::showMessage(QStringLiteral("An error occurred whilst saving comments. Please send feedback to ") +
                            QString::fromLatin1(platform::kMakerContactAddress));
  }
  auto picture = [](const QString& comment) { return comment.isEmpty() ? app::greyedmaximize() : app::maximize(); };
  for (int h = 1; h <= kHoles; ++h) infobut[h]->setPicture(picture(info[h]));
  infobutin->setPicture(picture(infoin));
  infobutout->setPicture(picture(infoout));
  infobuttotal->setPicture(picture(roundinfo));
}

void wScorecardEdit::setCommentHelpTag(BevelButton* button, const QString& comment, const QString& emptyText) {
  button->setToolTip(commentHelpTag(comment, emptyText));
}

// The closed field stands outside the window: typing must not go there.
void wScorecardEdit::restFocusAfterComment() {
  if (!CommentsEditfield->hasFocus() && focusWidget() != CommentsEditfield) return;
  QWidget* target = focusBeforeComment_;
  if (!target || !target->isVisibleTo(this) || !target->isEnabled()) target = nametext;
  target->setFocus(Qt::OtherFocusReason);
}

}  // namespace scorecardeditor
