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

QPointer<versionwindow>& versionwindow::current() {
  static QPointer<versionwindow> window;
  return window;
}

versionwindow& versionwindow::instance(QWidget* parent) {
  QPointer<versionwindow>& window = current();
  if (!window) {
    window = new versionwindow(parent);
    window->show();
  }
  return *window;
}

versionwindow* versionwindow::openWindow() { return current(); }

versionwindow::versionwindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint) {
  setObjectName(QStringLiteral("versionwindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Update Available"));
  setFixedSize(360, 100);

  c11 = new NoteIcon(this);
  c11->setObjectName(QStringLiteral("c11"));
  c11->setGeometry(14, 14, 32, 32);
  StaticText1 = new QLabel(QStringLiteral("TeeBrook v1.0.0 is now available to download."), this);
  StaticText1->setObjectName(QStringLiteral("StaticText1"));
  // The text holds downloaded words: never read as markup.
  StaticText1->setTextFormat(Qt::PlainText);
  StaticText1->setGeometry(58, 14, 300, 32);
  PushButton3 = new QPushButton(QStringLiteral("Cancel"), this);
  PushButton3->setObjectName(QStringLiteral("PushButton3"));
  PushButton3->setGeometry(128, 61, 100, 20);
  PushButton1 = new QPushButton(QStringLiteral("Download"), this);
  PushButton1->setObjectName(QStringLiteral("PushButton1"));
  PushButton1->setGeometry(240, 61, 100, 20);
  PushButton1->setDefault(true);
  connect(PushButton3, &QPushButton::clicked, this, [this] { PushButton3_Action(); });
  connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
  for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
    connect(new QShortcut(key, this), &QShortcut::activated, this, [this] { PushButton1_Action(); });
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          [this] { PushButton3_Action(); });
}

void versionwindow::closeEvent(QCloseEvent* event) {
  // Closed for good: the next notice is a new window.
  if (current() == this) current() = nullptr;
  QWidget::closeEvent(event);
}

void versionwindow::PushButton1_Action() {
  platform::openUrl(QUrl(productURL));
  close();
}

void versionwindow::PushButton3_Action() { close(); }

}  // namespace preferences
