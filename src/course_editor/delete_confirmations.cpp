/*
 * Builds the two delete questions from one fixed pixel layout, with the title, the question and
 * two measurements supplied by each kind of window. The deletion itself arrives as a callback that
 * runs only when "Yes" is clicked. Both answers end in QDialog's accept() or reject(), which call
 * done(), where the single-window template forgets the dialog and schedules its destruction.
 */
#include "course_editor/delete_confirmations.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include "platform/fonts.h"

namespace course_editor {

namespace {

// 224 wide, not 220: a window manager that centres the title in the title
// bar, clear of an icon at the left and minimise, maximise and close at the
// right (openbox's default theme), then has just room for "Delete Scorecard?".
constexpr int kWidth = 224;
// The layouts below put the 20-pixel buttons at 84 or 80, so they end at 104 or 100 and stay
// inside this height.
constexpr int kHeight = 120;
constexpr int kButtonWidth = 69;
constexpr int kButtonGap = 8;
// Centres the pair of buttons: (224 - 138 - 8) / 2 = 39, so "No" starts at 39, "Yes" at 116, and
// 39 pixels remain on the right.
constexpr int kButtonsLeft = (kWidth - 2 * kButtonWidth - kButtonGap) / 2;

// The system's information icon.
class NoteIconCanvas : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Passing this widget lets the style choose the icon to suit it, so the picture follows the
    // desktop's look.
    const QIcon icon = style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this);
    painter.drawPixmap(0, 0, icon.pixmap(size()));
  }
};

}  // namespace

// CustomizeWindowHint with only the title hint leaves out the usual title bar buttons, so the
// answer comes from "Yes", "No" or the keyboard.
DeleteConfirmation::DeleteConfirmation(const Layout& layout, std::function<void()> yes, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), yes_(std::move(yes)) {
  setWindowTitle(layout.title);
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(kWidth, kHeight);

  ui_.noteIcon = new NoteIconCanvas(this);
  ui_.noteIcon->setGeometry(8, 8, 32, 32);
  ui_.noteIcon->setFocusPolicy(Qt::NoFocus);

  ui_.questionLabel = new QLabel(layout.question, this);
  // The height comes from the layout because the question wraps at 152 pixels and the text must
  // end above the buttons.
  ui_.questionLabel->setGeometry(48, 8, 152, layout.questionHeight);
  ui_.questionLabel->setFont(platform::smallSystemFont());
  ui_.questionLabel->setWordWrap(true);
  ui_.questionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette palette = ui_.questionLabel->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  ui_.questionLabel->setPalette(palette);

  ui_.noButton = new QPushButton(QStringLiteral("No"), this);
  ui_.noButton->setGeometry(kButtonsLeft, layout.buttonTop, kButtonWidth, 20);
  ui_.noButton->setFont(QApplication::font());
  // Buttons in a dialog are auto-default unless told otherwise, and "No" would then take over
  // Return when it has the focus. With this off, Return stays with "Yes".
  ui_.noButton->setAutoDefault(false);
  connect(ui_.noButton, &QPushButton::clicked, this, [this] { noClicked(); });

  ui_.yesButton = new QPushButton(QStringLiteral("Yes"), this);
  ui_.yesButton->setGeometry(kButtonsLeft + kButtonWidth + kButtonGap, layout.buttonTop, kButtonWidth, 20);
  ui_.yesButton->setFont(QApplication::font());
  ui_.yesButton->setDefault(true);
  connect(ui_.yesButton, &QPushButton::clicked, this, [this] { yesClicked(); });
  ui_.yesButton->setFocus(Qt::OtherFocusReason);
}

void DeleteConfirmation::noClicked() { reject(); }

void DeleteConfirmation::yesClicked() {
  // The deletion runs while the dialog is still open and before exec() returns. The test matters
  // because calling an empty std::function throws.
  if (yes_) yes_();
  accept();
}

// The question takes 64 pixels from y = 8 and so ends at 72, leaving 12 above the buttons at 84.
DeleteRoundWindow::DeleteRoundWindow(std::function<void()> yes, QWidget* parent)
    : SingleDeleteConfirmation(
          {QStringLiteral("Delete Scorecard?"),
           QStringLiteral("Are you sure you want to permanently delete the selected scorecard?"), 64, 84},
          std::move(yes), parent) {}

// The same 12-pixel gap holds here: 8 + 60 = 68, with the buttons at 80.
DeleteCourseWindow::DeleteCourseWindow(std::function<void()> yes, QWidget* parent)
    : SingleDeleteConfirmation(
          {QStringLiteral("Delete Course?"),
           QStringLiteral("Are you sure you want to permanently delete the selected course?"), 60, 80},
          std::move(yes), parent) {}

}  // namespace course_editor
