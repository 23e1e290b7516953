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

  // The controls, for tests.
  QLabel* questionLabel() const { return ui_.questionLabel; }
  QPushButton* noButton() const { return ui_.noButton; }
  QPushButton* yesButton() const { return ui_.yesButton; }

 private:
  struct Controls {
    QWidget* noteIcon = nullptr;
    QLabel* questionLabel = nullptr;
    QPushButton* noButton = nullptr;   // "No"
    QPushButton* yesButton = nullptr;  // "Yes"
  };

  void noClicked();
  void yesClicked();

  Controls ui_;
  std::function<void()> yes_;
};

// One dialog of each kind at a time: created by its opener with what "Yes"
// does and the window it opens over, forgotten when it closes, so that the
// next use creates it afresh.
template <class Kind>
class SingleDeleteConfirmation : public DeleteConfirmation {
 public:
  static Kind& open(std::function<void()> yes, QWidget* parent) {
    if (!current()) current() = new Kind(std::move(yes), parent);
    return *current();
  }
  // The open dialog; only while exists().
  static Kind& instance() { return *current(); }
  static bool exists() { return !current().isNull(); }
  void done(int result) override {
    QDialog::done(result);
    if (current() == static_cast<Kind*>(this)) current() = nullptr;
    deleteLater();
  }

 protected:
  using DeleteConfirmation::DeleteConfirmation;

 private:
  static QPointer<Kind>& current() {
    static QPointer<Kind> window;
    return window;
  }
};

class DeleteRoundWindow : public SingleDeleteConfirmation<DeleteRoundWindow> {
  Q_OBJECT
  friend class SingleDeleteConfirmation<DeleteRoundWindow>;
  DeleteRoundWindow(std::function<void()> yes, QWidget* parent);
};

class DeleteCourseWindow : public SingleDeleteConfirmation<DeleteCourseWindow> {
  Q_OBJECT
  friend class SingleDeleteConfirmation<DeleteCourseWindow>;
  DeleteCourseWindow(std::function<void()> yes, QWidget* parent);
};

}  // namespace course_editor
