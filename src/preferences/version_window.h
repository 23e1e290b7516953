#pragma once
// The notice of a newer version, offering the page it is downloaded from.
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace preferences {

class VersionWindow : public QWidget {
  Q_OBJECT
 public:
  // The open notice; when none is open a new one is built over `parent` and
  // shown.
  static VersionWindow& instance(QWidget* parent);
  // The open notice or nullptr.
  static VersionWindow* openWindow();

  // The page that "Download" opens; an http or https address.
  QString productURL;

  QWidget* noteIcon_ = nullptr;  // the note icon
  QLabel* noticeLabel_ = nullptr;
  QPushButton* cancelButton_ = nullptr;    // "Cancel"
  QPushButton* downloadButton_ = nullptr;  // "Download"

  void downloadClicked();
  void cancelClicked();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  explicit VersionWindow(QWidget* parent);
  static QPointer<VersionWindow>& current();
};

}  // namespace preferences
