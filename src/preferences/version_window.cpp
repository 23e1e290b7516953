/*
 * Shows a single notice window with fixed, hand-placed controls. instance returns the open window
 * or builds one, and offer then fills in the version and the page; until offer has run, the label
 * holds a placeholder and the page is empty, so the two calls belong together. Buttons and keys
 * lead to the same two handlers, both of which close the window and thereby delete it.
 */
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

// Fetches the icon from the style at each paint, at the widget's own size, so a change of style
// shows at the next repaint.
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
  // The guarded pointer turns null by itself when the window is destroyed along with its parent.
  static QPointer<VersionWindow> window;
  return window;
}

VersionWindow& VersionWindow::instance(QWidget* parent) {
  QPointer<VersionWindow>& window = current();
  // While a notice is open, `parent` is ignored and the window stays over its first one.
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
  // The window is made with new and no caller deletes it; closing it frees it.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Update Available"));
  setFixedSize(360, 100);

  ui_.noteIcon = new NoteIcon(this);
  ui_.noteIcon->setGeometry(14, 14, 32, 32);
  ui_.noticeLabel = new QLabel(QStringLiteral("TeeBrook v1.0.0 is now available to download."), this);
  // The text holds downloaded words: never read as markup.
  ui_.noticeLabel->setTextFormat(Qt::PlainText);
  ui_.noticeLabel->setGeometry(58, 14, 300, 32);
  ui_.cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  ui_.cancelButton->setGeometry(128, 61, 100, 20);
  ui_.downloadButton = new QPushButton(QStringLiteral("Download"), this);
  ui_.downloadButton->setGeometry(240, 61, 100, 20);
  ui_.downloadButton->setDefault(true);
  connect(ui_.cancelButton, &QPushButton::clicked, this, [this] { cancelClicked(); });
  connect(ui_.downloadButton, &QPushButton::clicked, this, [this] { downloadClicked(); });
  // A default button answers Return from anywhere in the window only in a QDialog, and this is a
  // plain QWidget, so shortcuts do it. Return and the keypad's Enter are separate keys.
  for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
    connect(new QShortcut(key, this), &QShortcut::activated, this, [this] { downloadClicked(); });
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] { cancelClicked(); });
}

// Delete-on-close takes effect only later, from the event loop. Until then the guarded pointer
// would still give the closing window to instance, so it is cleared here.
void VersionWindow::closeEvent(QCloseEvent* event) {
  // Closed for good: the next notice is a new window.
  if (current() == this) current() = nullptr;
  QWidget::closeEvent(event);
}

void VersionWindow::offer(const QString& version, const QString& downloadPage) {
  downloadPage_ = downloadPage;
  ui_.noticeLabel->setText(QStringLiteral("TeeBrook v") + version + QStringLiteral(" is now available to download."));
}

void VersionWindow::downloadClicked() {
  platform::openUrl(QUrl(downloadPage_));
  close();
}

void VersionWindow::cancelClicked() { close(); }

}  // namespace preferences
