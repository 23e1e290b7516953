#pragma once
// The two questions asked before a scorecard or a course is deleted.
#include <QDialog>
#include <QPointer>
#include <functional>

class QLabel;
class QPushButton;

namespace course_editor {

// A small modal question with the information icon, "No" (Escape) and
// "Yes" (Return). "Yes" runs the deletion, then closes the dialog.
class DeleteConfirmation : public QDialog {
  Q_OBJECT
 public:
  struct Layout {
    QString title;
    QString question;
    int questionHeight;
    int buttonTop;
  };
  DeleteConfirmation(const Layout& layout, std::function<void()> yes, QWidget* parent);

  QWidget* c = nullptr;
  QLabel* s1 = nullptr;
  QPushButton* p1 = nullptr;  // "No"
  QPushButton* p2 = nullptr;  // "Yes"

  void p1_Action();
  void p2_Action();

 private:
  std::function<void()> yes_;
};

class deleteroundwin : public DeleteConfirmation {
  Q_OBJECT
 public:
  static deleteroundwin& instance();
  static bool exists();
  void done(int result) override;

 private:
  explicit deleteroundwin(QWidget* parent);
  static QPointer<deleteroundwin>& current();
};

class deletecoursewin : public DeleteConfirmation {
  Q_OBJECT
 public:
  static deletecoursewin& instance();
  static bool exists();
  void done(int result) override;

 private:
  explicit deletecoursewin(QWidget* parent);
  static QPointer<deletecoursewin>& current();
};

}  // namespace course_editor
