#include "course_editor/delete_confirmations.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include "platform/fonts.h"

namespace course_editor {

namespace {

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
  setFixedSize(220, 120);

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
  noButton_->setGeometry(37, layout.buttonTop, 69, 20);
  noButton_->setFont(QApplication::font());
  noButton_->setAutoDefault(false);
  connect(noButton_, &QPushButton::clicked, this, [this] { noClicked(); });

  yesButton_ = new QPushButton(QStringLiteral("Yes"), this);
  yesButton_->setObjectName(QStringLiteral("p2"));
  yesButton_->setGeometry(114, layout.buttonTop, 69, 20);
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
