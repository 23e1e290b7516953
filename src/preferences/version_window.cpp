#include "preferences/version_window.h"

#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QUrl>

#include "platform/interaction.h"

namespace preferences {
namespace {

class NoteIcon : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawPixmap(0, 0, style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(size()));
  }
};

}  // namespace

QPointer<VersionWindow>& VersionWindow::current() {
  static QPointer<VersionWindow> window;
  return window;
}

VersionWindow& VersionWindow::instance(QWidget* parent) {
  QPointer<VersionWindow>& window = current();
  if (!window) {
    window = new VersionWindow(parent);
    window->show();
  }
  return *window;
}

VersionWindow* VersionWindow::openWindow() { return current(); }

VersionWindow::VersionWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint) {
  setObjectName(QStringLiteral("versionwindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Update Available"));
  setFixedSize(360, 100);

  noteIcon_ = new NoteIcon(this);
  noteIcon_->setObjectName(QStringLiteral("c11"));
  noteIcon_->setGeometry(14, 14, 32, 32);
  noticeLabel_ = new QLabel(QStringLiteral("TeeBrook v1.0.0 is now available to download."), this);
  noticeLabel_->setObjectName(QStringLiteral("StaticText1"));
  // The text holds downloaded words: never read as markup.
  noticeLabel_->setTextFormat(Qt::PlainText);
  noticeLabel_->setGeometry(58, 14, 300, 32);
  cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancelButton_->setObjectName(QStringLiteral("PushButton3"));
  cancelButton_->setGeometry(128, 61, 100, 20);
  downloadButton_ = new QPushButton(QStringLiteral("Download"), this);
  downloadButton_->setObjectName(QStringLiteral("PushButton1"));
  downloadButton_->setGeometry(240, 61, 100, 20);
  downloadButton_->setDefault(true);
  connect(cancelButton_, &QPushButton::clicked, this, [this] { cancelClicked(); });
  connect(downloadButton_, &QPushButton::clicked, this, [this] { downloadClicked(); });
  for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
    connect(new QShortcut(key, this), &QShortcut::activated, this, [this] { downloadClicked(); });
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] { cancelClicked(); });
}

void VersionWindow::closeEvent(QCloseEvent* event) {
  // Closed for good: the next notice is a new window.
  if (current() == this) current() = nullptr;
  QWidget::closeEvent(event);
}

void VersionWindow::downloadClicked() {
  platform::openUrl(QUrl(productURL));
  close();
}

void VersionWindow::cancelClicked() { close(); }

}  // namespace preferences
