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

  // Names the newer version and the page "Download" opens, an http or https
  // address.
  void offer(const QString& version, const QString& downloadPage);
  const QString& downloadPage() const { return downloadPage_; }

  // The controls, for tests.
  QLabel* noticeLabel() const { return ui_.noticeLabel; }
  QPushButton* cancelButton() const { return ui_.cancelButton; }
  QPushButton* downloadButton() const { return ui_.downloadButton; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Controls {
    QWidget* noteIcon = nullptr;
    QLabel* noticeLabel = nullptr;
    QPushButton* cancelButton = nullptr;    // "Cancel"
    QPushButton* downloadButton = nullptr;  // "Download"
  };

  explicit VersionWindow(QWidget* parent);
  void downloadClicked();
  void cancelClicked();
  static QPointer<VersionWindow>& current();

  Controls ui_;
  QString downloadPage_;
};

}  // namespace preferences
