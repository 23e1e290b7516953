#pragma once
// The notice of a newer version, offering the page it is downloaded from.
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace preferences {

class versionwindow : public QWidget {
  Q_OBJECT
 public:
  // The open notice; when none is open a new one is built over `parent` and
  // shown.
  static versionwindow& instance(QWidget* parent);
  // The open notice or nullptr.
  static versionwindow* openWindow();

  // The page that "Download" opens; an http or https address.
  QString productURL;

  QWidget* c11 = nullptr;  // the note icon
  QLabel* StaticText1 = nullptr;
  QPushButton* PushButton3 = nullptr;  // "Cancel"
  QPushButton* PushButton1 = nullptr;  // "Download"

  void PushButton1_Action();
  void PushButton3_Action();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  explicit versionwindow(QWidget* parent);
  static QPointer<versionwindow>& current();
};

}  // namespace preferences
