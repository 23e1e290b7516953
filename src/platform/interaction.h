#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/file_codes.h"

class QPrinter;
class QUrl;
class QWidget;

namespace platform {

struct FolderRequest {
  QString title;
  QString prompt;
  QString actionCaption;
  QString initialFolder;
};

struct OpenFileRequest {
  QString title;
  QString prompt;
  FileType filter;
  // When not empty, only files of these names (ignoring case) are offered;
  // else those of the filter's known names, when it has any.
  QStringList acceptedNames;
  QString initialFolder;
};

// Every beep, message box and chooser goes through one Interaction, so tests
// observe and answer them instead of a person.
class Interaction {
 public:
  virtual ~Interaction() = default;
  virtual void beep() = 0;
  // A modal message box; a carriage return, as a line feed, ends a line.
  virtual void message(const QString& text) = 0;
  // A modal question; returns the index of the chosen button.
  virtual int ask(const QString& text, const QStringList& buttons, int defaultButton, int cancelButton) = 0;
  virtual std::optional<QString> chooseFolder(const FolderRequest& request) = 0;
  virtual std::optional<QString> chooseOpenFile(const OpenFileRequest& request) = 0;
  // The page-setup dialog on a page setup text (see platform/printing.h),
  // over the window it belongs to; the confirmed setup's text, nothing when
  // cancelled.
  virtual std::optional<QString> pageSetup(const QString& pageSetupText, QWidget* parent);
  // The print dialog for a printer already given its page setup, over the
  // window it belongs to; true when the user chose to print, the printer
  // then holding the choice made.
  virtual bool print(QPrinter& printer, QWidget* parent);
  // Opens a web or "mailto:" address in the user's default program; false
  // when no program took it.
  virtual bool openUrl(const QUrl& url);
};

// Shows and asks nothing: beeps and messages go nowhere, questions take
// their cancel answer and choosers choose nothing (benchmarks, fuzzing).
class SilentInteraction : public Interaction {
 public:
  void beep() override {}
  void message(const QString&) override {}
  int ask(const QString&, const QStringList&, int, int cancelButton) override { return cancelButton; }
  std::optional<QString> chooseFolder(const FolderRequest&) override { return std::nullopt; }
  std::optional<QString> chooseOpenFile(const OpenFileRequest&) override { return std::nullopt; }
};

Interaction& interaction();
// Installs a handler (tests); nullptr brings back the desktop one.
void setInteraction(Interaction* handler);

void beep();
void showMessage(const QString& text);
bool openUrl(const QUrl& url);

}  // namespace platform
