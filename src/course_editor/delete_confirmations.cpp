#include "course_editor/delete_confirmations.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include "course_editor/dialog_fonts.h"
#include "course_editor/record_deletion.h"
#include "shell/main_window.h"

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

QWidget* mainWindowOrNothing() { return shell::mainwin::exists() ? &shell::mainwin::instance() : nullptr; }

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
  s1->setFont(smallSystemFont());
  s1->setWordWrap(true);
  s1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette palette = s1->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  s1->setPalette(palette);

  p1 = new QPushButton(QStringLiteral("No"), this);
  p1->setObjectName(QStringLiteral("p1"));
  p1->setGeometry(37, layout.buttonTop, 69, 20);
  p1->setFont(systemFont());
  p1->setAutoDefault(false);
  connect(p1, &QPushButton::clicked, this, [this] { p1_Action(); });

  p2 = new QPushButton(QStringLiteral("Yes"), this);
  p2->setObjectName(QStringLiteral("p2"));
  p2->setGeometry(114, layout.buttonTop, 69, 20);
  p2->setFont(systemFont());
  p2->setDefault(true);
  connect(p2, &QPushButton::clicked, this, [this] { p2_Action(); });
  p2->setFocus(Qt::OtherFocusReason);
}

void DeleteConfirmation::p1_Action() { reject(); }

void DeleteConfirmation::p2_Action() {
  if (yes_) yes_();
  accept();
}

// ---- the scorecard question ------------------------------------------------------

QPointer<deleteroundwin>& deleteroundwin::current() {
  static QPointer<deleteroundwin> window;
  return window;
}

deleteroundwin& deleteroundwin::instance() {
  if (!current()) current() = new deleteroundwin(mainWindowOrNothing());
  return *current();
}

bool deleteroundwin::exists() { return !current().isNull(); }

deleteroundwin::deleteroundwin(QWidget* parent)
    : DeleteConfirmation(
          {QStringLiteral("Delete Scorecard?"),
           QStringLiteral("Are you sure you want to permanently delete the selected scorecard?"), 64, 84},
          [] { mDeleteRound(shell::mainwin::instance()); }, parent) {
  setObjectName(QStringLiteral("deleteroundwin"));
}

void deleteroundwin::done(int result) {
  QDialog::done(result);
  if (current() == this) current() = nullptr;
  deleteLater();
}

// ---- the course question ----------------------------------------------------------

QPointer<deletecoursewin>& deletecoursewin::current() {
  static QPointer<deletecoursewin> window;
  return window;
}

deletecoursewin& deletecoursewin::instance() {
  if (!current()) current() = new deletecoursewin(mainWindowOrNothing());
  return *current();
}

bool deletecoursewin::exists() { return !current().isNull(); }

deletecoursewin::deletecoursewin(QWidget* parent)
    : DeleteConfirmation({QStringLiteral("Delete Course?"),
                          QStringLiteral("Are you sure you want to permanently delete the selected course?"), 60, 80},
                         [] { mDeleteCourse(shell::mainwin::instance()); }, parent) {
  setObjectName(QStringLiteral("deletecoursewin"));
}

void deletecoursewin::done(int result) {
  QDialog::done(result);
  if (current() == this) current() = nullptr;
  deleteLater();
}

}  // namespace course_editor
