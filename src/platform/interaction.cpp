/*
 * Carries the program's beeps, messages, questions, choosers and print dialogs to the user through
 * Qt's modal dialogs. The free functions ask interaction() for the current handler at the time of
 * the call, so a handler set with setInteraction takes effect from the next call on. Without one,
 * a single DesktopInteraction answers. A cancelled chooser or page setup comes back as an empty
 * optional, and a cancelled print as false.
 */
#include "platform/interaction.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QUrl>

#include "platform/printing.h"
#include "platform/window_placement.h"

namespace platform {
namespace {

// Lets through folders and the files of the names given, ignoring case.
// Qt's own name filters split patterns at spaces, so a name with spaces
// cannot be one.
class NamedFilesProxy final : public QSortFilterProxyModel {
 public:
  NamedFilesProxy(const QStringList& names, QObject* parent) : QSortFilterProxyModel(parent) {
    // Names are folded once here and file names in filterAcceptsRow, so both sides must use the
    // same folding to match.
    for (const QString& name : names) names_.insert(name.toCaseFolded());
  }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files) return true;
    const QModelIndex index = files->index(row, 0, parent);
    // Folders pass whatever their name, or the user could not walk to the files.
    return files->isDir(index) || names_.contains(files->fileName(index).toCaseFolded());
  }

 private:
  QSet<QString> names_;
};

class DesktopInteraction final : public Interaction {
 public:
  void beep() override { QApplication::beep(); }

  void message(const QString& text) override {
    QString shown = text;
    // The pairs go first: replacing single carriage returns before them would turn one "\r\n" into
    // two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), shown, QMessageBox::Ok,
                    messageOwner());
    box.exec();
  }

  int ask(const QString& text, const QStringList& buttons, int defaultButton, int cancelButton) override {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text, QMessageBox::NoButton,
                    messageOwner());
    // Kept in the order of the captions, so a button's place in this list is the index the caller
    // gets back.
    QList<QPushButton*> made;
    for (const QString& caption : buttons) made.append(box.addButton(caption, QMessageBox::ActionRole));
    // An index outside the list, such as -1, leaves the box without that default or escape button.
    if (defaultButton >= 0 && defaultButton < made.size()) box.setDefaultButton(made[defaultButton]);
    if (cancelButton >= 0 && cancelButton < made.size()) box.setEscapeButton(made[cancelButton]);
    box.exec();
    const int index = int(made.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
    // When the box closes without one of these buttons, the caller's cancelButton is returned as
    // it was given, even if it is out of range.
    return index >= 0 ? index : cancelButton;
  }

  std::optional<QString> chooseFolder(const FolderRequest& request) override {
    QFileDialog dialog(messageOwner(), request.title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(QFileDialog::Accept, request.actionCaption);
    dialog.setLabelText(QFileDialog::LookIn, request.prompt);
    // A folder that doesn't exist is passed over and the dialog starts where it would by itself.
    if (QDir(request.initialFolder).exists()) dialog.setDirectory(request.initialFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
  }

  std::optional<QString> chooseOpenFile(const OpenFileRequest& request) override {
    QFileDialog dialog(messageOwner(), request.title);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::LookIn, request.prompt);
    const QStringList names = request.acceptedNames.isEmpty() ? request.filter.knownNames : request.acceptedNames;
    if (!names.isEmpty()) {
      // A proxy model needs Qt's own dialog.
      dialog.setOption(QFileDialog::DontUseNativeDialog);
      dialog.setOption(QFileDialog::HideNameFilterDetails);
      // The pattern matches every file, so the name is there for show and the proxy does the
      // filtering.
      dialog.setNameFilter(request.filter.name + QStringLiteral(" (*)"));
      // The dialog is the proxy's parent and deletes it.
      dialog.setProxyModel(new NamedFilesProxy(names, &dialog));
    }
    if (QDir(request.initialFolder).exists()) dialog.setDirectory(request.initialFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
  }

  std::optional<QString> pageSetup(const QString& pageSetupText, QWidget* parent) override {
    // This printer prints nothing: it carries the setup from the text into the dialog and back
    // into text.
    QPrinter printer(QPrinter::HighResolution);
    applyPageSetup(printer, pageSetupText);
    QPageSetupDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return pageSetupTextOf(printer);
  }

  bool print(QPrinter& printer, QWidget* parent) override {
    QPrintDialog dialog(&printer, parent);
    // Selection, page range and current page are switched off, so the dialog does not offer to
    // print a part.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
  }
};

// Not owned: whoever installs a handler must keep it alive until another one, or nullptr, is set.
Interaction* installed = nullptr;

}  // namespace

// Page setup and printing are optional for a handler: one that doesn't override them behaves as if
// the user had cancelled.
std::optional<QString> Interaction::pageSetup(const QString&, QWidget*) { return std::nullopt; }
bool Interaction::print(QPrinter&, QWidget*) { return false; }
bool Interaction::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

Interaction& interaction() {
  // Built on the first call and kept for the rest of the run.
  static DesktopInteraction desktop;
  return installed ? *installed : desktop;
}

void setInteraction(Interaction* handler) { installed = handler; }

void beep() { interaction().beep(); }
void showMessage(const QString& text) { interaction().message(text); }
bool openUrl(const QUrl& url) { return interaction().openUrl(url); }

}  // namespace platform
