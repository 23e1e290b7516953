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
constexpr int kHeight = 120;
constexpr int kButtonWidth = 69;
constexpr int kButtonGap = 8;
constexpr int kButtonsLeft = (kWidth - 2 * kButtonWidth - kButtonGap) / 2;

// The system's information icon.
class NoteIconCanvas : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QIcon icon = style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this);
    painter.drawPixmap(0, 0, icon.pixmap(size()));
  }
};

}  // namespace

DeleteConfirmation::DeleteConfirmation(const Layout& layout, std::function<void()> yes, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), yes_(std::move(yes)) {
  setWindowTitle(layout.title);
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(kWidth, kHeight);

  c = new NoteIconCanvas(this);
  c->setObjectName(QStringLiteral("c"));
  c->setGeometry(8, 8, 32, 32);
  c->setFocusPolicy(Qt::NoFocus);

  questionLabel_ = new QLabel(layout.question, this);
  questionLabel_->setObjectName(QStringLiteral("s1"));
  questionLabel_->setGeometry(48, 8, 152, layout.questionHeight);
  questionLabel_->setFont(platform::smallSystemFont());
  questionLabel_->setWordWrap(true);
  questionLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette palette = questionLabel_->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  questionLabel_->setPalette(palette);

  noButton_ = new QPushButton(QStringLiteral("No"), this);
  noButton_->setObjectName(QStringLiteral("p1"));
  noButton_->setGeometry(kButtonsLeft, layout.buttonTop, kButtonWidth, 20);
  noButton_->setFont(QApplication::font());
  noButton_->setAutoDefault(false);
  connect(noButton_, &QPushButton::clicked, this, [this] { noClicked(); });

  yesButton_ = new QPushButton(QStringLiteral("Yes"), this);
  yesButton_->setObjectName(QStringLiteral("p2"));
  yesButton_->setGeometry(kButtonsLeft + kButtonWidth + kButtonGap, layout.buttonTop, kButtonWidth, 20);
  yesButton_->setFont(QApplication::font());
  yesButton_->setDefault(true);
  connect(yesButton_, &QPushButton::clicked, this, [this] { yesClicked(); });
  yesButton_->setFocus(Qt::OtherFocusReason);
}

void DeleteConfirmation::noClicked() { reject(); }

void DeleteConfirmation::yesClicked() {
  if (yes_) yes_();
  accept();
}

DeleteRoundWindow::DeleteRoundWindow(std::function<void()> yes, QWidget* parent)
    : SingleDeleteConfirmation(
          {QStringLiteral("Delete Scorecard?"),
           QStringLiteral("Are you sure you want to permanently delete the selected scorecard?"), 64, 84},
          std::move(yes), parent) {
  setObjectName(QStringLiteral("deleteroundwin"));
}

DeleteCourseWindow::DeleteCourseWindow(std::function<void()> yes, QWidget* parent)
    : SingleDeleteConfirmation(
          {QStringLiteral("Delete Course?"),
           QStringLiteral("Are you sure you want to permanently delete the selected course?"), 60, 80},
          std::move(yes), parent) {
  setObjectName(QStringLiteral("deletecoursewin"));
}

}  // namespace course_editor
