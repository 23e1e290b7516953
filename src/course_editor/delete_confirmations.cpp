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

  s1 = new QLabel(layout.question, this);
  s1->setObjectName(QStringLiteral("s1"));
  s1->setGeometry(48, 8, 152, layout.questionHeight);
  s1->setFont(platform::smallSystemFont());
  s1->setWordWrap(true);
  s1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette palette = s1->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  s1->setPalette(palette);

  p1 = new QPushButton(QStringLiteral("No"), this);
  p1->setObjectName(QStringLiteral("p1"));
  p1->setGeometry(37, layout.buttonTop, 69, 20);
  p1->setFont(QApplication::font());
  p1->setAutoDefault(false);
  connect(p1, &QPushButton::clicked, this, [this] { p1_Action(); });

  p2 = new QPushButton(QStringLiteral("Yes"), this);
  p2->setObjectName(QStringLiteral("p2"));
  p2->setGeometry(114, layout.buttonTop, 69, 20);
  p2->setFont(QApplication::font());
  p2->setDefault(true);
  connect(p2, &QPushButton::clicked, this, [this] { p2_Action(); });
  p2->setFocus(Qt::OtherFocusReason);
}

void DeleteConfirmation::p1_Action() { reject(); }

void DeleteConfirmation::p2_Action() {
  if (yes_) yes_();
  accept();
}

deleteroundwin::deleteroundwin(std::function<void()> yes, QWidget* parent)
    : SingleDeleteConfirmation(
          {QStringLiteral("Delete Scorecard?"),
           QStringLiteral("Are you sure you want to permanently delete the selected scorecard?"), 64, 84},
          std::move(yes), parent) {
  setObjectName(QStringLiteral("deleteroundwin"));
}

deletecoursewin::deletecoursewin(std::function<void()> yes, QWidget* parent)
    : SingleDeleteConfirmation(
          {QStringLiteral("Delete Course?"),
           QStringLiteral("Are you sure you want to permanently delete the selected course?"), 60, 80},
          std::move(yes), parent) {
  setObjectName(QStringLiteral("deletecoursewin"));
}

}  // namespace course_editor
