/*
 * Stands in for the user in tests: while installed, it notes each call and answers it at once,
 * without showing a dialog. A call goes into its own record and into `events`, which keeps the
 * order across the different kinds. Questions and choosers then take the front of their queue, so
 * the test fills the queues before the code under test asks. An empty queue gives a cancel or
 * fallback answer, and in strict mode a test failure too.
 */
#pragma once
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <optional>

#include "platform/interaction.h"

namespace testsupport {

// Observes beeps and message boxes and answers choosers and questions from
// queues filled by the test. Installed for the life of the object.
class RecordingInteraction : public platform::Interaction {
 public:
  // A strict failure does not stop the test: the caller still gets the fallback answer and runs
  // on.
  explicit RecordingInteraction(bool strict = false) : strict_(strict) {
    // Must be read before installing this object. Nested recorders have to end in reverse order of
    // creation, or the wrong one is put back.
    previous_ = &platform::interaction();
    platform::setInteraction(this);
  }
  ~RecordingInteraction() override { platform::setInteraction(previous_ == this ? nullptr : previous_); }

  void beep() override {
    ++beeps;
    events.append(QStringLiteral("beep"));
  }
  void message(const QString& text) override {
    messages.append(text);
    events.append(QStringLiteral("message: ") + text);
  }
  int ask(const QString& text, const QStringList& buttons, int, int cancelButton) override {
    questions.append(text);
    events.append(QStringLiteral("ask: ") + text);
    if (answers.empty()) {
      if (strict_) ADD_FAILURE() << "unexpected question: " << text.toStdString();
      // With no cancel button (a negative index) the last button is the answer: three buttons give
      // 2.
      return cancelButton >= 0 ? cancelButton : int(buttons.size()) - 1;
    }
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::optional<QString> chooseFolder(const platform::FolderRequest& request) override {
    folderRequests.push_back(request);
    events.append(QStringLiteral("chooseFolder"));
    if (folderAnswers.empty()) {
      if (strict_) ADD_FAILURE() << "unexpected folder chooser";
      return std::nullopt;
    }
    return takeFront(folderAnswers);
  }
  std::optional<QString> chooseOpenFile(const platform::OpenFileRequest& request) override {
    fileRequests.push_back(request);
    events.append(QStringLiteral("chooseOpenFile"));
    if (fileAnswers.empty()) {
      if (strict_) ADD_FAILURE() << "unexpected file chooser";
      return std::nullopt;
    }
    return takeFront(fileAnswers);
  }

  std::optional<QString> pageSetup(const QString& pageSetupText, QWidget* parent) override {
    pageSetupRequests.append(pageSetupText);
    pageSetupParents.push_back(parent);
    events.append(QStringLiteral("pageSetup"));
    if (pageSetupAnswers.empty()) {
      if (strict_) ADD_FAILURE() << "unexpected page setup dialog";
      return std::nullopt;
    }
    return takeFront(pageSetupAnswers);
  }
  // Answers with a PDF file name (the printer then prints into that file,
  // after `printerSetUp` ran on it) or nothing (cancel).
  bool print(QPrinter& printer, QWidget* parent) override {
    // Recorded before the answer changes the printer, so the test sees what the caller had set up.
    printRequests.push_back({printer.printerName(), printer.pageLayout(), parent});
    events.append(QStringLiteral("print"));
    if (printAnswers.empty()) {
      if (strict_) ADD_FAILURE() << "unexpected print dialog";
      return false;
    }
    const auto answer = printAnswers.front();
    printAnswers.pop_front();
    if (!answer) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*answer);
    // Runs last, so it can still change the format and file name set above.
    if (printerSetUp) printerSetUp(printer);
    return true;
  }

  bool openUrl(const QUrl& url) override {
    openedUrls.append(url);
    events.append(QStringLiteral("openUrl: ") + url.toString());
    return true;
  }

  struct PrintRequest {
    QString printerName;
    QPageLayout layout;  // as the dialog was shown
    QWidget* parent;     // the window the dialog opened over
  };

  int beeps = 0;
  QStringList messages;
  QStringList questions;
  QStringList events;
  // Button indexes counted from 0, returned without a check against the buttons shown.
  std::deque<int> answers;
  // A queued nullopt is a cancel the test expects: unlike an empty queue, it adds no failure in
  // strict mode.
  std::deque<std::optional<QString>> folderAnswers;
  std::deque<std::optional<QString>> fileAnswers;
  std::vector<platform::FolderRequest> folderRequests;
  std::vector<platform::OpenFileRequest> fileRequests;
  std::deque<std::optional<QString>> pageSetupAnswers;
  QStringList pageSetupRequests;
  std::vector<QWidget*> pageSetupParents;
  std::deque<std::optional<QString>> printAnswers;
  std::function<void(QPrinter&)> printerSetUp;
  std::vector<PrintRequest> printRequests;
  QList<QUrl> openedUrls;

 private:
  // The queue must not be empty, which the callers check first. The swap takes the string out
  // without copying it.
  static std::optional<QString> takeFront(std::deque<std::optional<QString>>& queue) {
    std::optional<QString> answer;
    answer.swap(queue.front());
    queue.pop_front();
    return answer;
  }
  bool strict_;
  platform::Interaction* previous_ = nullptr;
};

}  // namespace testsupport
